#pragma once
// How much of a file the pre-roll windows take into a roll: a roll of a
// megabyte is a large one, and every line costs a line object.
#include <cstddef>

constexpr int kMaxRollLines = 100000;
constexpr size_t kMaxRollFileBytes = 16u << 20;
