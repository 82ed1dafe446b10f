/*
 * Checks how received text travels to the display and on to the places that follow it: the undo
 * record, the clipboard, other windows, echoes to members, the saved log and the Pasdor program.
 * Text comes in mostly as a simulated datagram, and the tests then read the lines added since a
 * mark, the datagrams sent or the saved files. Echoes, periodic clears and link attempts run on
 * the clock of the loop, so a test has to advance it before it looks. The capacity tests fill the
 * display until old lines are trimmed, and check that positions, undo, logs and memory stay right.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "fixed_slides/tabletennis1.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "platform/system/dde.h"
#include "platform/system/system.h"
#include "preroll/temp_mae_9i.h"
#include "tests/main_window/display_test_support.h"
#include "tests/platform/net/private_network.h"
#include "tests/support/heap_in_use.h"
#include "web_and_logs/display_log_saving.h"

namespace {

using hanaso_test::DisplayFixture;
using hanaso_test::Sj;

class DisplayRouterTest : public DisplayFixture {};

TEST_F(DisplayRouterTest, PlainLinesAreAddedAndRecordedForUndo) {
  Receive("192.168.1.99", u8"abc");  // no member: the own slot
  // One datagram with a line break in it gives two display lines.
  Receive(kMember1, u8"de\r\nf");
  EXPECT_EQ(NewLines(), SjLines({u8"abc", u8"de", u8"f"}));
  // The newest entry is row 0 and the one before has moved to row 1. An entry of two lines stays
  // together with its break.
  EXPECT_EQ(talk2e->OwnRows[0], Sj(u8"de\r\nf"));
  EXPECT_EQ(talk2e->OwnRows[1], "abc");
  EXPECT_FALSE(talk2e->OwnLineLast);
}

TEST_F(DisplayRouterTest, BlankLineOnlyBreaksPast4000Bytes) {
  talk2e->CheckBox8->SetChecked(true);
  // Longer than a display datagram may be: as the relay companion hands it over.
  const std::string line(1500, 'x');
  // In this mode the texts are joined to one line while their bytes are counted: 1500, 3000, 4500.
  // The third passes 4000, so a break goes in before it. The first two stay joined, the third
  // stands alone, and the count is 0 again.
  for (int i = 0; i < 3; ++i) talk2e->ProcessDisplayText("10.12.1.100", line);
  const auto& all = Lines();
  // The line before the last is read next, so there have to be two at least.
  ASSERT_GE(all.size(), 2u);
  EXPECT_EQ(all[all.size() - 2], line + line);
  EXPECT_EQ(all.back(), line);
  EXPECT_TRUE(LogContains(u8"4000Byte以上になったので改行しました。4500"));
  EXPECT_EQ(talk2e->BlankLineByteCount, 0);
}

// The CP932 word of an empty entry.
class EmptyEntryTest : public DisplayFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(EmptyEntryTest, EmptyEntryStartsANewLineAndSkipsRollThree) {
  Set(talk2e->CheckBox8);
  Ftemp_mae_9i->CheckBox25->SetChecked(true);
  Receive(kMember1, u8"ab");
  Receive(kMember1, GetParam());
  Receive(kMember1, u8"cd");
  // The first entry is joined to the line that was last when the mark was set, so it is at index
  // mark_ - 1 and not among the new lines.
  EXPECT_EQ(Lines()[static_cast<size_t>(mark_ - 1)], "ab");
  EXPECT_EQ(NewLines(), SjLines({u8"cd"}));
  // Roll three takes the entries one by one. The empty entry adds no row to it, though it breaks
  // the line on the display.
  EXPECT_EQ(Ftemp_mae_9i->Memo8->Lines().Lines(), SjLines({u8"ab", u8"cd"}));
}

// The parameters are an empty text and one with signs that a test name may not hold, so the names
// are given by hand.
INSTANTIATE_TEST_SUITE_P(Words, EmptyEntryTest, ::testing::Values(Sj(u8"$改行$"), std::string()),
                         [](const auto& info) { return info.param.empty() ? "Empty" : "LineBreakWord"; });

TEST_F(DisplayRouterTest, ReceivedLinesGoToClipboardAndFrames) {
  talk2e->CheckBox24->SetChecked(true);
  Ftabletennis1->CheckBox4->SetChecked(true);
  Receive(kMember1, u8"3得点");
  EXPECT_EQ(sys::TheClipboard().Text(), Sj(u8"3得点"));
  // The leading 3 picks row 3 of the frame and is taken off the text there. The clipboard gets the
  // text as it was received, with the digit.
  EXPECT_EQ(Ftabletennis1->RichEdit1->Lines()[3], Sj(u8"得点"));
  Receive(kMember1, u8"試合開始");
  // Text without a leading digit goes to rows 0 and 30.
  EXPECT_EQ(Ftabletennis1->RichEdit1->Lines()[0], Sj(u8"試合開始"));
  EXPECT_EQ(Ftabletennis1->RichEdit1->Lines()[30], Sj(u8"試合開始"));
}

TEST_F(DisplayRouterTest, OversizedDatagramIsDropped) {
  const int before = talk2e->RichEdit2->Lines().Count();
  Receive(kMember1, std::string(9000, 'x'));
  // A datagram that is too long adds nothing, not even its first part.
  EXPECT_EQ(talk2e->RichEdit2->Lines().Count(), before);
}

TEST_F(DisplayRouterTest, ModeOptionsKeepTheirChain) {
  talk2e->CheckBox9->SetChecked(true);
  // CheckBox9 builds on the two modes CheckBox8 and CheckBox50, so ticking it ticks them.
  EXPECT_TRUE(talk2e->CheckBox8->Checked());
  EXPECT_TRUE(talk2e->CheckBox50->Checked());
  EXPECT_TRUE(LogContains(u8"「入力位置を■◆で表示。」のチェックを入れました。"));
  talk2e->CheckBox84->SetChecked(true);  // the static display excludes them all
  EXPECT_FALSE(talk2e->CheckBox8->Checked());
  EXPECT_FALSE(talk2e->CheckBox50->Checked());
  EXPECT_FALSE(talk2e->CheckBox9->Checked());
  talk2e->CheckBox50->SetChecked(true);
  // The chain works from its middle as well: CheckBox50 needs CheckBox8, and any of them ends the
  // static display.
  EXPECT_TRUE(talk2e->CheckBox8->Checked());
  EXPECT_FALSE(talk2e->CheckBox84->Checked());
}

// Options of the input side that a display mode switches off.
struct Interlock {
  const char* name;
  // These are pointers to members and not to live boxes, because the parameters are built before a
  // fixture has run.
  forms::CheckBox* Ttalk2e::*dependent;  // ticked first
  forms::CheckBox* Ttalk2e::*acted;      // then switched to `on`
  bool on;
  const char8_t* notice;  // nullptr: unticked silently
};

class InterlockTest : public DisplayFixture, public ::testing::WithParamInterface<Interlock> {};

TEST_P(InterlockTest, DisplayModeUnticksTheInputOption) {
  // The acted box is first put in the opposite state, so that the last call is a real change. The
  // dependent box is ticked between the two, since the first call might untick it again.
  const Interlock& c = GetParam();
  (talk2e->*c.acted)->SetChecked(!c.on);
  (talk2e->*c.dependent)->SetChecked(true);
  (talk2e->*c.acted)->SetChecked(c.on);
  EXPECT_FALSE((talk2e->*c.dependent)->Checked());
  // With a null notice the untick is checked but the log is not searched.
  if (c.notice) {
    EXPECT_TRUE(LogContains(c.notice));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Options, InterlockTest,
    ::testing::Values(
        Interlock{"BlankLineOffEndsSentenceMode", &Ttalk2e::CheckBox64, &Ttalk2e::CheckBox8, false,
                  u8"「入力２」ページの『「。」で自動改行する』のチェックを外しました。"},
        Interlock{"ParallelEndsPaletteSending", &Ttalk2e::CheckBox21, &Ttalk2e::CheckBox9, true,
                  u8"「確認修正パレット」の「入力をパレットに送信する」のチェックを外しました。"},
        Interlock{"ParallelEndsTheSendButtonCorrection", &Ttalk2e::CheckBox60, &Ttalk2e::CheckBox9, true,
                  u8"「訂正」ページの「送ボタン修正を使う」のチェックを外しました。"},
        Interlock{"InputProcessEndsTheEraseKey", &Ttalk2e::CheckBox47, &Ttalk2e::CheckBox83, true,
                  u8"「Ｄｅｌキー/Clsキーにする。」のチェックを外しました。 "},
        Interlock{"InputProcessEndsSentenceMode", &Ttalk2e::CheckBox64, &Ttalk2e::CheckBox83, true, nullptr}),
    [](const ::testing::TestParamInfo<Interlock>& info) { return std::string(info.param.name); });

TEST_F(DisplayRouterTest, EndMarkGoesButATypedSquareStays) {
  talk2e->CheckBox19->SetChecked(false);
  talk2e->Edit_sub_20->SetText("26");
  for (const bool fixed : {false, true}) {
    SCOPED_TRACE(fixed ? "fixed columns" : "single column");
    talk2e->CheckBox_sub_45->SetChecked(fixed);
    Set(talk2e->CheckBox50);
    // The empty entry starts a new line, so the text that follows is not joined to a line from
    // before the mark.
    Receive(kMember1, u8"");
    Receive(kMember1, u8"abc■");
    Receive(kMember1, u8"def");
    // The display puts an end mark of its own after the newest text and takes it away when more
    // arrives. Only the last one is left, while the square typed by the member is part of the text
    // and stays.
    EXPECT_EQ(NewLines(), SjLines({u8"abc■def◆"}));
  }
}

TEST_F(DisplayRouterTest, CorrectedPageFollowsEmptyRows) {
  const int visible = talk2e->Scroll.VisibleLines;
  // The word $null$ stands for an empty row, and the closing `@ does not appear among the rows
  // shown.
  talk2e->Memo3->Lines().Assign(SjLines({u8"a", u8"$null$", u8"b", u8"`@"}));
  talk2e->ShowCorrectedPage();
  // As many empty rows as the screen shows go in first, which pushes the earlier text out of view
  // before the page comes.
  std::vector<std::string> expected(static_cast<size_t>(visible), "");
  for (const char* line : {"a", "", "b"}) expected.push_back(line);
  EXPECT_EQ(NewLines(), expected);
  // The page is used up by showing it, so a second call would not show it again.
  EXPECT_EQ(talk2e->Memo3->Lines().Count(), 0);
  EXPECT_EQ(talk2e->Scroll.VisibleLines, visible);
  EXPECT_EQ(talk2e->Scroll.BottomLine, talk2e->RichEdit2->Lines().Count());
}

TEST_F(DisplayRouterTest, HeldDisplayOnlyNotesTheChange) {
  talk2e->ScrollHold = true;
  Receive(kMember1, u8"abc");
  EXPECT_TRUE(talk2e->ScrollHoldPending);
}

// Display echo-back to the members who type from elsewhere (port 6752).
class EchoBackTest : public DisplayFixture {
protected:
  void SetUp() override {
    // The base has to set up first, since the controls and the LAN used below come from it. The
    // record is cleared last, so that datagrams sent while setting up are not taken for echoes.
    DisplayFixture::SetUp();
    talk2e->Members[0].Enable->SetChecked(true);
    lan.AddHost(kMember1);
    talk2e->Edit8->SetText("2");  // two rows on screen
    Fip_list->CheckBox16->SetChecked(true);
    lan.ClearSent();
  }
  std::vector<std::string> Echoes() const {
    std::vector<std::string> echoes;
    for (const auto& d : lan.Sent()) {
      // Other traffic goes over the LAN as well, so echoes are picked out by their port.
      if (d.ToPort != 6752) continue;
      EXPECT_EQ(d.ToIP, kMember1);
      echoes.push_back(d.Data);
    }
    return echoes;
  }
  // The sender is no member, so its text changes the display without making it a receiver of the
  // echo.
  static constexpr const char* kGuest = "192.168.1.99";
};

TEST_F(EchoBackTest, EveryChangeSendsTheRowsOnScreenAndAnEmptyLine) {
  Receive(kGuest, u8"abc");
  Receive(kGuest, u8"de");
  loop.Advance(1000);
  // An echo holds the two rows on screen, each ended by a line feed, and then an empty line. When
  // "abc" arrived, the row above it was the one that is now third from the end, because "de" has
  // been added since.
  EXPECT_EQ(Echoes(), (std::vector<std::string>{Lines()[Lines().size() - 3] + "\nabc\n\n", "abc\nde\n\n"}));
  Fip_list->CheckBox16->SetChecked(false);
  Receive(kGuest, u8"f");
  // The count stays at two, so nothing was sent after the box was unticked.
  EXPECT_EQ(Echoes().size(), 2u);
}

TEST_F(EchoBackTest, AntiDropEchoesCountOneToZeroAndGoOutTwice) {
  talk2e->CheckBox99->SetChecked(true);
  std::string digits;
  // Eleven rounds carry the digit once past 9 and 0 and back to 1.
  for (int i = 0; i < 11; ++i) {
    lan.ClearSent();
    // Anti-drop receivers take only lines with a digit in front.
    Receive(kGuest, std::to_string(i % 10) + "line" + std::to_string(i));
    loop.Advance(100);
    const std::vector<std::string> echoes = Echoes();
    ASSERT_EQ(echoes.size(), 2u);
    EXPECT_EQ(echoes[1], echoes[0]);  // the repeat keeps the digit
    // The digit sent in front of the line is taken off before display, so the row in the echo
    // begins with "line". The digit at the start of the echo is its own.
    EXPECT_TRUE(echoes[0].ends_with("\nline" + std::to_string(i) + "\n\n")) << echoes[0];
    digits += echoes[0].front();
  }
  EXPECT_EQ(digits, "12345678901");
  EXPECT_EQ(talk2e->LastEchoText, Echoes()[0]);
  lan.ClearSent();
  loop.Advance(1000);
  // The repeat is sent once and not again, however long the loop runs on.
  EXPECT_TRUE(Echoes().empty());
}

class CapacityTest : public DisplayFixture {};

TEST_F(CapacityTest, OldestLinesGiveWayWithANotice) {
  const std::string line(998, 'x');  // 1000 bytes with its line break
  // 700 lines of about 1000 bytes are more than the display holds, so the oldest have to go on the
  // way.
  for (int i = 0; i < 700; ++i) Receive(kMember1, line + std::to_string(i % 10));
  EXPECT_LE(talk2e->Display->Length(), DisplayBuffer::kCapacity);
  EXPECT_EQ(Lines().back(), line + "9");
  EXPECT_TRUE(LogContains(u8"表示部の行が上限に達したので、古い行から"));
  // The scroll positions are line numbers. They have to go down with the lines removed, or they
  // would point past the end of the text.
  EXPECT_LE(talk2e->Scroll.BottomLine, talk2e->RichEdit2->Lines().Count());
  EXPECT_LE(talk2e->Scroll.LineTotal, talk2e->RichEdit2->Lines().Count());
  Receive(kMember1, u8"last");
  // Undo takes back "last" by its recorded position. The line before it comes back whole only if
  // the trim moved those positions too.
  ReceiveCommand(kMember1, "undo");  // the undo history still matches the text
  EXPECT_EQ(Lines().back(), line + "9");
}

// A lone CR or LF takes two bytes in the display (CR LF): the room made for a
// received line counts it so, or a line of them overfills the display.
TEST_F(CapacityTest, LoneLineBreaksAreCountedAsTheDisplayStoresThem) {
  const std::string breaks = "a" + std::string(60, '\n') + "b";  // 62 bytes received, 122 stored
  for (const bool joined : {false, true}) {
    Set(talk2e->CheckBox8, joined);  // blank-line-only mode joins the line to the last one
    const std::string line(998, 'x');
    DisplayBuffer& display = *talk2e->Display;
    while (DisplayBuffer::kCapacity - display.Length() >= 1100) display.AddLine(line);
    // The filler leaves exactly 100 bytes free, with 2 taken off for the break that AddLine puts
    // after it. The 62 bytes received would fit into 100 but the 122 stored do not, so a count of
    // the received bytes would run over.
    display.AddLine(std::string(DisplayBuffer::kCapacity - display.Length() - 100 - 2, 'y'));
    ASSERT_EQ(display.Length(), DisplayBuffer::kCapacity - 100) << joined;
    talk2e->CommitText(breaks);
    EXPECT_LE(display.Length(), DisplayBuffer::kCapacity) << joined;
  }
}

// Lines that left the screen at the capacity stay in the record: after two
// trims the exit display log holds every line shown, in order, none twice.
TEST_F(CapacityTest, ExitLogHoldsEveryLineShownAcrossTwoTrims) {
  talk2e->CheckBox39->SetChecked(true);
  // The display has lines before the first one is received, and the exit log has to begin with
  // them.
  std::vector<std::string> expected = Lines();
  const std::string filler(990, 'x');
  for (int i = 0; i < 900; ++i) {
    // The number in front makes each line different, so one that is lost, doubled or out of order
    // shows up in the comparison.
    expected.push_back(std::to_string(i) + filler);
    Receive(kMember1, expected.back());
  }
  const std::string log = LogUtf8();
  const size_t first = log.find("古い行から");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(log.find("古い行から", first + 1), std::string::npos);  // trimmed twice
  // Fewer lines are on screen than were sent, so the log cannot be complete from the screen alone.
  ASSERT_LT(talk2e->Display->LineCount(), 900);
  CloseMainWindow();
  expected.push_back(Sj(u8"---Ｈａｎａｓｏ終了時自動保存---"));
  text::Strings saved;
  ASSERT_TRUE(saved.LoadFromFile(talk2e->DatedFileName(".txt")));
  const std::vector<std::string>& lines = saved.Lines();
  EXPECT_EQ(lines.size(), expected.size());
  // The result is the index of the first line that differs. It equals the number of lines when
  // none does, and a failure prints one number and not hundreds of long lines.
  const long same = std::mismatch(lines.begin(), lines.end(), expected.begin(), expected.end()).first - lines.begin();
  EXPECT_EQ(same, static_cast<long>(lines.size())) << "the first difference is at this line";
}

// Lines that leave the screen leave memory too: after many trims the
// display costs no more, and the exit log still holds every line in order.
TEST_F(CapacityTest, MemoryStaysBoundedAcrossManyTrims) {
  talk2e->CheckBox39->SetChecked(true);
  const std::string filler(990, 'x');
  int sent = 0;
  auto receive = [&](int count) {
    for (int i = 0; i < count; ++i) {
      // The numbering runs on over both calls of the helper, so the whole log can be checked as
      // one series from 0.
      Receive(kMember1, std::to_string(sent++) + filler);
      lan.ClearSent();  // the simulated LAN's own record of datagrams
    }
  };
  receive(900);  // trimmed once
  // The heap is measured after the first trim, when the display has already grown to its full
  // size. What is added from here on would be lines kept by mistake.
  const int64_t heapBefore = hanaso_test::HeapBytesInUse();
  receive(4000);
  // Keeping the 4,000 lines that followed would take about 4 MB.
  EXPECT_LT(hanaso_test::HeapBytesInUse() - heapBefore, 1 << 20);
  CloseMainWindow();
  text::Strings saved;
  ASSERT_TRUE(saved.LoadFromFile(talk2e->DatedFileName(".txt")));
  std::vector<int> numbers;
  // Lines without the filler, such as the closing one, carry no number and are passed over. The
  // conversion stops at the first x.
  for (const std::string& line : saved.Lines())
    if (line.ends_with(filler)) numbers.push_back(std::stoi(line));
  // A wrong number of lines stops the test here, before the loop reads by index.
  ASSERT_EQ(numbers.size(), static_cast<size_t>(sent));
  for (int i = 0; i < sent; ++i) ASSERT_EQ(numbers[static_cast<size_t>(i)], i);
}

TEST_F(CapacityTest, AfterAPeriodicClearTheExitLogHoldsNoLineTheClearSaved) {
  talk2e->CheckBox39->SetChecked(true);
  talk2e->CheckBox79->SetChecked(true);
  talk2e->Edit92->SetText("1");
  const std::string filler(990, 'x');
  for (int i = 0; i < 700; ++i) Receive(kMember1, "old" + std::to_string(i) + filler);
  // A trim has to come before the clear, so that lines which have left the screen are on record
  // when the clear happens.
  ASSERT_NE(LogUtf8().find("古い行から"), std::string::npos);
  // The interval of 1 is a minute, or 60000 milliseconds on the clock of the loop.
  loop.Advance(60000);
  // The save has to be finished before the display and its log file are looked at.
  FinishDisplayLogSave();
  ASSERT_EQ(talk2e->Display->Lines()[0], Sj(u8"継続保存"));
  Receive(kMember1, u8"new");
  CloseMainWindow();
  // The clear saved its log in this same second, so the exit log takes the next name.
  const std::string clearLog = talk2e->DatedFileName(".txt");
  text::Strings saved;
  // The last four characters, ".txt", are cut off so that "-2" can go in before the extension.
  ASSERT_TRUE(saved.LoadFromFile(clearLog.substr(0, clearLog.size() - 4) + "-2.txt"));
  ASSERT_FALSE(saved.Lines().empty());
  EXPECT_EQ(saved.Lines()[0], Sj(u8"継続保存"));
  // The search is tied to the start of the line, and the filler after "old1" keeps it from
  // matching "old10" and the like.
  for (const std::string& line : saved.Lines()) EXPECT_NE(line.rfind("old1" + filler, 0), 0u) << "cleared and saved before";
  EXPECT_NE(std::find(saved.Lines().begin(), saved.Lines().end(), "new"), saved.Lines().end());
}

TEST_F(CapacityTest, ParallelBlocksMoveWithTheTrim) {
  talk2e->CheckBox9->SetChecked(true);
  Receive(kMember2, u8"m2");
  Receive(kMember1, u8"m1");
  const std::string piece(996, 'y');
  for (int i = 0; i < 700; ++i) Receive(kMember1, piece + "\r\n");
  const auto& member1 = talk2e->Parallel.Typists[1];
  const auto& member2 = talk2e->Parallel.Typists[2];
  EXPECT_LE(talk2e->Display->Length(), DisplayBuffer::kCapacity);
  // A position above 0 means that the block is still open in the display, and the slices below
  // depend on that.
  ASSERT_GT(member1.InsertPos, 0);
  // The blocks that were trimmed away are closed; the kept one's mark is where it says.
  EXPECT_EQ(member2.InsertPos, 0);
  // The mark ◇ takes two bytes in CP932 and begins at offset InsertPos - 1. A trim that did not
  // move the position would cut out other text here.
  EXPECT_EQ(talk2e->Display->Slice(member1.InsertPos - 1, 2), Sj(u8"◇"));
  Receive(kMember1, u8"z");
  ReceiveCommand(kMember1, "undo");
  EXPECT_EQ(talk2e->Display->Slice(member1.InsertPos - 1, 2), Sj(u8"◇"));
  // The two bytes before the mark are the line break again, so undo has taken out the "z" and
  // nothing else.
  EXPECT_EQ(talk2e->Display->Slice(member1.InsertPos - 3, 2), "\r\n");
}

class PasdorTest : public DisplayFixture {
protected:
  void SetUp() override {
    // The variable is set before the base sets up, so the window has the folder of this test for
    // its DDE link from the start.
    setenv("HANASO_DDE_DIR", FolderPath().string().c_str(), 1);
    DisplayFixture::SetUp();
  }
  // The tests share one process, so the variable is taken away again and does not reach later
  // ones.
  void TearDown() override { unsetenv("HANASO_DDE_DIR"); }
};

TEST_F(PasdorTest, LinesAreSentAsOneMacroEach) {
  sys::dde::Server pasdor("Pasdor", "Command");
  std::vector<std::string> macros;
  pasdor.OnExecute = [&](const std::string& macro) { macros.push_back(macro); };
  // The server is open before the box is ticked, so the link can be made at once.
  ASSERT_TRUE(pasdor.Open());
  talk2e->CheckBox_9g_21->SetChecked(true);
  ASSERT_TRUE(talk2e->CheckBox_9g_21->Checked());

  Receive(kMember1, u8"abc");
  talk2e->CheckBox8->SetChecked(true);
  Receive(kMember1, u8"abc");
  Receive(kMember1, u8"$改行$");
  Receive(kMember1, u8"x)][Quit()]");
  // In the normal mode the text is sent with a line break. In the blank-line-only mode it goes
  // without one, and the line break word sends the break alone. A "]" in the text is sent in its
  // full-width form, since ")]" would end the macro early and the rest would be read as another
  // command.
  EXPECT_EQ(macros, SjLines({u8"[Send(abc\r\n)]", u8"[Send(abc)]", u8"[Send(\r\n)]", u8"[Send(x)］[Quit()］)]"}));
}

// A Pasdor that was not running is started and linked once it opens its
// conversation; the attempts wait on the loop's clock.
class PasdorStartTest : public PasdorTest {
protected:
  void SetUp() override {
    PasdorTest::SetUp();
    // The script ends at once without opening a conversation. It can be started, but the link has
    // to wait until the test opens a server itself.
    WriteFile("Pasdor", "#!/bin/sh\nexit 0\n");
    // The program has to be executable, or starting it would fail and the waiting would not be
    // tested.
    std::filesystem::permissions(FolderPath() / "Pasdor", std::filesystem::perms::owner_all);
  }
  // The tick returns at once, with the box ticked and no link yet.
  void Tick() {
    const evloop::Millis ticked = loop.Now();
    talk2e->CheckBox_9g_21->SetChecked(true);
    EXPECT_EQ(loop.Now(), ticked) << "the tick stalled the loop";
    EXPECT_TRUE(talk2e->CheckBox_9g_21->Checked());
  }
  // The stand-in program runs in a network namespace of its own (as root).
  const std::unique_ptr<nettest::PrivateNetwork> network_ = nettest::EnterOwnLoopback();
};

TEST_F(PasdorStartTest, TheLinesShownWhileItOpensFollowOnceItIsLinked) {
  Tick();
  Receive(kMember1, u8"abc");
  // The attempts made in these 300 milliseconds find no server, and the line received has to be
  // kept meanwhile.
  loop.Advance(300);
  sys::dde::Server pasdor("Pasdor", "Command");
  std::vector<std::string> macros;
  pasdor.OnExecute = [&](const std::string& macro) { macros.push_back(macro); };
  ASSERT_TRUE(pasdor.Open());
  Receive(kMember1, u8"def");
  // The server is open by now, but the next attempt has not come yet because the clock has not
  // moved.
  EXPECT_TRUE(macros.empty());
  loop.Advance(100);
  // The lines held back are sent in the order in which they were received.
  EXPECT_EQ(macros, SjLines({u8"[Send(abc\r\n)]", u8"[Send(def\r\n)]"}));
  Receive(kMember1, u8"ghi");
  // With the link made, a line is sent at once, without moving the clock.
  EXPECT_EQ(macros.size(), 3u);
  EXPECT_TRUE(talk2e->CheckBox_9g_21->Checked());
  EXPECT_FALSE(LogContains(u8"DDE SetLink Error!"));
}

TEST_F(PasdorStartTest, AProgramThatNeverOpensIsReportedAfterTwoSecondsAndAnUntickStopsTheAttempts) {
  Tick();
  loop.Advance(1900);
  EXPECT_TRUE(talk2e->CheckBox_9g_21->Checked());
  // These 100 milliseconds make up the full 2000. Just before, at 1900, the box was still ticked.
  loop.Advance(100);
  EXPECT_FALSE(talk2e->CheckBox_9g_21->Checked());
  EXPECT_EQ(LogCount("DDE SetLink Error!"), 1);

  Tick();
  loop.Advance(500);
  talk2e->CheckBox_9g_21->SetChecked(false);
  // Five seconds are well past the limit of two. An attempt still running after the untick would
  // have added a second report by then.
  loop.Advance(5000);
  EXPECT_EQ(LogCount("DDE SetLink Error!"), 1);
}

TEST_F(PasdorTest, MissingProgramIsReportedAndTheOptionOff) {
  talk2e->CheckBox_sub_45->SetChecked(true);
  talk2e->CheckBox_9g_21->SetChecked(true);
  // No program file was written to the folder in this test, so starting fails straight away and
  // the box is unticked within the same call, with no time spent waiting.
  EXPECT_FALSE(talk2e->CheckBox_9g_21->Checked());
  EXPECT_FALSE(talk2e->CheckBox_sub_45->Checked());
  EXPECT_TRUE(LogContains(u8"Hanasoが入っているフォルダーにPasdor.exeが見つかりません。"));
}

}  // namespace
