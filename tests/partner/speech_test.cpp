// Speech output: the speed on both scales, the gates, the tool's command line
// and its bounds, the received texts, and the tool missing or present.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/as_user.h"
#include "platform/text/cp932.h"
#include "tests/partner/partner_fixture.h"

namespace partner_test {
namespace {

using Texts = std::vector<std::string>;

// A recorded call of the tool with these arguments.
std::string Call(const Texts& arguments) {
  std::string line = std::to_string(arguments.size());
  for (const std::string& argument : arguments) line += "\t" + argument;
  return line;
}

class PartnerProgramSpeech : public PartnerFixture {
protected:
  void SetUp() override {
    Create();
    UseFolder(FolderPath().string());
  }

  void UseFolder(std::string utf8Folder) {
    if (!utf8Folder.ends_with('/')) utf8Folder += '/';
    Window().PartnerFolder = text::FromUtf8(utf8Folder);
  }

  // The tool in place, both gates open; the tick's own start recorded.
  void SpeechOn() {
    WriteSpeechTool();
    Window().CheckBox12->SetChecked(true);
    Window().CheckBox_d1->SetChecked(true);
    ASSERT_EQ(SpeechToolCallsAtLeast(1), Texts{Call({})});
  }

  void UserTicksSpeech() {
    dialogs.Answers.push_back("ok");
    forms::AsUser(*Window().CheckBox12).Click();
  }
};

TEST_F(PartnerProgramSpeech, TheSpeedFollowsTheShownRateOnTheChosenScale) {
  SpeechOn();
  struct Case {
    bool newVersion;
    bool automatic;
    int rate;
    Texts arguments;
  };
  const std::vector<Case> cases = {
      {true, true, 299, {"/s:175"}},  {true, true, 300, {"/s:175"}},  {true, true, 360, {"/s:210"}},
      {true, true, 450, {"/s:262"}},  {true, true, 499, {"/s:291"}},  {true, true, 500, {"/s:292"}},
      {false, true, 299, {"/s:100"}}, {false, true, 300, {"/s:100"}}, {false, true, 360, {"/s:160"}},
      {false, true, 399, {"/s:199"}}, {false, true, 400, {"/s:200"}},
      // Automatic speed off: the tool's own speed, whatever the label shows.
      {true, false, 450, {}}, {false, false, 360, {}}};
  size_t calls = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.newVersion ? "new " : "old ") + std::to_string(c.rate) + (c.automatic ? "" : " manual"));
    (c.newVersion ? Window().RadioButton38 : Window().RadioButton39)->SetChecked(true);
    Window().CheckBox14->SetChecked(c.automatic);
    Window().ShowSpeechRate(c.rate);
    EXPECT_EQ(Window().Label15->Caption(), std::to_string(c.rate));
    Window().SpeakText(Sj(u8"読む"));
    Texts expected = c.arguments;
    expected.push_back(U8(u8"/W:読む"));
    EXPECT_EQ(SpeechToolCallsAtLeast(++calls).back(), Call(expected));
  }
}

// A long pass writes its progress into the rate's label; what is spoken
// after it ("おわりです。", say) keeps the speed of the rate shown before.
TEST_F(PartnerProgramSpeech, AProgressTextInTheRateLabelKeepsTheSpeed) {
  SpeechOn();
  Window().RadioButton38->SetChecked(true);
  Window().CheckBox14->SetChecked(true);
  Window().ShowSpeechRate(450);
  Window().Label15->SetCaption("D:12");
  Window().SpeakText(Sj(u8"おわりです。"));
  EXPECT_EQ(SpeechToolCallsAtLeast(2).back(), Call({"/s:262", U8(u8"/W:おわりです。")}));
}

TEST_F(PartnerProgramSpeech, TheGatedOperationsNeedBothBoxesAndTheUngatedOneSpeaksAlways) {
  WriteSpeechTool();
  Window().CheckBox12->SetChecked(true);
  EXPECT_EQ(SpeechToolCallsAtLeast(1), Texts{Call({})}) << "a tick starts the tool once, without arguments";
  EXPECT_TRUE(Window().CheckBox12->Checked());
  Window().SpeakText("a");
  Window().SpeakPrepared("/W:b");
  Window().CheckBox_d1->SetChecked(true);
  Window().CheckBox12->SetChecked(false);
  Window().SpeakText("c");
  Window().SpeakPrepared("/W:d");
  Window().SpeakPreparedAlways(Sj(u8"/s:175 /W:音声を受信します"));
  SpeechToolCallsAtLeast(2);
  Window().CheckBox12->SetChecked(true);
  SpeechToolCallsAtLeast(3);
  Window().SpeakPrepared("/W:e");
  EXPECT_EQ(SpeechToolCallsAtLeast(4),
            (Texts{Call({}), Call({"/s:175", U8(u8"/W:音声を受信します")}), Call({}), Call({"/W:e"})}));
}

// The words go as UTF-8, as the main program passes them: a kana takes three
// bytes there, so the cut falls where the UTF-8 text would pass 255 bytes.
TEST_F(PartnerProgramSpeech, TheWordsGoAsUtf8CutOnAWholeCharacterWithinTheToolsBuffer) {
  SpeechOn();
  Window().Label15->SetCaption("0");
  struct Case {
    std::function<void()> speak;
    Texts arguments;
  };
  const std::vector<Case> cases = {
      // 3 + 250 + 3 bytes in UTF-8 pass 255; the same text in CP932 (255 bytes) would fit.
      {[&] { Window().SpeakPreparedAlways("/W:" + std::string(250, 'b') + Sj(u8"あ")); },
       {"/W:" + std::string(250, 'b')}},
      {[&] { Window().SpeakPreparedAlways("/W:" + std::string(249, 'b') + Sj(u8"あ") + "tail"); },
       {U8(u8"/W:") + std::string(249, 'b') + U8(u8"あ")}},
      {[&] { Window().SpeakText(std::string(243, 'c') + Sj(u8"い") + "tail"); },
       {"/s:175", "/W:" + std::string(243, 'c')}},
      {[&] { Window().SpeakPreparedAlways(Sj(u8"/s:210 /W:表示")); }, {"/s:210", U8(u8"/W:表示")}},
  };
  size_t calls = 1;
  for (const Case& c : cases) {
    c.speak();
    EXPECT_EQ(SpeechToolCallsAtLeast(++calls).back(), Call(c.arguments));
  }
}

