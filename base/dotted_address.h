#pragma once
// A dotted address read field by field, as the address checks read it.
#include <array>
#include <string_view>

// A field above 255 reads as 256, so that long fields cannot overflow.
inline constexpr int kDottedFieldTooLarge = 256;

// The four fields of a text that holds four decimal fields, or the check's
// result for any other text: 2 empty, 1 malformed.
struct DottedFields {
  int Error = 0;
  std::array<int, 4> Value{};
};
DottedFields SplitDotted(std::string_view address);
