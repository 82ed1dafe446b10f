#include "base/display_buffer.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/cp932.h"
#include "tests/platform/forms/forms_fixture.h"

namespace {

struct DisplayBufferSearchTest : forms::test::FormsTest {
  DisplayBuffer buffer{*form->Make<forms::RichEdit>("RichEdit2")};
  void Show(std::initializer_list<std::u8string_view> lines) {
    for (std::u8string_view line : lines) buffer.AddLine(text::FromUtf8(std::string_view(reinterpret_cast<const char*>(line.data()), line.size())));
  }
};

TEST_F(DisplayBufferSearchTest, TheLastLinesStartAtTheLineBreakBeforeThem) {
  Show({u8"ab", u8"cde", u8"f"});  // ab\r\n cde\r\n f\r\n: 12 bytes
  EXPECT_EQ(buffer.LastLinesStart(1), 7);  // the break after cde
  EXPECT_EQ(buffer.LastLinesStart(2), 2);  // the break after ab
  EXPECT_EQ(buffer.LastLinesStart(3), 0);  // no more lines than asked: from the start
  EXPECT_EQ(buffer.LastLinesStart(9), 0);
}

TEST_F(DisplayBufferSearchTest, FindMatchesOnlyWholeCharactersFromTheGivenOffset) {
  // The second byte of "ア" (0x83 0x41) is "A": it never counts as a match.
  Show({u8"アA", u8"xA"});
  EXPECT_EQ(buffer.Find("A", 0), 2);
  EXPECT_EQ(buffer.Find("A", 1), 2);   // from inside the double-byte character
  EXPECT_EQ(buffer.Find("A", 3), 6);
  EXPECT_EQ(buffer.Find("A", 4), 6);   // from between CR and LF
  EXPECT_EQ(buffer.Find("A", 7), -1);
  EXPECT_EQ(buffer.Find("A", -5), 2);
  EXPECT_EQ(buffer.Find("", 0), -1);
  EXPECT_EQ(buffer.Find("A\r\nx", 0), 2);  // across a line break
  // A line break is one character: half of it matches nothing.
  EXPECT_EQ(buffer.Find("\r\n", 0), 3);
  EXPECT_EQ(buffer.Find("\n", 0), -1);
  EXPECT_EQ(buffer.Find("\nx", 0), -1);
  EXPECT_EQ(buffer.Find("A\r", 0), -1);
}

}  // namespace
