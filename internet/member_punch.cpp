// What the internet window does for the member search and the punch: the
// probes of a member's ports from the servers that will receive them, the
// search and bridge lists' probes and requests, the reverse-C keeper's venue
// request, the removal of bridged members and the buttons that punch and
// search.
#include <memory>
#include <string_view>
#include <utility>

#include "base/notice_text.h"
#include "base/udp_port_plan.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "main_window/udp_endpoint.h"
#include "platform/text/cp932.h"

namespace {

constexpr const char* kProbe = "$UPP1$";
// Between the display probes of one member.
constexpr evloop::Millis kDisplayProbePause = 50;

// One series of sends that the first failure ends: each send leaves through
// the window's pacing; a send that fails, or that the full queue refuses,
// posts the series' notice, and the sends after it are dropped.
class SendSeries {
public:
  SendSeries(net::PacedQueue& pacing, std::string tag)
      : pacing_(pacing), state_(std::make_shared<State>(State{std::move(tag), false})) {}

  void Send(evloop::Millis gap, net::UdpServer& server, const std::string& address, int port,
            std::string data = kProbe) {
    const bool queued = pacing_.Add(gap, [state = state_, &server, address, port, data = std::move(data)] {
      if (state->failed) return;
      try {
        server.SendBuffer(address, static_cast<uint16_t>(port), data);
      } catch (const net::SocketError&) {
        Fail(*state);
      }
    });
    if (!queued && !state_->failed) Fail(*state_);
  }

private:
  struct State {
    std::string tag;
    bool failed;
  };
  static void Fail(State& state) {
    state.failed = true;
    talk2e->PostMessageLog(SocketErrorNotice(state.tag));
  }
  net::PacedQueue& pacing_;
  std::shared_ptr<State> state_;
};

// The servers that "全パンチ" probes from, each to its own channel's port,
// in the order the probes leave.
struct WindowServer {
  std::string_view Window, Server;
};
constexpr WindowServer kAllPunchServers[] = {
    {"talk2e", "IdUDPServer2"},        {"talk2e", "IdUDPServer7"},       {"talk2e", "IdUDPServer9"},
    {"Frenraku_9i", "IdUDPServer1"},   {"talk2e", "IdUDPServer6"},       {"talk2e", "IdUDPServer8"},
    {"talk2e", "IdUDPServer4"},        {"talk2e", "IdUDPServer10"},      {"talk2e", "IdUDPServer3"},
    {"talk2e", "IdUDPServer5"},        {"Fkaraoke", "IdUDPServer1"},     {"Fkaraoke", "IdUDPServer2"},
    {"Fkakunin", "IdUDPServer1"},      {"Fkakunin", "IdUDPServer2"},     {"Fkakunin", "IdUDPServer3"},
    {"Foshirase_9i", "IdUDPServer1"},  {"F_slide_mae_9s", "IdUDPServer1"}, {"Fsub_input_9i", "IdUDPServer1"},
    {"Fpad_input", "IdUDPServer1"},    {"F_teisei", "IdUDPServer1"},     {"Ftemp_mae_9i", "IdUDPServer1"},
    {"Ftemp_mae_9i", "IdUDPServer2"},  {"Ftemp_mae_9i", "IdUDPServer3"},
};

const PlacedEndpoint* PlacedServer(const WindowServer& named) {
  const UdpPortPlanEntry* plan = UdpPortPlan::Find(named.Window, named.Server);
  return plan ? FindPlacedEndpoint(*plan) : nullptr;
}

// A member-search request that names address as the sender's.
std::string SearchRequestFrom(const std::string& address) {
  return address + "," + talk2e->Edit30->Text() + ",Req," + std::to_string(talk2e->TeamNumber);
}

}  // namespace

