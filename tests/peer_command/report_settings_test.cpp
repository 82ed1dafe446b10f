// The settings report as an asking PC receives it: its lines, their order,
// the pauses between them on the virtual clock, the rows that follow, the
// local user's say, and the bound on reports under way.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "peer_command/peer_command_datagram.h"
#include "platform/text/cp932.h"
#include "side_channels/renraku_9i.h"
#include "test_folders.h"
#include "tests/peer_command/peer_test_support.h"

namespace hanaso_test {
namespace {


struct TimedLine {
  evloop::Millis At;
  std::string Text;
};

class PeerCommandReportTest : public PeerCommandFixture {
protected:
  void SetUp() override {
    PeerCommandFixture::SetUp();
    talk2e->SetCaption(Sj(u8"字幕テスト"));
  }

  // "Req" from the asker, straight to the inquiry port or through the bridge.
  void Ask(const std::string& asker = kAsker, bool throughBridge = false) {
    const uint16_t port = throughBridge ? kBridgeInquiryPort : kInquiryPort;
    lan.Inject(asker, kInquiryPort, kOwnIP, port, "Req," + Sj(u8"問合せ機") + "," + asker);
    loop.RunPending();
  }

  // What reached the asker's inquiry port, each line after "Ans," and the
  // own name, with its virtual send time. The requests this PC received
  // stand in the LAN's record too, without a send time.
  std::vector<TimedLine> ReportTo(const std::string& asker = kAsker) const {
    std::vector<TimedLine> lines;
    const std::string head = "Ans," + talk2e->Edit30->Text();
    size_t sent = 0;
    for (const auto& d : lan.Sent()) {
      if (d.ToIP == kOwnIP) continue;
      const evloop::Millis at = clocked.SendTimes.at(sent++);
      if (d.ToIP != asker || d.ToPort != kInquiryPort) continue;
      EXPECT_EQ(d.Data.rfind(head, 0), 0u) << d.Data;
      lines.push_back({at, d.Data.substr(head.size())});
    }
    return lines;
  }

  // The report as UTF-8 lines with the gaps between them marked as the
  // fixture marks them.
  static std::vector<std::string> Rendered(const std::vector<TimedLine>& lines) {
    std::vector<std::string> rendered;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (i > 0 && lines[i].At != lines[i - 1].At)
        rendered.push_back("(" + std::to_string(lines[i].At - lines[i - 1].At) + " ms)");
      rendered.push_back(text::ToUtf8(lines[i].Text));
    }
    return rendered;
  }

