// The LiveTalk correction practice: problem files, the play through the
// manuscript pre-roll's timed feed on the virtual clock, the speeds, saving
// and the recommended settings.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "preroll/genkou_mae.h"
#include "preroll/temp_mae_9i.h"
#include "tests/main_window/typist_input_support.h"
#include "tests/support/utf8_literal.h"

namespace hanaso_test {
namespace {

// Kept as UTF-8 here; the tests pass it through Sj, because the problem files they write are CP932
// bytes.
constexpr const char8_t* kHeader = u8"＜LiveTalk訂正練習＞";

// Loads a problem the way the user does, through the file dialog and Button38, then reads the
// rolls, captions and messages from the real forms. A test has no speech program until it calls
// InstallSpeechProgram, so the order of that call and the first load decides whether the load
// finds one.
class SpeechPracticeLiveTalkTest : public TypistFixture {
protected:
  void SetUp() override {
    TypistFixture::SetUp();
    // Nothing is created under this name, so a test cannot start a real browser by way of this
    // setting.
    F_DLL_main->BrowserProgram = (FolderPath() / "no-browser").string();
  }

  // The speech program's stand-in: each start appends a line of its
  // arguments, each in brackets.
  void InstallSpeechProgram() const {
    std::filesystem::create_directories(FolderPath() / "softalk");
    const std::filesystem::path program = FolderPath() / "softalk" / "SofTalk.exe";
    // The script gathers all its arguments first and appends them with a single printf, so that
    // two copies running at once do not mix their fields. The output goes beside the script,
    // whatever the working directory is. One argument "/s:130" becomes the line "[/s:130]".
    WriteFile("softalk/SofTalk.exe",
              "#!/bin/sh\nexec 2>/dev/null\nline=\nfor a in \"$@\"; do line=\"$line[$a]\"; done\n"
              "printf '%s\\n' \"$line\" >> \"$(dirname \"$0\")/args.txt\"\n");
    // Without the execute bits the script could not be started as a program.
    chmod(program.c_str(), 0755);
  }
  // The speech program's starts, once count of them have been recorded.
  std::vector<std::string> Spoken(size_t count) {
    // The starts are separate processes that write in their own time, so the loop runs until
    // enough lines are there or the limit of 5000 is reached. More than count lines may come back,
    // which is why callers compare the size as well.
    std::vector<std::string> lines;
    const auto read = [&] {
      // The file is read from its beginning on every poll, so lines from the poll before have to
      // go or they would be counted twice. A file that does not exist yet simply gives no lines.
      lines.clear();
      std::ifstream in(FolderPath() / "softalk" / "args.txt", std::ios::binary);
      for (std::string line; std::getline(in, line);) lines.push_back(line);
      return lines.size() >= count;
    };
    EXPECT_TRUE(loop.RunUntil(read, 5000));
    return lines;
  }

  // Writes the lines (CP932) as a file of the program folder and loads it.
  void Load(const std::vector<std::string>& lines, const std::string& name = "problem.txt") {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    WriteFile(name, bytes);
    // The answer has to be queued before the click, because the click itself opens the file dialog
    // and takes it.
    dialogs.Answers.push_back("ok:" + FolderSj() + name);
    F_DLL_main->Button38->Click();
  }
  // A problem at flow speed 300 and speech speed 120.
  void LoadPairs(const std::vector<std::string>& pairs) {
    // With no pairs this is still a well-formed problem, header and speeds only, and the rolls
    // stay empty.
    std::vector<std::string> lines{Sj(kHeader), "300,120"};
    lines.insert(lines.end(), pairs.begin(), pairs.end());
    Load(lines);
  }

