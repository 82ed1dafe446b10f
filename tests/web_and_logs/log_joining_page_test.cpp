#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "main_window/text_file.h"
#include "platform/text/cp932.h"
#include "tests/support/app_fixture.h"
#include "web_and_logs/log_viewer1.h"

namespace {

using hanaso_test::Sj;
using Lines = std::vector<std::string>;

Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// "字幕<n>です。" for n = first, first + 1, ...
Lines Captions(int first, int count) {
  Lines lines;
  for (int n = first; n < first + count; ++n) lines.push_back(Sj(u8"字幕") + std::to_string(n) + Sj(u8"です。"));
  return lines;
}

// Display logs as the display log saving writes them: the kind line, the
// blank lines the display starts with, the captions.
Lines HeadLog(const Lines& captions) { return Lines{Sj(u8"文先頭　")} + Lines(19) + captions; }
Lines ContinuedLog(const Lines& captions) { return Lines{Sj(u8"継続保存")} + Lines(20) + captions; }
const Lines& ExitMarkerLines() {
  static const Lines marker{Sj(u8"---Ｈａｎａｓｏ終了時自動保存---")};
  return marker;
}

std::string FileText(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

class LogJoinPageTest : public hanaso_test::AppFixture {
protected:
  void SetUp() override { Start(); }

  static TFlog_viewer1& Page() { return *Flog_viewer1; }
  static const Lines& Joined() { return Page().RichEdit3->Lines().Lines(); }

  // The explanation gone and the joined text empty.
  void StartEmpty() { Page().Button11->Click(); }

  void WriteLog(const std::string& name, const Lines& lines) const { WriteFile(name, FileText(lines)); }
  // Loads the file from the program folder, answering the questions after
  // the file dialog in order.
  void Load(const std::string& name, const Lines& answers = {}) {
    dialogs.Answers = {"ok:" + FolderSj() + name};
    dialogs.Answers.insert(dialogs.Answers.end(), answers.begin(), answers.end());
    ClickLoad();
  }
  // "読み込み", the log read and joined off the loop.
  void ClickLoad() {
    Page().Button6->Click();
    ASSERT_TRUE(loop.RunUntil([] { return !PickedFileInFlight(Page()); }));
  }
  // The questions asked since the records were last cleared.
  Lines Questions() const {
    Lines asked;
    for (const auto& record : dialogs.Records)
      if (record.Kind == "confirm") asked.push_back(record.Text);
    return asked;
  }
  std::string Read(const std::filesystem::path& name) const {
    std::ifstream in(FolderPath() / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void ExpectCounts(const Lines& joined) {
    EXPECT_EQ(Page().Label20->Caption(), std::to_string(joined.size()));
    EXPECT_EQ(Page().Label22->Caption(), std::to_string(FileText(joined).size()));
  }
};

TEST_F(LogJoinPageTest, SplitLogsJoinWithTheLinesTheSecondRepeatsOnce) {
  StartEmpty();
  WriteLog("first.txt", HeadLog(Captions(1, 30)));
  // A periodic clear kept the 10 newest lines; the program closed after 5 more.
  WriteLog("second.txt", ContinuedLog(Captions(21, 10) + Captions(31, 5)) + ExitMarkerLines());
  Load("first.txt");
  Load("second.txt");
  EXPECT_EQ(Joined(), Captions(1, 35));
  EXPECT_TRUE(Questions().empty());
  EXPECT_EQ(Page().Label6->Caption(), "second.txt");
  ExpectCounts(Captions(1, 35));
}

// A picked log is read, cleaned and joined off the loop, so that the loop
// goes on serving (a close request among it) however long the file: the
// click returns with the joined text as it was, a second pick meanwhile is
// refused, and the log joins once made ready, the questions asked then.
TEST_F(LogJoinPageTest, APickedLogIsJoinedOffTheLoop) {
  StartEmpty();
  WriteLog("first.txt", HeadLog(Captions(1, 3)));
  Load("first.txt");
  WriteLog("second.txt", HeadLog(Captions(4, 2)));
  dialogs.Records.clear();
  dialogs.Answers = {"ok:" + FolderSj() + "second.txt", "ok:" + FolderSj() + "second.txt", "yes"};
  Page().Button6->Click();
  EXPECT_EQ(Joined(), Captions(1, 3));
  Page().Button6->Click();
  EXPECT_EQ(LogCount(u8"ファイルを読み込んでいる途中なので、これは読み込みません："), 1);
  EXPECT_TRUE(Questions().empty());
  ASSERT_TRUE(loop.RunUntil([] { return !PickedFileInFlight(Page()); }));
  EXPECT_EQ(Questions(), Lines{Sj(u8"これは先頭ファイルです。追記しますか？")});
  EXPECT_EQ(Joined(), Captions(1, 3) + Captions(4, 2));
  EXPECT_EQ(Page().Label6->Caption(), "second.txt");
  ExpectCounts(Captions(1, 3) + Captions(4, 2));
}

// The overlap is searched line for line. A search for the repeated lines as
// bytes anywhere in the joined text's tail would find the repeated line "A"
// first as the second byte of "ア" (0x83 0x41) and cut from there, leaving
// half a character; the line-wise search cuts at the line "A" itself.
TEST_F(LogJoinPageTest, TheOverlapIsFoundAtWholeLinesNeverInsideACharacter) {
  StartEmpty();
  const Lines before = Captions(100, 5) + Lines{"x", Sj(u8"ア")};
  const Lines repeated = Lines{"A"} + Captions(1, 6);
  const Lines added = Captions(7, 3);
  WriteLog("first.txt", HeadLog(before + repeated));
  WriteLog("second.txt", ContinuedLog(repeated + added));
  Load("first.txt");
  Load("second.txt");
  const Lines expected = before + repeated + added;
  EXPECT_EQ(Joined(), expected);
  EXPECT_TRUE(Questions().empty());
  ExpectCounts(expected);
}

// Each case loads before (a head log, or nothing) and then the file, and is
// answered Yes and then No.
TEST_F(LogJoinPageTest, QuestionsOfALoadJoinOnYesAndLeaveTheJoinedTextOnNo) {
  const Lines others{"x1", "x2", "x3", "x4", "x5"};
  struct Case {
    const char* name;
    Lines before;
    Lines file;
    std::u8string question;
    Lines joinedOnYes;
    std::u8string noticeOnYes;
  } cases[] = {
      {"continued log whose first 10 lines are half found in the tail", Captions(1, 30),
       ContinuedLog(Captions(26, 5) + others + Captions(31, 3)), u8"重複行が一致しません。追記しますか？",
       Captions(1, 30) + Captions(26, 5) + others + Captions(31, 3),
       u8"連続したログでは無いと思いますが、そのまま連結します。"},
      {"head log after another, its repeated lines and exit marker kept", Captions(1, 20),
       HeadLog(Captions(11, 10)) + ExitMarkerLines(), u8"これは先頭ファイルです。追記しますか？",
       Captions(1, 20) + Captions(11, 10) + ExitMarkerLines(), u8"重複行チェックを行いません。"},
      {"continued log loaded first", {}, ContinuedLog(Captions(1, 5)) + ExitMarkerLines(),
       u8"これは継続保存ファイルです。読み込みますか？", Captions(1, 5), u8""},
      {"processed log loaded first", {}, Captions(1, 3), u8"このログは加工されています。読み込みますか？",
       Captions(1, 3), u8"ログ先頭の空行削除を行いません。"},
  };
  for (const Case& c : cases) {
    for (const bool yes : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (yes ? ": yes" : ": no"));
      StartEmpty();
      WriteLog("before.txt", HeadLog(c.before));
      if (!c.before.empty()) Load("before.txt");
      const std::string labelBefore = Page().Label6->Caption();
      const int noticesBefore = c.noticeOnYes.empty() ? 0 : LogCount(c.noticeOnYes);
      dialogs.Records.clear();
      WriteLog("file.txt", c.file);
      Load("file.txt", {yes ? "yes" : "no"});
      EXPECT_EQ(Questions(), Lines{Sj(c.question)});
      const Lines& expected = yes ? c.joinedOnYes : c.before;
      EXPECT_EQ(Joined(), expected);
      ExpectCounts(expected);
      EXPECT_EQ(Page().Label6->Caption(), yes ? "file.txt" : labelBefore);
      if (!c.noticeOnYes.empty()) {
        EXPECT_EQ(LogCount(c.noticeOnYes), noticesBefore + (yes ? 1 : 0));
      }
    }
  }
}

TEST_F(LogJoinPageTest, ExplanationKeptOnNoIsJoinedToAndTheQuestionNotAskedAgain) {
  const Lines explanation = Joined();
  ASSERT_FALSE(explanation.empty());
  WriteLog("head.txt", HeadLog(Captions(1, 3)));
  // The explanation's question comes before the file dialog.
  dialogs.Answers = {"no", "ok:" + FolderSj() + "head.txt", "yes"};
  ClickLoad();
  // Kept, the explanation is a joined text: the head log after it is asked about.
  EXPECT_EQ(Questions(), (Lines{Sj(u8"説明文を消しますか？"), Sj(u8"これは先頭ファイルです。追記しますか？")}));
  EXPECT_EQ(Joined(), explanation + Captions(1, 3));

  dialogs.Records.clear();
  Load("head.txt", {"yes"});
  EXPECT_EQ(Questions(), Lines{Sj(u8"これは先頭ファイルです。追記しますか？")});
  EXPECT_EQ(Joined(), explanation + Captions(1, 3) + Captions(1, 3));
}

TEST_F(LogJoinPageTest, ExplanationClearedOnYesBeforeTheFirstLog) {
  WriteLog("head.txt", HeadLog(Captions(1, 3)));
  dialogs.Answers = {"yes", "ok:" + FolderSj() + "head.txt"};
  ClickLoad();
  EXPECT_EQ(Questions(), Lines{Sj(u8"説明文を消しますか？")});
  EXPECT_EQ(Joined(), Captions(1, 3));
}

TEST_F(LogJoinPageTest, BackquoteProcessingTurnsRubyIntoBracketsAndDropsOtherCodes) {
  StartEmpty();
  WriteLog("codes.txt", HeadLog({Sj(u8"`rきょう`s今日は、`rよい`s良い`rてんき`s天気です。"), "`1red`0 word", "plain"}));
  Load("codes.txt");
  Page().Button9->Click();
  const Lines expected{Sj(u8"（きょう）今日は、（よい）良い（てんき）天気です。"), "red word", "plain"};
  EXPECT_EQ(Joined(), expected);
  EXPECT_EQ(Page().Label19->Caption(), Sj(u8"処理終了"));
  ExpectCounts(expected);
}

TEST_F(LogJoinPageTest, LineBreakProcessingJoinsLinesIntoSentences) {
  StartEmpty();
  WriteLog("lines.txt", HeadLog(Captions(1, 1) + Lines{Sj(u8"今日は"), "", Sj(u8"良い天気です。"), Sj(u8"明日は？")}));
  Load("lines.txt");
  Page().Button13->Click();
  // The last line ends a sentence: an empty last line follows.
  const Lines expected = Captions(1, 1) + Lines{Sj(u8"今日は良い天気です。"), Sj(u8"明日は？"), ""};
  EXPECT_EQ(Joined(), expected);
  EXPECT_EQ(Page().Label23->Caption(), Sj(u8"処理終了"));
  ExpectCounts(expected);
}

// One notice for every kind of replacement, with its count, not one per byte.
TEST_F(LogJoinPageTest, TabsBecomeSpacesWithOneNotice) {
  StartEmpty();
  WriteLog("tabs.txt", HeadLog({"a\tb", "\tc"}));
  Load("tabs.txt");
  EXPECT_EQ(Joined(), (Lines{"a b", " c"}));
  EXPECT_EQ(LogCount(u8"読み込んだログにtabコードがあったのでスペースに置き換えました。（2箇所）"), 1);
}

TEST_F(LogJoinPageTest, FileThatCannotBeReadLeavesTheJoinedTextWithANotice) {
  StartEmpty();
  WriteLog("first.txt", HeadLog(Captions(1, 3)));
  Load("first.txt");
  std::filesystem::create_directory(FolderPath() / "folder.txt");
  WriteFile("huge.txt", "");
  std::filesystem::resize_file(FolderPath() / "huge.txt", (64u << 20) + 1);
  const struct {
    const char* name;
    std::u8string notice;
  } cases[] = {
      {"missing.txt", u8"ログを読み込めませんでした："},
      {"folder.txt", u8"ログを読み込めませんでした："},
      {"huge.txt", u8"ファイルが大きすぎるので読み込みません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int noticesBefore = LogCount(c.notice);
    Load(c.name);
    EXPECT_EQ(Joined(), Captions(1, 3));
    EXPECT_EQ(Page().Label6->Caption(), "first.txt");
    EXPECT_EQ(LogCount(c.notice), noticesBefore + 1);
  }
}

TEST_F(LogJoinPageTest, SaveWritesTheRecordLogAndShowsItsName) {
  StartEmpty();
  const Lines lines = Captions(1, 2) + Lines{"", Sj(u8"①終わり")};
  WriteLog("log.txt", HeadLog(lines));
  Load("log.txt");
  dialogs.Answers = {"ok:" + FolderSj() + Sj(u8"記録ログ.txt")};
  Page().Button10->Click();
  EXPECT_EQ(Read(u8"記録ログ.txt"), FileText(lines));
  EXPECT_EQ(Page().Label18->Caption(), Sj(u8"記録ログ.txt"));

  // A file that cannot be written keeps the name of the last saved one.
  dialogs.Answers = {"ok:" + FolderSj() + "no-such-folder/x.txt"};
  Page().Button10->Click();
  EXPECT_EQ(Page().Label18->Caption(), Sj(u8"記録ログ.txt"));
  EXPECT_EQ(LogCount(u8"保存できませんでした："), 1);
}

TEST_F(LogJoinPageTest, CancelledDialogsChangeNothing) {
  StartEmpty();
  WriteLog("first.txt", HeadLog(Captions(1, 3)));
  Load("first.txt");
  dialogs.Records.clear();
  dialogs.Answers = {"cancel"};
  Page().Button6->Click();
  EXPECT_EQ(Page().OpenDialog2->FileName, Sj(u8"ログ.txt"));
  EXPECT_EQ(Joined(), Captions(1, 3));
  EXPECT_EQ(Page().Label6->Caption(), "first.txt");

  const std::string savedBefore = Page().Label18->Caption();
  dialogs.Answers = {"cancel"};
  Page().Button10->Click();
  EXPECT_EQ(Page().SaveDialog1->FileName, Sj(u8"記録ログ.txt"));
  EXPECT_EQ(Page().Label18->Caption(), savedBefore);
  EXPECT_EQ(Questions(), Lines{});
  EXPECT_FALSE(std::filesystem::exists(FolderPath() / u8"記録ログ.txt"));
}

}  // namespace
