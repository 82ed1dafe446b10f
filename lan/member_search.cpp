// The member search: the request to the channel's search port by broadcast,
// to remote networks, to single addresses, and the paced scans of the own
// network and of the VPN segment.
#include "base/notice_text.h"
#include "main_window/ip_list_shared.h"
#include "main_window/message_log.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

constexpr int kFirstScanHost = 2;
constexpr int kLastFirewallScanHost = 247;
constexpr int kLastVpnScanHost = 20;
constexpr int kLastWideVpnScanHost = 50;

// False when the socket refused the datagram.
bool Sent(net::UdpServer& server, const std::string& host, int port, const std::string& data) {
  try {
    server.SendBuffer(host, static_cast<uint16_t>(port), data);
    return true;
  } catch (const net::SocketError&) {
    return false;
  }
}

// "a.b.c." of a dotted address.
std::string NetworkPart(const std::string& address) { return address.substr(0, address.rfind('.') + 1); }

// A line straight into the message window's log, without separator and time.

}  // namespace

const std::string& Ttalk2e::IdleSearchCaption() { return sj(u8"メンバーを探す"); }

// The first search runs while the window is created, before the internet
// window exists; its remote steps wait for the deferred start.
void Ttalk2e::SearchMembers() {
  const std::string own = Edit35->Text();
  if (CheckIpAddress(own) != 0) {
    PostMessageLog(sj(u8"自分のＩＰアドレスが間違っています。"));
    return;
  }
  if (CheckBox117->Checked()) {
    PageControl1->SetActivePage(partner);
    forms::ShowMessage(NoticeText({u8"「個別探索」を行います。", u8"「メンバーを探す」ボタンに経過を表示します。"}));
    SearchMembersFirewallScan(own);
    return;
  }
  if (Button47->Visible())
    SearchMembersBroadcast(own);
  else if (OnProbeSearchList)
    OnProbeSearchList();
  if (CheckBox71->Checked()) {
    forms::Edit* const networks[] = {Edit98, Edit99, Edit100};
    const char8_t* const ordinals[] = {u8"１番目", u8"２番目", u8"３番目"};
    for (int i = 0; i < 3; ++i) {
      const std::string& network = networks[i]->Text();
      if (network.empty() || CheckIpAddress(network) == 0) continue;
      PostMessageLog(sj(u8"「パートナー」ページの「遠隔地で使う」の") + "\n" + sj(ordinals[i]) +
                     sj(u8"のＩＰアドレスが間違っています。"));
      return;
    }
    for (forms::Edit* network : networks) {
      if (network->Text().empty()) continue;
      if (CheckBox72->Checked())
        SearchMemberAt(network->Text());
      else
        SearchMembersBroadcast(network->Text());
    }
  }
  if (!StartupComplete) return;
  if (Fip_listShared->CheckBox48->Checked()) SearchMembersRemote(own);
  if (Fip_listShared->CheckBox89->Checked() && OnProbeCBridgeLan) OnProbeCBridgeLan();
}

std::string Ttalk2e::SearchRequestText() const {
  return Edit35->Text() + "," + Edit30->Text() + ",Req," + std::to_string(TeamNumber);
}

// The scan's requests are paced on its timer, so that answers and the
// user's actions run between them.
void Ttalk2e::SearchMembersFirewallScan(const std::string& address) {
  AddBareLogLine(sj(u8"◆「ファイアウォール・ブロック・モードでメンバ探索をした。2～250★(") + Edit35->Text() + ")");
  StartMemberScan(FirewallScan, address, kLastFirewallScanHost);
}

void Ttalk2e::SearchMembersRemote(const std::string& address) {
  const std::string refusal = sj(u8"◆リモート接続で192.168以外は探索できません。");
  if (ClassifyRemoteAddress(address) != 0) {
    PostMessageLog(refusal);
    return;
  }
  const bool wide = Fip_listShared->CheckBox95->Checked();
  AddBareLogLine((wide ? sj(u8"◆リモート接続の探索をした。2～50★(") : sj(u8"◆リモート接続の探索をした。2～20(")) +
             Edit35->Text() + ")");
  if (address.rfind("192.168.", 0) != 0) {
    PostMessageLog(refusal);
    return;
  }
  StartMemberScan(RemoteScan, address, wide ? kLastWideVpnScanHost : kLastVpnScanHost);
}

void Ttalk2e::SearchMembersBroadcast(const std::string& address) {
  if (CheckIpAddress(address) != 0) {
    PostMessageLog(sj(u8"相手のＩＰアドレスが間違っています。"));
    return;
  }
  const bool limited = CheckBox86->Checked();
  const std::string destination = ClassfulBroadcastAddress(address);
  const bool permission6 = IdUDPServer6->BroadcastEnabled, permission8 = IdUDPServer8->BroadcastEnabled;
  if (limited) IdUDPServer6->BroadcastEnabled = IdUDPServer8->BroadcastEnabled = true;
  const bool probed = Sent(*IdUDPServer6, destination, SearchAnswerPort, "$UPP1$");
  const bool requested = probed && Sent(*IdUDPServer8, destination, BroadcastSearchPort, SearchRequestText());
  IdUDPServer6->BroadcastEnabled = permission6;
  IdUDPServer8->BroadcastEnabled = permission8;
  if (!StartupComplete) return;
  if (!probed)
    PostMessageLog(limited ? sj(u8"【通信エラー】サイダーBroadcast。") : sj(u8"【通信エラー】通常Broadcast。"));
  else if (!requested)
    PostMessageLog(SocketErrorNotice(limited ? "BC1" : "2"));
}

void Ttalk2e::SearchMemberAt(const std::string& address) {
  if (!Sent(*IdUDPServer8, address, BroadcastSearchPort, SearchRequestText())) PostMessageLog(SocketErrorNotice("3"));
}

void Ttalk2e::CancelMemberScan() {
  StopMemberScan(FirewallScan);
  StopMemberScan(RemoteScan);
}

// A scan started anew replaces the one still running; the request is built
// once, with the team of this moment.
void Ttalk2e::StartMemberScan(MemberScan& scan, const std::string& address, int last) {
  StopMemberScan(scan);
  scan.Network = NetworkPart(address);
  scan.Request = SearchRequestText();
  scan.Next = kFirstScanHost;
  scan.Last = last;
  scan.Timer->SetEnabled(true);
}

void Ttalk2e::SendNextScanRequest(MemberScan& scan, bool showProgress) {
  const int host = scan.Next++;
  if (!Sent(*IdUDPServer8, scan.Network + std::to_string(host), BroadcastSearchPort, scan.Request))
    PostMessageLog(SocketErrorNotice("1"));
  if (showProgress) Button47->SetCaption(sj(u8"探索中→") + std::to_string(host));
  if (scan.Next > scan.Last) StopMemberScan(scan);
}

void Ttalk2e::StopMemberScan(MemberScan& scan) {
  if (!scan.Timer->Enabled()) return;
  scan.Timer->SetEnabled(false);
  if (&scan == &FirewallScan) Button47->SetCaption(IdleSearchCaption());
}