// The venue LAN's members answer the request at the venue address, which the
// limited broadcast itself does not name.
void TFip_list::ProbeCBridgeLan() {
  const std::string& venue = Edit72->Text();
  if (talk2e->CheckIpAddress(venue) != 0) {
    talk2e->PostMessageLog(sj(u8"「会場ＨＵＢありブリッジ係り(GP02使用)」枠のＩＰアドレスが間違っています。"));
    return;
  }
  const std::string request = SearchRequestFrom(venue);
  talk2e->PostMessageLog(sj(u8"「会場ＨＵＢありブリッジ係り(GP02使用)」枠のLANのIPアドレスに対してプロードキャストします。") +
                         venue);
  IdUDPServer10->BroadcastEnabled = true;
  try {
    IdUDPServer10->SendBuffer("255.255.255.255", UdpPortPlan::kFirstChannelSearchRequestPort, request);
  } catch (const net::SocketError&) {
    talk2e->PostMessageLog(SocketErrorNotice("ip25 BC"));
  }
}

void TFip_list::ClearBridgedMembers() {
  for (int k = 1; k <= 8; ++k)
    if (talk2e->Members[static_cast<size_t>(k - 1)].Bridge->Checked()) talk2e->EmptyMemberSlot(k);
}

// The display port three times, 50 ms apart, with the inquiry and echo
// ports after the first; with "全パンチ" every other channel server of every
// window probes its own port as well.
void TFip_list::PunchAllPorts(const std::string& address) {
  ListenForEchoes();
  net::UdpServer& display = *talk2e->IdUDPServer1;
  SendSeries first(ProbePacing, "ip27");
  first.Send(0, display, address, talk2e->DisplayPort);
  first.Send(0, *IdUDPServer2, address, InquiryPort);
  first.Send(0, *IdUDPServer14, address, EchoPort);
  SendSeries repeats(ProbePacing, sj(u8"ip27②"));
  repeats.Send(kDisplayProbePause, display, address, talk2e->DisplayPort);
  repeats.Send(kDisplayProbePause, display, address, talk2e->DisplayPort);
  if (!CheckBox45->Checked()) return;
  SendSeries every(ProbePacing, "ip28");
  for (const WindowServer& named : kAllPunchServers)
    if (const PlacedEndpoint* placed = PlacedServer(named); placed && placed->RolePort)
      every.Send(0, *placed->Server, address, *placed->RolePort);
}

void TFip_list::ListenForEchoes() {
  if (!IdUDPServer14->Active()) RebindEchoServer(talk2e->Edit35->Text(), "ip27 Bindings", EchoPort);
}

// Each bridge server probes the "1ch" LAN port it stands for.
void TFip_list::PunchBridgePorts(const std::string& address) {
  const std::pair<net::UdpServer*, int> bridges[] = {
      {IdUDPServer4, 6711},  {IdUDPServer1, 6715},  {IdUDPServer13, 6714}, {IdUDPServer14, 6752},
      {IdUDPServer5, 6712},  {IdUDPServer6, 6721},  {IdUDPServer7, 6723},  {IdUDPServer8, 6727},
      {IdUDPServer9, 6718},  {IdUDPServer10, 6722}, {IdUDPServer11, 6719}, {IdUDPServer12, 6724}};
  SendSeries series(ProbePacing, "ip29");
  for (const auto& [server, port] : bridges) series.Send(0, *server, address, port);
}

void TFip_list::PunchSearchList() {
  SendSeries series(ProbePacing, "ip26");
  for (size_t row = 0; row < SearchRowEnables.size(); ++row) {
    if (!SearchRowEnables[row]->Checked()) continue;
    series.Send(0, *talk2e->IdUDPServer6, SearchRowAddresses[row]->Text(), UdpPortPlan::kFirstChannelSearchAnswerPort);
    series.Send(0, *talk2e->IdUDPServer8, SearchRowAddresses[row]->Text(), UdpPortPlan::kFirstChannelSearchRequestPort);
  }
}

