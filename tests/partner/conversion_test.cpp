// The raw log's conversion into 100-ms rows: display and plain texts that
// meet in one step are carried on, none lost; and the copy for saving.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/partner/partner_fixture.h"

namespace partner_test {
namespace {

using Cells = std::vector<std::pair<int, std::u8string>>;

// Raw lines go into RichEdit4 and converted rows come out in RichEdit9; the last test uses
// RichEdit1 for the copy made for saving.
class PartnerConversionRawLog : public PartnerFixture {
protected:
  void SetUp() override { StartRecordingSends(); }

  // Raw lines written in UTF-8, converted through the tool panel's button.
  std::vector<std::string> Convert(const std::vector<std::u8string>& raw) {
    // Assign replaces the whole raw log, so one call's lines never mix with those of the call
    // before and the cases below can share a window.
    std::vector<std::string> lines;
    for (const std::u8string& line : raw) lines.push_back(Sj(line));
    Window().RichEdit4->Lines().Assign(lines);
    Window().Button8->Click();
    return Utf8Lines(*Window().RichEdit9);
  }
  static std::vector<std::string> Utf8Lines(const forms::CustomMemo& memo) {
    std::vector<std::string> lines;
    for (const std::string& line : LinesOf(memo)) lines.push_back(Utf8(line));
    return lines;
  }
  static std::string Row(const std::string& time, const Cells& cells, const std::u8string& tags) {
    return Utf8(LogRow(time, cells, tags));
  }
};

TEST_F(PartnerConversionRawLog, DisplayTextsThatMeetInOneStepQueueAndEachTakesAFollowingRow) {
  struct Case {
    const char* name;
    std::vector<std::u8string> raw;
    std::vector<std::string> rows;
  };
  // Times are rounded down to their 100 ms step: 9:0:0:150 belongs to the row 9:0:0:100. A carried
  // text goes to the next row there is, even seconds later, as 三 does at 9:0:5:0. When the rows
  // run out, new ones follow 100 ms apart, as for 四 and 五 at 300 and 400. The carried tag is added
  // only where the row has no tag of that channel from the raw log: 二 at 9:0:0:100 goes without it
  // in the second case.
  const Case cases[] = {
      {"three texts of a1 in one step: one per row, the later ones tagged as carried",
       {u8"9:0:0:10,[表示a1],一", u8"9:0:0:20,[表示a1],二", u8"9:0:0:30,[表示a1],三", u8"9:0:0:100,[空行],",
        u8"9:0:5:0,[空行],", u8"9:0:5:0,[音声],声"},
       {Row("9:0:0:0", {{14, u8"一"}}, u8"[表示a1][表示a1][表示a1]"),
        Row("9:0:0:100", {{14, u8"二"}}, u8"[空行][表示a1●流込●]"),
        Row("9:0:5:0", {{1, u8"声"}, {14, u8"三"}}, u8"[空行][表示a1●流込●][音声]")}},
      {"the channel writes again while it carries: the older texts go first",
       {u8"9:0:0:10,[表示t],一", u8"9:0:0:20,[表示t],二", u8"9:0:0:30,[表示t],三", u8"9:0:0:100,[表示t],四",
        u8"9:0:0:150,[表示t],五", u8"9:0:0:200,[空行],"},
       {Row("9:0:0:0", {{12, u8"一"}}, u8"[表示t][表示t][表示t]"),
        Row("9:0:0:100", {{12, u8"二"}}, u8"[表示t][表示t]"),
        Row("9:0:0:200", {{12, u8"三"}}, u8"[空行][表示t●流込●]"),
        Row("9:0:0:300", {{12, u8"四"}}, u8"[表示t●流込●]"),
        Row("9:0:0:400", {{12, u8"五"}}, u8"[表示t●流込●]")}},
      {"channels carrying at once drain together, in column order",
       {u8"9:0:0:0,[表示r],r1", u8"9:0:0:0,[表示b4],b1", u8"9:0:0:0,[表示r],r2", u8"9:0:0:0,[表示b4],b2",
        u8"9:0:0:0,[表示b4],b3"},
       {Row("9:0:0:0", {{27, u8"b1"}, {30, u8"r1"}}, u8"[表示r][表示b4][表示r][表示b4][表示b4]"),
        Row("9:0:0:100", {{27, u8"b2"}, {30, u8"r2"}}, u8"[表示b4●流込●][表示r●流込●]"),
        Row("9:0:0:200", {{27, u8"b3"}}, u8"[表示b4●流込●]")}},
      {"an empty display text carries nothing; a plain text is carried; an in-progress text is replaced",
       {u8"9:0:0:0,[表示t],一", u8"9:0:0:10,[表示t],", u8"9:0:0:20,[手本],a", u8"9:0:0:30,[手本],b",
        u8"9:0:0:40,[経過t],x", u8"9:0:0:50,[経過t],y"},
       {Row("9:0:0:0", {{2, u8"a"}, {12, u8"一"}, {13, u8"y"}}, u8"[表示t][表示t][手本][手本][経過t][経過t]"),
        Row("9:0:0:100", {{2, u8"b"}}, u8"[手本●流込●]")}},
      {"what the day's last step carries goes on past midnight",
       {u8"23:59:59:800,[表示t],一", u8"23:59:59:810,[表示t],二", u8"23:59:59:820,[表示t],三"},
       {Row("23:59:59:800", {{12, u8"一"}}, u8"[表示t][表示t][表示t]"),
        Row("23:59:59:900", {{12, u8"二"}}, u8"[表示t●流込●]"), Row("24:0:0:0", {{12, u8"三"}}, u8"[表示t●流込●]")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Convert(c.raw), c.rows);
  }
  // Carrying texts on is ordinary work and must not bring up a message in any of the cases.
  EXPECT_TRUE(dialogs.Records.empty());
}

TEST_F(PartnerConversionRawLog, ATagListKeepsWithinOneFieldOfWholeTags) {
  // The 300 lines share one time and so become one row, in which the text is replaced but the tags
  // add up. At seven bytes a tag that would be 2100 bytes, more than a field takes.
  Convert(std::vector<std::u8string>(300, u8"9:0:0:0,[経過t],x"));
  ASSERT_EQ(Window().RichEdit9->Lines().Count(), 1);
  const std::string row = Window().RichEdit9->Lines()[0];
  // The tags are the last field and hold no comma themselves, so they begin after the row's last
  // comma.
  const std::string written = row.substr(row.rfind(',') + 1);
  const std::string tag = Sj(u8"[経過t]");
  // Three checks fix the length: the list fits the field, one more tag would not, and the size is
  // a multiple of a tag's, so none is cut in two.
  EXPECT_LE(written.size(), kLogFieldMaxBytes);
  EXPECT_GT(written.size() + tag.size(), kLogFieldMaxBytes);
  EXPECT_EQ(written.size() % tag.size(), 0u);
}

// Three texts committed by the LAN typist a1 within one 100 ms of a
// recording and a fourth a second later reach the built log, in order.
TEST_F(PartnerConversionRawLog, AStoppedRecordingKeepsEveryDisplayTextOfAStep) {
  loop.SetLocalTime({2026, 3, 2, 10, 0, 0, 0});
  Window().CheckBox2->SetChecked(true);
  // The clock stands still between the three messages, so they get the same time and must share a
  // step. "30" is the code for the display text of a1.
  for (const char8_t* text : {u8"30一", u8"30二", u8"30三"}) Window().DdeServerItem2Change(Sj(text));
  loop.Advance(1000);
  Window().DdeServerItem2Change(Sj(u8"30四"));
  // Unticking the box ends the recording and leads to the built table, which is read below without
  // a further command.
  Window().CheckBox2->SetChecked(false);

  std::vector<std::string> shown, tags;
  const LogTable& table = Window().Table;
  for (int row = 0; row < table.RowCount; ++row) {
    // Column 14 holds the display text of a1 and column 32 the tags; rows without a text are
    // skipped, so only the order of the texts counts.
    if (table.Cell(14, row).empty()) continue;
    shown.push_back(Utf8(table.Cell(14, row)));
    tags.push_back(Utf8(table.Cell(32, row)));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"一", "二", "三", "四"}));
  ASSERT_EQ(tags.size(), 4u);
  // 二 had to give way to 一 in the shared step, so its row has to carry the mark of a text that was
  // moved on.
  EXPECT_NE(tags[1].find("[表示a1●流込●]"), std::string::npos) << tags[1];
}

TEST_F(PartnerConversionRawLog, TheCopyForSavingKeepsAMarkedEmptyRowAndDropsABareOne) {
  const std::string comment = Sj(u8"<--コメント-->");
  const std::string marked = LogRow("9:0:0:100", {}, u8"[空行][次コメント]");
  const std::string shown = LogRow("9:0:0:300", {{30, u8"相"}}, u8"[空行]");
  // Five lines, of which three stay. The bare [空行] row and the row without any tag go; the
  // comment, the empty row with a second tag, and the row with a text stay, the last although it
  // is tagged [空行].
  Window().RichEdit4->Lines().Assign({comment, LogRow("9:0:0:0", {}, u8"[空行]"), marked,
                                      LogRow("9:0:0:200", {}, u8""), shown});
  Window().Button32->Click();
  EXPECT_EQ(LinesOf(*Window().RichEdit1), (std::vector<std::string>{comment, marked, shown}));
}

}  // namespace
}  // namespace partner_test
