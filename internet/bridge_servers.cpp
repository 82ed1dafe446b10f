// The bridge servers: where they listen while the bridge is on, and what they
// do with what bridged members send. Each stands for one caption channel of
// the first channel's LAN ports, so that a member on the internet talks to
// the bridge as it would to a member in the venue.
#include <stdexcept>
#include <string>
#include <vector>

#include "base/notice_text.h"
#include "internet/ip_list.h"
#include "lan/datagram_fields.h"
#include "lan/display_command_words.h"
#include "lan/endpoint_binding.h"
#include "lan/receive_pattern.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "side_channels/renraku_9i.h"

namespace {

// A bridge server and the first channel's LAN port it stands for. On the
// reverse-C keeper the servers with a keeper port listen on the own LAN
// address at that port instead.
struct BridgeServerPort {
  net::UdpServer* TFip_list::*Server;
  int LanPort;
  int KeeperLanPort;
};

// In the order they are bound.
const BridgeServerPort kBridgeServerPorts[] = {
    {&TFip_list::IdUDPServer1, 6715, 6750}, {&TFip_list::IdUDPServer4, 6711, 0},
    {&TFip_list::IdUDPServer5, 6712, 0},    {&TFip_list::IdUDPServer6, 6721, 0},
    {&TFip_list::IdUDPServer7, 6723, 0},    {&TFip_list::IdUDPServer8, 6727, 0},
    {&TFip_list::IdUDPServer9, 6718, 0},    {&TFip_list::IdUDPServer10, 6722, 0},
    {&TFip_list::IdUDPServer11, 6719, 0},   {&TFip_list::IdUDPServer12, 6724, 0},
    {&TFip_list::IdUDPServer13, 6714, 0},
    // The echo-back server keeps its own port whatever the channel.
    {&TFip_list::IdUDPServer14, 6752, 6752},
};

const BridgeServerPort& PortOf(const TFip_list& window, const net::UdpServer* server) {
  for (const BridgeServerPort& entry : kBridgeServerPorts)
    if (window.*entry.Server == server) return entry;
  throw std::logic_error("not a bridge server");
}

constexpr size_t kLongDatagramLimit = 1023;
constexpr const char8_t* kBridgeFixedHeadline = u8"【不整通信-③】ブリッジ固定チェックで通信をブロックした";

// A search over the bridge carries at most ten fields of at most 99 bytes;
// anything else is forged or broken, not a longer search.
bool WellFormedSearch(const std::string& text, const char8_t* what, const std::string& sender) {
  if (DatagramFields::Fits(text)) return true;
  AddIrregularEntry(sj(u8"【不整通信-⑨WAN】") + sj(what) + sj(u8"に不正な形式のデータを受信した"), sender);
  return false;
}

// The address a search names goes into a member row: a malformed one is refused.
bool NamesAnAddress(const DatagramFields& fields, const char8_t* what, const std::string& sender) {
  if (talk2e->CheckIpAddress(fields[0]) == 0) return true;
  AddIrregularEntry(sj(u8"【不整通信-⑨WAN】") + sj(what) + sj(u8"に不正なＩＰアドレスを受信した：") + fields[0], sender);
  return false;
}

bool FromThisPc(const DatagramFields& fields) { return fields[0] == Fip_list->Edit1->Text(); }

bool ForOwnTeam(const DatagramFields& fields, size_t teamField) {
  return !fields.Has(teamField) || fields[teamField] == std::to_string(talk2e->TeamNumber);
}

void AcceptBridgedSearchAnswer(const std::string& text, const std::string& sender) {
  if (!WellFormedSearch(text, u8"メンバー探索の応答", sender)) return;
  const DatagramFields fields(text);
  if (fields[3] == "Ful") return talk2e->NoteTeamFull(fields[2], fields[0]);
  if (!FromThisPc(fields) && ForOwnTeam(fields, 4) && NamesAnAddress(fields, u8"メンバー探索の応答", sender))
    talk2e->AcceptSearchAnswer(fields[0], fields[1], fields[2], fields[3], true);
}

void AnswerBridgedSearchRequest(const std::string& text, const std::string& sender) {
  if (!WellFormedSearch(text, u8"メンバー探索の要求", sender)) return;
  const DatagramFields fields(text);
  if (!FromThisPc(fields) && ForOwnTeam(fields, 3) && NamesAnAddress(fields, u8"メンバー探索の要求", sender))
    talk2e->AnswerMemberSearch(fields[0], fields[1], fields[2], fields[3], true);
}

using HandOff = void (*)(const std::string& text, const std::string& sender);

enum class BridgeGate { None, BridgeFixed, WhileEightMonitorOn };

// One server of the family and how it differs from the others.
struct BridgeFamilyRow {
  net::UdpServer* TFip_list::*Server;
  BridgeGate Gate;
  size_t Limit;                         // 0: none
  const char8_t* OversizeHeadline;      // irregular-traffic line for a longer datagram, or none
  const char8_t* Label;                 // of the probe log, before "■BRGパンチ■" / "■BRG応答■"
  const char* Tag;
  int Column;
  HandOff Parse;
};

const BridgeFamilyRow kBridgeFamily[] = {
    {&TFip_list::IdUDPServer5, BridgeGate::None, kLongDatagramLimit, nullptr, u8"②モニター部6712", "ip32", 1,
     [](const std::string& text, const std::string& sender) { talk2e->ProcessMonitorText(text, sender); }},
    {&TFip_list::IdUDPServer6, BridgeGate::WhileEightMonitorOn, kLongDatagramLimit,
     u8"【不整通信-⑥WAN】8人モニタに1024バイトを越えるデータを受信した", u8"③８人モニター6721", "ip31", 2,
     [](const std::string& text, const std::string& sender) { talk2e->ProcessEightMonitorText(text, sender); }},
    {&TFip_list::IdUDPServer7, BridgeGate::BridgeFixed, kLongDatagramLimit, nullptr, u8"④Ｕｎｄｏ6723", "ip33", 3,
     [](const std::string& text, const std::string& sender) { talk2e->ApplyRemoteUndo(text, sender, true); }},
    {&TFip_list::IdUDPServer8, BridgeGate::BridgeFixed, kLongDatagramLimit, nullptr, u8"⑤連絡窓6727", "ip34", 4,
     [](const std::string& text, const std::string& sender) { Frenraku_9i->HandleContact(text, sender, false); }},
    {&TFip_list::IdUDPServer9, BridgeGate::BridgeFixed, 0, nullptr, u8"★★⑥Ｍ探索6718", "ip21", 5,
     AcceptBridgedSearchAnswer},
    {&TFip_list::IdUDPServer10, BridgeGate::BridgeFixed, 0, nullptr, u8"●●⑦ＢＣ探索6722", "ip22", 6,
     AnswerBridgedSearchRequest},
    {&TFip_list::IdUDPServer11, BridgeGate::BridgeFixed, 0, nullptr, u8"⑧Ｐ通信6719", "ip23", 7,
     [](const std::string& text, const std::string&) { talk2e->ProcessPartnerMessage(text); }},
    {&TFip_list::IdUDPServer12, BridgeGate::BridgeFixed, 0, nullptr, u8"⑨離脱6724", "ip24", 8,
     [](const std::string& text, const std::string&) { talk2e->ProcessLeaveNotice(text); }},
    // It passes its texts on cleaned of bytes a screen cannot show.
    {&TFip_list::IdUDPServer1, BridgeGate::BridgeFixed, kLongDatagramLimit, nullptr, u8"⑩教えて6715", "ip36",
     PunchStatusTable::kInquiryColumn, [](const std::string& text, const std::string& sender) {
       if (Fip_list->PeerCommandHook) Fip_list->PeerCommandHook(TFip_list::SanitizeText(text), true, sender);
     }},
};

// Drops senders outside the ticked bridge-list rows while "ブリッジ固定" is ticked.
ReceiveRoute::Gate BridgeFixedFilter(const char8_t* headline = nullptr) {
  return [headline](const std::string&, const std::string& sender) {
    if (!Fip_list->CheckBox43->Checked() || Fip_list->NotInBridgeList(sender) == 0) return true;
    if (headline) AddIrregularEntry(sj(headline), sender);
    return false;
  };
}

std::vector<ReceiveRoute::Gate> GatesOf(const BridgeFamilyRow& row) {
  std::vector<ReceiveRoute::Gate> gates;
  if (row.Gate == BridgeGate::BridgeFixed) gates.push_back(BridgeFixedFilter());
  if (row.Gate == BridgeGate::WhileEightMonitorOn)
    gates.push_back([](const std::string&, const std::string&) { return talk2e->CheckBox12->Checked(); });
  if (row.Limit != 0) gates.push_back(SizeLimit(row.Limit, row.OversizeHeadline ? sj(row.OversizeHeadline) : ""));
  return gates;
}

}  // namespace

