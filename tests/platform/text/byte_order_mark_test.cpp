// Files with and without a byte-order mark, read as CP932.
#include <gtest/gtest.h>

#include <string>

#include "platform/text/byte_order_mark.h"
#include "platform/text/cp932.h"

namespace {

TEST(ByteOrderMarkTest, EachEncodingComesOutAsCp932) {
  const std::string cp932 = sj(u8"あA");
  struct Case {
    const char* name;
    std::string bytes;
    std::string text;
  };
  // Rows holding a zero byte pass their length, since a plain literal would end there. FF FE 42 30
  // reads as U+3042, which is あ. D83D DE00 is one character that CP932 lacks, hence a single
  // question mark, and the unpaired last byte B is dropped.
  const Case cases[] = {
      {"no mark: CP932 as it is", cp932, cp932},
      {"UTF-8", "\xEF\xBB\xBF\xE3\x81\x82" "A", cp932},
      {"UTF-16 little-endian", std::string("\xFF\xFE\x42\x30" "A\0", 6), cp932},
      {"UTF-16 big-endian", std::string("\xFE\xFF\x30\x42\0" "A", 6), cp932},
      {"a surrogate pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE" "A\0", 8), "?A"},
      {"a lone surrogate", std::string("\xFF\xFE\x00\xDC" "A\0", 6), "?A"},
      {"an odd last byte", std::string("\xFF\xFE" "A\0B", 5), "A"},
      {"a mark alone", "\xFF\xFE", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(text::Cp932OfMarkedText(c.bytes), c.text) << c.name;
}

}  // namespace
