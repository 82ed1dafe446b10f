// The main window's receivers of the display and undo ports, each one row of
// the common receive pattern.
#include <memory>
#include <string>

#include "external/dll_main.h"
#include "internet/ip_list.h"
#include "lan/receive_pattern.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

constexpr size_t kDisplayPortLimit = 1023;
constexpr size_t kUndoPortLimit = 255;
// The display port answers a probe this long after it came.
constexpr evloop::Millis kDisplayProbeDelay = 50;

}  // namespace

void Ttalk2e::CreateMainReceivers() {
  const auto sendingToLan = [this](const std::string&, const std::string&) { return CheckBox22->Checked(); };
  // In all-teams mode a datagram from a class broadcast address is another
  // team's broadcast come round, or forged.
  const auto fromBroadcastAddress = [this](const std::string& sender) {
    return CheckBox73->Checked() && sender == ClassfulBroadcastAddress(sender);
  };

  DisplayProbeAnswers = std::make_shared<DelayedProbeAnswers>(
      kDisplayProbeDelay, [this](const std::string& sender) { AnswerProbe(*DisplayRoute, sender); });
  auto display = std::make_shared<ReceiveRoute>();
  display->Server = IdUDPServer1;
  display->RolePort = &DisplayPort;
  display->Gates = {SizeLimit(kDisplayPortLimit, sj(u8"【不整通信-⑤LAN】表示部に1024バイトを越えるデータを受信した")),
                    sendingToLan};
  display->ProbeLabel = sj(u8"ａ）①表示部（６７１１）■パンチ■");
  display->AnswerLabel = sj(u8"ａ）①表示部（６７１１）■応答■");
  display->Tag = "37";
  display->PunchColumn = 0;
  display->DelayedAnswers = DisplayProbeAnswers.get();
  display->OnProbeAnswer = [this](const std::string& sender) {
    if (const int slot = Members.Find(sender)) Fip_list->PunchReplyFlags[static_cast<size_t>(slot)] = true;
  };
  display->Parse = [this, fromBroadcastAddress](const std::string& text, const std::string& sender) {
    if (fromBroadcastAddress(sender)) {
      AddIrregularEntry(sj(u8"【不整通信-⑦LAN】「他の入力班の全員に送信する」の時に表示部にBCのFromIPから受信した。"),
                        sender);
      return;
    }
    if (!TcpRelayMode()) ProcessDisplayText(sender, text);
  };
  DisplayRoute = display;

  auto undo = std::make_shared<ReceiveRoute>();
  undo->Server = IdUDPServer9;
  undo->RolePort = &UndoPort;
  undo->Gates = {sendingToLan, SenderInSearchList, SizeLimit(kUndoPortLimit),
                 [fromBroadcastAddress](const std::string&, const std::string& sender) {
                   return !fromBroadcastAddress(sender);
                 }};
  undo->ProbeLabel = sj(u8"ｉ）④Ｕｎｄｏ（６７２３）■パンチ■");
  undo->AnswerLabel = sj(u8"ｉ）④Ｕｎｄｏ（６７２３）■応答■");
  undo->Tag = "87";
  undo->PunchColumn = 3;
  undo->Parse = [this](const std::string& text, const std::string& sender) {
    if (TcpRelayMode()) return;
    ApplyRemoteUndo(text, sender, false);
    // The partner program hears of every datagram, whatever its word.
    if (F_DLL_main->CheckBox13->Checked()) F_DLL_main->Edit11->SetText("00$undo$false$");
  };
  UndoRoute = undo;

  IdUDPServer1->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peer,
                                   uint16_t port) { IdUDPServer1UDPRead(server, data, peer, port); };
  IdUDPServer9->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peer,
                                   uint16_t port) { IdUDPServer9UDPRead(server, data, peer, port); };
}

void Ttalk2e::IdUDPServer1UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveByPattern(*DisplayRoute, data, peerIP);
}

void Ttalk2e::IdUDPServer9UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveByPattern(*UndoRoute, data, peerIP);
}
