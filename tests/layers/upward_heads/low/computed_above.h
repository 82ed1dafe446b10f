#pragma once
// A head of low/ that only high/ reads, naming its head through a macro.
#include LOW_HEAD_OF_HIGH
