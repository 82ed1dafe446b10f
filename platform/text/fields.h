#pragma once
// Text cut into fields at a separator byte.
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace text {

// The fields of s between separators, at most maxFields: the last one keeps
// the rest of s, separators included. An empty s is one empty field.
std::vector<std::string> SplitFields(std::string_view s, char separator,
                                     size_t maxFields = std::numeric_limits<size_t>::max());

}  // namespace text
