#pragma once
// A head of platform/ that only the folders over it read.
#include "low/other.h"
