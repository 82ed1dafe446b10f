/*
 * Checks how a date and time turn into text under the formats held in CurrentFormatSettings(). A
 * test assigns a format there and the format functions use it on their next call. Those settings
 * outlive a test, so the fixture puts the defaults back after it.
 */
#include "platform/text/datetime.h"

#include <gtest/gtest.h>

#include "platform/text/cp932.h"

namespace text {
namespace {

const DateTime kMorning{2026, 1, 5, 5, 7, 9, 42};

class DateTimeFormatTest : public ::testing::Test {
protected:
  // Without this, the test of the defaults would depend on which test ran before it.
  void TearDown() override { CurrentFormatSettings() = FormatSettings{}; }
};

TEST_F(DateTimeFormatTest, DefaultsAreYearFirstAndHourWithoutLeadingZero) {
  EXPECT_EQ(FormatShortDate(kMorning), "2026/01/05");
  EXPECT_EQ(FormatLongTime(kMorning), "5:07:09");
  EXPECT_EQ(DateTimeStem({2026, 12, 12, 5, 7, 9, 0}), "2026_12_12-5_07_09");
}

TEST_F(DateTimeFormatTest, FormatLettersTable) {
  struct Case {
    std::string format, expected;
  };
  // In "yyy" the first two letters give the year and the third stays a plain y.
  const Case cases[] = {
      {"yy-m-d", "26-1-5"},
      {"d.mm.yyyy", "5.01.2026"},
      {"YYYY/MM/DD", "2026/01/05"},
      {"hh:nn:ss", "05:07:09"},
      {"h n s", "5 7 9"},
      {"yyy", "26y"},
      {"[x]", "[x]"},
      {sj(u8"yyyy年m月d日"), sj(u8"2026年1月5日")},  // 年 ends in 'N'
      {sj(u8"h時n分s秒"), sj(u8"5時7分9秒")},         // 秒 ends in 'b'
  };
  // One format goes through both settings, so time letters must work in a date format and date
  // letters in a time format.
  for (const auto& c : cases) {
    CurrentFormatSettings().ShortDateFormat = c.format;
    CurrentFormatSettings().LongTimeFormat = c.format;
    EXPECT_EQ(FormatShortDate(kMorning), c.expected) << ToUtf8(c.format);
    EXPECT_EQ(FormatLongTime(kMorning), c.expected) << ToUtf8(c.format);
  }
}

TEST_F(DateTimeFormatTest, StemReplacesSeparatorsOfAnyFormat) {
  CurrentFormatSettings().ShortDateFormat = "dd/mm/yy";
  CurrentFormatSettings().LongTimeFormat = "hh:nn";
  EXPECT_EQ(DateTimeStem(kMorning), "05_01_26-05_07");
}

TEST(DateTimeClock, MillisecondClockTable) {
  struct Case {
    DateTime time;
    std::string text;
    int64_t millis;
  };
  // For kMorning the count is (5 * 3600 + 7 * 60 + 9) * 1000 + 42 = 18,429,042.
  const Case cases[] = {
      {kMorning, "05:07:09:042", 18'429'042},
      {{2026, 1, 1, 0, 0, 0, 0}, "00:00:00:000", 0},
      {{2026, 1, 1, 23, 59, 59, 999}, "23:59:59:999", 86'399'999},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatClockMillis(c.time), c.text);
    EXPECT_EQ(MillisSinceMidnight(c.time), c.millis) << c.text;
  }
}

}  // namespace
}  // namespace text
