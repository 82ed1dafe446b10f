// The main window's receivers, each one row of the common receive pattern.
// The display, undo, correction, eight-person monitor and manuscript ports
// hand their texts on; the other ports answer probes and mark punches, and
// their parsers come with the streams they carry. The display, correction,
// manuscript and undo ports copy what they receive to the relay companion.
#include <memory>
#include <string>

#include "external/dll_main.h"
#include "base/udp_port_plan.h"
#include "main_window/ip_list_shared.h"
#include "lan/display_command_words.h"
#include "lan/receive_pattern.h"
#include "main_window/feature_controls.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

constexpr size_t kLongPortLimit = 1023;
constexpr size_t kShortPortLimit = 255;
// The display port answers a probe this long after it came.
constexpr evloop::Millis kDisplayProbeDelay = 50;

// Punch status columns.
enum PunchColumn {
  kNoColumn = -1,
  kDisplayColumn = 0,
  kMonitorColumn = 1,
  kEightMonitorColumn = 2,
  kUndoColumn = 3,
  // The values are column positions, so they stay as written: 4 is skipped here, and the columns
  // after it must not close the gap.
  kSearchAnswerColumn = 5,
  kSearchRequestColumn = 6,
  kPartnerColumn = 7,
  kLeaveColumn = 8,
};

// The server's port on "1ch" as four digits, the relay companion's name for it.
std::string FirstChannelPortText(std::string_view server) {
  return std::to_string(UdpPortPlan::FirstChannelPort(UdpPortPlan::Find("talk2e", server)->Offset));
}

// A gate that passes while the box is unticked.
ReceiveRoute::Gate Unticked(const forms::CheckBox* box) {
  // The box is read when a datagram comes, not when the route is built. The lambda keeps the bare
  // pointer, so the box must outlive the route.
  return [box](const std::string&, const std::string&) { return !box->Checked(); };
}

// A route that also marks its column of the punch status table.
std::shared_ptr<ReceiveRoute> NewRoute(net::UdpServer* server, const int& rolePort, std::vector<ReceiveRoute::Gate> gates,
                                       const char8_t* label, const char* tag, int column) {
  // Inside this namespace the helper's own name hides the common five-argument function; the
  // leading :: reaches it.
  auto route = ::NewRoute(server, rolePort, std::move(gates), label, tag);
  route->PunchColumn = column;
  return route;
}

}  // namespace