  // Dialogs of other kinds are recorded in the same list and left out here. The records pile up
  // over a test, so a test clears them before it looks at a new step.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& r : dialogs.Records)
      if (r.Kind == "message") texts.push_back(r.Text);
    return texts;
  }
  // Roll A takes the first field of each pair, the recognised text, and roll B the second, the
  // text to speak: "r1,s1" puts "r1" here and "s1" in RollB.
  static std::vector<std::string> RollA() { return Fgenkou_mae->RichEdit7->Lines().Lines(); }
  static std::vector<std::string> RollB() { return Fgenkou_mae->RichEdit10->Lines().Lines(); }
};

TEST_F(SpeechPracticeLiveTalkTest, OnlyTheExactHeaderOpensAProblem) {
  InstallSpeechProgram();
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    bool accepted;
  } const cases[] = {
      {"bare header", {Sj(kHeader), "300,110", "r,s"}, true},
      {"header and comma", {Sj(kHeader) + ",", "300,110", "r,s"}, true},
      {"trailing blank", {Sj(kHeader) + " ", "300,110", "r,s"}, false},
      {"comma and blank", {Sj(kHeader) + ", ", "300,110", "r,s"}, false},
      {"empty file", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The marker shows whether a load touched the roll: an accepted file replaces it with "r", a
    // refused one must leave it standing.
    Fgenkou_mae->RichEdit7->Lines().Assign({"kept"});
    dialogs.Records.clear();
    // A refused case comes after accepted ones, so the name to keep is that of the last good file
    // and not a fixed text.
    const std::string nameBefore = F_DLL_main->Label50->Caption();
    Load(c.lines, std::string(c.name) + ".txt");
    if (c.accepted) {
      EXPECT_TRUE(Messages().empty());
      EXPECT_EQ(RollA(), std::vector<std::string>{"r"});
      EXPECT_EQ(F_DLL_main->Label50->Caption(), std::string(c.name) + ".txt");
    } else {
      EXPECT_EQ(Messages(), std::vector<std::string>{Sj(u8"開いたファイルがLiveTalk訂正練習とは形式が違います。")});
      EXPECT_EQ(RollA(), std::vector<std::string>{"kept"});
      EXPECT_EQ(F_DLL_main->Label50->Caption(), nameBefore);
    }
  }
  // Every accepted load sets the speech speed; the first also announces the reading.
  EXPECT_EQ(Spoken(3).size(), 3u);
}

// A refused file is never half loaded: before any problem, "開始" still asks
// for one; after a good one, that problem stays whole, named and saved as it was.
TEST_F(SpeechPracticeLiveTalkTest, ARefusedFileLeavesTheProblemBeforeItWhole) {
  const std::string loadFirst = Sj(u8"LiveTalk訂正練習用の問題を読み込んでください。");
  const std::vector<std::string> wrongFormat = {Sj(u8"＜別の形式＞"), "300,110", "x,y"};
  Load(wrongFormat, "wrong.txt");
  EXPECT_EQ(F_DLL_main->Label50->Caption(), Sj(u8"読み込み無し"));
  dialogs.Records.clear();
  F_DLL_main->Button39->Click();
  EXPECT_EQ(Messages(), std::vector<std::string>{loadFirst});

  InstallSpeechProgram();
  LoadPairs({"r1,s1", "r2,s2"});
  // Memo5 holds the lines of the loaded problem itself, so it is compared along with the rolls: a
  // refused file must not leave its lines there either.
  const std::vector<std::string> good = F_DLL_main->Memo5->Lines().Lines();
  Load(wrongFormat, "wrong.txt");
  EXPECT_EQ(F_DLL_main->Label50->Caption(), "problem.txt");
  EXPECT_EQ(F_DLL_main->Memo5->Lines().Lines(), good);
  EXPECT_EQ(RollA(), (std::vector<std::string>{"r1", "r2"}));
  EXPECT_EQ(RollB(), (std::vector<std::string>{"s1", "s2"}));
}

// Fields past the tenth are dropped, a field is cut on a whole character at
// 2047 bytes, and a line without a comma has nothing to speak.
TEST_F(SpeechPracticeLiveTalkTest, ALoadFillsBothRollsWithinTheFileBoundsAndSetsUpTheFeed) {
  InstallSpeechProgram();
  // 2046 bytes and one double-byte character make 2048, one over the bound. A plain cut at 2047
  // would leave half of the character, so the whole of it goes and 2046 bytes remain.
  const std::string longField = std::string(2046, 'a') + Sj(u8"あ");
  Load({Sj(kHeader), "250,130", Sj(u8"認識一,話一"), "r2", "r3,s3,3,4,5,6,7,8,9,10,11,12", longField + ",s4"});
  EXPECT_EQ(RollA(), (std::vector<std::string>{Sj(u8"認識一"), "r2", "r3", std::string(2046, 'a')}));
  // The line without a comma still takes an empty line in roll B, which keeps the two rolls level,
  // so that line n of one belongs to line n of the other.
  EXPECT_EQ(RollB(), (std::vector<std::string>{Sj(u8"話一"), "", "s3", "s4"}));
  // The line numbers count from 1: after a load the first line is the next to be fed, and it is
  // already shown in RichEdit9.
  EXPECT_EQ(talk2e->ManuscriptLines[TFgenkou_mae::kRollA], 1);
  EXPECT_EQ(Fgenkou_mae->RichEdit9->Text(), Sj(u8"認識一"));
  EXPECT_EQ(F_DLL_main->Edit15->Text(), "250");
  EXPECT_EQ(F_DLL_main->TrackBar1->Position(), 250);
  EXPECT_EQ(F_DLL_main->Edit16->Text(), "130");
  EXPECT_EQ(F_DLL_main->TrackBar2->Position(), 130);
  EXPECT_EQ(Fgenkou_mae->Edit1->Text(), "250");
  EXPECT_TRUE(Fgenkou_mae->CheckBox8->Checked());
  // This tick depends on the speech program being installed; a load without it leaves the box
  // clear.
  EXPECT_TRUE(Fgenkou_mae->CheckBox7->Checked());
  EXPECT_EQ(Fgenkou_mae->SpokenChars, 0);
  EXPECT_TRUE(Ftemp_mae_9i->Visible());
  // The speed alone, and the announcement of the box; two programs started
  // at once may write in either order.
  std::vector<std::string> spoken = Spoken(2);
  // Byte order puts "W" before "s", so after sorting the announcement comes first whichever
  // program wrote first.
  std::sort(spoken.begin(), spoken.end());
  EXPECT_EQ(spoken, (std::vector<std::string>{Utf8(u8"[/W:softalkで、ロール　エイ　に同期して、ロール　ビイ　を読み上げます]"),
                                              "[/s:130]"}));
}

TEST_F(SpeechPracticeLiveTalkTest, AFileOverItsBoundsIsRefusedAndPairsPastTheLastAreDropped) {
  std::vector<std::string> lines{Sj(kHeader), "300,110"};
  // Two lines are there already, so the resize adds one pair more than the limit: at 20000 pairs
  // the file has 20003 lines, of which 20001 are pairs, and the last is dropped.
  lines.resize(TF_DLL_main::kMaxPracticePairs + 3, "r,s");
  Load(lines);
  EXPECT_EQ(RollA().size(), size_t{TF_DLL_main::kMaxPracticePairs});
  EXPECT_EQ(RollB().size(), size_t{TF_DLL_main::kMaxPracticePairs});
  EXPECT_TRUE(LogContains(u8"LiveTalk訂正練習の問題は20000行までを読み込みました。"));

  // The filler alone has the full permitted size, so the header and its line break push the file
  // 22 bytes over. The header is the right one, which leaves the size as the only ground for
  // refusal.
  const std::string huge = Sj(kHeader) + "\r\n" + std::string(TF_DLL_main::kMaxPracticeFileBytes, 'x');
  WriteFile("huge.txt", huge);
  dialogs.Answers.push_back("ok:" + FolderSj() + "huge.txt");
  F_DLL_main->Button38->Click();
  // The log text is built from u8 literals, which cannot be joined to a std::string, so the digits
  // are copied into a u8string.
  auto digits = [](size_t n) {
    const std::string text = std::to_string(n);
    return std::u8string(text.begin(), text.end());
  };
  EXPECT_TRUE(LogContains(u8"ファイルが大きすぎるので読み込みません（" + digits(huge.size()) + u8"バイト、" +
                          digits(TF_DLL_main::kMaxPracticeFileBytes) + u8"バイトまで）"));
  // The refused file must leave the earlier problem in place, both its rolls and its name.
  EXPECT_EQ(RollA().size(), size_t{TF_DLL_main::kMaxPracticePairs});
  EXPECT_EQ(F_DLL_main->Label50->Caption(), "problem.txt");
}

TEST_F(SpeechPracticeLiveTalkTest, StartAndRewindAreGuardedWithTheirMessagesInOrder) {
  const std::string loadFirst = Sj(u8"LiveTalk訂正練習用の問題を読み込んでください。");
  F_DLL_main->Button39->Click();
  F_DLL_main->Button41->Click();
  EXPECT_EQ(Messages(), (std::vector<std::string>{loadFirst, loadFirst}));

  // Without the speech program the load leaves its box unticked.
  dialogs.Records.clear();
  LoadPairs({"r1,s1", "r2,s2"});
  EXPECT_FALSE(Fgenkou_mae->CheckBox7->Checked());
  F_DLL_main->Button39->Click();
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_TRUE(Messages()[0].starts_with(Sj(u8"SofTalk.exeが見つかりません。")));
  EXPECT_EQ(Messages()[1], Sj(u8"原稿前ロールのチェックが入っていません。"));

  InstallSpeechProgram();
  dialogs.Records.clear();
  // A problem without pairs is accepted, but the start finds itself at the end at once: it reports
  // that and the timer stays off.
  LoadPairs({});
  EXPECT_TRUE(RollA().empty());
  F_DLL_main->Button39->Click();
  EXPECT_EQ(Messages(), std::vector<std::string>{Sj(u8"最後まで流しました。巻き戻ししてください。")});
  EXPECT_EQ(Fgenkou_mae->Timer1->Interval(), 0);
  EXPECT_EQ(F_DLL_main->Label60->Caption(), Sj(u8"停止中"));
  // Both starts belong to the load, the speed and the announcement; the play that could not begin
  // adds none.
  EXPECT_EQ(Spoken(2).size(), 2u);
}

// The recognised text goes the LiveTalk path into the captions while the
// speech program reads the spoken one; rewinding does not stop the play.
TEST_F(SpeechPracticeLiveTalkTest, APlayFeedsTheLiveTalkPathWhileTheSpeechProgramReads) {
  InstallSpeechProgram();
  LoadPairs({Sj(u8"認識一,話一"), Sj(u8"認識二,話二"), Sj(u8"認識三,話三")});
  // Waiting for the load's two starts fixes the places of the later ones: index 2 is the speed
  // sent by the start button, index 3 the first line read aloud.
  Spoken(2);
  F_DLL_main->Button39->Click();
  EXPECT_EQ(Fgenkou_mae->Timer1->Interval(), 1000);
  EXPECT_EQ(Fgenkou_mae->Edit_9g_2->Text(), "0");
  EXPECT_EQ(F_DLL_main->Label60->Caption(), Sj(u8"○動作中"));
  // During a play the slider and Label57 give way to Label59; the stop button below brings them
  // back.
  EXPECT_FALSE(F_DLL_main->TrackBar1->Visible());
  EXPECT_FALSE(F_DLL_main->Label57->Visible());
  EXPECT_TRUE(F_DLL_main->Label59->Visible());
  EXPECT_EQ(Spoken(3)[2], "[/s:120]");

  loop.Advance(1000);
  const std::vector<std::string> lines = NewLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), Sj(u8"認識一")), lines.end());
  EXPECT_EQ(F_DLL_main->Edit12->Text(), "");
  EXPECT_EQ(Spoken(4)[3], Utf8(u8"[/W:話一]"));
  EXPECT_EQ(talk2e->ManuscriptLines[TFgenkou_mae::kRollA], 2);

  F_DLL_main->Button41->Click();
  EXPECT_EQ(talk2e->ManuscriptLines[TFgenkou_mae::kRollA], 1);
  EXPECT_EQ(talk2e->ManuscriptLines[TFgenkou_mae::kRollB], 1);
  EXPECT_EQ(F_DLL_main->Label60->Caption(), Sj(u8"●巻戻し"));
  EXPECT_GT(Fgenkou_mae->Timer1->Interval(), 0);

  // Ticked by hand so that the stop has something to clear.
  talk2e->CheckBox53->SetChecked(true);
  F_DLL_main->Button40->Click();
  EXPECT_EQ(Fgenkou_mae->Timer1->Interval(), 0);
  EXPECT_FALSE(talk2e->CheckBox53->Checked());
  EXPECT_EQ(F_DLL_main->Label60->Caption(), Sj(u8"●停止中"));
  EXPECT_TRUE(F_DLL_main->TrackBar1->Visible());
  EXPECT_TRUE(F_DLL_main->Label57->Visible());
  EXPECT_FALSE(F_DLL_main->Label59->Visible());
}

