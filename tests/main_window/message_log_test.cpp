#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "base/notice_text.h"
#include "correction/kakunin.h"
#include "input/sub_input_9i.h"
#include "internet/ip_list.h"
#include "main_window/message_log.h"
#include "main_window/msg_box.h"
#include "main_window/notice_rate.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "preroll/genkou_mae.h"
#include "preroll/temp_mae_9i.h"
#include "side_channels/karaoke.h"
#include "side_channels/renraku_9i.h"
#include "slide_player/slide_mae.h"
#include "slide_player/slide_mae_9s.h"
#include "tests/support/app_fixture.h"
#include "tests/support/heap_in_use.h"
#include "tests/support/notice_count.h"

namespace {

class MessageLogTest : public hanaso_test::AppFixture {
protected:
  void SetUp() override {
    Start();
    F_msg_box->Button2->Click();  // empty the log and hide the window
  }
  const text::Strings& Log() const { return F_msg_box->RichEdit1->Lines(); }
  // An entry straight into the window, past the rate of notices of one kind:
  // the tests of the window's bound post thousands from one place.
  static void Append(const std::string& text) { F_msg_box->AppendEntry("9:05:12", text); }
  // A datagram of a peer to the inquiry port, handled as the loop would.
  void SendToInquiryPort(const std::string& from, const std::string& data) {
    lan.Inject(from, 50000, kOwnIP, kInquiryPort, data);
    loop.RunPending();
  }
  std::vector<std::string> LinesWith(const std::string& text) const {
    std::vector<std::string> found;
    for (const std::string& line : Log().Lines())
      if (line.find(text) != std::string::npos) found.push_back(line);
    return found;
  }
  static constexpr uint16_t kInquiryPort = 6715;
};

TEST_F(MessageLogTest, EntryIsSeparatorTimeAndOneLinePerPart) {
  talk2e->CheckBox_9s_23->SetChecked(false);
  talk2e->PostMessageLog(sj(u8"一行目\n二行目"));
  talk2e->PostMessageLog("");
  const std::vector<std::string> expected = {"-------------------", "9:05:12", sj(u8"一行目"), sj(u8"二行目"),
                                             "-------------------", "9:05:12", ""};
  EXPECT_EQ(Log().Lines(), expected);
}

TEST_F(MessageLogTest, PopUpOptionOffAppendsSilently) {
  talk2e->CheckBox_9s_23->SetChecked(false);
  talk2e->PostMessageLog("quiet");
  EXPECT_FALSE(F_msg_box->Visible());
  EXPECT_EQ(Log().Count(), 3);
}

TEST_F(MessageLogTest, PopUpKeepsTheTypistsFocusInTheSubInputWindow) {
  Fsub_input_9i->Show();
  Fsub_input_9i->RichEdit1->SetFocus();
  const int zBefore = Fsub_input_9i->ZOrder();
  talk2e->PostMessageLog("notice");
  EXPECT_TRUE(F_msg_box->Visible());
  EXPECT_TRUE(Fsub_input_9i->RichEdit1->Focused());
  EXPECT_GT(Fsub_input_9i->ZOrder(), F_msg_box->ZOrder());
  EXPECT_GT(Fsub_input_9i->ZOrder(), zBefore);
}

// Each window with typing boxes keeps the keyboard, in each of its boxes,
// when the log pops up; the main window's box had it before.
TEST_F(MessageLogTest, PopUpKeepsTheFocusInEveryTypingBoxOfEveryTypingWindow) {
  const std::vector<std::pair<forms::Form*, std::vector<forms::Control*>>> windows = {
      {Fsub_input_9i, {Fsub_input_9i->RichEdit1, Fsub_input_9i->RichEdit2, Fsub_input_9i->Memo1}},
      {Ftemp_mae_9i, {Ftemp_mae_9i->RichEdit1, Ftemp_mae_9i->RichEdit2, Ftemp_mae_9i->RichEdit3}},
      {F_slide_mae_9s, {F_slide_mae_9s->RichEdit3}},
      {F_slide_mae, {F_slide_mae->RichEdit3, F_slide_mae->RichEdit4, F_slide_mae->RichEdit7}},
      {Fgenkou_mae, {Fgenkou_mae->RichEdit9, Fgenkou_mae->RichEdit12, Fgenkou_mae->RichEdit15}},
      {Fkaraoke, {Fkaraoke->TrackBar1, Fkaraoke->TrackBar2}},
      {Fkakunin,
       {Fkakunin->RichEdit1, Fkakunin->RichEdit2, Fkakunin->RichEdit3, Fkakunin->RichEdit4, Fkakunin->RichEdit5,
        Fkakunin->RichEdit6}},
  };
  for (const auto& entry : windows) {
    forms::Form* window = entry.first;
    for (forms::Control* box : entry.second) {
      loop.Advance(NoticeRate::kPeriod);
      talk2e->RichEdit1->SetFocus();
      F_msg_box->Hide();
      window->Show();
      // A box on a page or panel not shown takes no focus.
      for (forms::Control* shown = box; shown != window; shown = shown->Parent()) shown->Show();
      box->SetFocus();
      ASSERT_TRUE(box->Focused()) << window->Name() << "." << box->Name();
      talk2e->PostMessageLog("notice");
      EXPECT_TRUE(F_msg_box->Visible()) << window->Name() << "." << box->Name();
      EXPECT_TRUE(box->Focused()) << window->Name() << "." << box->Name();
      EXPECT_GT(window->ZOrder(), F_msg_box->ZOrder()) << window->Name() << "." << box->Name();
    }
  }
}

TEST_F(MessageLogTest, PopUpWithoutAListedFocusBringsTheMainWindowBack) {
  talk2e->RichEdit1->SetFocus();
  talk2e->PostMessageLog("notice");
  EXPECT_TRUE(F_msg_box->Visible());
  EXPECT_GT(talk2e->ZOrder(), F_msg_box->ZOrder());
  EXPECT_TRUE(talk2e->RichEdit1->Focused());
}

// The contact chat is not a typing window of the table: the main window is
// shown again and its input box gets the keyboard.
TEST_F(MessageLogTest, PopUpFromAnUnlistedWindowGivesTheKeyboardToTheMainWindow) {
  talk2e->RichEdit1->SetFocus();
  Frenraku_9i->Show();
  Frenraku_9i->RichEdit1->SetFocus();
  talk2e->PostMessageLog("notice");
  EXPECT_TRUE(F_msg_box->Visible());
  EXPECT_GT(talk2e->ZOrder(), F_msg_box->ZOrder());
  EXPECT_TRUE(talk2e->RichEdit1->Focused());
}

TEST_F(MessageLogTest, VisibleWindowOnlyAppends) {
  F_msg_box->Show();
  const int zMain = talk2e->ZOrder(), zBox = F_msg_box->ZOrder();
  talk2e->PostMessageLog("more");
  EXPECT_EQ(talk2e->ZOrder(), zMain);
  EXPECT_EQ(F_msg_box->ZOrder(), zBox);
  EXPECT_EQ(Log().Count(), 3);
}

TEST_F(MessageLogTest, PopUpOptionMirrorsBothWays) {
  F_msg_box->CheckBox1->Click();
  EXPECT_FALSE(talk2e->CheckBox_9s_23->Checked());
  talk2e->CheckBox_9s_23->Click();
  EXPECT_TRUE(F_msg_box->CheckBox1->Checked());
  EXPECT_TRUE(talk2e->CheckBox_9s_23->Checked());
}

TEST_F(MessageLogTest, ButtonsKeepOrEmptyTheLog) {
  talk2e->PostMessageLog("x");
  F_msg_box->Button1->Click();
  EXPECT_FALSE(F_msg_box->Visible());
  EXPECT_EQ(Log().Count(), 3);
  F_msg_box->Show();
  F_msg_box->Button3->Click();
  EXPECT_TRUE(F_msg_box->Visible());
  EXPECT_EQ(Log().Count(), 0);
}

TEST_F(MessageLogTest, UntickingScrollStopJumpsToTheNewestEntry) {
  F_msg_box->CheckBox4->SetChecked(true);
  EXPECT_TRUE(F_msg_box->RichEdit1->HideSelection());
  talk2e->PostMessageLog("newest");
  F_msg_box->CheckBox4->SetChecked(false);
  EXPECT_FALSE(F_msg_box->RichEdit1->HideSelection());
  EXPECT_EQ(F_msg_box->RichEdit1->SelStart(), static_cast<int>(F_msg_box->RichEdit1->Text().size()));
}

// While scrolling is not stopped for reading back, every new entry brings
// the end of the log into view; the pop-up shows the notice that raised it.
TEST_F(MessageLogTest, ANewEntryMovesTheCaretToTheEndUnlessScrollStopIsTicked) {
  for (const bool scrollStop : {false, true}) {
    SCOPED_TRACE(scrollStop);
    for (int i = 0; i < 40; ++i) AddBareLogLine("line " + std::to_string(i));
    F_msg_box->RichEdit1->SetSelStart(0);
    F_msg_box->CheckBox4->SetChecked(scrollStop);
    F_msg_box->Hide();
    talk2e->PostMessageLog("newest");
    EXPECT_TRUE(F_msg_box->Visible());
    EXPECT_EQ(F_msg_box->RichEdit1->SelStart(), scrollStop ? 0 : F_msg_box->RichEdit1->TextLength());
  }
}

TEST_F(MessageLogTest, LogIsBoundedAndKeepsTheNewestEntries) {
  talk2e->CheckBox_9s_23->SetChecked(false);
  for (int i = 0; i < kMaxMessageLogLines / 3 + 10; ++i) Append("entry " + std::to_string(i));
  EXPECT_LE(Log().Count(), kMaxMessageLogLines);
  EXPECT_EQ(Log()[Log().Count() - 1], "entry " + std::to_string(kMaxMessageLogLines / 3 + 9));
}

TEST_F(MessageLogTest, TrimmedLogStartsWithAWholeEntry) {
  talk2e->CheckBox_9s_23->SetChecked(false);
  // Seven lines an entry, so that the trimmed count falls inside an entry.
  for (int i = 0; i < kMaxMessageLogLines / 7 + 1; ++i) Append("1\n2\n3\n4\n" + std::to_string(i));
  ASSERT_LT(Log().Count(), kMaxMessageLogLines);
  EXPECT_EQ(Log()[0], "-------------------");
  EXPECT_EQ(Log().Count() % 7, 0);
}

// Fifty notices from one place every tenth of a second for ten seconds: the
// log gets the first few, then about one line a second, and those lines
// count every notice held back.
TEST_F(MessageLogTest, ASteadyFloodOfOneKindGetsOneLineASecondAndLosesNoCount) {
  talk2e->CheckBox_9s_23->SetChecked(false);
  constexpr int kPerStep = 50, kSteps = 100;
  constexpr evloop::Millis kStep = 100;
  for (int step = 0; step < kSteps; ++step) {
    for (int i = 0; i < kPerStep; ++i) talk2e->PostMessageLog("flood");
    loop.Advance(kStep);
  }
  loop.Advance(2 * NoticeRate::kPeriod);
  EXPECT_LE(LogCount("flood"), NoticeRate::kBurst + kSteps * kStep / NoticeRate::kPeriod + 2);
  EXPECT_EQ(hanaso_test::NoticesPosted("flood"), kPerStep * kSteps);
  EXPECT_FALSE(F_msg_box->Timer2->Enabled());
}

TEST_F(MessageLogTest, AFloodOfOneKindLeavesOtherKindsAlone) {
  talk2e->CheckBox_9s_23->SetChecked(false);
  for (int i = 0; i < 10 * NoticeRate::kBurst; ++i) talk2e->PostMessageLog("flood");
  talk2e->PostMessageLog("other");
  EXPECT_EQ(Log()[Log().Count() - 1], "other");
}

// Probes logged as they arrive: a sender's repeats of one notice within a
// second become one line that counts them; another sender's are their own,
// and a steady stream gets one line a second.
TEST_F(MessageLogTest, OneSendersRepeatsOfANoticeWithinASecondFoldIntoOneCountedLine) {
  talk2e->CheckBox_9s_23->SetChecked(false);
  Fip_list->CheckBox5->SetChecked(true);   // answers inquiries
  Fip_list->CheckBox42->SetChecked(true);  // logs every probe
  const std::string first = "192.168.1.21", second = "192.168.1.22";
  for (int i = 0; i < 5; ++i) {
    SendToInquiryPort(first, "$UPP1$");
    SendToInquiryPort(second, "$UPP1$");
  }
  EXPECT_EQ(LinesWith(first).size(), 1u) << LogUtf8();
  EXPECT_EQ(LinesWith(second).size(), 1u);
  loop.Advance(NoticeRate::kPeriod);
  for (const std::string& sender : {first, second}) {
    const std::vector<std::string> lines = LinesWith(sender);
    ASSERT_EQ(lines.size(), 2u) << sender;
    EXPECT_TRUE(lines.back().ends_with(sender + sj(u8"（ほか 3 件）"))) << lines.back();
    EXPECT_EQ(hanaso_test::NoticesPosted(sender), 5);
  }
  loop.Advance(10 * NoticeRate::kPeriod);
  EXPECT_EQ(LinesWith(first).size(), 2u);

  F_msg_box->Button3->Click();
  constexpr int kSeconds = 5, kPerTenth = 3;
  for (int tenth = 0; tenth < 10 * kSeconds; ++tenth) {
    for (int i = 0; i < kPerTenth; ++i) SendToInquiryPort(first, "$UPP1$");
    loop.Advance(NoticeRate::kPeriod / 10);
  }
  loop.Advance(2 * NoticeRate::kPeriod);
  EXPECT_LE(LinesWith(first).size(), static_cast<size_t>(kSeconds + 2));
  EXPECT_EQ(hanaso_test::NoticesPosted(first), 10 * kSeconds * kPerTenth);
}

// A flood of answers, each one line of the log, runs past what a session's
// log keeps on disk: its work file stops at the bound, the window's first
// line counts the lines left out, and the exit save holds the oldest lines,
// that count and the newest lines, in order. Captions are not bounded by it.
TEST_F(MessageLogTest, AFloodStopsAtTheSessionsBoundOnDiskAndTheLogSaysWhatItLeftOut) {
  talk2e->CheckBox_9s_23->SetChecked(false);
  F_msg_box->CheckBox2->SetChecked(true);
  talk2e->CheckBox39->SetChecked(true);
  Fip_list->CheckBox5->SetChecked(true);
  const std::string name = std::string(90, 'n');
  auto answer = [&](int i) { return std::to_string(i) + std::string(90, 'a'); };
  constexpr int kAnswers = 50000;  // about 10 MB of log lines
  for (int i = 0; i < kAnswers; ++i) SendToInquiryPort("192.168.1.21", "Ans," + name + "," + answer(i));
  ASSERT_TRUE(F_msg_box->TrimmedEntries.Wait());
  const std::string workFile = F_msg_box->TrimmedEntries.Path();
  ASSERT_FALSE(workFile.empty());
  EXPECT_LE(static_cast<int64_t>(std::filesystem::file_size(text::ToSystemPath(workFile))),
            kMaxMessageLogSessionBytes - static_cast<int64_t>(kMaxMessageLogBytes));
  const std::string leftOutMark = sj(u8"【メッセージの記録の上限】");
  ASSERT_TRUE(Log()[0].starts_with(leftOutMark)) << Log()[0];
  const std::vector<std::string> captions = {sj(u8"上限の後の字幕一"), sj(u8"上限の後の字幕二")};
  for (const std::string& caption : captions) talk2e->CommitText(caption);
  // The display log is written off the loop: the close ends once it is.
  CloseMainWindow();

  text::Strings saved;
  ASSERT_TRUE(saved.LoadFromFile(talk2e->DatedFileName(sj(u8"メッセージ.txt"))));
  std::vector<int> kept;
  const std::string countMark = sj(u8"ここにあった ");
  int leftOut = -1;
  size_t keptBeforeMark = 0;
  for (const std::string& line : saved.Lines()) {
    if (line.starts_with(name)) kept.push_back(std::stoi(line.substr(name.size() + 2)));
    if (!line.starts_with(leftOutMark)) continue;
    ASSERT_EQ(leftOut, -1) << "one line counts what was left out";
    leftOut = std::stoi(line.substr(line.find(countMark) + countMark.size()));
    keptBeforeMark = kept.size();
  }
  ASSERT_GT(leftOut, 0);
  ASSERT_GT(keptBeforeMark, 0u);
  std::vector<int> expected;
  for (int i = 0; i < kAnswers; ++i)
    if (i < static_cast<int>(keptBeforeMark) || i >= static_cast<int>(keptBeforeMark) + leftOut) expected.push_back(i);
  EXPECT_EQ(kept, expected);

  text::Strings display;
  ASSERT_TRUE(display.LoadFromFile(talk2e->DatedFileName(".txt")));
  for (const std::string& caption : captions)
    EXPECT_NE(std::find(display.Lines().begin(), display.Lines().end(), caption), display.Lines().end());
}

// The texts of the "entry <n>" lines of a saved log, in order.
std::vector<std::string> EntryTexts(const text::Strings& log) {
  std::vector<std::string> texts;
  for (const std::string& line : log.Lines())
    if (line.starts_with("entry ")) texts.push_back(line);
  return texts;
}

// The window keeps the newest entries only; the exit save still writes every
// entry since the user last emptied the log.
TEST_F(MessageLogTest, ExitSaveHoldsTheEntriesTrimmedFromTheWindow) {
  talk2e->CheckBox_9s_23->SetChecked(false);
  F_msg_box->CheckBox2->SetChecked(true);
  auto postMany = [](const std::string& prefix) {
    std::vector<std::string> posted;
    for (int i = 0; i < kMaxMessageLogLines / 3 + 10; ++i) {
      posted.push_back(prefix + std::to_string(i));
      Append(posted.back());
    }
    return posted;
  };
  postMany("entry cleared ");
  F_msg_box->Button3->Click();
  const std::vector<std::string> posted = postMany("entry ");
  ASSERT_NE(Log()[2], posted.front());  // trimmed from the window
  talk2e->Close();
  text::Strings saved;
  ASSERT_TRUE(saved.LoadFromFile(talk2e->DatedFileName(sj(u8"メッセージ.txt"))));
  EXPECT_EQ(EntryTexts(saved), posted);
  EXPECT_EQ(saved[0], "-------------------");
}

// Entries that leave the window leave memory too: past the bound the log
// costs no more however many entries follow, and the exit save still holds
// every one in order.
TEST_F(MessageLogTest, MemoryStaysBoundedWhileTheExitSaveHoldsEveryEntry) {
  talk2e->CheckBox_9s_23->SetChecked(false);
  F_msg_box->CheckBox2->SetChecked(true);
  auto entry = [](int i) { return "entry " + std::to_string(i) + std::string(40, '.'); };
  int posted = 0;
  auto post = [&](int count) {
    for (int i = 0; i < count; ++i) Append(entry(posted++));
  };
  post(kMaxMessageLogLines / 3 * 2);  // trimmed once or twice already
  const int64_t heapBefore = hanaso_test::HeapBytesInUse();
  post(kMaxMessageLogLines * 2);
  // Keeping the 40,000 entries that followed would take about 9 MB.
  EXPECT_LT(hanaso_test::HeapBytesInUse() - heapBefore, 2 << 20);
  talk2e->Close();
  text::Strings saved;
  ASSERT_TRUE(saved.LoadFromFile(talk2e->DatedFileName(sj(u8"メッセージ.txt"))));
  std::vector<std::string> expected;
  for (int i = 0; i < posted; ++i) expected.push_back(entry(i));
  EXPECT_EQ(EntryTexts(saved), expected);
}

class MessageLogCreationTest : public hanaso_test::AppFixture {};

// The window's note keeps each sentence on one line, so that the log breaks
// it only where its own width ends, never inside a word.
TEST_F(MessageLogCreationTest, TheNoteKeepsEachSentenceOnOneLine) {
  Create();
  const std::vector<std::string>& lines = F_msg_box->RichEdit1->Lines().Lines();
  const auto end = std::find(lines.begin(), lines.end(), std::string("-------------------"));
  ASSERT_NE(end, lines.end());
  ASSERT_GT(end - lines.begin(), 5);
  for (auto line = lines.begin(); line != end; ++line) {
    SCOPED_TRACE(text::ToUtf8(*line));
    const bool whole = line->empty() || line->starts_with(sj(u8"【")) || line->ends_with(sj(u8"。"));
    EXPECT_TRUE(whole) << "a sentence broken across lines";
  }
}

TEST_F(MessageLogCreationTest, TimerPaintsTheChosenBackgroundOnce) {
  Create();
  const gfx::Color chosen = gfx::RGB(255, 255, 192);
  ASSERT_NE(F_msg_box->RichEdit1->Color(), chosen);
  F_msg_box->ColorDialog1->SelColor = chosen;
  loop.Advance(999);
  EXPECT_NE(F_msg_box->RichEdit1->Color(), chosen);
  loop.Advance(1);
  EXPECT_EQ(F_msg_box->RichEdit1->Color(), chosen);
  EXPECT_FALSE(F_msg_box->Timer1->Enabled());
  F_msg_box->RichEdit1->SetColor(gfx::kWhite);
  loop.Advance(10000);
  EXPECT_EQ(F_msg_box->RichEdit1->Color(), gfx::kWhite);
}

TEST_F(MessageLogTest, MinimisedWindowComesBackWhenAsked) {
  talk2e->CheckBox115->SetChecked(true);
  F_msg_box->SetWindowState(forms::WindowState::Minimized);
  F_msg_box->OnResize(F_msg_box);
  EXPECT_EQ(F_msg_box->WindowState(), forms::WindowState::Normal);
}

TEST(MessageLogEarlyTest, NoticesBeforeTheWindowsExistWaitForTheLog) {
  TakePendingLogEntries();
  PostNotice("early");
  const std::vector<std::string> pending = TakePendingLogEntries();
  EXPECT_EQ(pending, std::vector<std::string>{"early"});
}

}  // namespace

namespace {

TEST(NoticeTextTest, KeepsEveryLineEmptyOnesIncluded) {
  EXPECT_EQ(NoticeText({u8"", u8"a", u8""}), "\na\n");
  EXPECT_EQ(NoticeText({u8"一", u8"二"}), sj(u8"一") + "\n" + sj(u8"二"));
}

TEST(NoticeTextTest, QuotedTextDropsOnlyALeadByteWithoutItsTrailByte) {
  const std::pair<std::string, std::string> cases[] = {
      {"ab\x82", "ab"},
      {"\x82", ""},
      {"", ""},
      {sj(u8"表"), sj(u8"表")},          // its trail byte looks like ASCII
      {"a\x82\x82", "a\x82\x82"},      // one whole character
      {"x\xA0", "x\xA0"},              // no lead byte
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(QuotedText(in), out);
}

}  // namespace
