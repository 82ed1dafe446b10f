// The karaoke pre-roll: recording received lines and the picture page's
// operations, replaying a roll on the virtual clock, its faults and files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/side_channels/karaoke_preroll_fixture.h"

namespace hanaso_test {
namespace {

using KaraokePreroll = KaraokePrerollFixture;

// Each line is a time as hour:minute:second:millisecond, a bracketed sender and a text. Relative
// replay uses the times just as distances from the first line, here 0, 5000 and 9500 ms; clock
// mode reads the same times as times of day.
const std::vector<std::u8string> kThreeLines = {u8"10:0:0:0,[192.168.1.5],一番", u8"10:0:5:0,[192.168.1.5],二番",
                                                u8"10:0:9:500,[192.168.1.5],三番"};

// === Relative replay ===========================================================

struct TimingCase {
  const char* name;
  std::vector<std::u8string> roll;
  // Seconds added to the lines after the first. The first line still runs at 0, so a delay of 2
  // turns 5000 into 7000 and 9500 into 11500.
  const char* delay;    // Edit41
  // Seconds gained per hour of roll: 360 of 3600 makes the factor 1.1, so 5000 becomes 5500 and
  // 9500 becomes 10450. -5000 is cut to -3240, which leaves a factor of 0.1 and gives 500 and 950.
  const char* stretch;  // Edit42
  // Milliseconds from the press of the start button, one entry for each commit expected.
  std::vector<evloop::Millis> at;
};

// In the midnight case the second time of day is smaller than the first, yet 23:59:58 to 0:0:3 has
// to count as 5000 ms and not as a step backwards.
TEST_F(KaraokePreroll, RelativeReplayRunsEachLineAtItsOffsetFromTheStart) {
  const std::vector<TimingCase> cases = {
      {"as recorded", kThreeLines, "0", "0", {0, 5000, 9500}},
      {"two seconds later", kThreeLines, "2", "0", {0, 7000, 11500}},
      {"a tenth longer", kThreeLines, "0", "360", {0, 5500, 10450}},
      {"shortest stretch", kThreeLines, "0", "-5000", {0, 500, 950}},
      {"across midnight", {u8"23:59:58:0,[a],一", u8"0:0:3:0,[a],二", u8"0:0:4:0,[a],三"}, "0", "0", {0, 5000, 6000}},
  };
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(c.name);
    commits.clear();
    // The cases share one page, and the case before has left the replay at the end of its roll, so
    // the place goes back to the first line before the new roll is set.
    Click(Fkaraoke->Button1);
    Fkaraoke->Edit41->SetText(c.delay);
    Fkaraoke->Edit42->SetText(c.stretch);
    Roll(c.roll);
    StartReplay();
    // Longer than the latest expected commit, at 11500 ms, so a surplus commit would show up too.
    loop.Advance(20000);
    EXPECT_EQ(CommitTimes(), c.at);
    EXPECT_FALSE(Playing());
  }
  // One end notice for each of the five cases: none is missing and none came twice.
  EXPECT_EQ(LogCount(u8"前ロールが終わった"), 5);
}

TEST_F(KaraokePreroll, StopKeepsThePlaceAndResumeRebasesOnIt) {
  Roll(kThreeLines);
  StartReplay();
  // The field counts down the seconds to the next line: 5 at the start, 4 a second later, and 0
  // once the replay is stopped.
  EXPECT_EQ(Fkaraoke->Edit38->Text(), "5");
  loop.Advance(1000);
  EXPECT_EQ(Fkaraoke->Edit38->Text(), "4");
  Click(Fkaraoke->Button33);
  EXPECT_FALSE(Playing());
  EXPECT_EQ(Fkaraoke->Edit38->Text(), "0");
  // Far beyond the times of both remaining lines, to show that a stopped replay commits nothing.
  loop.Advance(30000);
  EXPECT_EQ(CommitTexts(), std::vector<std::string>{Sj(u8"一番")});

  // "始/再開" runs the line that was due at once; the one after follows 4.5 s later.
  StartReplay();
  // The third line is 9500 - 5000 = 4500 ms behind the second, which has just run. Stopping 1 ms
  // short of that and then adding it pins the time exactly.
  loop.Advance(4499);
  EXPECT_EQ(CommitTexts().size(), 2u);
  loop.Advance(1);
  EXPECT_EQ(CommitTexts(), (std::vector<std::string>{Sj(u8"一番"), Sj(u8"二番"), Sj(u8"三番")}));

  // "初に戻す" starts again from the first line.
  Click(Fkaraoke->Button1);
  EXPECT_EQ(Fkaraoke->Edit39->Text(), "00:00:00:000");
  EXPECT_EQ(Fkaraoke->Edit40->Text(), "00:00:00:000");
  StartReplay();
  EXPECT_EQ(CommitTexts().back(), Sj(u8"一番"));
}

// === Clock mode ================================================================

TEST_F(KaraokePreroll, ClockModeRunsLinesAtTheirClockTime) {
  // One second before the first line's time. That line runs at the start all the same; the others
  // keep to the clock, 10:0:5:0 being 6000 ms and 10:0:9:500 being 10500 ms after 9:59:59.
  SetClock(9, 59, 59, 0);
  Roll(kThreeLines);
  Fkaraoke->CheckBox7->SetChecked(true);
  StartReplay();
  loop.Advance(15000);
  EXPECT_EQ(CommitTimes(), (std::vector<evloop::Millis>{0, 6000, 10500}));
}

// The fixture sets the clock to 15:00, five hours past the roll. The first line is still committed
// at the start; the replay then stops, and the notice quotes the first line's time.
TEST_F(KaraokePreroll, ClockModeRefusesATimeAlreadyPast) {
  Roll(kThreeLines);
  Fkaraoke->CheckBox7->SetChecked(true);
  StartReplay();
  loop.Advance(20000);
  EXPECT_TRUE(LogContains(u8"現在時刻より前の時刻が指定されています。今：15:0:0:0 指示：10:0:0:0"));
  EXPECT_EQ(CommitTexts().size(), 1u);
  EXPECT_FALSE(Playing());
}

TEST_F(KaraokePreroll, DelayAndStretchFields) {
  Fkaraoke->CheckBox7->SetChecked(true);
  EXPECT_FALSE(Fkaraoke->Edit42->Visible());
  EXPECT_FALSE(Fkaraoke->UpDown18->Visible());
  // A delay typed leaves clock mode, and the bar follows it.
  Fkaraoke->Edit41->SetText("2");
  EXPECT_FALSE(Fkaraoke->CheckBox7->Checked());
  EXPECT_TRUE(Fkaraoke->Edit42->Visible());
  // The bar has its zero at 900 and ten units to a second: 2 s is 900 + 20, and 885 reads back as
  // -15 / 10 = -1.5 s.
  EXPECT_EQ(Fkaraoke->TrackBar3->Position(), 920);
  Fkaraoke->TrackBar3->SetPosition(885);
  EXPECT_EQ(Fkaraoke->Edit41->Text(), "-1.5");
  Fkaraoke->Edit42->SetText("-5000");
  // The lower limit keeps the factor above zero: 1 - 3240 / 3600 = 0.1.
  EXPECT_EQ(Fkaraoke->Edit42->Text(), "-3240");
  EXPECT_FLOAT_EQ(Fkaraoke->PrerollStretch, 0.1f);
}

// === What a line does ==========================================================

TEST_F(KaraokePreroll, LinesSetTheSliderOrCommitTheirText) {
  // An empty sender field marks a slider position, a filled one a text. The text is the whole rest
  // of the line, so the comma in 1,000円 survives, and $改行$ commits an empty line.
  Roll({u8"10:0:0:0,,57", u8"10:0:1:0,[192.168.1.5],1,000円", u8"10:0:2:0,[192.168.1.5],$改行$",
        u8"10:0:3:0,,-"});
  StartReplay();
  // Checked before the loop moves: the first line runs inside the click itself.
  EXPECT_EQ(Fkaraoke->TrackBar1->Position(), 57);
  loop.Advance(5000);
  EXPECT_EQ(CommitTexts(), (std::vector<std::string>{Sj(u8"1,000円"), ""}));
  EXPECT_EQ(NewLines().front(), Sj(u8"1,000円"));
  // A position that is no number stops the replay with a notice, not a dialog.
  EXPECT_TRUE(LogContains(u8"'-' は整数ではありません."));
  EXPECT_TRUE(dialogs.Records.empty());
  EXPECT_FALSE(Playing());
}

struct FaultCase {
  const char* name;
  std::vector<std::u8string> roll;
  std::vector<std::u8string> notices;
  // Lines committed before the fault stops the replay: 0 when the first line is refused, 1 when
  // the fault lies behind it.
  size_t commits;
};

TEST_F(KaraokePreroll, FaultyRollsStopWithTheirNotice) {
  // Well over the limit. The later case with exactly 1024 bytes tests the limit itself, which
  // already counts as too long.
  const std::u8string longText(5000, u8'x');
  const std::vector<FaultCase> cases = {
      {"one line", {u8"10:0:0:0,[a],一"}, {u8"前ロールが終わった", u8"カラオケ前ロールでは無いように思います。"}, 1},
      {"the initial line",
       {u8",●,カラオケ前ロールは、ここに記録、読み込みされます。", u8"10:0:0:0,[a],一"},
       {u8"★次のページに時間指定がない。", u8"カラオケ前ロールでは無いように思います。"},
       1},
      {"no roll line", {u8"10:0:0:0 一", u8"10:0:1:0,[a],二"}, {u8"カラオケ前ロールでは無い様に思います。"}, 0},
      {"a field of 5000 bytes", {u8"10:0:0:0,[a]," + longText, u8"10:0:1:0,[a],二"}, {u8"1行目に1024バイト以上"}, 0},
      {"a later field of 1024 bytes",
       {u8"10:0:0:0,[a],一", u8"10:0:1:0,[a]," + std::u8string(1024, u8'x')},
       {u8"2行目に1024バイト以上", u8"カラオケ前ロールでは無いように思います。"},
       1},
      {"a time out of range", {u8"10:0:0:0,[a],一", u8"25:0:0:0,[a],二"}, {u8"時間指定がまちがっている。 :  25:0:0:0"}, 1},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    commits.clear();
    Click(Fkaraoke->Button1);
    Roll(c.roll);
    StartReplay();
    loop.Advance(20000);
    for (const std::u8string& notice : c.notices) EXPECT_TRUE(LogContains(notice)) << Sj(notice);
    EXPECT_EQ(commits.size(), c.commits);
    EXPECT_FALSE(Playing());
  }
  EXPECT_TRUE(dialogs.Records.empty());
}

// === Recording =================================================================

TEST_F(KaraokePreroll, RecordingTakesReceivedLinesAndOwnOperations) {
  // The answer is queued before the tick because ticking the box asks at once whether to erase the
  // roll. "yes" empties it, "no" further down keeps it.
  dialogs.Answers = {"yes"};
  Fkaraoke->CheckBox1->SetChecked(true);
  ASSERT_EQ(dialogs.Records.size(), 1u);
  EXPECT_EQ(dialogs.Records[0].Text, Sj(u8"記録を消去しますか？"));
  EXPECT_TRUE(RollLines().empty());

  // This time stamps the lines recorded below; its numbers go in without leading zeros, as
  // 10:0:5:7.
  SetClock(10, 0, 5, 7);
  Receive("192.168.1.5", u8"1,000円");
  EnableMember(1, kMember1);
  talk2e->PartnerAddress = kMember1;
  talk2e->PartnerLinkFlag = true;
  Fkaraoke->CheckBox59->SetChecked(true);
  Fkaraoke->TrackBar1->SetPosition(57);
  // The step is recorded as two lines, the slider going to 1 and then $next$, in the order in
  // which a replay has to repeat them.
  Fkaraoke->NextPictureLine();
  Fkaraoke->CheckBox59->SetChecked(false);
  Fkaraoke->TrackBar1->SetPosition(58);  // not sent to the partner: not recorded
  EXPECT_EQ(RollLines(), (std::vector<std::string>{Sj(u8"10:0:5:7,[192.168.1.5],1,000円"), "10:0:5:7,,57",
                                                   "10:0:5:7,,1", Sj(u8"10:0:5:7,[自分],$next$")}));

  // Ticking again and keeping the record; a replay stops the recording.
  Fkaraoke->CheckBox1->SetChecked(false);
  dialogs.Answers = {"no"};
  Fkaraoke->CheckBox1->SetChecked(true);
  EXPECT_EQ(RollLines().size(), 4u);
  // Starting a replay unticks the recording box, so the operations it repeats are not added to the
  // roll they come from.
  StartReplay();
  EXPECT_FALSE(Fkaraoke->CheckBox1->Checked());
  EXPECT_EQ(CommitTexts(), std::vector<std::string>{Sj(u8"1,000円")});
  const int line = talk2e->KaraokeLine -= 2;  // below the newest line, where a step moves it by one
  loop.Advance(1000);
  EXPECT_EQ(talk2e->KaraokeLine, line + 1);  // the recorded step replayed
  EXPECT_EQ(Fkaraoke->TrackBar1->Position(), 1);
}

TEST_F(KaraokePreroll, AFullRollStopsTheRecording) {
  // Leaves room for 60 characters. The first received line, with its time and sender, fits; the
  // second has 100 in its text alone, so it is left out whole and recording ends.
  Fkaraoke->RichEdit1->Lines().Assign({std::string(TFkaraoke::kPrerollCapacityChars - 60, 'x')});
  dialogs.Answers = {"no"};
  Fkaraoke->CheckBox1->SetChecked(true);
  Receive("192.168.1.5", u8"短い");
  EXPECT_EQ(RollLines().size(), 2u);
  Receive("192.168.1.5", std::string(100, 'y'));
  EXPECT_EQ(RollLines().size(), 2u);
  EXPECT_FALSE(Fkaraoke->CheckBox1->Checked());
  EXPECT_TRUE(LogContains(u8"カラオケ前ロールが一杯"));
}

// === Files =====================================================================

TEST_F(KaraokePreroll, SavedRollLoadsBack) {
  Roll(kThreeLines);
  const std::string file = FolderSj() + Sj(u8"カラオケ前ロール.txt");
  dialogs.Answers = {"ok:" + file};
  Click(Fkaraoke->Button2);
  EXPECT_EQ(dialogs.Records.back().Kind, "save");
  EXPECT_EQ(Fkaraoke->Label6->Caption(), Sj(u8"カラオケ前ロール.txt"));

  // Replaces the roll on the page, so that the three lines checked below can only have come from
  // the file.
  Roll({u8"other"});
  dialogs.Answers = {"ok:" + file};
  LoadRoll();
  EXPECT_EQ(dialogs.Records.back().Kind, "open");
  EXPECT_EQ(talk2e->OpenDialog1->Filter, Sj(u8"テキスト(*txt)|*.txt|全てのファイル(*.*)|*.*"));
  EXPECT_EQ(RollLines().size(), 3u);
  EXPECT_EQ(RollLines()[2], Sj(kThreeLines[2]));
  EXPECT_FALSE(LogContains(u8"読み込んだ前ロールは"));
}

// A roll file is read off the loop, so that the loop goes on serving (a
// close request among it) however long the file: the click returns with the
// roll as it was, which the file's lines replace once read.
TEST_F(KaraokePreroll, ARollIsReadOffTheLoop) {
  Roll({u8"other"});
  WriteFile("roll.txt", "10:0:0:0,,50\r\n10:0:1:0,,60\r\n");
  dialogs.Answers = {"ok:" + FolderSj() + "roll.txt"};
  Click(Fkaraoke->Button4);
  EXPECT_EQ(RollLines().size(), 1u);
  ASSERT_TRUE(loop.RunUntil([] { return !PickedFileInFlight(*Fkaraoke); }));
  EXPECT_EQ(RollLines(), (std::vector<std::string>{"10:0:0:0,,50", "10:0:1:0,,60"}));
}

TEST_F(KaraokePreroll, LargeRollLoadsWithTheAdvice) {
  std::string big;
  // 14 bytes a line with its line end, so 2000 lines make 28000 bytes, which the notice gives as
  // 27 K (28000 / 1024 = 27.3).
  for (int i = 0; i < 2000; ++i) big += "10:0:0:0,,50\r\n";
  WriteFile("big.txt", big);
  dialogs.Answers = {"ok:" + FolderSj() + "big.txt"};
  LoadRoll();
  EXPECT_EQ(RollLines().size(), 2000u);
  EXPECT_TRUE(LogContains(u8"読み込んだ前ロールは27Ｋバイトです。"));
}

TEST_F(KaraokePreroll, BadFilesReplayNothing) {
  std::string binary;
  // All 256 byte values twice over, control bytes and zero among them, which no text file would
  // hold.
  for (int i = 0; i < 512; ++i) binary += static_cast<char>(i % 256);
  WriteFile("binary.txt", binary);
  dialogs.Answers = {"ok:" + FolderSj() + "binary.txt"};
  LoadRoll();
  EXPECT_TRUE(LogContains(u8"テキストファイルではないので読み込みません"));
  EXPECT_EQ(RollLines().size(), 1u);  // the initial line
  EXPECT_EQ(Fkaraoke->Label6->Caption(), Sj(u8"読み込み無し"));

  WriteFile("long.txt", "10:0:0:0,[a]," + std::string(5000, 'x') + "\r\n10:0:1:0,[a],b\r\n");
  dialogs.Answers = {"ok:" + FolderSj() + "long.txt"};
  LoadRoll();
  // An overlong field does not keep the file from loading. It is found when the replay reaches it,
  // here on the first line, so nothing is committed.
  EXPECT_EQ(RollLines().size(), 2u);
  Click(Fkaraoke->Button1);
  StartReplay();
  loop.Advance(5000);
  EXPECT_TRUE(commits.empty());
  EXPECT_TRUE(LogContains(u8"1024バイト以上"));
  EXPECT_EQ(dialogs.Records.size(), 2u);  // the two open dialogs
}

}  // namespace
}  // namespace hanaso_test