// Builds ten routes and hooks ten servers. A route is stored in its member before its server gets
// OnUDPRead, because the handler dereferences that member. The boxes and servers must already
// exist, since their pointers are copied here.
void Ttalk2e::CreateMainReceivers() {
  const auto sendingToLan = [this](const std::string&, const std::string&) { return CheckBox22->Checked(); };
  // In all-teams mode a datagram from a class broadcast address is another
  // team's broadcast come round, or forged.
  const auto fromBroadcastAddress = [this](const std::string& sender) {
    // With CheckBox73 unticked the sender is not examined and the result is false; when it is
    // ticked, a 0 from IsUnicastAddress marks the sender as a broadcast address.
    return CheckBox73->Checked() && IsUnicastAddress(sender) == 0;
  };

  // Closes search requests and leave notices while Edit35 holds no valid address; CheckIpAddress
  // gives 0 for a valid one. ProcessSearchRequest compares the requester with that address to
  // ignore this PC's own search.
  const auto ownAddressValid = [this](const std::string&, const std::string&) {
    return CheckIpAddress(Edit35->Text()) == 0;
  };

  // SenderInSearchList is absent here and on the two monitor routes; the other seven routes ask
  // for it.
  auto display = NewRoute(IdUDPServer1, DisplayPort,
                          {SizeLimit(kLongPortLimit, sj(u8"【不整通信-⑤LAN】表示部に1024バイトを越えるデータを受信した")),
                           sendingToLan},
                          u8"ａ）①表示部（６７１１）", "37", kDisplayColumn);
  // The callback reads DisplayRoute when the delay has run out, not now, so it can be created
  // although that member is filled further down.
  DisplayProbeAnswers = std::make_shared<DelayedProbeAnswers>(
      kDisplayProbeDelay, [this](const std::string& sender) { AnswerProbe(*DisplayRoute, sender); });
  display->DelayedAnswers = DisplayProbeAnswers.get();
  display->OnProbeAnswer = [this](const std::string& sender) {
    // Find counts slots from 1 and gives 0 for an unknown sender. The flags are indexed by that
    // number itself: slot 3 sets PunchReplyFlags[3], while Members would need index 2.
    if (const int slot = Members.Find(sender)) Fip_listShared->PunchReplyFlags[static_cast<size_t>(slot)] = true;
  };
  // The broadcast test stands before the relay test, so the irregular entry is made in TCP relay
  // mode too. The undo route makes the same test as a gate, which keeps such a datagram from its
  // Parse.
  display->Parse = [this, fromBroadcastAddress](const std::string& text, const std::string& sender) {
    if (fromBroadcastAddress(sender)) {
      AddIrregularEntry(sj(u8"【不整通信-⑦LAN】「他の入力班の全員に送信する」の時に表示部にBCのFromIPから受信した。"),
                        sender);
      return;
    }
    if (!TcpRelayMode()) ProcessDisplayText(sender, text);
  };
  display->RelayPort = FirstChannelPortText("IdUDPServer1");
  DisplayRoute = display;

  auto undo = NewRoute(IdUDPServer9, UndoPort,
                       {sendingToLan, SenderInSearchList, SizeLimit(kShortPortLimit),
                        [fromBroadcastAddress](const std::string&, const std::string& sender) {
                          return !fromBroadcastAddress(sender);
                        }},
                       u8"ｉ）④Ｕｎｄｏ（６７２３）", "87", kUndoColumn);
  // In TCP relay mode the return also skips the poke to the partner program. Otherwise the undo is
  // applied first, and the poke needs both CheckBox13 and a known word; an unknown word still
  // reaches ApplyRemoteUndo.
  undo->Parse = [this](const std::string& text, const std::string& sender) {
    if (TcpRelayMode()) return;
    ApplyRemoteUndo(text, sender, false);
    // The partner program records what it hears as a line: only a word the port knows.
    if (F_DLL_main->CheckBox13->Checked() && CommandOfWord(text)) PokePartnerProgram("00$undo$false$");
  };
  undo->RelayPort = FirstChannelPortText("IdUDPServer9");
  UndoRoute = undo;

  IdUDPServer1->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peer,
                                   uint16_t port) { IdUDPServer1UDPRead(server, data, peer, port); };
  IdUDPServer9->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peer,
                                   uint16_t port) { IdUDPServer9UDPRead(server, data, peer, port); };

  auto monitor = NewRoute(IdUDPServer2, MonitorPort, {SizeLimit(kLongPortLimit)}, u8"ｂ）②モニター部（６７１２）",
                          "38", kMonitorColumn);
  // Text is dropped in one case of four: TCP relay mode on with CheckBox11 of F_DLL_main unticked.
  // With relay mode off the box has no effect.
  monitor->Parse = [this](const std::string& text, const std::string& sender) {
    if (!TcpRelayMode() || F_DLL_main->CheckBox11->Checked()) ProcessMonitorText(text, sender);
  };
  MonitorRoute = monitor;
  IdUDPServer2->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peer,
                                   uint16_t port) { IdUDPServer2UDPRead(server, data, peer, port); };
  auto correction = NewRoute(IdUDPServer3, CorrectionPort, {SenderInSearchList, SizeLimit(kLongPortLimit)},
                             u8"ｃ）修正通信（６７１３）", "39", kNoColumn);
  correction->RelayPort = FirstChannelPortText("IdUDPServer3");
  // Relay mode is not tested here, so corrections are handled in both modes. The sender goes
  // first, as for ProcessDisplayText but unlike ProcessMonitorText; both are strings, so a swap
  // would still compile.
  correction->Parse = [this](const std::string& text, const std::string& sender) {
    ProcessCorrectionText(sender, text);
  };
  CorrectionRoute = correction;
  auto eightMonitor =
      NewRoute(IdUDPServer7, EightMonitorPort,
               {[this](const std::string&, const std::string&) { return CheckBox12->Checked(); },
                SizeLimit(kLongPortLimit, sj(u8"【不整通信-⑥LAN】8人モニタに1024バイトを越えるデータを受信した"))},
               u8"ｇ）③８人モニター（６７２１）", "67", kEightMonitorColumn);
  // This CheckBox12 belongs to F_DLL_main and matters in TCP relay mode; the gate above reads the
  // main window's box of the same name, which must be ticked in either mode.
  eightMonitor->Parse = [this](const std::string& text, const std::string& sender) {
    if (!TcpRelayMode() || F_DLL_main->CheckBox12->Checked()) ProcessEightMonitorText(text, sender);
  };
  EightMonitorRoute = eightMonitor;
  IdUDPServer3->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peer,
                                   uint16_t port) { IdUDPServer3UDPRead(server, data, peer, port); };
  IdUDPServer7->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peer,
                                   uint16_t port) { IdUDPServer7UDPRead(server, data, peer, port); };

  // In TCP relay mode the relay program delivers the partner messages.
  auto partner = NewRoute(IdUDPServer4, PartnerPort, {SenderInSearchList, SizeLimit(kShortPortLimit), Unticked(CheckBox7)},
                          u8"ｄ）⑧Ｐ通信（６７１９）", "40", kPartnerColumn);
  partner->Parse = [this](const std::string& text, const std::string&) {
    if (!TcpRelayMode()) ProcessPartnerMessage(text);
  };
  PartnerRoute = partner;
  IdUDPServer4->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peer,
                                   uint16_t port) { IdUDPServer4UDPRead(server, data, peer, port); };
  // A line number is a few digits; the port drops what the other long ports drop.
  auto manuscript =
      NewRoute(IdUDPServer5, ManuscriptPort,
               {[](const std::string&, const std::string&) { return ManuscriptPreroll().CheckBox10->Checked(); },
                SenderInSearchList, SizeLimit(kLongPortLimit)},
               u8"ｅ）原稿前ロール（６７４０）", "49", kNoColumn);
  manuscript->RelayPort = FirstChannelPortText("IdUDPServer5");
  manuscript->Parse = [this](const std::string& text, const std::string& sender) {
    if (!TcpRelayMode()) ApplyManuscriptLine(sender, text);
  };
  ManuscriptRoute = manuscript;
  IdUDPServer5->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peer,
                                   uint16_t port) { IdUDPServer5UDPRead(server, data, peer, port); };
  // TakeRest ticks CheckBox6, which shuts this route, the search requests and the leave notices
  // together.
  auto searchAnswers =
      NewRoute(IdUDPServer6, SearchAnswerPort, {SenderInSearchList, SizeLimit(kShortPortLimit), Unticked(CheckBox6)},
               u8"★ｆ）⑥Ｍ探索（６７１８）", "50", kSearchAnswerColumn);
  searchAnswers->Parse = [this](const std::string& text, const std::string&) { ProcessSearchAnswer(text); };
  SearchAnswerRoute = searchAnswers;
  auto searchRequests = NewRoute(IdUDPServer8, BroadcastSearchPort,
                                 {SenderInSearchList, SizeLimit(kShortPortLimit), ownAddressValid, Unticked(CheckBox6)},
                                 u8"●ｈ）⑦ＢＣ探索（６７２２）", "68", kSearchRequestColumn);
  // The text holds address, name, "Req" and team. With TeamNumber 2, a request ending in 3 is
  // ignored, while one without a fourth field is answered whatever the team.
  searchRequests->Parse = [this](const std::string& text, const std::string&) { ProcessSearchRequest(text); };
  SearchRequestRoute = searchRequests;
  IdUDPServer6->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peer,
                                   uint16_t port) { IdUDPServer6UDPRead(server, data, peer, port); };
  IdUDPServer8->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peer,
                                   uint16_t port) { IdUDPServer8UDPRead(server, data, peer, port); };
  auto leave = NewRoute(IdUDPServer10, LeavePort,
                        {SenderInSearchList, SizeLimit(kShortPortLimit), ownAddressValid, Unticked(CheckBox6)},
                        u8"ｊ）⑨離脱（６７２４）", "88", kLeaveColumn);
  // The leaver is found by the address in the first field, not by the sender: a notice sent over
  // the bridge names the global address. An address in no enabled slot changes nothing.
  leave->Parse = [this](const std::string& text, const std::string&) { ProcessLeaveNotice(text); };
  LeaveRoute = leave;
  IdUDPServer10->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peer,
                                    uint16_t port) { IdUDPServer10UDPRead(server, data, peer, port); };
}

// Dereferences DisplayRoute, so CreateMainReceivers must have stored the route before this runs.
// The peer's port is dropped here; the route works from data and address.
void Ttalk2e::IdUDPServer1UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveByPattern(*DisplayRoute, data, peerIP);
}

void Ttalk2e::IdUDPServer9UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveByPattern(*UndoRoute, data, peerIP);
}
