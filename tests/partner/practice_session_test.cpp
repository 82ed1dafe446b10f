// The two programs in one practice: a headless main program (the driven
// test copy) starts the partner, loads a built-in problem from its practice
// page and starts a run; the partner plays the problem's rows back and its
// display lines reach the main program's display. The main program binds its
// channel ports, so this runs apart with the other tests that do.
#include <signal.h>

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "tests/partner/partner_process.h"

namespace partner_test {
namespace {


using PartnerPlaybackWithMainLoopbackTest = PartnerProcessFixture;

// Answers of the driven program: the number of "ok" lines, or -1 after an error.
int Answered(const std::string& output) {
  if (output.find("\nerror") != std::string::npos || output.starts_with("error")) return -1;
  int oks = 0;
  for (size_t at = output.find("ok\n"); at != std::string::npos; at = output.find("ok\n", at + 1))
    if (at == 0 || output[at - 1] == '\n') ++oks;
  return oks;
}

TEST_F(PartnerPlaybackWithMainLoopbackTest, APracticeStartedOnTheMainProgramShowsThePartnersRowsOnItsDisplay) {
  ProgramProcess program = StartDrivenMainProgram();
  int told = 0;
  auto tell = [&](const std::string& command) {
    program.Tell(command);
    ++told;
  };
  auto allAnswered = [&] {
    return ServeUntil([&] { const int oks = Answered(program.Output()); return oks < 0 || oks >= told; }) &&
           Answered(program.Output()) >= told;
  };
  tell("started");
  tell("check F_DLL_main.CheckBox13 1");
  // The partner takes commands after its second start step, which says
  // "01$open$" once more.
  auto openedTwice = [&] {
    tell("state F_DLL_main.Memo102");
    if (!allAnswered()) return false;
    const std::string& output = program.Output();
    const std::string line = "= line 【DDE受信】01$open$\n";
    int opens = 0;
    for (size_t at = output.find(line, output.rfind("= enabled")); at != std::string::npos; at = output.find(line, at + 1))
      ++opens;
    return opens >= 2;
  };
  ASSERT_TRUE(ServeUntil(openedTwice)) << program.Output();

  // The first built-in problem, whose typist 1A's first display line comes
  // 12.5 seconds in, after the 3-second countdown of the start.
  tell("show F_DLL_main.TabSheet5");  // the practice page, whose controls the start showed
  tell("check F_DLL_main.CheckBox37 1");
  tell("choose F_DLL_main.ComboBox2 0");
  tell("click F_DLL_main.Button30");
  tell("awaitline F_DLL_main.Memo102 【DDE受信】09");
  ASSERT_TRUE(allAnswered()) << program.Output();

  tell("click F_DLL_main.RadioButton36");
  tell("click F_DLL_main.Button28");
  tell("await 皆さん、こんにちは。本日は市民防災講座にお越しいただき、ありがとうございます。");
  EXPECT_TRUE(allAnswered()) << program.Output();

  kill(program.Pid(), SIGTERM);
  EXPECT_EQ(program.WaitForExit(kPatience), 0) << program.Output();
  EXPECT_TRUE(ServeUntil([&] { return PartnerLockFree(); })) << "the partner ended\n" << program.Output();
}

}  // namespace
}  // namespace partner_test