bool TFip_list::BindBridgeServers() {
  const bool venueHub = CheckBox30->Checked();
  const bool keeper = CheckBox89->Checked();
  try {
    for (const BridgeServerPort& entry : kBridgeServerPorts) {
      if (venueHub)
        BindEndpoint(*(this->*entry.Server), Edit72->Text(), entry.LanPort);
      else if (keeper && entry.KeeperLanPort != 0)
        BindEndpoint(*(this->*entry.Server), talk2e->Edit35->Text(), entry.KeeperLanPort);
      else
        BindEndpoint(*(this->*entry.Server), Edit1->Text(), entry.LanPort);
    }
  } catch (const net::SocketError&) {
    return false;
  }
  return true;
}

void TFip_list::RefuseBridgeAddress() {
  talk2e->PostMessageLog(
      sj(u8" 指定したグローバルＩＰアドレスをパソコンに設定できません。\n"
         u8"１台のパソコンが２つのネットワークに直接接続している必要があります。\n"
         u8"例)イーモバイルでインターネットとＨＵＢでＬＡＮ（ローカルＩＰ）"));
  CheckBox40->SetChecked(false);
}

std::shared_ptr<ReceiveRoute> TFip_list::NewBridgeRoute(const net::UdpServer* server) {
  for (const BridgeFamilyRow& row : kBridgeFamily) {
    if (this->*row.Server != server) continue;
    auto route = NewRoute(this->*row.Server, PortOf(*this, server).LanPort, GatesOf(row), row.Label, row.Tag, u8"BRG");
    route->PunchColumn = row.Column;
    route->Parse = row.Parse;
    return route;
  }
  throw std::logic_error("not a server of the bridge family");
}