void TFip_list::PunchBridgeList() {
  SendSeries series(ProbePacing, "ip30");
  for (size_t row = 0; row < BridgeRowEnables.size(); ++row) {
    if (!BridgeRowEnables[row]->Checked()) continue;
    series.Send(0, *IdUDPServer9, BridgeRowAddresses[row]->Text(), UdpPortPlan::kFirstChannelSearchAnswerPort);
    series.Send(0, *IdUDPServer10, BridgeRowAddresses[row]->Text(), UdpPortPlan::kFirstChannelSearchRequestPort);
  }
}

// In turn after the probes queued before it, so that the request finds the
// path they opened.
void TFip_list::SendBroadcastSearchRequest(const std::string& address) {
  SendSeries(ProbePacing, "ip25")
      .Send(0, *IdUDPServer10, address, UdpPortPlan::kFirstChannelSearchRequestPort, SearchRequestFrom(Edit1->Text()));
}

void TFip_list::ProbeBridgeList() {
  for (size_t row = 0; row < BridgeRowEnables.size(); ++row) {
    if (!BridgeRowEnables[row]->Checked()) continue;
    const std::string& address = BridgeRowAddresses[row]->Text();
    if (CheckInternetAddress(address, ListRowLabel(row)) == 0) SendBroadcastSearchRequest(address);
  }
}

void TFip_list::InitPunchStatus() { PunchStatus.Init(); }

void TFip_list::Button26Click(forms::Component*) {
  talk2e->PostMessageLog(sj(u8"◆探索するIPアドレスの「パンチ」ボタンを押した。"));
  for (size_t row = 0; row < SearchRowEnables.size(); ++row)
    if (SearchRowEnables[row]->Checked()) PunchAllPorts(SearchRowAddresses[row]->Text());
}

void TFip_list::Button27Click(forms::Component*) {
  talk2e->PostMessageLog(sj(u8"◆ブリッジ先のIPアドレスの「パンチ」ボタンを押した。"));
  for (size_t row = 0; row < BridgeRowEnables.size(); ++row)
    if (BridgeRowEnables[row]->Checked()) PunchBridgePorts(BridgeRowAddresses[row]->Text());
}

void TFip_list::Button8Click(forms::Component*) {
  talk2e->PostMessageLog(sj(u8"在宅入力の「クリアして探索」ボタンを押した。"));
  if (CheckInternetAddress(Edit1->Text(), sj(u8"自分のグローバルＩＰアドレス")) != 0) {
    CheckBox6->SetChecked(false);
    return;
  }
  ShowPartnerPage();
  PunchSearchList();
  talk2e->RestartMemberSearch();
}

void TFip_list::Button1Click(forms::Component*) {
  talk2e->PostMessageLog(sj(u8"在宅入力の「追加探索」ボタンを押した。"));
  ShowPartnerPage();
  PunchSearchList();
  ProbeSearchList();
}

void TFip_list::Button25Click(forms::Component*) {
  if (CheckInternetAddress(Edit1->Text(), sj(u8"自分のグローバルＩＰアドレス")) != 0) {
    CheckBox40->SetChecked(false);
    return;
  }
  ShowPartnerPage();
  PunchBridgeList();
  talk2e->PartnerSlot = 0;
  talk2e->PartnerLinkFlag = false;
  talk2e->CheckBox6->SetChecked(false);
  ClearBridgedMembers();
  ProbeBridgeList();
}

void TFip_list::Button2Click(forms::Component*) {
  ShowPartnerPage();
  PunchBridgeList();
  ProbeBridgeList();
}

void TFip_list::Button85Click(forms::Component*) {
  talk2e->PostMessageLog(sj(u8"リモート接続の「クリアして探索」ボタンを押した。"));
  talk2e->ClearMemberSlots();
  talk2e->SearchMembersRemote(talk2e->Edit35->Text());
  if (CheckBox89->Checked()) ProbeCBridgeLan();
}

void TFip_list::Button86Click(forms::Component*) {
  talk2e->PostMessageLog(sj(u8"リモート接続の「追加探索」ボタンを押した。"));
  talk2e->SearchMembersRemote(talk2e->Edit35->Text());
  if (CheckBox89->Checked()) ProbeCBridgeLan();
}
