// How a remote-operation command leaves this PC: the internet route, the
// remote (VPN) route and the reverse-C keeper's relay. Every command goes
// straight to the web_LAN target and to one bridge-list row, at the inquiry
// port of the first channel, from the bridge inquiry server.
#include <algorithm>
#include <optional>
#include <string>

#include "base/notice_text.h"
#include "base/udp_port_plan.h"
#include "internet/ip_list.h"
#include "lan/endpoint_binding.h"
#include "main_window/talk2e.h"
#include "peer_command/peer_command_datagram.h"
#include "platform/text/cp932.h"

namespace {

// Where the bridge inquiry server listens while it relays to the VPN segment.
constexpr int kBridgeInquiryPort = UdpPortPlan::kFirstBasePort + 50;

}  // namespace

// The web_LAN target first; false when its send failed on the socket.
bool TFip_list::SendToWebLanTarget(const std::string& text, const std::string& refusal, std::string_view tag) {
  if (!CheckBox28->Checked()) return true;
  const std::string& target = Edit71->Text();
  if (talk2e->CheckIpAddress(target) != 0) {
    talk2e->PostMessageLog(refusal + QuotedText(target));
    return true;
  }
  // A socket error ends the route; a destination the send refused (and logged) does not.
  return SendToPeer(*IdUDPServer1, target, text, tag) != PeerSend::SocketError;
}

void TFip_list::SendRemoteOpInternetMode(const std::string& text) {
  if (!SendToWebLanTarget(text, sj(u8"送信するＩＰアドレスが不正⇒"), "ip44")) return;
  for (size_t row = 0; row < BridgeRowChoices.size(); ++row) {
    if (!BridgeRowEnables[row]->Checked() || !BridgeRowChoices[row]->Checked()) continue;
    const std::string& address = BridgeRowAddresses[row]->Text();
    if (CheckInternetAddress(address, sj(u8"送信するＩＰアドレス")) == 0) SendToPeer(*IdUDPServer1, address, text, "ip44");
    return;
  }
}

void TFip_list::SendRemoteOpRemoteMode(const std::string& text) {
  if (!SendToWebLanTarget(text, sj(u8"【遠隔操作IPエラー】送信するＩＰアドレスが不正⇒"), "ip45")) return;
  for (size_t row = 0; row < BridgeRowChoices.size(); ++row) {
    if (!BridgeRowChoices[row]->Checked()) continue;
    const std::string& address = BridgeRowAddresses[row]->Text();
    if (CheckBox40->Checked() && CheckBox48->Checked() && CheckBox89->Checked()) {
      RelayRemoteOpReverseC(address, text);
    } else if (talk2e->CheckIpAddress(address) != 0) {
      const char8_t* refusal =
          row == 0 ? u8"【遠隔操作IPエラー】送信するＩＰアドレスが不正⇒" : u8"送信するＩＰアドレスが不正⇒";
      talk2e->PostMessageLog(sj(refusal) + QuotedText(address));
    } else {
      SendToPeer(*IdUDPServer1, address, text, "ip45");
    }
    return;
  }
}

namespace {

// How many fields the framing found: one more than the commas before the first NUL.
size_t FieldCount(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  return static_cast<size_t>(std::count(text.begin(), text.end(), ',')) + 1;
}

// The keeper's command for a PC behind its bridge: a settings inquiry names
// the keeper, a command whose answer address is this PC's LAN address gets
// the keeper's global address there. Nullopt, and a notice, for a text the
// framing refuses.
std::optional<std::string> KeeperCommand(const std::string& text, const std::string& keeperAddress) {
  const std::optional<PeerCommandDatagram> command = FramePeerCommand(text);
  if (!command) {
    talk2e->PostMessageLog(sj(u8"【★逆Cブリッジ時の遠隔操作エラー】コマンドの形式が正しくないので送信しなかった。") +
                           QuotedText(text));
    return std::nullopt;
  }
  const auto& f = command->Field;
  if (f[0] == "Req") return "Req," + talk2e->Edit30->Text() + "," + keeperAddress;
  if (f[3] != talk2e->Edit35->Text()) {
    talk2e->PostMessageLog(sj(u8"【★逆Cブリッジ時の遠隔操作エラー】想定外の位置に自IPが埋め込まれていた。") +
                           QuotedText(text));
    return text;
  }
  const size_t fields = FieldCount(text);
  if (fields < 4 || fields > 6) {
    talk2e->PostMessageLog(sj(u8"【★逆Cブリッジ時の遠隔操作エラー】データの数が想定より多かった。") + QuotedText(text));
    return text;
  }
  std::string rewritten = f[0] + "," + f[1] + "," + f[2] + "," + keeperAddress;
  for (size_t field = 4; field < fields; ++field) rewritten += "," + f[field];
  return rewritten;
}

}  // namespace

void TFip_list::RelayRemoteOpReverseC(const std::string& address, const std::string& text) {
  try {
    switch (talk2e->ClassifyRemoteAddress(address)) {
      case 0:
        BindEndpoint(*IdUDPServer1, talk2e->Edit35->Text(), kBridgeInquiryPort);
        SendToPeer(*IdUDPServer1, address, text, "ip45");
        return;
      case 3:
        BindEndpoint(*IdUDPServer1, Edit1->Text(), kPeerCommandPort);
        if (const std::optional<std::string> relayed = KeeperCommand(text, Edit1->Text()))
          SendToPeer(*IdUDPServer1, address, *relayed, "ip45");
        return;
      default:
        talk2e->PostMessageLog(sj(CheckBox94->Checked()
                                      ? u8"【遠隔操作IPエラー】1段目のIPが192.168.123.*、または、正常なローカルIPではない。"
                                      : u8"【遠隔操作IPエラー】1段目のIPが192.168.100.*、または、正常なローカルIPではない。"));
    }
  } catch (const net::SocketError&) {
    talk2e->PostMessageLog(SocketErrorNotice("ip45"));
  }
}
