// Two partner programs on two PCs: network namespaces joined by a veth pair,
// each partner with its own lock and conversation folders and its own test
// peer as the main program. The instructor's test sentence ("00") and a
// display text ("30") reach the receiver, which speaks the one and hands the
// other to its main program. Needs root (skipped otherwise); the namespaces
// are deleted at the end.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/cp932.h"
#include "tests/partner/partner_fixture.h"
#include "tests/partner/partner_process.h"
#include "tests/support/machine_lacks.h"

namespace partner_test {
namespace {


bool Shell(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// One PC: its namespace, its folders, its main program's stand-in.
struct Pc {
  std::string ns;
  std::filesystem::path dir;
  std::unique_ptr<PeerServer> peer;
  std::unique_ptr<ProgramProcess> partner;

  std::vector<std::string> Environment() const {
    return {"HANASO_LOCK_DIR=" + (dir / "locks").string(), "HANASO_DDE_DIR=" + (dir / "dde").string(),
            "PATH=/usr/bin:/bin", "HOME=" + dir.string()};
  }
  std::vector<std::string> SpeechCalls() const {
    std::ifstream in(dir / "program" / "softalk" / "calls.txt", std::ios::binary);
    std::vector<std::string> calls;
    for (std::string line; std::getline(in, line);) calls.push_back(line);
    return calls;
  }
};

class PartnerUdpLinkNamespaceTest : public PartnerProcessFixture {
protected:
  void TearDown() override {
    for (Pc& pc : pcs_) {
      if (pc.partner) kill(pc.partner->Pid(), SIGTERM);
      pc.partner.reset();
      std::error_code ignored;
      std::filesystem::remove_all(pc.dir, ignored);
    }
    for (const std::string& ns : namespaces_) Shell("ip netns delete " + ns);
  }

  // Two namespaces on one /24 through a veth pair, each with a default route
  // so that a limited broadcast has its way out.
  bool MakeLan() {
    const std::string tag = std::to_string(getpid());
    const std::string a = "hpu" + tag + "a", b = "hpu" + tag + "b";
    for (const std::string& ns : {a, b}) {
      if (!Shell("ip netns add " + ns)) return false;
      namespaces_.push_back(ns);
    }
    return Shell("ip link add hpuv" + tag + " netns " + a + " type veth peer name hpuw" + tag + " netns " + b) &&
           Shell("ip -n " + a + " address add 10.77.0.1/24 broadcast + dev hpuv" + tag) &&
           Shell("ip -n " + b + " address add 10.77.0.2/24 broadcast + dev hpuw" + tag) &&
           Shell("ip -n " + a + " link set hpuv" + tag + " up") && Shell("ip -n " + b + " link set hpuw" + tag + " up") &&
           Shell("ip -n " + a + " link set lo up") && Shell("ip -n " + b + " link set lo up") &&
           Shell("ip -n " + a + " route add default dev hpuv" + tag) &&
           Shell("ip -n " + b + " route add default dev hpuw" + tag);
  }

  Pc& StartPc(const std::string& ns, const std::string& name) {
    Pc& pc = pcs_.emplace_back();
    pc.ns = ns;
    pc.dir = dir_ / name;
    for (const char* sub : {"locks", "dde", "program/softalk"}) std::filesystem::create_directories(pc.dir / sub);
    const std::filesystem::path program = pc.dir / "program" / "Hanaso_Vuzevoz8";
    std::filesystem::copy_file(HANASO_DRIVEN_PARTNER_BINARY, program);
    const std::filesystem::path tool = pc.dir / "program" / "softalk" / "SofTalk.exe";
    std::ofstream(tool) << "#!/bin/sh\nline=\"$#\"\nfor a in \"$@\"; do line=\"$line\t$a\"; done\n"
                           "printf '%s\\n' \"$line\" >> \"$(dirname \"$0\")/calls.txt\"\n";
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    // The peer's socket goes into this PC's conversation folder.
    setenv("HANASO_DDE_DIR", (pc.dir / "dde").c_str(), 1);
    pc.peer = std::make_unique<PeerServer>();
    EXPECT_TRUE(pc.peer->Open());
    pc.partner = std::make_unique<ProgramProcess>(
        "/usr/sbin/ip", std::vector<std::string>{"netns", "exec", ns, program.string(), "HanasoMain", "--headless"},
        pc.Environment());
    return pc;
  }

  // Tells the driven partner a command and waits for its answer.
  bool Tell(Pc& pc, const std::string& command) {
    const size_t answersBefore = Answers(pc);
    pc.partner->Tell(command);
    return ServeUntil([&] { return Answers(pc) > answersBefore; }) &&
           pc.partner->Output().rfind("\nerror") == std::string::npos && !pc.partner->Output().starts_with("error");
  }
  static size_t Answers(Pc& pc) {
    const std::string& out = pc.partner->Output();
    size_t count = 0;
    for (size_t at = 0; (at = out.find("ok\n", at)) != std::string::npos; at += 3) ++count;
    for (size_t at = 0; (at = out.find("error", at)) != std::string::npos; at += 5) ++count;
    return count;
  }

  std::vector<std::string> namespaces_;
  std::vector<Pc> pcs_;
};

TEST_F(PartnerUdpLinkNamespaceTest, TheInstructorsSentenceAndDisplayTextReachTheReceiverAndItsMainProgram) {
  if (geteuid() != 0) HANASO_SKIP_FOR_LACK() << "network namespaces need root";
  pcs_.reserve(2);
  ASSERT_TRUE(MakeLan()) << "the two namespaces and their veth pair could not be made";
  Pc& instructor = StartPc(namespaces_[0], "i");
  Pc& receiver = StartPc(namespaces_[1], "r");
  for (Pc* pc : {&instructor, &receiver})
    ASSERT_TRUE(ServeUntil([&] { return pc->peer->Received.size() >= 2; })) << pc->partner->Output();

  ASSERT_TRUE(Tell(receiver, "check RadioButton53")) << receiver.partner->Output();
  ASSERT_TRUE(Tell(instructor, "check RadioButton55")) << instructor.partner->Output();
  ASSERT_TRUE(Tell(instructor, "set Edit13 聞こえますか")) << instructor.partner->Output();
  ASSERT_TRUE(Tell(instructor, "click Button45")) << instructor.partner->Output();
  ASSERT_TRUE(Tell(instructor, "set Edit12 30テスト")) << instructor.partner->Output();
  ASSERT_TRUE(Tell(instructor, "click Button42")) << instructor.partner->Output();

  const std::string display = Sj(u8"30テスト");
  // The speech program takes its words in UTF-8, as the main program's does.
  const std::string sentence = U8(u8"2\t/s:175\t/W:聞こえますか");
  auto spoken = [&] {
    const std::vector<std::string> calls = receiver.SpeechCalls();
    return std::find(calls.begin(), calls.end(), sentence) != calls.end();
  };
  auto forwarded = [&] {
    const std::vector<std::string>& got = receiver.peer->Received;
    return std::find(got.begin(), got.end(), display) != got.end();
  };
  EXPECT_TRUE(ServeUntil(spoken)) << receiver.partner->Output();
  EXPECT_TRUE(ServeUntil(forwarded)) << receiver.partner->Output();
  // The instructor's own main program hears none of it.
  EXPECT_EQ(std::count(instructor.peer->Received.begin(), instructor.peer->Received.end(), display), 0);
}

}  // namespace
}  // namespace partner_test