void TFip_list::CreateBridgeDisplayRoute() {
  const auto sendingToLan = [](const std::string&, const std::string&) { return talk2e->CheckBox22->Checked(); };
  // The line the bridge sends on to the venue comes back from the own LAN
  // address when a member row holds the bridge's own address: it would go
  // round for ever.
  const auto fromElsewhere = [](const std::string&, const std::string& sender) {
    return sender != talk2e->Edit35->Text();
  };
  BridgeDisplayRoute = NewRoute(
      IdUDPServer4, PortOf(*this, IdUDPServer4).LanPort,
      {BridgeFixedFilter(kBridgeFixedHeadline),
       SizeLimit(kLongDatagramLimit, sj(u8"【不整通信-⑤WAN】表示部に1024バイトを越えるデータを受信した")), sendingToLan,
       fromElsewhere},
      u8"①表示部6711", "ip20", u8"BRG");
  BridgeDisplayRoute->PunchColumn = 0;
  BridgeDisplayRoute->OnProbeAnswer = [this](const std::string& sender) {
    if (const int slot = talk2e->Members.Find(sender)) PunchReplyFlags[static_cast<size_t>(slot)] = true;
  };
  BridgeDisplayRoute->Parse = [this](const std::string& text, const std::string& sender) {
    ProcessBridgedDisplayText(text, sender);
  };
}

void TFip_list::ProcessBridgedDisplayText(const std::string& datagram, const std::string& sender) {
  if (talk2e->CheckBox73->Checked() && talk2e->IsUnicastAddress(sender) == 0) {
    AddIrregularEntry(sj(u8"【不整通信-⑦WAN】「他の入力班の全員に送信する」の時に表示部にBCのFromIPから受信した。"),
                      sender);
    return;
  }
  std::optional<std::string> received = talk2e->ReceivedText(datagram, sender);
  if (!received) return;
  std::string text = std::move(*received);
  if (CheckBox46->Checked()) RichEdit1->Lines().Add(talk2e->ReceivedRecordLine(sender, text));
  if (talk2e->CheckBox99->Checked() && !talk2e->PassAntiDrop(sender, text, true)) return;
  if (talk2e->CheckBox32->Checked())
    talk2e->RichEdit3->Lines().Add(talk2e->ReceivedRecordLine(sender, text) + sj(u8"【internet】"));
  if (CheckBox89->Checked()) {
    if (const DisplayCommandWord* command = CommandOfDisplayForm(text))
      return talk2e->ApplyRemoteUndo(command->word, sender, true);
  }
  // Shown as the own LAN's line, so that it is not relayed back; then passed
  // on to the venue's members like a committed line, but not back to its
  // sender, which shows its own line already.
  talk2e->ShowReceivedLine(talk2e->Edit35->Text(), text, false, true);
  talk2e->SendDisplayLine(text, sender);
}

void TFip_list::ReceiveOnBridge(const net::UdpServer* server, const std::string& data, const std::string& sender) {
  for (const auto& [owner, route] : BridgeRoutes)
    if (owner == server) return ReceiveByPattern(*route, data, sender);
}

void TFip_list::IdUDPServer4UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  if (CheckBox40->Checked()) ReceiveByPattern(*BridgeDisplayRoute, data, peerIP);
}

void TFip_list::IdUDPServer5UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveOnBridge(IdUDPServer5, data, peerIP);
}

void TFip_list::IdUDPServer6UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveOnBridge(IdUDPServer6, data, peerIP);
}

void TFip_list::IdUDPServer7UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveOnBridge(IdUDPServer7, data, peerIP);
}

void TFip_list::IdUDPServer8UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveOnBridge(IdUDPServer8, data, peerIP);
}

void TFip_list::IdUDPServer9UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveOnBridge(IdUDPServer9, data, peerIP);
}

void TFip_list::IdUDPServer10UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveOnBridge(IdUDPServer10, data, peerIP);
}

void TFip_list::IdUDPServer11UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveOnBridge(IdUDPServer11, data, peerIP);
}

void TFip_list::IdUDPServer12UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveOnBridge(IdUDPServer12, data, peerIP);
}
