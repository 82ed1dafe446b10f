// The practice remote reads its model lines through the speech program: the
// speed from the flow speed, long lines cut, a missing program reported.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/external/practice_remote_support.h"
#include "tests/support/utf8_literal.h"

namespace {

using hanaso_test::Sj;
using hanaso_test::Utf8;

class SpeechPracticeRemoteSpeechTest : public hanaso_test::PracticeRemoteFixture {
protected:
  // A speech program that records its arguments, one start a line:
  // "<count>|<first>|<second>".
  void InstallSpeechProgram() {
    std::filesystem::create_directories(FolderPath() / "softalk");
    const std::filesystem::path program = FolderPath() / "softalk" / "SofTalk.exe";
    std::ofstream(program) << "#!/bin/sh\nprintf '%s|%s|%s\\n' \"$#\" \"$1\" \"$2\" >> \"$(dirname \"$0\")/args.txt\"\n";
    chmod(program.c_str(), 0755);
  }
  std::vector<std::string> Recorded() const {
    std::ifstream in(FolderPath() / "softalk" / "args.txt", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // Waits for the count-th start of the speech program; its arguments.
  std::string Start(size_t count) {
    EXPECT_TRUE(loop.RunUntil([&] { return Recorded().size() >= count; }, 5000)) << "waited for start " << count;
    const std::vector<std::string> lines = Recorded();
    return lines.size() >= count ? lines[count - 1] : std::string();
  }
  // The read-aloud box ticked with the program present: its greeting.
  void TickReadAloud() {
    InstallSpeechProgram();
    r().CheckBox3->SetChecked(true);
    EXPECT_EQ(Start(1), "1|" + Utf8(u8"/W:softalkで練習リモコンの問題文を読み上げます") + "|");
  }
};

TEST_F(SpeechPracticeRemoteSpeechTest, TheSpeedFollowsTheFlowSpeedOnEitherVersionsScale) {
  TickReadAloud();
  const struct {
    const char* flow;
    bool older;
    const char* speed;
  } cases[] = {{"299", false, "175"}, {"300", false, "175"}, {"400", false, "233"}, {"499", false, "291"},
               {"500", false, "292"}, {"350", true, "150"},  {"450", true, "200"},  {"120", true, "100"}};
  r().LoadRollA(Numbered(20));
  r().Button3->Click();
  size_t starts = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flow);
    r().Edit2->SetText(c.flow);
    r().CheckBox7->SetChecked(c.older);
    const std::string line = Fgenkou_mae->RichEdit9->Text();
    loop.Advance(r().Timer1->Interval());
    EXPECT_EQ(Start(++starts), "2|/s:" + std::string(c.speed) + "|/W:" + line);
  }
}

// The text goes in UTF-8; "/s:175", the joining blank, "/W:" and the text
// stay within 255 bytes: 245 bytes of text would split a character, so the
// 81 whole characters of 243 bytes are read.
TEST_F(SpeechPracticeRemoteSpeechTest, AModelLineOf400BytesIsCutOnAWholeCharacter) {
  TickReadAloud();
  std::string line;
  for (int k = 0; k < 200; ++k) line += Sj(u8"あ");
  StartWith({line, "next"});
  loop.Advance(120);
  EXPECT_EQ(ModelLines(), std::vector<std::string>{line});
  std::string read;
  for (int k = 0; k < 81; ++k) read += Utf8(u8"あ");
  EXPECT_EQ(Start(2), "2|/s:175|/W:" + read);
}

// The report names the place and the arguments of a program that can stand
// in; no browser opens.
TEST_F(SpeechPracticeRemoteSpeechTest, AMissingSpeechProgramIsReportedWithItsPlaceAndArgumentsAndTheBoxUnticked) {
  F_DLL_main->BrowserProgram = (FolderPath() / "no-browser").string();
  dialogs.Answers.push_back("ok");
  r().CheckBox3->SetChecked(true);
  EXPECT_FALSE(r().CheckBox3->Checked());
  ASSERT_EQ(dialogs.Records.size(), 1u);
  EXPECT_EQ(dialogs.Records[0].Text.rfind(Sj(u8"SofTalk.exeが見つかりません。\n\n"
                                             u8"「Softalkで読み上げる」の練習はSoftalkのダウンロードが必要です。\n\n"),
                                          0),
            0u);
  EXPECT_NE(dialogs.Records[0].Text.find(FolderSj() + "softalk/SofTalk.exe"), std::string::npos);
  EXPECT_NE(dialogs.Records[0].Text.find(Sj(u8"引数「/s:速度」と「/W:読み上げる文」（文はUTF-8）")), std::string::npos);
  EXPECT_FALSE(LogContains(u8"でページを開けませんでした。"));
  StartWith(Numbered(2));
  loop.Advance(120);
  EXPECT_EQ(ModelLines(), std::vector<std::string>{"L1"});
  EXPECT_FALSE(std::filesystem::exists(FolderPath() / "softalk"));
}

}  // namespace
