#pragma once
// The head's name made by a macro from its folder's.
#define HEAD_OF(folder) <folder/folder.h>
#include HEAD_OF(high)
