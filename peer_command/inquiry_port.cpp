// The inquiry port: probes, the framing and dispatch of peer commands, and
// the two answer senders every branch uses.
#include "base/notice_text.h"
#include "internet/ip_list.h"
#include "lan/receive_pattern.h"
#include "main_window/message_log.h"
#include "main_window/talk2e.h"
#include "peer_command/address_rows.h"
#include "peer_command/own_identity.h"
#include "peer_command/peer_command_datagram.h"
#include "platform/text/datetime.h"

namespace {

constexpr int kLastNumericCode = 78;

// A command is answered only at its sender's own address or at a PC of the
// lists: a stranger could otherwise aim answers, whole reports and camera
// pictures at a third PC.
bool MayAnswerTo(const TFip_list& window, const std::string& replyTo, const std::string& sender) {
  if (replyTo.empty()) {
    talk2e->PostMessageLog(sj(u8"【遠隔操作エラー】返信先のない命令は受け付けなかった⇒") + sender);
    return false;
  }
  if (replyTo == sender || window.KnowsPc(replyTo)) return true;
  talk2e->PostMessageLog(sj(u8"【遠隔操作エラー】送信元でもリストのPCでもない返信先への命令は受け付けなかった⇒") +
                         QuotedText(replyTo) + sj(u8"（送信元 ") + sender + sj(u8"）"));
  return false;
}

}  // namespace

bool TFip_list::KnowsPc(const std::string& address) const {
  return HeldRow(talk2e->Members, address) >= 0 || HeldRow(BridgeRows(*this), address) >= 0 ||
         HeldRow(SearchRows(*this), address) >= 0 || (talk2e->PartnerSlot != 0 && address == talk2e->PartnerAddress);
}

// The bytes are taken as they are: no deciphering, no cleaning, no sender filter.
void TFip_list::IdUDPServer2UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  if (data.size() >= kPeerDatagramLimit) return;
  ReceiveByPattern(*InquiryRoute, data, peerIP);
}

void TFip_list::HandlePeerCommand(const std::string& text, bool throughBridge, const std::string& sender) {
  const std::optional<PeerCommandDatagram> framed = FramePeerCommand(text);
  if (!framed) return;
  const auto& field = framed->Field;
  if (field[0] == "Ans") return AddBareLogLine(SanitizeText(QuotedText(field[1]) + sj(u8"：") + field[2]));
  const bool request = field[0] == "Req", add = field[0] == "Add", del = field[0] == "Del";
  const std::optional<int> code = request || add || del ? std::nullopt : PeerCommandCode(field[0]);
  if (code && (*code < 0 || *code > kLastNumericCode)) return;
  if (!MayAnswerTo(*this, request ? field[2] : field[3], sender)) return;
  if (request) return SendPeerSettingsReport(field[1], field[2], throughBridge);
  if (add) return ApplyAddCommand(field[1], field[2], field[3], throughBridge);
  if (del) return ApplyDelCommand(field[1], field[2], field[3], throughBridge);
  if (!code) return SendAnswer(sj(u8"■■遠隔操作のコマンドが文字バケした■■"), throughBridge, field[3]);
  RunNumericCommand(*code, *framed, throughBridge, sender);
}

TFip_list::PeerSend TFip_list::SendToPeer(net::UdpServer& server, const std::string& address, const std::string& text,
                                          std::string_view tag) {
  if (!IsPeerReplyAddress(address)) {
    talk2e->PostMessageLog(sj(u8"【送信先エラー】IPアドレスではない送信先には送らなかった⇒") + QuotedText(address));
    return PeerSend::Refused;
  }
  try {
    server.SendBuffer(address, kPeerCommandPort, text);
    return PeerSend::Sent;
  } catch (const net::SocketError&) {
    talk2e->PostMessageLog(SocketErrorNotice(tag));
    return PeerSend::SocketError;
  }
}

void TFip_list::SendPeerLine(const std::string& address, const std::string& line, bool throughBridge) {
  SendToPeer(InquiryServerFor(throughBridge), address, line, "ip18");
}

void TFip_list::SendAnswer(const std::string& answer, bool throughBridge, const std::string& address) {
  SendToPeer(InquiryServerFor(throughBridge), address, "Ans," + answer + OwnIdentity() + sj(u8"：,"), "ip47");
}

void TFip_list::WriteRemoteOpLogHeader(const std::string& title, bool showWindow, const std::string& legend) {
  if (showWindow) F_msg_box->Show();
  AddBareLogLine(title);
  AddBareLogLine(text::FormatLongTime(forms::App()->Loop().LocalTime()));
  if (!legend.empty()) AddBareLogLine(legend);
}

const std::string& TFip_list::AnswerLegend() {
  return sj(u8"【ﾒｯｾｰｼﾞ種類】ﾊﾟｿｺﾝ名(L)LANｱﾄﾞﾚｽ(I)ｲﾝﾀｰﾈｯﾄｱﾄﾞﾚｽ：");
}