  // The report's whole drain: every pause of the settings part and more.
  void Drain() { loop.Advance(2000); }

};

std::vector<std::string> GoldenReport() {
  std::ifstream in(std::string(HANASO_FIXTURES) + "/peer_settings_report_golden.txt", std::ios::binary);
  EXPECT_TRUE(in) << "fixture missing";
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

TEST_F(PeerCommandReportTest, ARemoteModePcSendsItsSettingsInFifteenPacedStretchesThenItsRows) {
  Fip_list->CheckBox48->SetChecked(true);
  talk2e->CheckBox7->SetChecked(true);
  Fip_list->CheckBox31->SetChecked(true);
  talk2e->CheckBox107->SetChecked(true);
  talk2e->CheckBox112->SetChecked(true);
  Fip_list->CheckBox77->SetChecked(true);
  Fip_list->CheckBox86->SetChecked(true);
  Frenraku_9i->Show();
  TickMember(1, u8"受付", kAsker);
  TickMember(3, u8"表示機", kDisplayPc);
  talk2e->Members[1].Enable->SetChecked(false);
  TickSearchRow(0, u8"在宅", kHome);
  Restart();

  Ask();
  EXPECT_EQ(ReportTo().size(), 4u) << "the first stretch leaves inside the receive event";
  Drain();
  EXPECT_EQ(Rendered(ReportTo()), GoldenReport());
}

TEST_F(PeerCommandReportTest, ThePaceLetsTheLoopRunBetweenStretches) {
  Fip_list->CheckBox48->SetChecked(true);
  Restart();
  const evloop::Millis asked = loop.Now();
  Ask();
  EXPECT_EQ(loop.Now(), asked) << "the receive event blocks no time";
  const std::vector<TimedLine> report = (Drain(), ReportTo());
  ASSERT_EQ(report.size(), 57u);
  EXPECT_EQ(report.back().At - report.front().At, 15 * 50);
}

TEST_F(PeerCommandReportTest, BothAddressListGroupsShownAddTheirRoomsAndPassCodes) {
  Fip_list->CheckBox75->SetChecked(true);
  Fip_list->GroupBox15->Show();
  Fip_list->GroupBox37->Show();
  Fip_list->RadioButton4->SetChecked(true);
  Fip_list->Edit29->SetText("ab-pass");
  Fip_list->ComboBox2->Items().Add(Sj(u8"３号室"));
  Fip_list->ComboBox2->SetItemIndex(Fip_list->ComboBox2->Items().Count() - 1);
  Fip_list->Edit73->SetText("c-pass");
  Restart();
  Ask();
  Drain();
  std::vector<std::string> texts;
  for (const TimedLine& line : ReportTo()) texts.push_back(text::ToUtf8(line.Text));
  ASSERT_EQ(texts.size(), 61u);
  const std::vector<std::string> groupLines(texts.begin() + 6, texts.begin() + 13);
  EXPECT_EQ(groupLines, (std::vector<std::string>{
                            "：,■ruv-ab方式のｱﾄﾞﾚｽﾘｽﾄ表示on", "：【ruv-abの部屋の枠】:,Hanaso-ML",
                            "：【ruv-abのﾊﾟｽﾜｰﾄﾞ枠】:,set", "：【ｸﾞﾛｰﾊﾞﾙIPｱﾄﾞﾚｽ枠】:,203.0.113.5",
                            "：,□ruv-c方式のｱﾄﾞﾚｽﾘｽﾄ表示on", "：【ruv-cの部屋の枠】:,３号室",
                            "：【ruv-cのﾊﾟｽﾜｰﾄﾞ枠】:,set"}));
}

struct SecretCase {
  const char* name;
  std::string cipherPhrase, abPassCode, cPassCode;
  std::vector<std::string> secretLines;  // the two pass-code lines, then the pass-phrase line
};

// Whoever asks (or listens) reads the report in clear: the cipher's pass
// phrase and the rooms' pass-codes are only said to be filled or not, and
// the report keeps its lines.
TEST_F(PeerCommandReportTest, PassPhraseAndPassCodesAreReportedOnlyAsSetOrEmpty) {
  Fip_list->CheckBox75->SetChecked(true);
  Fip_list->GroupBox15->Show();
  Fip_list->GroupBox37->Show();
  const std::vector<SecretCase> cases = {
      {"all filled", "lan-secret", "ab-pass", "c-pass",
       {"：【ruv-abのﾊﾟｽﾜｰﾄﾞ枠】:,set", "：【ruv-cのﾊﾟｽﾜｰﾄﾞ枠】:,set", "：【暗号枠】:,set"}},
      // An emptied pass-phrase field takes a key of its own, so it is never empty.
      {"all emptied", "", "", "",
       {"：【ruv-abのﾊﾟｽﾜｰﾄﾞ枠】:,empty", "：【ruv-cのﾊﾟｽﾜｰﾄﾞ枠】:,empty", "：【暗号枠】:,set"}},
      {"mixed", "x", "", "y",
       {"：【ruv-abのﾊﾟｽﾜｰﾄﾞ枠】:,empty", "：【ruv-cのﾊﾟｽﾜｰﾄﾞ枠】:,set", "：【暗号枠】:,set"}},
  };
  for (const bool cipherOn : {false, true}) {
    talk2e->CheckBox42->SetChecked(cipherOn);
    for (const SecretCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (cipherOn ? ", cipher on" : ", cipher off"));
      talk2e->Edit1->SetText(c.cipherPhrase);
      Fip_list->Edit29->SetText(c.abPassCode);
      Fip_list->Edit73->SetText(c.cPassCode);
      Restart();
      Ask();
      Drain();
      std::vector<std::string> secretLines;
      const std::vector<TimedLine> report = ReportTo();
      EXPECT_EQ(report.size(), 61u);
      for (const TimedLine& line : report) {
        const std::string text = text::ToUtf8(line.Text);
        if (text.find("ﾊﾟｽﾜｰﾄﾞ枠") != std::string::npos || text.find("暗号枠") != std::string::npos)
          secretLines.push_back(text);
        for (const std::string& secret : {c.cipherPhrase, c.abPassCode, c.cPassCode})
          if (secret.size() > 1) {
            EXPECT_EQ(text.find(secret), std::string::npos) << text;
          }
      }
      EXPECT_EQ(secretLines, c.secretLines);
    }
  }
}

// A flood of requests must neither block the loop nor queue reports without
// bound: a few reports go out, one per asker, and the rest are dropped.
TEST_F(PeerCommandReportTest, ABurstOfRequestsKeepsTheQueueBoundedAndTheDisplayScrolling) {
  Fip_list->CheckBox48->SetChecked(true);
  for (int line = 0; line < 10; ++line) talk2e->ShowReceivedLine(kAsker, "line " + std::to_string(line), false, false);
  std::vector<std::string> askers;
  for (int k = 0; k < 200; ++k) askers.push_back("10.1." + std::to_string(k / 100) + "." + std::to_string(k % 100 + 1));
  askers[1] = askers[0];  // the same asker again while its report runs
  Restart();
  const int scrolledLines = talk2e->Scroll.BottomLine;
  for (const std::string& asker : askers)
    lan.Inject(asker, kInquiryPort, kOwnIP, kInquiryPort, "Req," + Sj(u8"問合せ機") + "," + asker);
  loop.RunPending();
  EXPECT_LE(Fip_list->ReportPacing.Pending(), Fip_list->kMaxPendingReports);

  loop.Advance(500);
  EXPECT_GT(Fip_list->ReportPacing.Pending(), 0u) << "the reports are still under way";
  EXPECT_GT(talk2e->Scroll.BottomLine, scrolledLines) << "the display scrolled meanwhile";
  loop.Advance(5000);  // four reports share the pace
  std::vector<size_t> reportSizes;
  for (const std::string& asker : std::set<std::string>(askers.begin(), askers.end()))
    if (const size_t size = ReportTo(asker).size(); size > 0) reportSizes.push_back(size);
  EXPECT_EQ(reportSizes, std::vector<size_t>(Fip_list->kMaxPendingReports, 57u));
  EXPECT_GT(LogCount(u8"【問合せ】報告の送信中なので、次の問合せには答えない⇒"), 0);

  Restart();
  Ask("10.9.9.9");
  Drain();
  EXPECT_EQ(ReportTo("10.9.9.9").size(), 57u) << "the queue takes new requests once it has drained";
}

TEST_F(PeerCommandReportTest, OutsideRemoteAndDisplayModeOnlyTheRowsAreReported) {
  TickMember(1, u8"受付", kAsker, true);
  TickMember(2, u8"会場", kDisplayPc);
  TickSearchRow(0, u8"在宅", kHome);
  TickBridgeRow(0, u8"中継", "203.0.113.70");
  Restart();
  Ask();
  std::vector<std::string> direct;
  for (const TimedLine& line : ReportTo()) direct.push_back(text::ToUtf8(line.Text));
  EXPECT_EQ(direct, (std::vector<std::string>{"：ﾒﾝﾊﾞ：受付,192.168.1.20", "：ﾒﾝﾊﾞ：会場,192.168.1.30",
                                              "：探索IP：在宅,203.0.113.40"}));

  Restart();
  Ask(kAsker, true);
  std::vector<std::string> bridged;
  for (const TimedLine& line : ReportTo()) bridged.push_back(text::ToUtf8(line.Text));
  EXPECT_EQ(bridged, (std::vector<std::string>{"：ﾒﾝﾊﾞ：受付,192.168.1.20", "：ﾌﾞﾘｯｼﾞ：中継,203.0.113.70"}));
}

// The asker splits every line at its commas: a comma typed into a member's
// name or a reported value comes as "，", so that each line keeps its three
// fields and the address stays where the asker reads it.
TEST_F(PeerCommandReportTest, CommasTypedIntoNamesAndValuesKeepTheAskersFields) {
  Fip_list->CheckBox75->SetChecked(true);
  Fip_list->Edit75->SetText(Sj(u8"ruv,2"));
  TickMember(1, u8"受付,南", kAsker);
  TickSearchRow(0, u8"在宅,北", kHome);
  Restart();
  Ask();
  Drain();
  const std::string own = text::ToUtf8(talk2e->Edit30->Text());
  std::vector<std::string> rows;
  size_t lines = 0;
  for (const auto& d : lan.Sent()) {
    if (d.ToIP != kAsker || d.ToPort != kInquiryPort) continue;
    ++lines;
    const std::optional<PeerCommandDatagram> framed = FramePeerCommand(d.Data);
    ASSERT_TRUE(framed) << d.Data;
    EXPECT_EQ(std::count(d.Data.begin(), d.Data.end(), ','), 2) << text::ToUtf8(d.Data);
    if (text::ToUtf8(framed->Field[1]).find("：【現場機】") != std::string::npos)
      EXPECT_EQ(framed->Field[2], Sj(u8"ruv，2"));
    if (d.Data.find(Sj(u8"：ﾒﾝﾊﾞ：")) != std::string::npos || d.Data.find(Sj(u8"：探索IP：")) != std::string::npos)
      rows.push_back(text::ToUtf8(framed->Field[1] + "|" + framed->Field[2]));
  }
  EXPECT_EQ(lines, 57u + 2u);
  EXPECT_EQ(rows, (std::vector<std::string>{own + "：ﾒﾝﾊﾞ：受付，南|192.168.1.20", own + "：探索IP：在宅，北|203.0.113.40"}));
}

TEST_F(PeerCommandReportTest, TheLocalUserIsAskedFirstWhenTheBoxSaysSo) {
  Fip_list->CheckBox12->SetChecked(true);
  TickMember(1, u8"受付", kAsker);
  for (const char* answer : {"no", "yes"}) {
    SCOPED_TRACE(answer);
    Restart();
    dialogs.Records.clear();
    dialogs.Answers = {answer};
    Ask();
    Drain();
    ASSERT_EQ(dialogs.Records.size(), 1u);
    EXPECT_EQ(dialogs.Records[0].Text,
              std::string(kAsker) + Sj(u8"の問合せ機さんから、「メンバー一覧」や「探索するＩＰアドレス」などを\n"
                                       u8"教えて欲しいと言われています。教えますか？"));
    EXPECT_EQ(ReportTo().size(), std::string(answer) == "yes" ? 1u : 0u);
  }
}

struct ReportFailureCase {
  const char* name;
  bool remote, throughBridge;
  std::vector<const char8_t*> tags;
};

// Sending to the asker fails: each part of the report ends at its first line,
// logged with its own tag, and the next part is tried.
TEST_F(PeerCommandReportTest, EachPartEndsAtItsFirstFailedLineAndTheNextIsTried) {
  TickMember(1, u8"受付", kAsker, true);
  TickSearchRow(0, u8"在宅", kHome);
  TickBridgeRow(0, u8"中継", "203.0.113.70");
  clocked.failingSendHost = kAsker;
  const std::vector<ReportFailureCase> cases = {
      {"remote, direct", true, false, {u8"【ip5】", u8"【ip6】", u8"【ip8】"}},
      {"rows only, through the bridge", false, true, {u8"【ip6】", u8"【ip7】"}},
  };
  for (const ReportFailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fip_list->CheckBox48->SetChecked(c.remote);
    F_msg_box->RichEdit1->Lines().Clear();
    Ask(kAsker, c.throughBridge);
    Drain();
    EXPECT_EQ(LogCount(u8"】LANケーブルが外れたりルータが切れた可能性あり。"), static_cast<int>(c.tags.size()));
    for (const char8_t* tag : c.tags) EXPECT_EQ(LogCount(tag), 1) << text::ToUtf8(Sj(tag));
  }
}

}  // namespace
}  // namespace hanaso_test