TEST_F(PartnerProgramSpeech, AToolWhosePathIsLongerThanItsBufferIsNeverStarted) {
  SpeechOn();
  // The tool's path under this folder is 256 bytes or more.
  const std::filesystem::path deep = FolderPath() / std::string(120, 'p') / std::string(120, 'q');
  std::filesystem::create_directories(deep / "softalk");
  std::filesystem::copy_file(FolderPath() / "softalk" / "SofTalk.exe", deep / "softalk" / "SofTalk.exe");
  UseFolder(deep.string());
  Window().SpeakPreparedAlways("/W:deep");
  Window().CheckBox12->SetChecked(false);
  dialogs.Answers.push_back("ok");
  Window().CheckBox12->SetChecked(true);
  EXPECT_FALSE(Window().CheckBox12->Checked()) << "it counts as missing";
  ASSERT_EQ(dialogs.Records.size(), 1u);
  UseFolder(FolderPath().string());
  Window().SpeakPreparedAlways("/W:near");
  EXPECT_EQ(SpeechToolCallsAtLeast(2), (Texts{Call({}), Call({"/W:near"})}));
  EXPECT_FALSE(std::filesystem::exists(deep / "softalk" / "calls.txt"));
}

TEST_F(PartnerProgramSpeech, AReceivedTextIsWhatFollowsItsFirstWordsMarkOrAnErrorNoted) {
  struct Case {
    std::string arguments, spoken, noted;
  };
  const std::string tooShort = Sj(u8"音声テキストの文字数が足りません");
  const std::string noMark = Sj(u8"音声テスキトがエラーです");
  const std::vector<Case> cases = {
      {"/W:", tooShort, Sj(u8"【文字数不足エラー】/W:")},
      {"", tooShort, Sj(u8"【文字数不足エラー】")},
      {"/W:a", "a", ""},
      {"/s:1 /W:", "", ""},
      {Sj(u8"/s:210 /W:表示/W:です"), Sj(u8"表示/W:です"), ""},
      {"/w:abc", noMark, Sj(u8"【/W:無しエラー】/w:abc")},
      // Only the start of a long text is noted.
      {std::string(400, 'x'), noMark, Sj(u8"【/W:無しエラー】") + std::string(255, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.arguments));
    const int linesBefore = Window().Memo17->Lines().Count();
    EXPECT_EQ(Window().ExtractSpeechText(c.arguments), c.spoken);
    const Texts lines = LinesOf(*Window().Memo17);
    EXPECT_EQ(lines.size(), linesBefore + (c.noted.empty() ? 0u : 1u));
    if (!c.noted.empty()) {
      EXPECT_EQ(lines.back(), c.noted);
    }
  }
  EXPECT_EQ(Window().Memo17->Lines()[0], Sj(u8"★受信文"));
}

TEST_F(PartnerProgramSpeech, TheErrorLinesKeepTheHeadAndTheNewestFiveHundred) {
  for (int i = 0; i < 505; ++i) Window().ExtractSpeechText("text" + std::to_string(i));
  const Texts lines = LinesOf(*Window().Memo17);
  ASSERT_EQ(lines.size(), 501u);
  EXPECT_EQ(lines[0], Sj(u8"★受信文"));
  EXPECT_EQ(lines[1], Sj(u8"【/W:無しエラー】text5"));
  EXPECT_EQ(lines[500], Sj(u8"【/W:無しエラー】text504"));
}

// The notice says where the program goes and what it takes, as the main
// program's does; a tick of the user's and one of the program's alike.
TEST_F(PartnerProgramSpeech, AMissingToolIsReportedOnceWithWhatAProgramInItsPlaceTakes) {
  UserTicksSpeech();
  EXPECT_FALSE(Window().CheckBox12->Checked());
  ASSERT_EQ(dialogs.Records.size(), 1u);
  const std::string& report = dialogs.Records[0].Text;
  EXPECT_TRUE(report.starts_with(Sj(u8"SofTalk.exeが見つかりません。\n\n"))) << Utf8(report);
  EXPECT_NE(report.find(Window().PartnerFolder + "softalk/SofTalk.exe"), std::string::npos) << Utf8(report);
  EXPECT_NE(report.find(Sj(u8"引数「/s:速度」と「/W:読み上げる文」（文はUTF-8）を別々に受け取り")), std::string::npos)
      << Utf8(report);
  EXPECT_EQ(report.find(Sj(u8"ダウンロード")), std::string::npos) << Utf8(report);

  // The program's ticks (after a build, by the operation modes) untick it
  // and list the notice.
  const int listed = Window().Memo16->Lines().Count();
  Window().CheckBox12->SetChecked(true);
  EXPECT_FALSE(Window().CheckBox12->Checked());
  UserTicksSpeech();
  EXPECT_FALSE(Window().CheckBox12->Checked());
  EXPECT_EQ(dialogs.Records.size(), 1u);
  EXPECT_EQ(Window().Memo16->Lines().Count(), listed + 2);
}

}  // namespace
}  // namespace partner_test
