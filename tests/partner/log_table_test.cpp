// The time texts and rows of a coordination log.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "partner/log_table.h"
#include "partner/partner.h"
#include "tests/partner/partner_fixture.h"

namespace partner_test {
namespace {

struct TimeTextCase {
  std::string text;
  int reads;                       // LogTimeToMs of the text
  std::optional<int> writtenFrom;  // the count that MsToLogTime writes as the text
};

TEST(PartnerProgramLogTableTimeText, ReadsAndWritesTheTimeTexts) {
  const std::string zeros99(98, '0');
  const TimeTextCase cases[] = {
      {"14:12:55:400", 51175400, 51175400},
      {"13:11:36:0", 47496000, 47496000},
      {"00:00:00:000", 0, std::nullopt},
      {"0:0:0:0", 0, 0},
      {"01:02:03:004", 3723004, std::nullopt},
      {"23:59:59:999", 86399999, 86399999},
      // A log that runs past midnight counts on into the next day's hours.
      {"24:0:0:0", 86400000, 86400000},
      {"25:02:03:4", 90123004, std::nullopt},
      {"47:59:59:999", 172799999, 172799999},
      {"48:0:0:0", -1, std::nullopt},
      {"24:60:0:0", -1, std::nullopt},
      {"24:0:0", -1, std::nullopt},
      {"2a:0:0:0", -1, std::nullopt},
      {"1:60:0:0", -1, std::nullopt},
      {"1:0:60:0", -1, std::nullopt},
      {"1:0:0:1000", -1, std::nullopt},
      {"1:2:3", -1, std::nullopt},
      {"1:2:3:4:5", -1, std::nullopt},
      {"1::3:4", -1, std::nullopt},
      {"1:2:3:", -1, std::nullopt},
      {":1:2:3", -1, std::nullopt},
      {"", -1, std::nullopt},
      {" 1:2:3:4", -1, std::nullopt},
      {"1:2:3:4 ", -1, std::nullopt},
      {"-1:2:3:4", -1, std::nullopt},
      {"+1:2:3:4", -1, std::nullopt},
      {Sj(u8"１:2:3:4"), -1, std::nullopt},
      {zeros99 + "1:0:0:0", 3600000, std::nullopt},  // a group of 99 digits
      {zeros99 + "01:0:0:0", -1, std::nullopt},      // and of 100
      {"1:0:0:99999999999", -1, std::nullopt},       // beyond an int
  };
  for (const TimeTextCase& c : cases) {
    SCOPED_TRACE(Utf8(c.text));
    EXPECT_EQ(TFpartner::LogTimeToMs(c.text), c.reads);
    if (c.writtenFrom) {
      EXPECT_EQ(TFpartner::MsToLogTime(*c.writtenFrom), c.text);
    }
  }
}

TEST(PartnerProgramLogTableRows, TheHeaderLineHoldsTheThirtyThreeTitlesAndIsAComment) {
  const std::string& header = CoordinationLogHeader();
  EXPECT_EQ(header.size(), 347u);
  const LogRowFields titles = SplitLogRow(header);
  EXPECT_EQ(titles[0], Sj(u8"<-- 時間 -->"));
  EXPECT_EQ(titles[2], Sj(u8"2 [手本] "));
  EXPECT_EQ(titles[4], Sj(u8"4[手本b] "));
  EXPECT_EQ(titles[31], Sj(u8"31[経過r]"));
  EXPECT_EQ(titles[32], Sj(u8"データ順番"));
  EXPECT_TRUE(IsCommentLine(header));
  EXPECT_TRUE(IsCommentLine("<----/tmp/a.pt4---->"));
  EXPECT_FALSE(IsCommentLine("<"));
  EXPECT_FALSE(IsCommentLine(" <--"));
}

TEST(PartnerProgramLogTableRows, SplitsAtMostThirtyThreeFieldsOfAtMost1023Bytes) {
  // Fields the row lacks are empty.
  LogRowFields fields = SplitLogRow(Sj(u8"1:0:0:0,こんにちは"));
  EXPECT_EQ(fields[0], "1:0:0:0");
  EXPECT_EQ(fields[1], Sj(u8"こんにちは"));
  for (size_t i = 2; i < kLogRowFields; ++i) EXPECT_EQ(fields[i], "") << i;

  // Fields after the 33rd are left out.
  std::string wide;
  for (int i = 0; i < 35; ++i) wide += std::to_string(i) + ",";
  fields = SplitLogRow(wide);
  EXPECT_EQ(fields[0], "0");
  EXPECT_EQ(fields[32], "32");

  // A longer field is cut before the character that would pass 1023 bytes.
  const std::string long1023(1023, 'x');
  const std::string long1022(1022, 'x');
  fields = SplitLogRow(long1022 + Sj(u8"あ") + "," + long1023 + ",z");
  EXPECT_EQ(fields[0], long1022);
  EXPECT_EQ(fields[1], long1023);
  EXPECT_EQ(fields[2], "z");
  EXPECT_EQ(LogRowTimeText(long1022 + Sj(u8"あ") + ",z"), long1022);
  EXPECT_EQ(LogRowTimeText("1:0:0:0"), "1:0:0:0");
}

}  // namespace
}  // namespace partner_test
