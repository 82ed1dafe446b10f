// ".sl1" roll files: loading shows page 1 and the contents list, saving
// writes what was loaded byte for byte, and a file that cannot be used
// leaves the roll, the page and the contents list as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "main_window/msg_box.h"
#include "platform/forms/busy_cursor.h"
#include "slide_player/slide_mae.h"
#include "tests/slide_player/slide_roll_support.h"

namespace hanaso_test {
namespace {

// Lines with CR LF after each.
std::string FileText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

class SlideEngineRollFiles : public SlideRollFixture {
protected:
  void Load(const std::string& utf8Name) {
    dialogs.Answers.push_back("ok:" + FolderSj() + utf8Name);
    Slides().Button3Click(nullptr);
    UntilRead();
  }
  void Save(const std::string& utf8Name) {
    dialogs.Answers.push_back("ok:" + FolderSj() + utf8Name);
    Slides().Button4Click(nullptr);
  }
  std::string Written(const std::string& utf8Name) const {
    std::ifstream in(FolderPath() / utf8Name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
};

TEST_F(SlideEngineRollFiles, ALoadedRollShowsPageOneAndSavesBackByteForByte) {
  // Page 1 in the form the editor composes, since saving recomposes it; the
  // pages after it as they come.
  const std::string bytes = FileText(Lines({
      u8"-----１ページ：,clWhite,表紙.jpg,0,0,640,480,,,,,,,,,,",
      u8"表の文字,20,20,36,clBlack,,,,,,ＭＳ Ｐゴシック",
      u8"２行目,,r1,,,c,c,,,,",
      u8"-２ページ,stay",
      u8"",
      u8"ソ表示,o0,o-20",
  }));
  WriteFile("roll.sl1", bytes);
  Load("roll.sl1");
  EXPECT_EQ(Slides().Label1->Caption(), "roll.sl1");
  EXPECT_EQ(Slides().Label2->Caption(), "1");
  EXPECT_EQ(Slides().Edit8->Text(), Sj(u8"-----１ページ："));
  EXPECT_EQ(Slides().Edit5->Text(), Sj(u8"表の文字"));
  EXPECT_EQ(PageLines().size(), 2u);
  EXPECT_EQ(Contents(), Lines({u8"0,1,-----１ページ：", u8"3,2,-２ページ", u8"6,●前ロール最後●"}));
  EXPECT_TRUE(Slides().RichEdit3->Focused());
  EXPECT_EQ(Slides().RichEdit3->SelText(), Contents()[0] + "\r\n");
  EXPECT_EQ(Slides().PageControl1->ActivePage(), Slides().TabSheet2);

  Save("copy.sl1");
  EXPECT_EQ(Written("copy.sl1"), bytes);
  EXPECT_EQ(Slides().Label1->Caption(), "copy.sl1");
}

// The hourglass shows while the file is read and its roll taken, and goes after.
TEST_F(SlideEngineRollFiles, TheHourglassShowsWhileARollLoads) {
  WriteFile("hourglass.sl1", FileText({"-p", "a"}));
  std::vector<std::pair<int, int>> shown;  // the cursor and the roll's line count then
  forms::Override().OnChange = [&](int cursor) { shown.emplace_back(cursor, Slides().RichEdit2->Lines().Count()); };
  Slides().RichEdit2->Lines().Clear();
  Load("hourglass.sl1");
  forms::Override().OnChange = nullptr;
  EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{forms::cursor::HourGlass, 0}, {forms::cursor::Default, 2}}));
}

// Two windows load at once and the load begun first ends first (a small roll
// against a large one): the hourglass stays until the second ends, then goes.
TEST_F(SlideEngineRollFiles, OverlappingLoadsLeaveNoHourglassOnceBothEnd) {
  WriteFile("small.sl1", FileText({"-p", "a"}));
  std::vector<std::string> large{"-p"};
  large.resize(10001, std::string(58, 'b'));
  WriteFile("large.sl1", FileText(large));
  dialogs.Answers.push_back("ok:" + FolderSj() + "small.sl1");
  Slides().Button3Click(nullptr);
  dialogs.Answers.push_back("ok:" + FolderSj() + "large.sl1");
  F_slide_mae->Button3Click(nullptr);
  EXPECT_EQ(forms::Override().Shape(), forms::cursor::HourGlass);
  ASSERT_TRUE(loop.RunUntil([this] { return !PickedFileInFlight(Slides()) && !PickedFileInFlight(*F_slide_mae); }));
  ASSERT_EQ(Roll().size(), 2u);
  ASSERT_EQ(F_slide_mae->RichEdit2->Lines().Count(), 10001);
  EXPECT_EQ(forms::Override().Shape(), forms::cursor::Default);
}

TEST_F(SlideEngineRollFiles, TheFreshWindowsRollSavesAsItsTwoCreationLines) {
  Save("fresh.sl1");
  EXPECT_EQ(Written("fresh.sl1"), FileText(Lines({u8"-----１ページ：,,,,,,,,,0,0,0,0,,,,", u8",,20,,,c,c,,,,"})));
}

TEST_F(SlideEngineRollFiles, ARollOf20000BytesOrMoreGivesTheSizeNotice) {
  struct Case {
    size_t bytes;
    bool notice;
  } const cases[] = {{19999, false}, {20000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    const std::string head = "-p\r\n";
    WriteFile("big.sl1", head + std::string(c.bytes - head.size() - 2, 'a') + "\r\n");
    Load("big.sl1");
    EXPECT_EQ(Roll().size(), 2u);
    EXPECT_EQ(LogContains(u8"読み込んだ前ロールは19Ｋバイトです。"), c.notice);
    EXPECT_EQ(LogCount(u8"読み込んだ前ロールは"), c.notice ? 1 : 0);
  }
}

TEST_F(SlideEngineRollFiles, AFileThatCannotBeUsedKeepsRollPageAndContents) {
  WriteFile("roll.sl1", FileText({"-p1", "a", "-p2", "b"}));
  Load("roll.sl1");
  Slides().ShowNextPage();
  const std::vector<std::string> roll = Roll(), page = PageLines(), contents = Contents();
  const std::string header = Slides().Edit7->Text();

  std::filesystem::create_directory(FolderPath() / "folder.sl1");
  WriteFile("empty.sl1", "");
  WriteFile("headless.sl1", FileText({"a", "-p1"}));
  // More characters than the roll holds, then more bytes than are read.
  WriteFile("long.sl1", "-p\r\n" + std::string(655360, 'a') + "\r\n");
  WriteFile("huge.sl1", "-p\r\n" + std::string(5u << 20, 'a'));
  struct Case {
    std::string answer;
    std::optional<std::u8string> notice;
  } const cases[] = {
      {"cancel", std::nullopt},
      {"ok:" + FolderSj() + "missing.sl1", u8"前ロールを読み込めませんでした："},
      {"ok:" + FolderSj() + "folder.sl1", u8"前ロールを読み込めませんでした："},
      {"ok:" + FolderSj() + "empty.sl1", u8"前ロールの１行目がページ指示（「-」で始まる行）ではないので読み込みません："},
      {"ok:" + FolderSj() + "headless.sl1", u8"前ロールの１行目がページ指示（「-」で始まる行）ではないので読み込みません："},
      {"ok:" + FolderSj() + "long.sl1", u8"前ロールが大きすぎるので読み込みません（６５５３６０文字まで）："},
      {"ok:" + FolderSj() + "huge.sl1", u8"前ロールが大きすぎるので読み込みません（5242884バイト、4194304バイトまで）："},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    F_msg_box->RichEdit1->Lines().Clear();
    dialogs.Answers.push_back(c.answer);
    Slides().Button3Click(nullptr);
    UntilRead();
    EXPECT_EQ(Roll(), roll);
    EXPECT_EQ(Slides().Edit7->Text(), header);
    EXPECT_EQ(PageLines(), page);
    EXPECT_EQ(Slides().PageStartLine, 2);
    EXPECT_EQ(Slides().Label2->Caption(), "2");
    EXPECT_EQ(Contents(), contents);
    EXPECT_EQ(Slides().Label1->Caption(), "roll.sl1");
    if (c.notice) {
      EXPECT_EQ(LogCount(*c.notice), 1);
    } else {
      EXPECT_EQ(F_msg_box->RichEdit1->Lines().Count(), 0);
    }
  }
}

// A lone header is a page of its own, page 1, with no page after it; a save
// writes the roll as it came.
TEST_F(SlideEngineRollFiles, ALoneHeaderIsPageOneAndSavesAsItCame) {
  const std::string bytes = FileText({"-only,,,,,,,,,,,,,,,,"});
  WriteFile("lone.sl1", bytes);
  Load("lone.sl1");
  EXPECT_EQ(Slides().Label2->Caption(), "1");
  EXPECT_EQ(Slides().ShowNextPage(), 1);
  EXPECT_EQ(Contents(), Lines({u8"0,1,-only", u8"1,●前ロール最後●"}));
  Save("lone copy.sl1");
  EXPECT_EQ(Written("lone copy.sl1"), bytes);
}

TEST_F(SlideEngineRollFiles, ASaveThatCannotBeWrittenIsReportedAndNamesNoFile) {
  Save("no folder/roll.sl1");
  EXPECT_TRUE(LogContains(u8"保存できませんでした："));
  EXPECT_EQ(Slides().Label1->Caption(), Sj(u8"読み込み無し"));
}

}  // namespace
}  // namespace hanaso_test
