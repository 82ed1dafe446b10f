// The main program's messages reaching the partner: "$close$" at any time,
// everything else from the second start step on, every message in the order
// it was poked; and the two programs started one by the other.
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/partner/partner_fixture.h"
#include "tests/partner/partner_process.h"

namespace partner_test {
namespace {


class PartnerProgramCloseTest : public PartnerFixture {
protected:
  // The log function's raw lines that hold a display text, in order.
  std::vector<std::string> DisplayedPayloads() {
    std::vector<std::string> payloads;
    const std::string mark = Sj(u8"[表示");
    for (const std::string& line : LinesOf(*Window().RichEdit4)) {
      const size_t tag = line.find(mark);
      if (tag == std::string::npos) continue;
      const size_t comma = line.find(',', tag);
      payloads.push_back(comma == std::string::npos ? "" : line.substr(comma + 1));
    }
    return payloads;
  }
};

TEST_F(PartnerProgramCloseTest, CloseHalfASecondAfterStartClosesAtOnce) {
  Create();
  loop.Advance(500);
  ASSERT_TRUE(peer.Link());
  PokeAndRun("$close$");
  EXPECT_FALSE(Window().Visible());
  EXPECT_TRUE(app->Terminated());
  EXPECT_EQ(ReceivedAtLeast(2), (std::vector<std::string>{"01$open$", "00$close$"}));
}

// What the main program sends as soon as it hears "01$open$" waits for the
// second start step, then runs in the order it came.
TEST_F(PartnerProgramCloseTest, BeforeTheSecondStepOtherMessagesWaitAndRunAfterIt) {
  Create();
  loop.Advance(500);
  ASSERT_TRUE(peer.Link());
  Window().CheckBox2->SetChecked(true);
  const std::vector<std::string> rawBefore = LinesOf(*Window().RichEdit4);
  PokeAndRun(u8"30こんにちは");
  PokeAndRun(u8"31さようなら");
  EXPECT_EQ(LinesOf(*Window().RichEdit4), rawBefore);
  EXPECT_TRUE(Window().Visible());
  loop.Advance(700);
  ASSERT_FALSE(Window().StartupPending);
  EXPECT_EQ(DisplayedPayloads(), (std::vector<std::string>{Sj(u8"こんにちは"), Sj(u8"さようなら")}));
}

// Display texts of the eight LAN typists, recorded by the log function, in
// the order the main program poked them: double-byte, empty and 100 KB payloads alike.
TEST_F(PartnerProgramCloseTest, MessagesOfTheMainProgramRunInTheOrderTheyArrive) {
  Start();
  Window().CheckBox2->SetChecked(true);
  const std::vector<std::string> payloads = {Sj(u8"一"), "", "abc", Sj(u8"表示ソ"), std::string(100 * 1024, 'x'),
                                             Sj(u8"六"), Sj(u8"七"), Sj(u8"八")};
  for (size_t i = 0; i < payloads.size(); ++i)
    ASSERT_TRUE(peer.Poke("3" + std::to_string(i) + payloads[i]));
  loop.RunPending();
  std::vector<std::string> recorded = payloads;
  recorded[4].resize(kLogFieldMaxBytes);  // a text is recorded up to what a field holds
  EXPECT_EQ(DisplayedPayloads(), recorded);
}

TEST_F(PartnerProgramCloseTest, OneByteMessagesAndOversizedPokesAreDropped) {
  Start();
  Window().CheckBox2->SetChecked(true);
  for (const std::string& message : {std::string("0"), std::string("3"), std::string(300 * 1024, '3')})
    ASSERT_TRUE(peer.Poke(message));
  PokeAndRun(u8"30後");
  EXPECT_EQ(DisplayedPayloads(), std::vector<std::string>{Sj(u8"後")});
  EXPECT_TRUE(Window().Visible());
}

using PartnerProgramCloseProcessTest = PartnerProcessFixture;

TEST_F(PartnerProgramCloseProcessTest, CloseBeforeTheSecondStepEndsTheProcessWithCodeZero) {
  PeerServer peer;
  ASSERT_TRUE(peer.Open());
  ProgramProcess partner = StartPartner({"HanasoMain", "--headless"});
  ASSERT_TRUE(ServeUntil([&] { return !peer.Received.empty(); })) << partner.Output();
  sys::dde::Client toPartner;
  ASSERT_TRUE(toPartner.SetLink("Hanaso_Vuzevoz8", "DdeServerConv2"));
  ASSERT_TRUE(toPartner.PokeData("DdeServerItem2", "$close$"));
  EXPECT_EQ(partner.WaitForExit(kPatience), 0) << partner.Output();
  ASSERT_TRUE(ServeUntil([&] { return peer.Received.back() == "00$close$"; })) << partner.Output();
  EXPECT_EQ(peer.Received, (std::vector<std::string>{"01$open$", "00$close$"})) << "closed before the second step";
  EXPECT_TRUE(PartnerLockFree());
}

// A headless main program (the driven test copy, which can tick its boxes)
// starts the partner beside it when "Hanaso_Partnerを起動する。" is ticked,
// hears its "01$open$", and at its own end closes it with "$close$". The main
// program binds its channel ports, so this runs apart with the other tests that do.
using PartnerProgramWithMainLoopbackTest = PartnerProcessFixture;

TEST_F(PartnerProgramWithMainLoopbackTest, TheMainProgramStartsThePartnerAndClosesItAtItsEnd) {
  ProgramProcess program = StartDrivenMainProgram();
  program.Tell("started");
  program.Tell("check F_DLL_main.CheckBox13 1");
  program.Tell(std::string("awaitline F_DLL_main.Memo102 【DDE受信】01$open$"));
  auto answered = [&] {
    const std::string& out = program.Output();
    size_t oks = 0;
    for (size_t at = out.find("\nok\n"); at != std::string::npos; at = out.find("\nok\n", at + 1)) ++oks;
    return oks >= 3 || out.find("\nerror") != std::string::npos;
  };
  ASSERT_TRUE(ServeUntil(answered)) << program.Output();
  ASSERT_EQ(program.Output().find("\nerror"), std::string::npos) << program.Output();
  EXPECT_FALSE(PartnerLockFree()) << "the partner runs";
  kill(program.Pid(), SIGTERM);
  EXPECT_EQ(program.WaitForExit(kPatience), 0) << program.Output();
  EXPECT_TRUE(ServeUntil([&] { return PartnerLockFree(); })) << "the partner ended\n" << program.Output();
}

}  // namespace
}  // namespace partner_test