// A speed that is no number leaves its slider where it was, without a
// dialog; a fraction or a speed past the range stays as typed.
TEST_F(SpeechPracticeLiveTalkTest, SpeedBoxesAndSlidersFollowEachOther) {
  struct Case {
    const char* name;
    // Pointers to members let one table cover both pairs of box and slider; they are resolved on
    // the form inside the loop.
    forms::Edit* TF_DLL_main::*box;
    forms::TrackBar* TF_DLL_main::*slider;
    std::string typed;
    int position;
  } const cases[] = {
      {"flow speed", &TF_DLL_main::Edit15, &TF_DLL_main::TrackBar1, "250", 250},
      {"flow speed no number", &TF_DLL_main::Edit15, &TF_DLL_main::TrackBar1, "abc", 300},
      {"flow speed fraction", &TF_DLL_main::Edit15, &TF_DLL_main::TrackBar1, "320.7", 320},
      {"flow speed past the range", &TF_DLL_main::Edit15, &TF_DLL_main::TrackBar1, "500", 400},
      {"speech speed", &TF_DLL_main::Edit16, &TF_DLL_main::TrackBar2, "185", 185},
      {"speech speed no number", &TF_DLL_main::Edit16, &TF_DLL_main::TrackBar2, "1x0", 150},
      {"speech speed empty", &TF_DLL_main::Edit16, &TF_DLL_main::TrackBar2, "", 150},
      {"speech speed fraction", &TF_DLL_main::Edit16, &TF_DLL_main::TrackBar2, "150.5", 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    forms::Edit* box = F_DLL_main->*c.box;
    forms::TrackBar* slider = F_DLL_main->*c.slider;
    // A known start position, 300 or 150, is what a text that is no number must leave: "abc" stays
    // at 300. "320.7" gives 320, and "500" stops at the slider's end, 400.
    slider->SetPosition(c.slider == &TF_DLL_main::TrackBar1 ? 300 : 150);
    box->SetText(c.typed);
    EXPECT_EQ(slider->Position(), c.position);
    // Moving a slider writes its number into the box, as the end of this test shows, but a slider
    // moved by typing must not: after "500" the box still says "500" and not "400".
    EXPECT_EQ(box->Text(), c.typed);
    // The flow speed is also passed on to the pre-roll's own speed box, exactly as typed, even
    // when it is no number.
    if (c.box == &TF_DLL_main::Edit15) EXPECT_EQ(Fgenkou_mae->Edit1->Text(), c.typed);
  }
  EXPECT_TRUE(dialogs.Records.empty());
  F_DLL_main->TrackBar1->SetPosition(370);
  EXPECT_EQ(F_DLL_main->Edit15->Text(), "370");
  EXPECT_EQ(Fgenkou_mae->Edit1->Text(), "370");
  F_DLL_main->TrackBar2->SetPosition(105);
  EXPECT_EQ(F_DLL_main->Edit16->Text(), "105");
}

TEST_F(SpeechPracticeLiveTalkTest, SavingPutsTheSpeedsIntoTheProblemUnderADatedName) {
  InstallSpeechProgram();
  LoadPairs({"r1,s1", "r2"});
  F_DLL_main->Edit15->SetText("280");
  F_DLL_main->Edit16->SetText("140");
  // The virtual clock makes the suggested name predictable. The hour is not padded while minutes
  // and seconds are, so 04:05:06 becomes "4_05_06".
  loop.SetLocalTime({2026, 12, 14, 4, 5, 6, 0});
  dialogs.Answers.push_back("cancel");
  F_DLL_main->Button42->Click();
  EXPECT_EQ(F_DLL_main->Label50->Caption(), "problem.txt");

  // An "ok" without a path accepts the name the dialog suggests.
  dialogs.Answers.push_back("ok");
  F_DLL_main->Button42->Click();
  const std::string name = "2026_12_14-4_05_06" + Sj(u8"LiveTalk訂正練習.txt");
  EXPECT_EQ(F_DLL_main->Label50->Caption(), name);
  // The caption carries the name in CP932 but the file system has it in UTF-8, so the same name is
  // built a second time here.
  std::ifstream in(FolderPath() / (std::string("2026_12_14-4_05_06") + reinterpret_cast<const char*>(u8"LiveTalk訂正練習.txt")),
                   std::ios::binary);
  const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Only the speeds line differs from what was loaded, "300,120" having become "280,140". The line
  // "r2" comes back without a comma, and every line ends in CR LF.
  EXPECT_EQ(saved, Sj(kHeader) + "\r\n280,140\r\nr1,s1\r\nr2\r\n");
  EXPECT_TRUE(Ftemp_mae_9i->Visible());
}

// A file that could not be written is not shown as the problem loaded, and
// the problem keeps its speeds until a save holds the new ones.
TEST_F(SpeechPracticeLiveTalkTest, AFailedSaveLeavesTheLoadedProblemAndItsName) {
  LoadPairs({"r1,s1"});
  const std::vector<std::string> problem = F_DLL_main->Memo5->Lines().Lines();
  F_DLL_main->Edit15->SetText("280");
  // The folder "missing" does not exist, so the dialog succeeds and the writing fails.
  dialogs.Answers.push_back("ok:" + FolderSj() + "missing/x.txt");
  F_DLL_main->Button42->Click();
  EXPECT_EQ(F_DLL_main->Label50->Caption(), "problem.txt");
  // The memo still says "300,120" although Edit15 already shows 280.
  EXPECT_EQ(F_DLL_main->Memo5->Lines().Lines(), problem);
  EXPECT_EQ(LogCount(u8"LiveTalk訂正練習の問題を保存できませんでした。"), 1);
}

TEST_F(SpeechPracticeLiveTalkTest, RecommendedSettingsTickTheSixteenBoxesInTheirOrder) {
  struct Box {
    const char* name;
    forms::CheckBox* box;
    // The state the button must leave. Template 33 is the one box it clears; the others it ticks.
    bool ticked;
  } const boxes[] = {
      {"main 8", talk2e->CheckBox8, true},          {"main 64", talk2e->CheckBox64, true},
      {"main 110", talk2e->CheckBox110, true},      {"main 121", talk2e->CheckBox121, true},
      {"template 50", Ftemp_mae_9i->CheckBox50, true}, {"template 33", Ftemp_mae_9i->CheckBox33, false},
      {"template 51", Ftemp_mae_9i->CheckBox51, true}, {"template 53", Ftemp_mae_9i->CheckBox53, true},
      {"template 54", Ftemp_mae_9i->CheckBox54, true}, {"template 61", Ftemp_mae_9i->CheckBox61, true},
      {"template 56", Ftemp_mae_9i->CheckBox56, true}, {"template 59", Ftemp_mae_9i->CheckBox59, true},
      {"LiveTalk 16", F_DLL_main->CheckBox16, true},  {"LiveTalk 19", F_DLL_main->CheckBox19, true},
      {"LiveTalk 20", F_DLL_main->CheckBox20, true},  {"LiveTalk 21", F_DLL_main->CheckBox21, true},
  };
  // The template pre-roll's comma break needs roll 1's confirmation mode.
  Ftemp_mae_9i->CheckBox30->SetChecked(true);
  std::vector<std::string> order, expected;
  for (const Box& b : boxes) {
    // Each box starts in the opposite state, so the button has to change every one of them and
    // each change can be seen.
    b.box->SetChecked(!b.ticked);
    expected.push_back(b.name);
  }
  // A second pass, because setting one box may change another: the check finds any box that did
  // not keep its starting state. Wrapping the handlers only now also keeps the preparation out of
  // the recorded order.
  for (const Box& b : boxes) {
    ASSERT_EQ(b.box->Checked(), !b.ticked) << b.name;
    // The wrapper notes the name and then calls the handler that was there before, so the boxes go
    // on working as usual while the order is recorded.
    b.box->OnClick = [&order, name = b.name, click = b.box->OnClick](forms::Component* sender) {
      order.push_back(name);
      if (click) click(sender);
    };
  }
  const int logLines = F_msg_box->RichEdit1->Lines().Count();
  F_DLL_main->Button43->Click();
  EXPECT_EQ(order, expected);
  for (const Box& b : boxes) EXPECT_EQ(b.box->Checked(), b.ticked) << b.name;
  EXPECT_TRUE(LogContains(u8"「LiveTalk練習機能のために推奨機能のチェックをいれました。"));
  const auto& log = F_msg_box->RichEdit1->Lines().Lines();
  // Only the lines added since the click are compared.
  const std::vector<std::string> bare(log.begin() + logLines, log.end());
  const std::vector<std::string> notes = SjLines({
      u8"メインウィンドウの「空行のみ改行」「。」で自動改行」「全角「、」も」「テンプレート前ロールでも流す」チェックをいれました。",
      u8"テンプレート前ロールの「Enterで流す」「、」で改行する」「Tabで行内を移動」チェックをいれました。",
      u8"テンプレート前ロールの「順方向・キーワド飛び」「逆方向・文字種類ごと」チェックをいれました。",
      u8"テンプレート前ロールの「自動訂正する対象」枠の「LiveTalk」、「確認」ページの「ロール2自動訂正に登録」チェックをいれました。",
      u8"LiveTalkページの「指定桁数で行を分割」チェックをいれました。"});
  // The five notes must stand directly one after another in this order, each as a whole line;
  // other lines may come before or after them.
  EXPECT_NE(std::search(bare.begin(), bare.end(), notes.begin(), notes.end()), bare.end());
}

}  // namespace
}  // namespace hanaso_test
