// The display log saved scrambled: what "保存", the periodic clear and the exit
// save write is read back with the key, without the filler lines at its start.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/display_buffer.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "tests/main_window/display_test_support.h"
#include "tests/support/app_fixture.h"
#include "tests/web_and_logs/display_log_files.h"
#include "web_and_logs/display_log_saving.h"
#include "web_and_logs/log_cipher.h"
#include "web_and_logs/log_viewer1.h"
#include "web_and_logs/log_viewer2.h"

namespace {

using hanaso_test::kMinute;
using hanaso_test::Sj;
using log_cipher::Generation;

class ScrambledDisplayLogTest : public hanaso_test::AppFixture {
protected:
  void SetUp() override {
    Start();
    talk2e->Edit92->SetText("1");
    talk2e->CheckBox34->SetChecked(true);
  }

  // The display's record as captions shown through the caption routes leave
  // it: its lines, each kept by the journal as the routes keep a caption.
  static void Fill(std::vector<std::string> lines) {
    for (const std::string& line : lines) talk2e->KeepShownCaption(line);
    talk2e->Display->Assign(std::move(lines));
  }
  static const std::vector<std::string>& Buffer() { return talk2e->RichEdit2->Lines().Lines(); }
  // The display's start: "文先頭　" and 19 empty lines.
  static std::vector<std::string> StartLines() {
    std::vector<std::string> lines{Sj(u8"文先頭　")};
    lines.resize(20);
    return lines;
  }
  static std::vector<std::string> Numbered(int count, const std::string& prefix = "line") {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(prefix + std::to_string(i));
    return lines;
  }
  static std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
  }

  std::vector<std::string> Logs() const { return hanaso_test::DisplayLogsIn(FolderPath()); }
  std::string Read(const std::string& name) const { return hanaso_test::FileBytes(FolderPath() / name); }
  // The file's plain lines as the log viewer reads them with the key; nothing
  // when the key does not read it.
  std::optional<std::vector<std::string>> ReadBack(const std::string& name, const std::string& key) const {
    text::Strings file;
    if (!file.LoadFromFile(FolderSj() + name)) return std::nullopt;
    return log_cipher::DecryptLogLines(file.Lines(), key, Generation::Lv3);
  }
  std::optional<std::vector<std::string>> ReadBack(const std::string& name) const {
    return ReadBack(name, Sj(u8"灯台"));
  }
  void SaveWithButton(const std::string& name) {
    dialogs.Answers = {"ok:" + FolderSj() + name};
    talk2e->Button7->Click();
    FinishDisplayLogSave();
  }
  void ClearPeriodically() {
    talk2e->CheckBox79->SetChecked(true);
    talk2e->CheckBox39->SetChecked(true);
    talk2e->Edit91->SetText(std::to_string(talk2e->Display->LineCount()));
    hanaso_test::AdvanceThroughSaves(loop, kMinute);
  }
};

// The start lines and the empty lines among the first 22 are filler; an empty
// caption line further down is a line of the log.
TEST_F(ScrambledDisplayLogTest, EveryWriterLeavesTheFillerOutAndKeepsAnEmptyCaptionLine) {
  std::vector<std::string> display = StartLines();
  for (const char8_t* line : {u8"一行目", u8"", u8"二行目", u8"", u8"三行目"}) display.push_back(Sj(line));
  const std::vector<std::string> logged{Sj(u8"一行目"), Sj(u8"二行目"), "", Sj(u8"三行目")};
  struct Writer {
    const char* name;
    std::function<void()> save;
  };
  const Writer writers[] = {
      {"save button", [&] { SaveWithButton("mine.txt"); }},
      {"periodic clear", [&] { ClearPeriodically(); }},
      {"exit save", [] {
         talk2e->CheckBox39->SetChecked(true);
         EXPECT_TRUE(hanaso_test::SavedAtExit());
       }},
  };
  for (const Writer& writer : writers) {
    SCOPED_TRACE(writer.name);
    for (const std::string& log : Logs()) std::filesystem::remove(FolderPath() / log);
    Fill(display);
    writer.save();
    const std::vector<std::string> logs = Logs();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(ReadBack(logs[0]), logged);
    EXPECT_EQ(ReadBack(logs[0], "Vormex"), std::nullopt);
  }
}

