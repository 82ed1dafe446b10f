#pragma once
// A head of low/ that only high/ reads.
#include "high/high.h"
