// What the internet window does for the member search and the punch: the
// search-address list's requests, the reverse-C keeper's venue request, the
// removal of bridged members, the probes of a member's ports and the
// periodic punch.
#include <utility>

#include "base/notice_text.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "main_window/udp_endpoint.h"
#include "platform/forms/application.h"
#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

namespace {

constexpr const char* kProbe = "$UPP1$";
constexpr evloop::Millis kDisplayProbePause = 50;
constexpr int kFastPunchMs = 30000;
constexpr int kSlowPunchMs = 60000;
constexpr uint16_t kFirstChannelRequestPort = 6722;

// Sends the probe; a socket error posts the notice of tag and gives false.
bool Probe(net::UdpServer& server, const std::string& address, int port, const char* tag) {
  try {
    server.SendBuffer(address, static_cast<uint16_t>(port), kProbe);
    return true;
  } catch (const net::SocketError&) {
    talk2e->PostMessageLog(SocketErrorNotice(tag));
    return false;
  }
}

}  // namespace

void TFip_list::CreateMemberPunchControls() {
  Edit1 = forms::Field(*this, "Edit1", GroupBox1, u8"");
  Edit72 = forms::Field(*this, "Edit72", Panel6, u8"192.168.1.100");
  CheckBox41 = forms::Box(*this, "CheckBox41", Panel6, u8"定期的なパンチ");
  Timer4 = Make<forms::Timer>("Timer4");
  Timer4->SetInterval(0);
  Timer4->OnTimer = forms::Handler(this, &TFip_list::Timer4Timer);
  CheckBox41->OnClick = forms::Handler(this, &TFip_list::CheckBox41Click);
}

void TFip_list::ProbeCBridgeLan() {
  const std::string& venue = Edit72->Text();
  if (talk2e->CheckIpAddress(venue) != 0) {
    talk2e->PostMessageLog(sj(u8"逆C方式ブリッジのLAN側のＩＰアドレスが間違っています。") + venue);
    return;
  }
  talk2e->PostMessageLog(sj(u8"◆逆C方式ブリッジのLAN側を探索した。") + venue);
  const std::string request =
      venue + "," + talk2e->Edit30->Text() + ",Req," + std::to_string(talk2e->TeamNumber);
  try {
    IdUDPServer10->SendBuffer("255.255.255.255", kFirstChannelRequestPort, request);
  } catch (const net::SocketError&) {
    talk2e->PostMessageLog(SocketErrorNotice("CB1"));
  }
}

void TFip_list::ClearBridgedMembers() {
  for (int k = 1; k <= 8; ++k)
    if (talk2e->Members[static_cast<size_t>(k - 1)].Bridge->Checked()) talk2e->EmptyMemberSlot(k);
}

// The display port three times, 50 ms apart, with the inquiry and echo
// ports after the first; with "全パンチ" every endpoint of every window
// probes its own port as well. Each group reports its own failure.
void TFip_list::PunchAllPorts(const std::string& address) {
  net::UdpServer& display = *talk2e->IdUDPServer1;
  Probe(display, address, talk2e->DisplayPort, "PA1");
  Probe(*IdUDPServer2, address, InquiryPort, "PA2");
  Probe(*IdUDPServer14, address, EchoPort, "PA3");
  for (int repeat = 0; repeat < 2; ++repeat) {
    forms::App()->Loop().Pause(kDisplayProbePause);
    if (!Probe(display, address, talk2e->DisplayPort, "PA1")) break;
  }
  if (!CheckBox45->Checked()) return;
  for (const PlacedEndpoint& endpoint : PlacedEndpoints())
    if (endpoint.RolePort && !Probe(*endpoint.Server, address, *endpoint.RolePort, "PA4")) return;
}

// Each bridge server probes the LAN port it stands for; the first failure
// ends the series.
void TFip_list::PunchBridgePorts(const std::string& address) {
  const std::pair<net::UdpServer*, int> bridges[] = {
      {IdUDPServer4, 6711},  {IdUDPServer13, 6715}, {IdUDPServer3, 6714},  {IdUDPServer1, 6752},
      {IdUDPServer5, 6712},  {IdUDPServer6, 6721},  {IdUDPServer7, 6723},  {IdUDPServer8, 6727},
      {IdUDPServer9, 6718},  {IdUDPServer10, 6722}, {IdUDPServer11, 6719}, {IdUDPServer12, 6724}};
  for (const auto& [server, port] : bridges)
    if (!Probe(*server, address, port, "PB1")) return;
}

// Coupled with the main window's "自動ﾊﾟﾝﾁ", which it sets only when it differs.
void TFip_list::CheckBox41Click(forms::Component*) {
  if (!CheckBox41->Checked()) {
    if (talk2e->CheckBox118->Checked()) talk2e->CheckBox118->SetChecked(false);
    Timer4->SetInterval(0);
    return;
  }
  if (!talk2e->CheckBox118->Checked()) talk2e->CheckBox118->SetChecked(true);
  PunchReplyFlags.fill(false);
  talk2e->PunchAllMembers();
  const std::string vpnServer = CheckBox94->Checked() ? "192.168.123.2" : "192.168.100.2";
  const bool fast = talk2e->Edit35->Text() == vpnServer || CheckBox75->Checked();
  Timer4->SetInterval(fast ? kFastPunchMs : kSlowPunchMs);
  talk2e->PostMessageLog(fast ? sj(u8"「定期的なパンチ」を30秒おきに設定した。")
                              : sj(u8"「定期的なパンチ」を60秒おきに設定した。"));
}

void TFip_list::Timer4Timer(forms::Component*) { talk2e->PunchAllMembers(); }
