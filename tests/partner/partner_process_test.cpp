// Hanaso_Vuzevoz8 as a process of its own: its announcements to the main
// program, its single copy, its start errors and its end on SIGTERM.
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/system/system.h"
#include "tests/partner/partner_process.h"

namespace partner_test {
namespace {


using PartnerProgramProcessTest = PartnerProcessFixture;

// Runs the built partner as a child process and judges it from outside, by its DDE pokes, console
// text, exit code and lock. What a case needs, a listening PeerServer or a lock already held, is
// set up before the program starts. Pokes arrive through ServeUntil, which turns the loop the peer
// is served from, while WaitForExit waits on the child process.
TEST_F(PartnerProgramProcessTest, StartedByTheMainProgramItAnnouncesItselfTwiceAndSaysGoodbyeOnSigterm) {
  PeerServer peer;
  ASSERT_TRUE(peer.Open());
  ProgramProcess partner = StartPartner({"HanasoMain", "--headless"});
  ASSERT_TRUE(ServeUntil([&] { return peer.Received.size() >= 2; })) << partner.Output();
  EXPECT_EQ(peer.Received, (std::vector<std::string>{"01$open$", "01$open$"}));
  EXPECT_FALSE(PartnerLockFree());
  kill(partner.Pid(), SIGTERM);
  // The goodbye is waited for before the exit code, because the poke needs this test's loop to be
  // served.
  ASSERT_TRUE(ServeUntil([&] { return peer.Received.size() >= 3; })) << partner.Output();
  EXPECT_EQ(peer.Received.back(), "00$close$");
  EXPECT_EQ(partner.WaitForExit(kPatience), 0) << partner.Output();
  EXPECT_TRUE(PartnerLockFree());
}

TEST_F(PartnerProgramProcessTest, ASecondCopyShowsTheDoubleStartErrorAndEndsWithCodeOne) {
  // The test itself holds the lock, so the started program is the second holder. The object must
  // outlive that program.
  sys::NamedMutex running("Hanaso_Partner");
  ASSERT_TRUE(running.Acquired());
  ProgramProcess second = StartPartner({"HanasoMain", "--headless"});
  EXPECT_EQ(second.WaitForExit(kPatience), 1);
  EXPECT_NE(second.Output().find("【2重起動エラー】\nもう起動されています。"), std::string::npos) << second.Output();
}

// A lock folder that does not exist is no second copy: the lock goes into
// the next folder that takes it, and the partner starts.
TEST_F(PartnerProgramProcessTest, AMissingLockFolderIsNoSecondCopy) {
  PeerServer peer;
  ASSERT_TRUE(peer.Open());
  std::filesystem::create_directories(dir_ / "tmp");
  std::vector<std::string> env = Environment();
  // The setting is replaced in place, so the environment does not hold the name twice.
  for (std::string& setting : env)
    if (setting.starts_with("HANASO_LOCK_DIR=")) setting = "HANASO_LOCK_DIR=" + (dir_ / "missing").string();
  env.push_back("XDG_RUNTIME_DIR=" + (dir_ / "missing-too").string());
  env.push_back("TMPDIR=" + (dir_ / "tmp").string());
  ProgramProcess partner(CopyIntoProgramFolder(HANASO_PARTNER_BINARY, "Hanaso_Vuzevoz8"), {"HanasoMain", "--headless"},
                         env);
  ASSERT_TRUE(ServeUntil([&] { return peer.Received.size() >= 2; })) << partner.Output();
  EXPECT_EQ(partner.Output().find("もう起動されています"), std::string::npos) << partner.Output();
  // Of the three folders named, just this one exists, so the lock file here shows that the other
  // two were passed over.
  EXPECT_TRUE(std::filesystem::exists(dir_ / "tmp" / "Hanaso_Partner.lock"));
  kill(partner.Pid(), SIGTERM);
  EXPECT_EQ(partner.WaitForExit(kPatience), 0) << partner.Output();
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
    // A wrong start ends with 0, unlike a second copy, which ends with 1.
    EXPECT_EQ(partner.WaitForExit(kPatience), 0);
    EXPECT_NE(partner.Output().find(std::string("【起動エラー】\nHanaso_Partnerは、Hanasoから起動されるソフトです。\n") + c.line),
              std::string::npos)
        << partner.Output();
  }
}

}  // namespace
}  // namespace partner_test
