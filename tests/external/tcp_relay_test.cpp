#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "side_channels/moni8_9i.h"
#include "tests/external/link_stand_ins.h"

namespace {

using hanaso_test::Sj;

// A pointer to the frame builder, called with code, sender, receiver, port and payload. The
// payload begins at byte 47, which is why the tests below cut at 46 and 47.
constexpr auto* Frame = &hanaso_test::TcpRelayFrame;

class ExternalToolsTcpRelayTest : public hanaso_test::LinkedProgramsFixture {
protected:
  // The base set-up runs first because the forms are used right after it. CheckBox10 lets the
  // handshake be answered and CheckBox22 lets LAN input in; single tests untick one of them to see
  // the traffic stop.
  void SetUp() override {
    LinkedProgramsFixture::SetUp();
    F_DLL_main->CheckBox10->SetChecked(true);
    talk2e->CheckBox22->SetChecked(true);
  }
  // The relay program has come up and the handshake made this PC a client.
  void InTcpMode() {
    // The opening text makes the link and the second one ticks CheckBox8. mark_ is taken last, so
    // that lines shown during the handshake do not count as new. A failed ASSERT_TRUE leaves only
    // this helper: the calling test runs on, with mark_ not moved.
    Poke("01$open$");
    Poke("03$tcp_client_connect_ok$");
    ASSERT_TRUE(F_DLL_main->CheckBox8->Checked());
    mark_ = talk2e->RichEdit2->Lines().Count();
  }
  // The memo must hold at least one line, otherwise the index is -1. The result refers into the
  // memo, so compare it before the next text is poked.
  const std::string& LastLine(const forms::Memo* memo) const { return memo->Lines()[memo->Lines().Count() - 1]; }
  int Dialogs() const { return static_cast<int>(dialogs.Records.size()); }
};

// CheckBox9 decides the answer to the opening text: ticked gives the fixed server request,
// unticked gives 02 followed by the address in Edit9. A reply that is not the expected one is
// logged in Memo100 without its code, as 07x becomes x.
TEST_F(ExternalToolsTcpRelayTest, TheHandshakeLinksAndAsksForServerOrClient) {
  struct Case {
    bool server;
    const char* expected;
  };
  F_DLL_main->Edit9->SetText("192.168.1.6");
  for (const Case& c : {Case{true, "01$tcp_server$"}, Case{false, "02192.168.1.6"}}) {
    SCOPED_TRACE(c.expected);
    // Both rows must make the link themselves, so the one left by the row before is closed. The
    // pokes are cleared at the end of a row for the same reason: back() must be this row's answer.
    F_DLL_main->DdeClientConv2.CloseLink();
    F_DLL_main->CheckBox9->SetChecked(c.server);
    Poke("01$open$");
    EXPECT_TRUE(F_DLL_main->DdeClientConv2.Linked());
    EXPECT_EQ(PokesOf(tcpRelay, 1).back(), c.expected);
    tcpRelay.pokes.clear();
  }
  Poke("02$tcp_server_active_ok$");
  EXPECT_TRUE(F_DLL_main->CheckBox8->Checked());
  F_DLL_main->CheckBox9->SetChecked(true);
  // Any code 03 text other than the connect confirmation takes this path. The server choice is
  // withdrawn, while CheckBox8 keeps the tick it got from code 02.
  Poke("03refused");
  EXPECT_FALSE(F_DLL_main->CheckBox9->Checked());
  EXPECT_TRUE(F_DLL_main->CheckBox8->Checked());
  EXPECT_EQ(LastLine(F_DLL_main->Memo100), Sj(u8"【03コマンドの例外】refused"));
  Poke("01other");
  EXPECT_EQ(LastLine(F_DLL_main->Memo100), Sj(u8"【01コマンドの例外】other"));
  Poke("07x");
  EXPECT_EQ(LastLine(F_DLL_main->Memo100), Sj(u8"【例外0】x"));
}

TEST_F(ExternalToolsTcpRelayTest, WithoutAutomaticConnectTheHandshakeIsIgnored) {
  F_DLL_main->CheckBox8->SetChecked(true);
  F_DLL_main->CheckBox10->SetChecked(false);
  Poke("01$open$");
  Poke("02$tcp_server_active_ok$");
  EXPECT_FALSE(F_DLL_main->DdeClientConv2.Linked());
  // Nothing is sent back, yet Memo102 has the received text: reception is logged whether or not
  // the handshake is answered.
  EXPECT_TRUE(SettledPokesOf(tcpRelay).empty());
  EXPECT_EQ(LastLine(F_DLL_main->Memo102), Sj(u8"【DDE受信】") + "02$tcp_server_active_ok$");
}

TEST_F(ExternalToolsTcpRelayTest, AMissingRelayProgramAtOpenIsReportedOnceStarted) {
  // The server goes away before the opening text arrives, so the program finds no partner to link
  // to and the failure shows as a line in the message log.
  tcpRelay.server.Close();
  F_DLL_main->CheckBox8->SetChecked(true);
  Poke("01$open$");
  EXPECT_FALSE(F_DLL_main->DdeClientConv2.Linked());
  EXPECT_TRUE(LogContains(u8"【通信エラー】Hanaso_tcp_ipと通信をOpen"));
}

// The display channel: a line from another PC is shown, the own echo is
// dropped, and an empty payload travels as "$void$" and arrives empty.
TEST_F(ExternalToolsTcpRelayTest, DisplayFramesShowOtherPcsLinesOnly) {
  InTcpMode();
  Poke(Frame("21", kMember1, "$all_member$", "6711", Sj(u8"相手の行")));
  Poke(Frame("21", kOwnIP, "$all_member$", "6711", Sj(u8"自分の行")));
  EXPECT_EQ(NewLines(), std::vector<std::string>{Sj(u8"相手の行")});

  // An empty commit shows an empty line here and, handed back by the relay
  // program as another PC's, there.
  Type(u8"");
  // The local display of the empty commit accounts for the first empty line expected below.
  Enter();
  // Poke 1 is the answer to the handshake, so the commit's frame is poke 2 and the direct send
  // further down is poke 3. The text is copied because more pokes follow.
  const std::string sent = PokesOf(tcpRelay, 2).back();
  // The comparison frame has no receiver, port or payload and still agrees over 17 bytes, so this
  // part carries only the code and the sender.
  ASSERT_EQ(sent.substr(0, 17), Frame("21", kOwnIP, "", "", "").substr(0, 17));
  // The payload from byte 47 on is put under another sender, since the frame as sent would be
  // dropped as an own echo. It adds the second empty line.
  Poke(Frame("21", kMember1, "$all_member$", "6711", sent.substr(47)));
  EXPECT_EQ(NewLines(), (std::vector<std::string>{Sj(u8"相手の行"), "", ""}));

  ASSERT_TRUE(F_DLL_main->SendToTcpRelay("21", kOwnIP, "$all_member$", "6711", ""));
  EXPECT_EQ(PokesOf(tcpRelay, 3).back(), Frame("21", kOwnIP, "$all_member$", "6711", "$void$"));
  Poke(Frame("21", kMember1, "$all_member$", "6711", "$void$"));
  EXPECT_EQ(NewLines(), (std::vector<std::string>{Sj(u8"相手の行"), "", "", ""}));
}

// A frame the link does not take is a failure: not logged as sent, counted
// in Memo100, named once in the message log until a frame goes again. A
// payload over 1023 bytes is named in the message log as well.
TEST_F(ExternalToolsTcpRelayTest, FramesTheLinkDoesNotTakeAreFailuresNamedOnce) {
  const std::u8string linkNotice = u8"【通信エラー】Hanaso_tcp_ipとのDDE通信がないので送信できません。";
  InTcpMode();
  F_DLL_main->DdeClientConv2.CloseLink();
  // Memo101 lists what was sent, so its count must not move while the link is closed.
  const int sent = F_DLL_main->Memo101->Lines().Count();
  for (const char8_t* typed : {u8"一", u8"二"}) {
    Type(typed);
    Enter();
  }
  EXPECT_EQ(F_DLL_main->Memo101->Lines().Count(), sent);
  EXPECT_EQ(F_DLL_main->TcpRelaySendFailures, 2);
  EXPECT_TRUE(LastLine(F_DLL_main->Memo100).starts_with(Sj(u8"【DDE送信失敗】2件目 21")));
  EXPECT_EQ(LogCount(linkNotice), 1);
  EXPECT_EQ(LogCount(u8"1024バイト以上"), 0);

  // Linking again and getting one frame through ends the run of failures; without that send the
  // next failure would not be named a second time.
  Poke("01$open$");
  ASSERT_TRUE(F_DLL_main->SendToTcpRelay("21", kOwnIP, "$all_member$", "6711", "back"));
  F_DLL_main->DdeClientConv2.CloseLink();
  EXPECT_FALSE(F_DLL_main->SendToTcpRelay("21", kOwnIP, "$all_member$", "6711", "lost"));
  EXPECT_EQ(LogCount(linkNotice), 2) << "a new run of failures is named again";

  Poke("01$open$");
  // The link is open here, so the length alone stops the text: 1023 bytes is the longest payload
  // and 1024 the first refused. The failure count stays at 3, two typed lines and "lost", because
  // a text that is too long is not counted.
  talk2e->RelayInputText("$all_member$", 6711, std::string(1024, 'x'));
  EXPECT_EQ(LogCount(u8"【TCP中継】1024バイト以上なので送りませんでした（1024バイト）"), 1);
  EXPECT_EQ(F_DLL_main->TcpRelaySendFailures, 3);
}

// A frame shorter than its header, or with fewer than three header words,
// is noted in the memos and dropped; no dialog.
TEST_F(ExternalToolsTcpRelayTest, ShortFramesAreLoggedAndDropped) {
  InTcpMode();
  // Thirty bytes reach past the sender and the short receiver word but not to the port, so sscanf
  // converts two words.
  const std::string shortFrame = Frame("21", kMember1, "$all_member$", "6711", "").substr(0, 30);
  ASSERT_EQ(shortFrame.size(), 30u);
  Poke(shortFrame);
  EXPECT_EQ(LastLine(F_DLL_main->Memo1), "i_ret=2");
  EXPECT_EQ(LastLine(F_DLL_main->Memo100), Sj(u8"【エラー】sscanfの変換が失敗"));
  const std::string header = Frame("21", kMember1, "1.1.1.1", "6711", "");
  // One byte short of the header all three words convert, hence i_ret=3, and the frame is still
  // refused: the word count alone does not admit it.
  Poke(header.substr(0, 46));
  EXPECT_EQ(LastLine(F_DLL_main->Memo1), "i_ret=3");
  EXPECT_EQ(LastLine(F_DLL_main->Memo100).rfind(Sj(u8"【エラー】"), 0), 0u);
  // The full 47 bytes with nothing after them are a valid frame with an empty text. The single
  // empty line also proves that the two short frames showed nothing.
  Poke(header);
  EXPECT_EQ(NewLines(), std::vector<std::string>{""});
  EXPECT_EQ(Dialogs(), 0);
}

TEST_F(ExternalToolsTcpRelayTest, NothingFromTheLanWhileInputIsNotSharedOnIt) {
  InTcpMode();
  // Unticked only after the handshake, so that the link stands and the box alone is tested. Memo1
  // gets the result of reading a header; its unchanged count shows that the frame is dropped
  // before its header is read.
  talk2e->CheckBox22->SetChecked(false);
  const int header = F_DLL_main->Memo1->Lines().Count();
  Poke(Frame("21", kMember1, "$all_member$", "6711", "1abc"));
  EXPECT_TRUE(NewLines().empty());
  EXPECT_EQ(F_DLL_main->Memo1->Lines().Count(), header);
}

// Code "22" carries three channels, told apart by the port: the monitor
// only for the PC it names, corrections for everyone.
TEST_F(ExternalToolsTcpRelayTest, MonitorEndpointFramesGoByPort) {
  InTcpMode();
  std::vector<std::string> monitor;
  // The recorder writes to a local of this test, so no frame may be delivered to it after the test
  // body ends.
  F_DLL_main->Routines.ProcessMonitorText = [&](const std::string& text, const std::string& sender) {
    monitor.push_back(sender + " " + text);
  };
  Poke(Frame("22", kMember1, kMember2, std::to_string(talk2e->MonitorPort), "elsewhere"));
  Poke(Frame("22", kMember1, kOwnIP, std::to_string(talk2e->MonitorPort), "here"));
  EXPECT_EQ(monitor, std::vector<std::string>{std::string(kMember1) + " here"});
  const int memo = F_DLL_main->Memo100->Lines().Count();
  // A port that belongs to none of the channels leaves exactly one line in Memo100 and does not
  // reach the monitor.
  Poke(Frame("22", kMember1, kOwnIP, "1234", "x"));
  EXPECT_EQ(F_DLL_main->Memo100->Lines().Count(), memo + 1);
  EXPECT_EQ(LastLine(F_DLL_main->Memo100).rfind(Sj(u8"【NMUDP2通信例外】"), 0), 0u);
}

TEST_F(ExternalToolsTcpRelayTest, PartnerFramesAreDroppedWhileThePartnerIsFixed) {
  InTcpMode();
  int delivered = 0;
  F_DLL_main->Routines.ProcessPartnerMessage = [&](const std::string&) { ++delivered; };
  talk2e->CheckBox7->SetChecked(true);
  // Partner requests come under code 24, or under code 22 with the partner port. CheckBox7 must
  // stop both.
  Poke(Frame("24", kMember1, kOwnIP, std::to_string(talk2e->PartnerPort), "req"));
  Poke(Frame("22", kMember1, kOwnIP, std::to_string(talk2e->PartnerPort), "req"));
  EXPECT_EQ(delivered, 0);
  talk2e->CheckBox7->SetChecked(false);
  // With the partner no longer fixed, a request naming another PC is still dropped. Only the two
  // that follow count, one for each code.
  Poke(Frame("24", kMember1, kMember2, std::to_string(talk2e->PartnerPort), "req"));
  EXPECT_EQ(delivered, 0);
  Poke(Frame("24", kMember1, kOwnIP, std::to_string(talk2e->PartnerPort), "req"));
  Poke(Frame("22", kMember1, kOwnIP, std::to_string(talk2e->PartnerPort), "req"));
  EXPECT_EQ(delivered, 2);
}

// Each channel code reaches its routine under its receiver's condition.
TEST_F(ExternalToolsTcpRelayTest, ChannelCodesReachTheirRoutines) {
  InTcpMode();
  std::vector<std::string> calls;
  TF_DLL_main::LinkRoutines& r = F_DLL_main->Routines;
  // Correction and manuscript routines take the sender first, the others the text first. The
  // recorders all write sender before text, so that the expected lists read alike.
  r.ApplyCorrectionLine = [&](const std::string& s, const std::string& d) { calls.push_back("correction " + s + " " + d); };
  r.ApplyManuscriptLine = [&](const std::string& s, const std::string& d) { calls.push_back("manuscript " + s + " " + d); };
  r.ProcessEightMonitorText = [&](const std::string& d, const std::string& s) { calls.push_back("eight " + s + " " + d); };
  r.ApplyRemoteUndo = [&](const std::string& d, const std::string& s) { calls.push_back("undo " + s + " " + d); };
  r.ProcessLeaveNotice = [&](const std::string& d) { calls.push_back("leave " + d); };
  bool follows = false;
  r.ManuscriptFollowsOthers = [&] { return follows; };
  talk2e->CheckBox12->SetChecked(false);
  talk2e->CheckBox6->SetChecked(true);
  const std::string correction = std::to_string(talk2e->CorrectionPort);
  const char* frames[] = {"22", "23", "25", "27", "29", "2:"};
  auto deliverAll = [&] {
    for (const char* code : frames) {
      // Code 22 is sorted by port and needs the real correction port; the other codes are
      // delivered with an arbitrary one. The payload repeats the code, so a recorded call names
      // the frame that caused it.
      const std::string port = std::string(code) == "22" ? correction : "6700";
      Poke(Frame(code, kMember1, "$all_member$", port, code));
    }
    // An undo from this PC itself is poked in both rounds and appears in neither list: the own
    // echo is dropped here too.
    Poke(Frame("29", kOwnIP, "$all_member$", "6723", "own"));
  };
  // With these settings 25, 27 and 2: call nothing, while both corrections and the undo still
  // pass. The second round reverses the settings and all six codes arrive.
  deliverAll();
  const std::string m = kMember1;
  EXPECT_EQ(calls, (std::vector<std::string>{"correction " + m + " 22", "correction " + m + " 23", "undo " + m + " 29"}));
  calls.clear();
  follows = true;
  talk2e->CheckBox12->SetChecked(true);
  talk2e->CheckBox6->SetChecked(false);
  deliverAll();
  EXPECT_EQ(calls, (std::vector<std::string>{"correction " + m + " 22", "correction " + m + " 23",
                                             "manuscript " + m + " 25", "eight " + m + " 27", "undo " + m + " 29",
                                             "leave 2:"}));
  // These codes have no routine. For 26 and 28 the log keeps the frame without its code, for an
  // unknown 2x code just the payload.
  for (const char* code : {"26", "28", "2x"}) Poke(Frame(code, kMember1, "$all_member$", "6700", "p"));
  const auto& memo = F_DLL_main->Memo100->Lines().Lines();
  EXPECT_EQ(std::vector<std::string>(memo.end() - 3, memo.end()),
            (std::vector<std::string>{Sj(u8"【NMUDP6・M探索・例外】") + Frame("26", kMember1, "$all_member$", "6700", "p").substr(2),
                                      Sj(u8"【NMUDP8・M探索受信・例外】") + Frame("28", kMember1, "$all_member$", "6700", "p").substr(2),
                                      Sj(u8"【例外default】") + "p"}));
}

// The number in the log line goes with the group of the code: 12 gives 1 and 9z gives 3, as 07
// gave 0 above. None of these texts reaches the caption field.
TEST_F(ExternalToolsTcpRelayTest, OtherCodesAreOnlyLogged) {
  InTcpMode();
  const struct {
    const char* text;
    const char8_t* line;
  } cases[] = {{"11abc", u8"【11コマンド★未定義】abc"}, {"12abc", u8"【例外1】abc"}, {"9zabc", u8"【例外3】abc"}};
  for (const auto& c : cases) {
    Poke(c.text);
    EXPECT_EQ(LastLine(F_DLL_main->Memo100), Sj(c.line));
  }
  EXPECT_TRUE(NewLines().empty());
}

TEST_F(ExternalToolsTcpRelayTest, SettingsTransferPokesTheOwnSettingsInOrder) {
  Poke("01$open$");
  // The pokes of the handshake are counted first, so that the comparison can skip them and see
  // only the six settings. Each is a two-digit code and its value, with check boxes written as
  // true or false, and the order is part of the check.
  const size_t handshake = PokesOf(tcpRelay, 1).size();
  talk2e->Edit30->SetText("PC-A");
  talk2e->Edit1->SetText("secret");
  talk2e->CheckBox42->SetChecked(true);
  talk2e->CheckBox86->SetChecked(false);
  F_DLL_main->Button20->Click();
  const std::vector<std::string>& pokes = PokesOf(tcpRelay, handshake + 6);
  EXPECT_EQ(std::vector<std::string>(pokes.begin() + static_cast<long>(handshake), pokes.end()),
            (std::vector<std::string>{"11PC-A", std::string("12") + kOwnIP, "13true", "14true", "15secret",
                                      "16false"}));
}

TEST_F(ExternalToolsTcpRelayTest, StartButtonsNameAMissingProgramAndFlagAStartedOne) {
  F_DLL_main->CheckBox8->SetChecked(true);
  F_DLL_main->Button22->Click();
  ASSERT_EQ(Dialogs(), 1);
  EXPECT_EQ(dialogs.Records.back().Text, Sj(u8"Hanaso_tcp_ip.exeが見つかりません。"));
  EXPECT_TRUE(F_DLL_main->CheckBox8->Checked());
  EXPECT_FALSE(F_DLL_main->TcpRelayLinked);
  // A script that ends at once is enough to count as started: TcpRelayLinked becomes true without
  // any handshake. It needs the execute permission set below, and its file name has no .exe
  // although the dialog names one.
  WriteFile("Hanaso_tcp_ip", "#!/bin/sh\nexit 0\n");
  std::filesystem::permissions(FolderPath() / "Hanaso_tcp_ip", std::filesystem::perms::owner_all);
  F_DLL_main->Button22->Click();
  EXPECT_EQ(Dialogs(), 1);
  EXPECT_FALSE(F_DLL_main->CheckBox8->Checked());
  EXPECT_TRUE(F_DLL_main->TcpRelayLinked);
}

TEST_F(ExternalToolsTcpRelayTest, SendAndReceiveLogsStayBounded) {
  InTcpMode();
  // The loop runs once more than the limit, so every memo must be trimmed. The send fills Memo101;
  // the code 26 frame fills Memo102 on receipt, Memo1 with its header and Memo100 as an exception.
  for (int i = 0; i <= TF_DLL_main::kMaxLinkLogLines; ++i) {
    F_DLL_main->SendToTcpRelay("21", kOwnIP, "$all_member$", "6711", std::to_string(i));
    Poke(Frame("26", kMember1, "$all_member$", "6725", std::to_string(i)));
  }
  for (const forms::Memo* memo : {F_DLL_main->Memo1, F_DLL_main->Memo100, F_DLL_main->Memo101, F_DLL_main->Memo102}) {
    EXPECT_LE(memo->Lines().Count(), TF_DLL_main::kMaxLinkLogLines) << memo->Name();
    // The lower bound catches trimming that throws away too much, and the last line shows that the
    // newest entry survives.
    EXPECT_GT(memo->Lines().Count(), TF_DLL_main::kMaxLinkLogLines / 2) << memo->Name();
  }
  EXPECT_EQ(LastLine(F_DLL_main->Memo101),
            Sj(u8"【DDE送信】") + Frame("21", kOwnIP, "$all_member$", "6711", std::to_string(TF_DLL_main::kMaxLinkLogLines)));
}

}  // namespace