// Filler taken out of the buffer leaves it short: 20 empty lines go on top,
// and the screen keeps showing the same last line.
// The viewer's "ログ読み込み" reads what "保存" wrote, with the same key and "lv3".
TEST_F(ScrambledDisplayLogTest, TheLogViewerReadsASavedLogBackWithItsKey) {
  std::vector<std::string> display = StartLines();
  for (const char8_t* line : {u8"一行目", u8"", u8"二行目①"}) display.push_back(Sj(line));
  Fill(display);
  SaveWithButton("viewer.txt");
  Flog_viewer1->Edit1->SetText(Sj(u8"灯台"));
  Flog_viewer1->RadioButton3->SetChecked(true);
  dialogs.Answers = {"ok:" + FolderSj() + "viewer.txt"};
  Flog_viewer1->Button8->Click();
  ASSERT_TRUE(loop.RunUntil([] { return Flog_viewer1->Button8->Visible(); }, 120000));
  EXPECT_EQ(Flog_viewer1->Label12->Caption(), Sj(u8"解読完了"));
  EXPECT_EQ(Flog_viewer2->RichEdit3->Lines().Lines(),
            (std::vector<std::string>{Sj(u8"一行目"), Sj(u8"二行目①")}));  // the empty line was filler
}

TEST_F(ScrambledDisplayLogTest, TheSaveButtonLeavesAShortBufferTwentyEmptyLinesOnTop) {
  Fill(Joined(StartLines(), {"a", "", "b"}));
  talk2e->Scroll.LineTotal = talk2e->Scroll.BottomLine = 23;
  SaveWithButton("mine.txt");
  EXPECT_EQ(Buffer(), Joined(std::vector<std::string>(20), {"a", "b"}));
  EXPECT_EQ(talk2e->Scroll.BottomLine, 22);
  EXPECT_EQ(talk2e->Scroll.LineTotal, 22);
  EXPECT_EQ(talk2e->Label5->Caption(), "mine.txt");
}

TEST_F(ScrambledDisplayLogTest, FillerOnlyGivesAnEmptyFileAndTwentyEmptyLines) {
  std::vector<std::string> afterClear{Sj(u8"継続保存")};
  afterClear.resize(21);
  for (const std::vector<std::string>& filler : {StartLines(), afterClear}) {
    SCOPED_TRACE(text::ToUtf8(filler[0]));
    Fill(filler);
    SaveWithButton("filler.txt");
    EXPECT_EQ(Read("filler.txt"), "");
    EXPECT_EQ(Buffer(), std::vector<std::string>(20));
  }
}

// Lines trimmed to disk at the display's capacity are the log's first lines;
// the start lines among them are filler. After the exit save the trimmed
// lines are gone from disk.
TEST_F(ScrambledDisplayLogTest, ABufferAtItsCapacityIsWrittenWholeWithTheTrimmedLinesFirst) {
  talk2e->CheckBox39->SetChecked(true);
  Fill(StartLines());
  DisplayBuffer& display = *talk2e->Display;
  std::vector<std::string> shown;
  for (int i = 0; i < 900; ++i) {
    shown.push_back(std::to_string(i) + std::string(990, 'x'));
    display.MakeRoom(SizeWithCrLf(shown.back()) + 2);
    display.AddLine(shown.back());
  }
  ASSERT_GT(display.TrimmedLines().LineCount(), 100);
  const std::string workFile = display.TrimmedLines().Path();

  CloseMainWindow();
  ASSERT_EQ(Logs().size(), 1u);
  EXPECT_EQ(ReadBack(Logs()[0]), shown);
  EXPECT_FALSE(std::filesystem::exists(text::ToUtf8(workFile)));
}

// The save button keeps the trimmed lines for the next save, as a plain save does.
TEST_F(ScrambledDisplayLogTest, TheSaveButtonKeepsTheTrimmedLinesForTheNextSave) {
  Fill(Numbered(30));
  DisplayBuffer& display = *talk2e->Display;
  const std::string big(DisplayBuffer::kCapacity - display.Length(), 'y');
  display.MakeRoom(SizeWithCrLf(big) + 2);  // with its line break
  display.AddLine(big);
  for (const std::string& line : Numbered(20, "after")) display.AddLine(line);
  ASSERT_EQ(display.TrimmedLines().LineCount(), 30);
  const std::vector<std::string> record = Joined(Joined(Numbered(30), {big}), Numbered(20, "after"));
  SaveWithButton("first.txt");
  SaveWithButton("second.txt");
  EXPECT_EQ(ReadBack("first.txt"), record);
  EXPECT_EQ(ReadBack("second.txt"), record);
}

