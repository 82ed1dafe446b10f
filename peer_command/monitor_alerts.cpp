// Alerts of the eight-person monitor between PCs: the four senders, and the
// codes 52 to 55 that colour this PC's monitor and mark a member's pane.
#include <string>
#include <string_view>

#include "base/notice_text.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "peer_command/numeric_command_table.h"
#include "platform/graphics/types.h"
#include "platform/text/cp932.h"
#include "side_channels/moni8_9i.h"

namespace {

constexpr gfx::Color kAlertRed = 0x0000FF;
constexpr gfx::Color kAlertYellow = 0x00FFFF;

// The address the alerts name as this PC's: the global one while the online
// address list shows, else the LAN one.
std::string OwnAlertAddress(const TFip_list& window) {
  return window.GroupBox15->Visible() ? window.Edit1->Text() : talk2e->Edit35->Text();
}

// "<code>,<own name>,<mark>,<own address>".
std::string AlertText(const TFip_list& window, const char* code, const std::string& mark) {
  return std::string(code) + "," + talk2e->Edit30->Text() + "," + mark + "," + OwnAlertAddress(window);
}

void SendAlertTo(TFip_list& window, const std::string& address, const char* code, std::string_view tag) {
  if (talk2e->CheckIpAddress(address) != 0) {
    talk2e->PostMessageLog(sj(u8"送信するＩＰアドレスが不正⇒") + address);
    return;
  }
  window.SendToPeer(*window.IdUDPServer1, address, AlertText(window, code, ""), tag);
}

// What a call from another PC shows: the monitor in the call's colour with
// the caller's name, the caller's pane marked, and every member told.
void ShowCall(TFip_list& window, const PeerCommandDatagram& command, gfx::Color colour, const char8_t* caption,
              std::string_view tag) {
  Fmoni8_9i->SetColor(colour);
  Fmoni8_9i->SetCaption(sj(caption) + QuotedText(command.Field[1]) + sj(u8"】"));
  window.SetMonitor8Mark(command.Field[3], sj(u8"●"));
  window.SendAlertMarkChange(sj(u8"！"));
  // The caller's monitor marks this PC as having seen the call.
  window.SendToPeer(*window.IdUDPServer1, command.Field[3], AlertText(window, "53", sj(u8"＃")), tag);
}

void ShowAlert(TFip_list& window, const PeerCommandDatagram& command, bool) {
  ShowCall(window, command, kAlertRed, u8"★見て！★【", "ip16");
}

void ShowAlertToAll(TFip_list& window, const PeerCommandDatagram& command, bool) {
  ShowCall(window, command, kAlertYellow, u8"★全員！★【", "ip17");
}

void ClearAlert(TFip_list& window, const PeerCommandDatagram& command, bool) {
  Fmoni8_9i->SetColor(talk2e->Color());
  Fmoni8_9i->SetCaption(sj(u8"８人モニター(ctrl+8)"));
  window.SetMonitor8Mark(command.Field[3], sj(u8"○"));
  window.SendAlertMarkChange(sj(u8"○"));
}

// The mark is part of both texts, so this code logs and answers for itself.
void ChangeMark(TFip_list& window, const PeerCommandDatagram& command, bool throughBridge) {
  const std::string mark = QuotedText(command.Field[2]);
  talk2e->PostMessageLog(sj(u8"★8人モニターの注意喚起「マーク『") + mark + sj(u8"』変更」送信を受信した：") +
                         command.Field[3]);
  window.SendAnswer(sj(u8"□【「8人モニターの注意喚起「マーク『") + mark + sj(u8"』変更」送信」の応答】"), throughBridge,
                    command.Field[3]);
  window.SetMonitor8Mark(command.Field[3], mark);
}

}  // namespace

void AddAlertCommands(NumericCommandTable& table) {
  table[52] = {sj(u8"■8人モニターの注意喚起「注●」送信を受信した："), 3,
               sj(u8"□【「8人モニターの注意喚起「注●」送信」の応答】"), ShowAlert};
  table[53] = {{}, 0, {}, ChangeMark};
  table[54] = {sj(u8"★8人モニターの注意喚起「注解除○」を受信した："), 3,
               sj(u8"□【「8人モニターの注意喚起「注解除○」受信の応答】"), ClearAlert};
  table[55] = {sj(u8"■8人モニターの注意喚起「全員注」送信を受信した："), 3,
               sj(u8"□【「8人モニターの注意喚起「全員注」送信」の応答】"), ShowAlertToAll};
}

void TFip_list::SetMonitor8Mark(const std::string& address, const std::string& mark) {
  const int slot = MemberSlotByIp(address);
  if (slot != kNoMemberSlot) Fmoni8_9i->AlertMarkButtons[static_cast<size_t>(slot)]->SetCaption(mark);
}

void TFip_list::SendAlertMark(const std::string& address) {
  WriteRemoteOpLogHeader(sj(u8"★注意喚起「注」送信の遠隔操作の送信：") + address, false, AnswerLegend());
  SendAlertTo(*this, address, "52", "ip52");
}

// Every enabled member, each on its own: one that cannot be reached keeps
// none of the others from their mark.
void TFip_list::SendAlertMarkChange(const std::string& mark) {
  WriteRemoteOpLogHeader(sj(u8"★注意喚起「マーク変更『") + mark + sj(u8"』」全員送信---"), false, AnswerLegend());
  const std::string text = AlertText(*this, "53", mark);
  for (const MemberSlot& member : talk2e->Members)
    if (member.Enable->Checked()) SendToPeer(*IdUDPServer1, member.Address->Text(), text, "ip53");
}

void TFip_list::SendAlertClear(const std::string& address) {
  WriteRemoteOpLogHeader(sj(u8"★注意喚起「注解除」の送信：") + address, false, AnswerLegend());
  SendAlertTo(*this, address, "54", "ip54");
}

void TFip_list::SendAlertAll(const std::string& address) {
  WriteRemoteOpLogHeader(sj(u8"★注意喚起「全員注」送信の遠隔操作の送信：") + address, false, AnswerLegend());
  SendAlertTo(*this, address, "55", "ip55");
}
