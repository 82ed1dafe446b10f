// Hanaso_Vuzevoz8 as a process of its own: its announcements to the main
// program, its single copy, its start errors and its end on SIGTERM.
#include <signal.h>

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/system/system.h"
#include "tests/partner/partner_process.h"

namespace partner_test {
namespace {


using PartnerProgramProcessTest = PartnerProcessFixture;

TEST_F(PartnerProgramProcessTest, StartedByTheMainProgramItAnnouncesItselfTwiceAndSaysGoodbyeOnSigterm) {
  PeerServer peer;
  ASSERT_TRUE(peer.Open());
  ProgramProcess partner = StartPartner({"HanasoMain", "--headless"});
  ASSERT_TRUE(ServeUntil([&] { return peer.Received.size() >= 2; })) << partner.Output();
  EXPECT_EQ(peer.Received, (std::vector<std::string>{"01$open$", "01$open$"}));
  EXPECT_FALSE(PartnerLockFree());
  kill(partner.Pid(), SIGTERM);
  ASSERT_TRUE(ServeUntil([&] { return peer.Received.size() >= 3; })) << partner.Output();
  EXPECT_EQ(peer.Received.back(), "00$close$");
  EXPECT_EQ(partner.WaitForExit(kPatience), 0) << partner.Output();
  EXPECT_TRUE(PartnerLockFree());
}

TEST_F(PartnerProgramProcessTest, ASecondCopyShowsTheDoubleStartErrorAndEndsWithCodeOne) {
  sys::NamedMutex running("Hanaso_Partner");
  ASSERT_TRUE(running.Acquired());
  ProgramProcess second = StartPartner({"HanasoMain", "--headless"});
  EXPECT_EQ(second.WaitForExit(kPatience), 1);
  EXPECT_NE(second.Output().find("【2重起動エラー】\nもう起動されています。"), std::string::npos) << second.Output();
}

TEST_F(PartnerProgramProcessTest, AWrongStartShowsItsErrorAndEnds) {
  struct Case {
    std::vector<std::string> args;
    const char* line;
  };
  const std::vector<Case> cases = {{{"--headless"}, "直接、単独で起動しても正常に動作しません。"},
                                   {{"hanasoMain", "--headless"}, "Hanaso以外から起動されました。"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProgramProcess partner = StartPartner(c.args);
    EXPECT_EQ(partner.WaitForExit(kPatience), 0);
    EXPECT_NE(partner.Output().find(std::string("【起動エラー】\nHanaso_Partnerは、Hanasoから起動されるソフトです。\n") + c.line),
              std::string::npos)
        << partner.Output();
  }
}

}  // namespace
}  // namespace partner_test