// The meter's summary is part of a scrambled exit log; the closing line is not.
TEST_F(ScrambledDisplayLogTest, TheExitSaveKeepsTheMeterSummaryAndAddsNoClosingLine) {
  talk2e->CheckBox39->SetChecked(true);
  talk2e->CheckBox44->SetChecked(true);
  Fill(Numbered(25));
  ASSERT_TRUE(hanaso_test::SavedAtExit());
  ASSERT_EQ(Logs().size(), 1u);
  const std::optional<std::vector<std::string>> logged = ReadBack(Logs()[0]);
  ASSERT_TRUE(logged);
  ASSERT_EQ(logged->size(), 31u);
  EXPECT_EQ((*logged)[25], Sj(u8"--１分間の文字数の自動保存-------"));
  EXPECT_EQ(logged->back(), "---------------------------------");
}

TEST_F(ScrambledDisplayLogTest, TwoScrambledSavesInOneSecondLeaveTwoFiles) {
  talk2e->CheckBox39->SetChecked(true);
  Fill(Numbered(25, "first"));
  ASSERT_TRUE(hanaso_test::SavedAtExit());
  Fill(Numbered(25, "second"));
  ASSERT_TRUE(hanaso_test::SavedAtExit());

  const std::vector<std::string> logs = Logs();
  ASSERT_EQ(logs.size(), 2u);
  const std::string& first = logs.back();  // "-" sorts before "."
  const std::string stem = first.substr(0, first.size() - 4);
  EXPECT_EQ(logs[0], stem + "-2.txt");
  EXPECT_EQ(ReadBack(first), Numbered(25, "first"));
  EXPECT_EQ(ReadBack(stem + "-2.txt"), Numbered(25, "second"));
}

TEST_F(ScrambledDisplayLogTest, AnEmptyKeyIsTheFallbackKey) {
  const std::vector<std::string> captions = Numbered(5);
  Fill(captions);
  SaveWithButton("default.txt");
  talk2e->Edit2->SetText("");
  Fill(captions);
  SaveWithButton("empty.txt");
  talk2e->Edit2->SetText("Vormex");
  Fill(captions);
  SaveWithButton("typed.txt");

  EXPECT_EQ(Read("empty.txt"), Read("typed.txt"));
  EXPECT_NE(Read("empty.txt"), Read("default.txt"));
  EXPECT_EQ(ReadBack("empty.txt", "Vormex"), captions);
  EXPECT_EQ(ReadBack("empty.txt", ""), captions);
}

// With no line coming while its save runs, the clear keeps the ten newest
// lines as without scrambling.
TEST_F(ScrambledDisplayLogTest, AScrambledSplitSaveKeepsTheTenNewestLines) {
  Fill(Numbered(1000));
  ClearPeriodically();
  std::vector<std::string> expected{Sj(u8"継続保存")};
  expected.resize(21);
  const std::vector<std::string> captions = Numbered(1000);
  EXPECT_EQ(Buffer(), Joined(expected, std::vector<std::string>(captions.end() - 10, captions.end())));
  ASSERT_EQ(Logs().size(), 1u);
  EXPECT_EQ(ReadBack(Logs()[0]), Numbered(1000));
  EXPECT_EQ(talk2e->Timer5->Interval(), kMinute);
}

TEST_F(ScrambledDisplayLogTest, AFileThatCannotBeWrittenClearsNothing) {
  talk2e->ProgramFolder = FolderSj() + "missing/";
  Fill(Joined({""}, Numbered(1000)));
  ClearPeriodically();
  EXPECT_EQ(Buffer(), Numbered(1000));  // only the filler went
  EXPECT_TRUE(LogContains(u8"表示の記録を保存できませんでした"));
  EXPECT_TRUE(Logs().empty());
}

