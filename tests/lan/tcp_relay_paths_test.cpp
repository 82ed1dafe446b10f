/*
 * Checks which sends of the main window go to the TCP relay program and which go out as UDP
 * datagrams, and what each leaves in the two log memos. The test plays the relay itself: the
 * fixture opens a DDE server, links the program's client conversation to it and collects the poked
 * frames. A test ticks TCP mode, calls a send method, then compares the collected frames, the new
 * memo lines and the simulated LAN's sent list. Frames must be read through Frames(), which runs
 * the event loop first. A separate fixture at the end makes UDP sends fail and looks for the
 * notice in the log.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "platform/system/dde.h"
#include "tests/external/link_stand_ins.h"
#include "tests/main_window/display_test_support.h"

namespace {

using hanaso_test::Sj;

constexpr auto* Frame = &hanaso_test::TcpRelayFrame;

// The program with the TCP relay program's conversation played by the test.
class TcpRelayTest : public hanaso_test::DisplayFixture {
protected:
  void SetUp() override {
    // Set before the base SetUp and before the server opens and the client links, so both ends run
    // with the same folder. FolderPath() must therefore work before the base SetUp has run.
    setenv("HANASO_DDE_DIR", FolderPath().string().c_str(), 1);
    DisplayFixture::SetUp();
    // Pokes to other items are dropped, so a frame sent under a wrong item name shows up as a
    // missing frame.
    relay_.OnPoke = [this](const std::string& item, const std::string& data) {
      if (item == "DdeServerItem2") frames.push_back(data);
    };
    ASSERT_TRUE(relay_.Open());
    ASSERT_TRUE(F_DLL_main->DdeClientConv2.SetLink("Hanaso_tcp_ip", "DdeServerConv2"));
    for (int k : {1, 2, 3}) {
      talk2e->Members[static_cast<size_t>(k - 1)].Address->SetText("192.168.1.2" + std::to_string(k));
      talk2e->Members[static_cast<size_t>(k - 1)].Enable->SetChecked(true);
      lan.AddHost("192.168.1.2" + std::to_string(k));
    }
    // Whatever the setup sent is forgotten, so the tests can count datagrams from zero.
    lan.ClearSent();
  }
  void TearDown() override { unsetenv("HANASO_DDE_DIR"); }

  void TcpMode(bool on = true) { F_DLL_main->CheckBox8->SetChecked(on); }
  // Lines added to a memo since the mark.
  static std::vector<std::string> LinesSince(const forms::Memo& memo, int mark) {
    // mark is a line count taken before the action: with mark 5 and 7 lines now, the last two are
    // returned. The memo must not have shrunk below mark in between.
    const auto& all = memo.Lines().Lines();
    return {all.begin() + mark, all.end()};
  }
  int Memo100Count() const { return F_DLL_main->Memo100->Lines().Count(); }
  int Memo101Count() const { return F_DLL_main->Memo101->Lines().Count(); }

  // The frames the relay program took: the pokes do not wait for it, so its
  // socket is served first.
  const std::vector<std::string>& Frames() {
    loop.RunPending();
    return frames;
  }
  // Grows until a test clears it; tests that loop over cases clear it at the start of each round.
  std::vector<std::string> frames;

private:
  sys::dde::Server relay_{"Hanaso_tcp_ip", "DdeServerConv2"};
};

TEST_F(TcpRelayTest, EachRelayPathFramesItsStreamAndLogsTwoLines) {
  TcpMode();
  using Path = void (Ttalk2e::*)(const std::string&, int, const std::string&);
  struct Case {
    Path path;
    int port;
    const char* code;
    // Kept apart from code because the leave notice is framed as "2:" but logged as "2a"; for the
    // other paths the two agree.
    const char* logCode;
    const char8_t* label;
  };
  const Case cases[] = {
      {&Ttalk2e::RelayInputText, 6711, "21", "21", u8"【入力】"},
      {&Ttalk2e::RelayManuscriptText, 6740, "25", "25", u8"【原前連動】"},
      {&Ttalk2e::RelayEightMonitorText, 6721, "27", "27", u8"【8人モニタ】"},
      {&Ttalk2e::RelayUndoCommand, 6723, "29", "29", u8"【Undo】"},
      {&Ttalk2e::RelayLeaveNotice, 6724, "2:", "2a", u8"【離脱】"},
  };
  const std::string data = Sj(u8"字幕の行,1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    frames.clear();
    // The memos keep their lines from case to case, so the marks are taken anew each round.
    const int memo100 = Memo100Count(), memo101 = Memo101Count();
    (talk2e->*c.path)("$all_member$", c.port, data);
    const std::string frame = Frame(c.code, kOwnIP, "$all_member$", std::to_string(c.port), data);
    EXPECT_EQ(Frames(), std::vector<std::string>{frame});
    EXPECT_EQ(LinesSince(*F_DLL_main->Memo101, memo101), std::vector<std::string>{Sj(u8"【DDE送信】") + frame});
    // Memo101 shows the frame as sent, while Memo100 gets the fields run together without padding,
    // then a second line with the label and the data.
    EXPECT_EQ(LinesSince(*F_DLL_main->Memo100, memo100),
              (std::vector<std::string>{c.logCode + std::string(kOwnIP) + "$all_member$" + std::to_string(c.port) + data,
                                        Sj(c.label) + data}));
  }
  EXPECT_TRUE(lan.Sent().empty());
}

TEST_F(TcpRelayTest, MonitorAndPartnerChannelsFrameInsteadOfUdpInTcpMode) {
  TcpMode();
  talk2e->SendMonitorChannel("$all_member$", talk2e->CorrectionPort, "fix");
  talk2e->SendPartnerChannel(kMember2, talk2e->PartnerPort, "req");
  EXPECT_EQ(Frames(), (std::vector<std::string>{Frame("22", kOwnIP, "$all_member$", "6713", "fix"),
                                               Frame("24", kOwnIP, kMember2, "6719", "req")}));
  const auto& memo = F_DLL_main->Memo100->Lines().Lines();
  // Stops the test here, as the index size() - 2 below would wrap around on a shorter memo.
  ASSERT_GE(memo.size(), 2u);
  EXPECT_EQ(memo[memo.size() - 2], Sj(u8"【モニタ部】") + "22" + kOwnIP + "$all_member$6713fix");
  EXPECT_EQ(memo.back(), Sj(u8"【パートナ】") + "24" + kOwnIP + kMember2 + "6719req");
  EXPECT_TRUE(lan.Sent().empty());
}

// The mode box is left unticked, so each send to a single member gives one datagram and no frame.
TEST_F(TcpRelayTest, WithoutTcpModeMonitorAndPartnerGoOverUdpFromTheirOwnPorts) {
  talk2e->SendMonitorChannel(kMember1, talk2e->MonitorPort, "mon");
  talk2e->SendPartnerChannel(kMember2, talk2e->PartnerPort, "req");
  ASSERT_EQ(lan.Sent().size(), 2u);
  EXPECT_EQ(lan.Sent()[0].FromPort, 6712);
  EXPECT_EQ(lan.Sent()[0].ToPort, 6712);
  EXPECT_EQ(lan.Sent()[0].Data, "mon");
  EXPECT_EQ(lan.Sent()[1].FromPort, 6719);
  EXPECT_EQ(lan.Sent()[1].ToIP, kMember2);
  EXPECT_TRUE(Frames().empty());
}

TEST_F(TcpRelayTest, AReleaseInTcpModeTravelsOnTheMonitorStreamWithThePartnerPort) {
  TcpMode();
  talk2e->PartnerSlot = 2;
  talk2e->ReleasePartner();
  ASSERT_EQ(Frames().size(), 1u);
  EXPECT_EQ(frames[0].substr(0, 2), "22");
  // The port field starts after the two-character code and two 15-character address fields, at
  // offset 32, and is itself padded with spaces to 15. The code is the monitor channel's 22, not
  // the partner channel's 24, so only this field tells the partner port.
  EXPECT_EQ(frames[0].substr(2 + 15 + 15, 15), "6719           ");
}

TEST_F(TcpRelayTest, ALeaveNoticeGoesOverUdpAndAsAFrame) {
  TcpMode();
  talk2e->SendLeaveNotice();
  const std::string notice = std::string(kOwnIP) + "," + talk2e->Edit30->Text() + "," + Sj(u8"離脱");
  // Unlike the other streams, the leave notice still goes out over UDP in TCP mode: three
  // datagrams, as many as there are enabled members.
  EXPECT_EQ(lan.Sent().size(), 3u);
  EXPECT_EQ(Frames(), std::vector<std::string>{Frame("2:", kOwnIP, "$all_member$", "6724", notice)});
  const auto& memo = F_DLL_main->Memo100->Lines().Lines();
  EXPECT_EQ(memo[memo.size() - 2], std::string("2a") + kOwnIP + "$all_member$6724" + notice);
  EXPECT_EQ(memo.back(), Sj(u8"【離脱】") + notice);
}

// In TCP relay mode the LAN streams leave as one frame for all members,
// however many are enabled, and nothing goes over UDP.
TEST_F(TcpRelayTest, TheCaptionStreamsHandOneFrameForAllMembersInTcpMode) {
  TcpMode();
  struct Case {
    const char* name;
    std::function<void()> send;
    std::string frame;
  };
  // The data is framed as given, except for live input, which gets the sender's address and a
  // comma in front: "ab" becomes the address followed by ",ab".
  const Case cases[] = {
      {"display line", [] { talk2e->SendDisplayToMembers("1abc"); },
       Frame("21", kOwnIP, "$all_member$", "6711", "1abc")},
      {"display command", [] { talk2e->BroadcastDisplayCommand("cls"); },
       Frame("29", kOwnIP, "$all_member$", "6723", "cls")},
      {"undo to the team", [] { talk2e->SendCommandToMembers("undo", false, true); },
       Frame("29", kOwnIP, "$all_member$", "6723", "undo")},
      {"live input", [] { talk2e->SendLiveInput("ab"); },
       Frame("27", kOwnIP, "$all_member$", "6721", std::string(kOwnIP) + ",ab")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frames.clear();
    c.send();
    EXPECT_EQ(Frames(), std::vector<std::string>{c.frame});
    // The sent list is not cleared between cases, so a datagram from an earlier one would fail
    // here too.
    EXPECT_TRUE(lan.Sent().empty());
  }
}

// Pins the limit from both sides: 1024 bytes give no frame and a single Memo100 line, 1023 bytes
// still go out.
TEST_F(TcpRelayTest, DataOf1024BytesIsRefusedWithAMemoLineSayingSo) {
  TcpMode();
  const struct {
    std::function<void(const std::string&)> send;
    const char8_t* label;
  } paths[] = {
      {[this](const std::string& d) { talk2e->RelayInputText("$all_member$", 6711, d); }, u8"【入力】"},
      {[this](const std::string& d) { talk2e->SendMonitorChannel(kMember1, 6712, d); }, u8"【モニタ部】"},
      {[this](const std::string& d) { talk2e->SendPartnerChannel(kMember1, 6719, d); }, u8"【パートナ】"},
  };
  for (const auto& path : paths) {
    SCOPED_TRACE(text::ToUtf8(Sj(path.label)));
    frames.clear();
    const int memo100 = Memo100Count(), memo101 = Memo101Count();
    path.send(std::string(1024, 'x'));
    EXPECT_TRUE(Frames().empty());
    EXPECT_EQ(Memo101Count(), memo101);
    EXPECT_EQ(LinesSince(*F_DLL_main->Memo100, memo100),
              std::vector<std::string>{Sj(path.label) + Sj(u8"1024バイト以上なので送りませんでした（1024バイト）")});
    path.send(std::string(1023, 'x'));
    EXPECT_EQ(Frames().size(), 1u);
  }
}

TEST_F(TcpRelayTest, EmptyFieldsAreMarkedVoidAndLongOnesKeptWhole) {
  // An empty code becomes "00" and every other empty field "$void$". TCP mode is not ticked here:
  // SendToTcpRelay itself does not depend on it.
  EXPECT_TRUE(F_DLL_main->SendToTcpRelay("", "", "", "", ""));
  // The target has 17 characters, two more than the 15 its field is padded to, and must not be
  // cut.
  EXPECT_TRUE(F_DLL_main->SendToTcpRelay("21", "1.2.3.4", "192.168.100.200:1", "6711", "a"));
  EXPECT_EQ(Frames(), (std::vector<std::string>{Frame("00", "$void$", "$void$", "$void$", "$void$"),
                                               Frame("21", "1.2.3.4", "192.168.100.200:1", "6711", "a")}));
}

class UdpChannelFaultTest : public hanaso_test::AppFixture {};

TEST_F(UdpChannelFaultTest, ASocketErrorPostsTheTagOfItsChannel) {
  hanaso_test::FaultyLan faulty(lan);
  // Installed before Start() so that the program opens its sockets on the failing network.
  net::SetBackend(&faulty);
  Start();
  const struct {
    uint16_t port;
    void (Ttalk2e::*send)(const std::string&, int, const std::string&);
    const char8_t* notice;
  } cases[] = {
      {6712, &Ttalk2e::SendMonitorChannel, u8"【通信エラー】【35b】LANケーブルが外れたりルータが切れた可能性あり。"},
      {6719, &Ttalk2e::SendPartnerChannel, u8"【通信エラー】【35c】LANケーブルが外れたりルータが切れた可能性あり。"},
  };
  for (const auto& c : cases) {
    // Only the port under test fails. The two notices differ in their tag, 35b or 35c, so the
    // first one left in the log cannot satisfy the second case.
    faulty.failingSendPort = c.port;
    (talk2e->*c.send)("192.168.1.21", c.port, "x");
    EXPECT_TRUE(LogContains(c.notice)) << LogUtf8();
  }
  // The program must end while faulty still exists, and the backend must point back to lan before
  // faulty goes out of scope.
  app.reset();
  net::SetBackend(&lan);
}

}  // namespace
