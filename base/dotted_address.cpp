/*
 * Cuts an address at its dots in one pass and returns an error code at the first bad field, or the
 * four values.
 */
#include "base/dotted_address.h"

#include <algorithm>

DottedFields SplitDotted(std::string_view address) {
  if (address.empty()) return {2};
  DottedFields fields;
  int count = 0;
  size_t start = 0;
  while (true) {
    const size_t dot = address.find('.', start);
    const std::string_view field =
        address.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    // The count test stops a fifth field before it is written past the array's end.
    if (field.empty() || count == 4) return {1};
    int value = 0;
    for (char c : field) {
      if (c < '0' || c > '9') return {1};
      // Clamping at each digit keeps the sum at 2569 or less: "999" goes 9, 99, 256.
      value = std::min(value * 10 + (c - '0'), kDottedFieldTooLarge);
    }
    fields.Value[count++] = value;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (count != 4) return {1};
  return fields;
}