// While the lines are scrambled the progress panel covers the window's top
// half below its menu: red while the check value is taken, blue while the
// lines are scrambled, hidden again at the end.
TEST_F(ScrambledDisplayLogTest, TheProgressPanelShowsEachPassAndHidesAtTheEnd) {
  struct Seen {
    bool visible;
    int left, top, width, height;
    std::string label;
    gfx::Color colour;
    int lines;
    int barHeight, textTop;
  };
  std::vector<Seen> seen;
  talk2e->SetBounds(0, 0, 800, 600);
  talk2e->RichEdit6->OnChange = [&](forms::Component*) {
    const forms::Panel& panel = *talk2e->Panel2;
    if (talk2e->RichEdit6->Lines().Count() > 0)
      seen.push_back({panel.Visible(), panel.Left(), panel.Top(), panel.Width(), panel.Height(),
                      talk2e->Label104->Caption(), talk2e->Label104->Font().Color, talk2e->RichEdit6->Lines().Count(),
                      talk2e->Panel3->Height(), talk2e->RichEdit6->Top()});
  };
  Fill(Numbered(7));
  SaveWithButton("mine.txt");

  ASSERT_EQ(seen.size(), 2u);
  const std::string progress = Sj(u8"/7　暗号化保存処理中");
  EXPECT_EQ(talk2e->RichEdit6->Lines().Count(), 7);
  for (const Seen& s : seen) {
    EXPECT_TRUE(s.visible);
    EXPECT_EQ(s.left, 1);
    EXPECT_EQ(s.top, 23);
    EXPECT_EQ(s.width, 800);
    EXPECT_EQ(s.height, 300);
    EXPECT_GT(s.barHeight, 0);
    EXPECT_EQ(s.textTop, s.barHeight);
  }
  EXPECT_EQ(seen[0].lines, 1);
  EXPECT_EQ(seen[0].label, "0" + progress);
  EXPECT_EQ(seen[0].colour, gfx::kRed);
  EXPECT_EQ(seen[1].lines, 7);
  EXPECT_EQ(seen[1].colour, gfx::kBlue);
  EXPECT_FALSE(talk2e->Panel2->Visible());
  EXPECT_EQ(talk2e->Label104->Caption(), "7" + progress);
}

TEST_F(ScrambledDisplayLogTest, TheBoxAndItsKeyStandInTheirGroup) {
  EXPECT_TRUE(talk2e->CheckBox34->Enabled());
  EXPECT_TRUE(talk2e->CheckBox34->Hint().empty());
  EXPECT_EQ(talk2e->CheckBox34->Parent(), talk2e->GroupBoxScramble);
  EXPECT_EQ(talk2e->Edit2->Parent(), talk2e->GroupBoxScramble);
  EXPECT_EQ(talk2e->GroupBoxScramble->Parent(), talk2e->GroupBoxDisplayLog);
  EXPECT_EQ(talk2e->Edit2->Text(), Sj(u8"灯台"));
}

// The filler taken out and the empty lines put on top move the captions
// while typists write: their blocks and the undo history move with them.
class ScrambledDisplayLogWhileTypingTest : public hanaso_test::DisplayFixture {
protected:
  void SaveScrambled() {
    talk2e->CheckBox34->SetChecked(true);
    ASSERT_EQ(Lines().front(), Sj(u8"文先頭　"));
    dialogs.Answers = {"ok:" + FolderSj() + "mine.txt"};
    talk2e->Button7->Click();
    FinishDisplayLogSave();
    ASSERT_EQ(Lines().front(), "");  // "文先頭　" gone, 8 bytes fewer in front
  }
  std::vector<std::string> LastLines(size_t count) const { return {Lines().end() - count, Lines().end()}; }
};

TEST_F(ScrambledDisplayLogWhileTypingTest, AnUndoAfterTheSaveTakesBackTheEntryAfterIt) {
  Receive(kMember1, u8"abc");
  SaveScrambled();
  const std::vector<std::string> afterFirst = LastLines(2);
  Receive(kMember1, u8"de");
  ReceiveCommand(kMember1, "undo");
  EXPECT_EQ(LastLines(2), afterFirst);
}

TEST_F(ScrambledDisplayLogWhileTypingTest, ATypistKeepsWritingIntoItsParallelBlock) {
  Set(talk2e->CheckBox9);
  Receive(kMember1, u8"a");
  talk2e->AppendTypistLine("x", 0);
  SaveScrambled();
  Receive(kMember1, u8"b");
  talk2e->AppendTypistLine("y", 0);
  EXPECT_EQ(LastLines(2), SjLines({u8"ab◇", u8"xy◆"}));
}

}  // namespace
