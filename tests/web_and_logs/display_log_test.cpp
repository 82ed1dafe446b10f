/*
 * Drives the whole program through its widgets and checks what becomes of the display's lines:
 * when they are cleared, which file they land in, and what stays on screen. Most tests tick a
 * setting, fill the display, start a save by timer, button or closing, and then compare the widget
 * and the folder's ".txt" files with the expected lines. Saves run off the loop, so a test takes
 * each one to its end with FinishDisplayLogSave before it reads the outcome, or holds that call
 * back to see the state in between. The two parameterised suites at the end repeat one scenario
 * over a table of cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/display_buffer.h"
#include "external/renshu.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "tests/support/app_fixture.h"
#include "tests/web_and_logs/display_log_files.h"
#include "web_and_logs/display_log_saving.h"
#include "web_and_logs/log_cipher.h"

namespace {

using hanaso_test::kMinute;
using hanaso_test::Sj;

// Works on the real main window made by Start(). Fill writes through Display while Buffer reads
// RichEdit2, so the tests see what reached the widget.
class DisplayLogTest : public hanaso_test::AppFixture {
protected:
  // The interval is set here for every test of this class, but CheckBox79 is left alone: a test
  // that wants the periodic clear has to tick it.
  void SetUp() override {
    Start();
    // A check every minute from now on.
    talk2e->Edit92->SetText("1");
  }

  // The display's record as captions shown through the caption routes leave
  // it: its lines, each kept by the journal as the routes keep a caption.
  static void Fill(std::vector<std::string> lines) {
    // The journal must get the lines before the next statement moves them away. It is also what
    // tells the exit save that captions were shown; assigning the display alone would not.
    for (const std::string& line : lines) talk2e->KeepShownCaption(line);
    talk2e->Display->Assign(std::move(lines));
  }
  static std::vector<std::string> Numbered(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back("line" + std::to_string(i));
    return lines;
  }
  // count lines whose text, joined by CR LF, is bytes long.
  static std::vector<std::string> Sized(int count, int bytes) {
    // All the length goes into the first line and the rest stay empty. For 999 lines and 30000
    // bytes it is 30000 - 2 * 998 = 28004 characters. bytes must be at least 2 * (count - 1), or
    // the negative length turns into a huge size_t.
    std::vector<std::string> lines(static_cast<size_t>(count));
    lines[0] = std::string(static_cast<size_t>(bytes - 2 * (count - 1)), 'x');
    return lines;
  }
  // A reference to the live lines, not a snapshot: a later call shows what the display holds by
  // then.
  static const std::vector<std::string>& Buffer() { return talk2e->RichEdit2->Lines().Lines(); }
  // The marker line stands first after a periodic clear. front() needs at least one line, so this
  // is not for a display that was emptied altogether.
  static bool Cleared() { return Buffer().front() == Sj(u8"継続保存"); }

  // The display logs in the program folder, by name.
  std::vector<std::string> Logs() const { return hanaso_test::DisplayLogsIn(FolderPath()); }
  std::string Read(const std::string& name) const { return hanaso_test::FileBytes(FolderPath() / name); }
  // The text as a log file holds it, with CR LF after the last line too. Sized counts its bytes
  // without that last pair.
  static std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
  }
};

// Either limit alone is enough, and reaching it counts: 999 lines clear at 30000 bytes but not at
// 29999, and 1000 lines clear even when all of them are empty (1998 bytes are just the 999 line
// breaks).
TEST_F(DisplayLogTest, LineAndSizeLimitsDecideTheClear) {
  talk2e->CheckBox79->SetChecked(true);
  talk2e->CheckBox39->SetChecked(true);
  struct Case {
    int lines, bytes;
    bool cleared;
  } cases[] = {{999, 30000, true}, {999, 29999, false}, {1000, 1998, true}, {1000, 40000, true}, {20, 29999, false}};
  // The logs pile up in one folder over the cases, so the number of files at the end must equal
  // the number of clears, here three.
  size_t clears = 0;
  for (const Case& c : cases) {
    Fill(Sized(c.lines, c.bytes));
    hanaso_test::AdvanceThroughSaves(loop, kMinute);
    EXPECT_EQ(Cleared(), c.cleared) << c.lines << " lines, " << c.bytes << " bytes";
    clears += c.cleared;
  }
  EXPECT_EQ(Logs().size(), clears);
}

// Looks at a single clear in full: the lines left, their order, the scroll state and the file,
// which holds all 1000 lines and not only those taken off the screen.
TEST_F(DisplayLogTest, ClearSavesAndKeepsTheTenNewestAtRest) {
  talk2e->CheckBox79->SetChecked(true);
  talk2e->CheckBox39->SetChecked(true);
  Fill(Numbered(1000));
  hanaso_test::AdvanceThroughSaves(loop, kMinute);

  std::vector<std::string> expected{Sj(u8"継続保存")};
  // One marker and 20 empty lines make 21; with the ten newest lines the display ends at 31.
  expected.resize(21);
  for (int i = 990; i < 1000; ++i) expected.push_back("line" + std::to_string(i));
  EXPECT_EQ(Buffer(), expected);
  // Nothing is left moving after the clear: Timer1 is stopped, and both scroll numbers agree with
  // the 31 lines.
  EXPECT_EQ(talk2e->Timer1->Interval(), 0);
  EXPECT_EQ(talk2e->Scroll.BottomLine, 31);
  EXPECT_EQ(talk2e->Scroll.LineTotal, 31);
  ASSERT_EQ(Logs().size(), 1u);
  EXPECT_EQ(Read(Logs()[0]), Joined(Numbered(1000)));
}

// What a clear leaves (31 lines, the 10 newest of them long enough for a
// small size limit) is no new log: the next check saves nothing until a
// caption arrives.
TEST_F(DisplayLogTest, ACheckAfterAClearWithNothingNewWritesNoSecondLog) {
  talk2e->CheckBox79->SetChecked(true);
  talk2e->CheckBox39->SetChecked(true);
  // In both cases the leftover alone still reaches a limit: 31 lines against a limit of 31, or ten
  // lines of 120 bytes, at least 1200, against 1 KB. Without a test for new lines each check would
  // clear again.
  struct Case {
    const char* lineLimit;
    const char* kilobytes;
    std::vector<std::string> lines;
  } cases[] = {{"31", "30", Numbered(40)}, {"1000", "1", std::vector<std::string>(40, std::string(120, 'x'))}};
  size_t logs = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lineLimit) + " lines, " + c.kilobytes + " KB");
    talk2e->Edit91->SetText(c.lineLimit);
    talk2e->Edit4->SetText(c.kilobytes);
    Fill(c.lines);
    hanaso_test::AdvanceThroughSaves(loop, kMinute);
    EXPECT_EQ(Logs().size(), ++logs);
    hanaso_test::AdvanceThroughSaves(loop, 3 * kMinute);
    EXPECT_EQ(Logs().size(), logs);
    // One line put straight into the widget, past Display and the journal, is enough for the next
    // check to clear and save again.
    talk2e->RichEdit2->Lines().Add(std::string(120, 'y'));
    hanaso_test::AdvanceThroughSaves(loop, kMinute);
    EXPECT_EQ(Logs().size(), ++logs);
    EXPECT_TRUE(Cleared());
  }
}

// A quote's reference numbers a line of the display as it stands: while
// note taking is on the clear waits, and it runs at the first check after.
TEST_F(DisplayLogTest, WhileNoteTakingTheClearWaits) {
  talk2e->CheckBox79->SetChecked(true);
  talk2e->CheckBox39->SetChecked(true);
  talk2e->CheckBox81->SetChecked(true);
  Fill(Numbered(1000));
  // Three checks fall due in this time, and none of them may clear the display or write a file.
  hanaso_test::AdvanceThroughSaves(loop, 3 * kMinute);
  EXPECT_EQ(Buffer(), Numbered(1000));
  EXPECT_TRUE(Logs().empty());
  talk2e->CheckBox81->SetChecked(false);
  hanaso_test::AdvanceThroughSaves(loop, kMinute);
  EXPECT_TRUE(Cleared());
  EXPECT_EQ(Logs().size(), 1u);
}

TEST_F(DisplayLogTest, AFailedSaveClearsNothing) {
  talk2e->CheckBox79->SetChecked(true);
  talk2e->CheckBox39->SetChecked(true);
  // A folder that does not exist makes the write fail. ProgramFolder ends in a slash, as
  // FolderSj() does, because file names are appended to it directly.
  talk2e->ProgramFolder = FolderSj() + "missing/";
  Fill(Numbered(1000));
  hanaso_test::AdvanceThroughSaves(loop, kMinute);
  // The lines must stand exactly as filled, with no marker: a clear after a failed write would
  // lose the only copy.
  EXPECT_EQ(Buffer(), Numbered(1000));
  EXPECT_TRUE(LogContains(u8"表示の記録を保存できませんでした"));
  EXPECT_TRUE(LogContains(u8"元のファイルは変更していません。"));
}

// The one-minute interval is set and the line limit is reached, so the unticked CheckBox79 is all
// that holds the clear back.
TEST_F(DisplayLogTest, PeriodicCheckOnlyWhileTicked) {
  Fill(Numbered(1000));
  hanaso_test::AdvanceThroughSaves(loop, kMinute);
  EXPECT_FALSE(Cleared());
}

// Empty, zero and negative limits go back to the default as soon as they are typed. For Edit92
// only the empty text is listed, since zero minutes has a meaning of its own there.
TEST_F(DisplayLogTest, FieldsFallBackToTheirDefaults) {
  struct Case {
    forms::Edit* field;
    const char* typed;
    const char* shown;
  } cases[] = {{talk2e->Edit91, "", "1000"}, {talk2e->Edit91, "0", "1000"}, {talk2e->Edit91, "-5", "1000"},
               {talk2e->Edit91, "7", "7"},   {talk2e->Edit4, "", "30"},    {talk2e->Edit4, "0", "30"},
               {talk2e->Edit4, "64", "64"},  {talk2e->Edit92, "", "10"},   {talk2e->Edit92, "3", "3"}};
  for (const Case& c : cases) {
    // Puts a different value in first, so that each typed text is a real change and a default left
    // by the previous row cannot pass for a new one.
    c.field->SetText("2");
    c.field->SetText(c.typed);
    EXPECT_EQ(c.field->Text(), c.shown) << c.field->Name() << " '" << c.typed << "'";
  }
  // The last row left 3 in Edit92, and the timer has to follow the field.
  EXPECT_EQ(talk2e->Timer5->Interval(), 3 * kMinute);
  EXPECT_TRUE(LogContains(u8"ログが多量になると表示が乱れたり、ハングする事があります。"));
}

// Zero turns the timer off, so even 30 minutes with 1000 lines bring no clear. Emptying the field
// brings back the default of 10, and the timer runs again without further action.
TEST_F(DisplayLogTest, ZeroMinutesStopsTheCheck) {
  talk2e->CheckBox79->SetChecked(true);
  talk2e->Edit92->SetText("0");
  EXPECT_EQ(talk2e->Timer5->Interval(), 0);
  Fill(Numbered(1000));
  hanaso_test::AdvanceThroughSaves(loop, 30 * kMinute);
  EXPECT_FALSE(Cleared());
  talk2e->Edit92->SetText("");
  EXPECT_EQ(talk2e->Edit92->Text(), "10");
  hanaso_test::AdvanceThroughSaves(loop, 10 * kMinute);
  EXPECT_TRUE(Cleared());
}

// Text that is not a number stays in the field and is reported. With no usable line limit the
// check leaves the display alone, though 1000 lines would reach the default.
TEST_F(DisplayLogTest, TextThatIsNoNumberClearsNothing) {
  talk2e->CheckBox79->SetChecked(true);
  talk2e->Edit91->SetText("abc");
  EXPECT_TRUE(LogContains(u8"「abc」は数字ではありません"));
  EXPECT_EQ(talk2e->Edit91->Text(), "abc");
  Fill(Numbered(1000));
  hanaso_test::AdvanceThroughSaves(loop, kMinute);
  EXPECT_FALSE(Cleared());

  // A bad interval does not stop or reset the timer: it keeps the one minute from SetUp.
  talk2e->Edit92->SetText("x");
  EXPECT_EQ(talk2e->Timer5->Interval(), kMinute);
}

// The three saves are expected to get the same name stem, so the second and third must step aside
// to "-2" and "-3" rather than replace a file.
TEST_F(DisplayLogTest, AutomaticSavesInOneSecondNeverOverwrite) {
  talk2e->CheckBox39->SetChecked(true);
  Fill({"first"});
  ASSERT_TRUE(talk2e->SaveDisplayLogAutomatically());
  Fill({"second"});
  ASSERT_TRUE(talk2e->SaveDisplayLogAutomatically());
  Fill(Numbered(25));
  // Closing the window writes the third file through the exit save, the only one of the three that
  // ends with the closing line.
  CloseMainWindow();

  const std::vector<std::string> logs = Logs();
  ASSERT_EQ(logs.size(), 3u);
  const std::string& first = logs.back();  // "-" sorts before "."
  // Takes off the four characters of ".txt", leaving the stem that the three names share.
  const std::string stem = first.substr(0, first.size() - 4);
  EXPECT_EQ(logs, (std::vector<std::string>{stem + "-2.txt", stem + "-3.txt", stem + ".txt"}));
  EXPECT_EQ(Read(stem + ".txt"), "first\r\n");
  EXPECT_EQ(Read(stem + "-2.txt"), "second\r\n");
  EXPECT_EQ(Read(stem + "-3.txt"), Joined(Numbered(25)) + Sj(u8"---Ｈａｎａｓｏ終了時自動保存---") + "\r\n");
}

// Runs the same step twice, first with a folder that cannot be written, then with a good one. The
// first try must leave all 30 lines, so that the second can still save them and only then empty
// the display.
TEST_F(DisplayLogTest, PracticeStartsOnAnEmptyDisplayAfterTheSave) {
  talk2e->CheckBox39->SetChecked(true);
  Fill(Numbered(30));
  talk2e->ProgramFolder = FolderSj() + "missing/";
  talk2e->StartPracticeMode();
  FinishDisplayLogSave();
  EXPECT_EQ(Buffer(), Numbered(30));

  talk2e->ProgramFolder = FolderSj();
  talk2e->StartPracticeMode();
  FinishDisplayLogSave();
  EXPECT_TRUE(Buffer().empty());
  EXPECT_EQ(talk2e->Scroll.LineTotal, 0);
  ASSERT_EQ(Logs().size(), 1u);
  EXPECT_EQ(Read(Logs()[0]), Joined(Numbered(30)));
}

// The button goes through a file dialog, whose answers are queued in dialogs.Answers: first a
// cancel, which writes nothing and leaves the label as it was, then a chosen file.
TEST_F(DisplayLogTest, SaveButtonWritesTheChosenFile) {
  Fill({"a", Sj(u8"字幕")});
  dialogs.Answers = {"cancel"};
  talk2e->Button7->Click();
  FinishDisplayLogSave();
  EXPECT_EQ(talk2e->Label5->Caption(), Sj(u8"保存なし"));
  EXPECT_EQ(talk2e->SaveDialog1->DefaultExt, "txt");
  // rfind with position 0 is a prefix test: the suggested file name has to begin with the program
  // folder.
  EXPECT_EQ(talk2e->SaveDialog1->FileName.rfind(FolderSj(), 0), 0u);
  EXPECT_TRUE(Logs().empty());

  dialogs.Answers = {"ok:" + FolderSj() + "mine.txt"};
  talk2e->Button7->Click();
  FinishDisplayLogSave();
  EXPECT_EQ(talk2e->Label5->Caption(), "mine.txt");
  EXPECT_EQ(Read("mine.txt"), "a\r\n" + Sj(u8"字幕") + "\r\n");
}

// The label names the saved file: a file that a folder does not take is named as not saved.
TEST_F(DisplayLogTest, SaveButtonLabelTellsASaveThatFailed) {
  Fill({"a", Sj(u8"字幕")});
  dialogs.Answers = {"ok:" + FolderSj() + "missing/mine.txt"};
  talk2e->Button7->Click();
  FinishDisplayLogSave();
  EXPECT_EQ(talk2e->Label5->Caption(), Sj(u8"保存失敗：mine.txt"));
  EXPECT_EQ(LogCount(u8"表示の記録を保存できませんでした："), 1);
}

// The lines of a log as written, scrambled ones read back with the key.
std::optional<std::vector<std::string>> LoggedLines(const std::string& fileName, bool scrambled) {
  // A file that cannot be read gives nullopt, which equals no list of lines, so a missing log
  // fails the comparison instead of passing for an empty one.
  text::Strings file;
  if (!file.LoadFromFile(fileName)) return std::nullopt;
  if (!scrambled) return file.Lines();
  // The key and generation must match those the program scrambles with, or the lines do not come
  // back.
  return log_cipher::DecryptLogLines(file.Lines(), Sj(u8"灯台"), log_cipher::Generation::Lv3);
}

// "保存" writes off the loop from the lines it found: the button waits until
// the file is written, and a caption that comes meanwhile is shown but is not
// in the file.
TEST_F(DisplayLogTest, TheSaveButtonWaitsWhileItsSaveRuns) {
  for (const bool scrambled : {false, true}) {
    SCOPED_TRACE(scrambled ? "scrambled" : "plain");
    talk2e->CheckBox34->SetChecked(scrambled);
    // The first round leaves "mine.txt" on the label. Without this reset the second round could
    // not tell that the name appears only after the save has ended.
    talk2e->Label5->SetCaption(Sj(u8"保存なし"));
    Fill(Numbered(30));
    dialogs.Answers = {"ok:" + FolderSj() + "mine.txt"};
    talk2e->Button7->Click();
    EXPECT_FALSE(talk2e->Button7->Enabled());
    EXPECT_EQ(talk2e->Label5->Caption(), Sj(u8"保存なし"));
    // Added between the start and the end of the save, so it must turn up on the display but not
    // among the 30 lines read back.
    talk2e->Display->AddLine("later");

    FinishDisplayLogSave();
    EXPECT_TRUE(talk2e->Button7->Enabled());
    EXPECT_EQ(talk2e->Label5->Caption(), "mine.txt");
    EXPECT_EQ(LoggedLines(FolderSj() + "mine.txt", scrambled), Numbered(30));
    EXPECT_EQ(Buffer().back(), "later");
  }
}

// No check runs while a clear's save does; the lines that came meanwhile are
// not in the file, and the clear keeps them with the ten newest.
TEST_F(DisplayLogTest, AClearKeepsTheLinesThatCameWhileItsSaveRan) {
  talk2e->CheckBox79->SetChecked(true);
  talk2e->CheckBox39->SetChecked(true);
  for (const bool scrambled : {false, true}) {
    SCOPED_TRACE(scrambled ? "scrambled" : "plain");
    talk2e->CheckBox34->SetChecked(scrambled);
    // Removes the previous round's log, so that Logs()[0] is this round's file.
    for (const std::string& log : Logs()) std::filesystem::remove(FolderPath() / log);
    Fill(Numbered(1000));
    // Calls the timer's handler directly, without finishing the save, which leaves it in flight so
    // that lines can arrive. The timer itself is off until the save ends.
    talk2e->Timer5Timer(talk2e->Timer5);
    EXPECT_FALSE(talk2e->Timer5->Enabled());
    for (const char* line : {"new0", "new1", "new2"}) talk2e->Display->AddLine(line);

    FinishDisplayLogSave();
    EXPECT_TRUE(talk2e->Timer5->Enabled());
    std::vector<std::string> expected{Sj(u8"継続保存")};
    expected.resize(21);
    // The ten newest are counted among the saved lines, line990 to line999. The three late ones
    // follow them, giving 21 + 10 + 3 = 34 lines.
    for (int i = 990; i < 1000; ++i) expected.push_back("line" + std::to_string(i));
    for (const char* line : {"new0", "new1", "new2"}) expected.push_back(line);
    EXPECT_EQ(Buffer(), expected);
    ASSERT_EQ(Logs().size(), 1u);
    EXPECT_EQ(LoggedLines(FolderSj() + Logs()[0], scrambled), Numbered(1000));
  }
}

// A caption that comes while a clear's save runs is in no file yet: the exit
// save keeps it. Without one, what the clear left is saved already.
TEST_F(DisplayLogTest, TheExitSaveKeepsWhatCameWhileAClearSavedAndNothingElse) {
  talk2e->CheckBox79->SetChecked(true);
  talk2e->CheckBox39->SetChecked(true);
  for (const bool meanwhile : {true, false}) {
    SCOPED_TRACE(meanwhile ? "a caption during the save" : "none");
    for (const std::string& log : Logs()) std::filesystem::remove(FolderPath() / log);
    Fill(Numbered(1000));
    talk2e->Timer5Timer(talk2e->Timer5);
    // CommitText shows the line through the caption route, so it counts as a caption the session
    // showed and the exit save has a reason to write.
    if (meanwhile) talk2e->CommitText("meanwhile");
    FinishDisplayLogSave();
    ASSERT_TRUE(Cleared());
    // With no caption since the clear the exit save reports that it wrote nothing, and the clear's
    // log stays the only file.
    EXPECT_EQ(hanaso_test::SavedAtExit(), meanwhile);
    const std::vector<std::string> logs = Logs();
    ASSERT_EQ(logs.size(), meanwhile ? 2u : 1u);
    if (meanwhile) EXPECT_NE(Read(logs[0]).find("meanwhile\r\n"), std::string::npos);  // "-2" sorts first
  }
}

// The save in flight holds the lines trimmed to disk though the display is
// emptied meanwhile, which lets them go.
TEST_F(DisplayLogTest, ASaveInFlightKeepsTheTrimmedLinesThoughTheDisplayIsEmptied) {
  Fill(Numbered(30));
  DisplayBuffer& display = *talk2e->Display;
  std::vector<std::string> shown = Numbered(30);
  // Each line is 991 to 993 bytes, about 794 KB in all, far more than the display keeps, so the
  // oldest lines move to the work file.
  for (int i = 0; i < 800; ++i) {
    shown.push_back(std::to_string(i) + std::string(990, 'x'));
    // Room is made before the line goes in; this is the call that trims older lines to disk.
    display.MakeRoom(SizeWithCrLf(shown.back()) + 2);
    display.AddLine(shown.back());
  }
  ASSERT_GT(display.TrimmedLines().LineCount(), 100);
  // The path is taken now because restarting the display lets go of the trimmed lines.
  const std::string workFile = display.TrimmedLines().Path();
  dialogs.Answers = {"ok:" + FolderSj() + "mine.txt"};
  talk2e->Button7->Click();
  talk2e->RestartDisplayWith({});

  FinishDisplayLogSave();
  // The file must hold all 830 lines in order, those from the work file and those still on the
  // display when the button was pressed. Only then may the work file be gone.
  EXPECT_EQ(Read("mine.txt"), Joined(shown));
  EXPECT_FALSE(std::filesystem::exists(text::ToUtf8(workFile)));
}

// The size is measured once, at the tick: 2 + 2 + 3 = 7 bytes for "ab" and "cde", with a line
// break between them but none after the last. Filling the display again does not change the
// caption; unticking restores the tab's name.
TEST_F(DisplayLogTest, TabShowsTheSizeTakenWhenTicked) {
  Fill({"ab", "cde"});
  talk2e->CheckBox37->SetChecked(true);
  EXPECT_EQ(talk2e->TabSheet1->Caption(), "7Byte");
  Fill({"abcdefgh"});
  EXPECT_EQ(talk2e->TabSheet1->Caption(), "7Byte");
  talk2e->CheckBox37->SetChecked(false);
  EXPECT_EQ(talk2e->TabSheet1->Caption(), Sj(u8"表示・入力"));
}

// This page is written during the click itself, so the file is read without FinishDisplayLogSave.
TEST_F(DisplayLogTest, ExplanationPageSaves) {
  talk2e->RichEdit3->Lines().Add(Sj(u8"説明"));
  dialogs.Answers = {"ok:" + FolderSj() + "notes.txt"};
  talk2e->Button11->Click();
  EXPECT_EQ(Read("notes.txt"), Sj(u8"説明") + "\r\n");
}

// The answer decides only whether the page is emptied. The tick takes effect either way, and it
// turns the other box off.
TEST_F(DisplayLogTest, ExplanationRecordsExcludeEachOtherAndTheOneTickedStays) {
  struct Case {
    forms::CheckBox* ticked;
    bool checked;
    std::string answer;
    int questions;
    bool pageEmptied;
  };
  forms::CheckBox* timed = talk2e->CheckBox20;
  forms::CheckBox* records = talk2e->CheckBox32;
  const Case cases[] = {
      {records, true, "no", 1, false},   // 32 on
      {timed, true, "yes", 1, true},     // 20 on, 32 off without a second question
      {records, true, "yes", 1, true},   // and back
      {records, false, "", 0, false},    // unticking 32 asks nothing
      {timed, true, "no", 1, false},
      {timed, false, "yes", 1, true},    // unticking 20 still asks
  };
  // The boxes keep their state from row to row, so the order of the table matters: the second row
  // finds CheckBox32 on from the first and has to switch it off without asking twice.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ticked->Name() + (c.checked ? " on" : " off"));
    talk2e->RichEdit3->Lines().Assign({"note"});
    dialogs.Records.clear();
    dialogs.Answers = {c.answer};
    c.ticked->SetChecked(c.checked);
    EXPECT_EQ(c.ticked->Checked(), c.checked);
    if (c.checked) {
      EXPECT_FALSE((c.ticked == timed ? records : timed)->Checked());
    }
    // An assertion, since the recorded question is read right after and must exist.
    ASSERT_EQ(static_cast<int>(dialogs.Records.size()), c.questions);
    if (c.questions) {
      EXPECT_EQ(dialogs.Records[0].Text, Sj(u8"説明ページを消去しますか？"));
    }
    EXPECT_EQ(talk2e->RichEdit3->Lines().Count() == 0, c.pageEmptied);
  }
  EXPECT_TRUE(LogContains(u8"このチェックを入れると行頭の全角６文字、半角１３文字を表示しません。"));
}

// Every step that empties the display saves what it empties first only while
// "Hanaso終了時に自動保存する。" is ticked: a team that keeps no log gets no
// file, then or when the program closes, and no work file is left behind.
enum class Emptying { PeriodicClear, PracticeStart, PracticeRemoteStart, InternetOnlyEnd };

struct EmptyingCase {
  const char* name;
  Emptying step;
  bool logsKept;
  const char8_t* notice;  // of the save, when logs are kept and the step names its file
};

// Found by GoogleTest through the type's namespace, so a failing case is shown by its name rather
// than as raw bytes.
void PrintTo(const EmptyingCase& c, std::ostream* out) { *out << c.name; }

// Inherits the one-minute check and the helpers of DisplayLogTest, and adds how each step is
// prepared and carried out.
class EmptyingStep : public DisplayLogTest, public testing::WithParamInterface<EmptyingCase> {
protected:
  // Runs before the display is filled. The practice remote has to be opened first, and that press
  // is itself a step that empties the display, so it is finished here and the log counted later
  // comes from Button3 alone.
  void Begin(Emptying step) {
    if (step == Emptying::PeriodicClear) talk2e->CheckBox79->SetChecked(true);
    if (step == Emptying::PracticeRemoteStart) {
      talk2e->Button48->Click();
      FinishDisplayLogSave();
      F_renshu->LoadRollA({"L1", "L2"});
    }
    if (step != Emptying::InternetOnlyEnd) return;
    Fip_list->Edit1->SetText("198.51.100.2");
    Fip_list->CheckBox6->SetChecked(true);
    // Unticking a box that never took the tick would be no step at all. A failed assertion leaves
    // only this helper, not the calling test.
    ASSERT_TRUE(Fip_list->CheckBox6->Checked());
  }
  // Only starts the step in the switch; the save it may have started is finished once below, for
  // all four alike.
  void Empty(Emptying step) {
    switch (step) {
      case Emptying::PeriodicClear: loop.Advance(kMinute); break;
      case Emptying::PracticeStart: talk2e->Button48->Click(); break;
      case Emptying::PracticeRemoteStart: F_renshu->Button3->Click(); break;
      case Emptying::InternetOnlyEnd: Fip_list->CheckBox6->SetChecked(false); break;
    }
    FinishDisplayLogSave();
  }
};

TEST_P(EmptyingStep, SavesWhatItEmptiesOnlyWhileLogsAreKept) {
  const EmptyingCase& c = GetParam();
  talk2e->CheckBox39->SetChecked(c.logsKept);
  Begin(c.step);
  Fill(Numbered(1000));
  Empty(c.step);
  // The periodic clear leaves 31 lines and the other steps fewer, so 31 is the bound for all of
  // them.
  EXPECT_LE(Buffer().size(), 31u) << "emptied";
  EXPECT_EQ(std::ranges::find(Buffer(), "line0"), Buffer().end());
  ASSERT_EQ(Logs().size(), c.logsKept ? 1u : 0u);
  if (c.logsKept) EXPECT_EQ(Read(Logs()[0]), Joined(Numbered(1000)));
  // The notice is looked for in the cases without logs too, where it must not appear.
  if (c.notice) EXPECT_EQ(LogCount(c.notice), c.logsKept ? 1 : 0);

  // Read before closing, while the window still exists. The path may be empty, and then there is
  // no file to look for.
  const std::string journal = talk2e->ShownCaptions.File().Path();
  CloseMainWindow();
  ASSERT_TRUE(app->Terminated());
  // Closing adds no second log, because no caption came after the step's own save.
  EXPECT_EQ(Logs().size(), c.logsKept ? 1u : 0u);
  if (!journal.empty()) EXPECT_FALSE(std::filesystem::exists(text::ToUtf8(journal)));
}

// Only the fixed start of the notice; the path of the saved file follows it in the log.
constexpr const char8_t* kEraseSaved = u8"表示を消す前に表示の記録を保存しました：";

// Each step appears with and without logs. The names become part of the test names, so they must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryStep, EmptyingStep,
    testing::Values(EmptyingCase{"PeriodicClearKeepingLogs", Emptying::PeriodicClear, true, nullptr},
                    EmptyingCase{"PeriodicClearWithoutLogs", Emptying::PeriodicClear, false, nullptr},
                    EmptyingCase{"PracticeStartKeepingLogs", Emptying::PracticeStart, true, kEraseSaved},
                    EmptyingCase{"PracticeStartWithoutLogs", Emptying::PracticeStart, false, kEraseSaved},
                    EmptyingCase{"PracticeRemoteStartKeepingLogs", Emptying::PracticeRemoteStart, true, kEraseSaved},
                    EmptyingCase{"PracticeRemoteStartWithoutLogs", Emptying::PracticeRemoteStart, false, kEraseSaved},
                    EmptyingCase{"InternetOnlyEndKeepingLogs", Emptying::InternetOnlyEnd, true, kEraseSaved},
                    EmptyingCase{"InternetOnlyEndWithoutLogs", Emptying::InternetOnlyEnd, false, kEraseSaved}),
    [](const auto& info) { return std::string(info.param.name); });

// Whether the exit save keeps a log is told by the captions the session
// showed, not by the display's lines: the display starts with lines of its
// own, and "練習リモコン" saves and empties it. The captions are typed and
// shown, the program closed as a user closes it.
struct ExitSaveCase {
  const char* name;
  bool practice;  // "練習リモコン" first
  int captions;
  bool meter;
  bool logged;
};

// Built on AppFixture directly, without the short interval or Fill: the captions go through
// CommitText, as in a real session.
class ExitSaveAfterCaptions : public hanaso_test::AppFixture, public testing::WithParamInterface<ExitSaveCase> {};

TEST_P(ExitSaveAfterCaptions, KeepsALogExactlyWhenTheSessionShowedACaptionSinceTheLastSave) {
  const ExitSaveCase& c = GetParam();
  Start();
  talk2e->CheckBox39->SetChecked(true);
  talk2e->CheckBox44->SetChecked(c.meter);
  if (c.practice) talk2e->Button48->Click();
  std::vector<std::string> shown;
  for (int i = 0; i < c.captions; ++i) {
    shown.push_back(Sj(u8"練習の字幕") + std::to_string(i));
    talk2e->CommitText(shown.back());
  }
  const std::string journal = talk2e->ShownCaptions.File().Path();
  CloseMainWindow();
  ASSERT_TRUE(app->Terminated());

  // The closing line ends a file written by the exit save and so tells it apart from a log saved
  // by an earlier step.
  const std::string closing = Sj(u8"---Ｈａｎａｓｏ終了時自動保存---") + "\r\n";
  std::vector<std::string> exitLogs;
  for (const std::string& log : hanaso_test::DisplayLogsIn(FolderPath()))
    if (hanaso_test::FileBytes(FolderPath() / log).ends_with(closing)) exitLogs.push_back(log);
  ASSERT_EQ(exitLogs.size(), c.logged ? 1u : 0u);
  if (c.logged) {
    std::string expected;
    for (const std::string& line : shown) expected += line + "\r\n";
    // Searched for as one run inside the file, because the log can also hold lines that are not
    // captions.
    EXPECT_NE(hanaso_test::FileBytes(FolderPath() / exitLogs[0]).find(expected), std::string::npos);
  }
  // Saved or holding nothing to keep, the session leaves no work file.
  if (!journal.empty()) EXPECT_FALSE(std::filesystem::exists(text::ToUtf8(journal)));
}

// The rows without captions expect no log, whether the display has its starting lines, the
// CheckBox44 setting or an emptied practice display. A single caption is enough to get one.
INSTANTIATE_TEST_SUITE_P(
    Sessions, ExitSaveAfterCaptions,
    testing::Values(ExitSaveCase{"StartLinesOnly", false, 0, false, false},
                    ExitSaveCase{"MeterSummaryAlone", false, 0, true, false},
                    ExitSaveCase{"OneCaption", false, 1, false, true},
                    ExitSaveCase{"OneLineAfterThePracticeRemote", true, 1, false, true},
                    ExitSaveCase{"FiveLinesAfterThePracticeRemote", true, 5, true, true},
                    ExitSaveCase{"NothingAfterThePracticeRemote", true, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
