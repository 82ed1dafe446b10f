// Code 15 of the numbered remote commands: this PC becomes the partner of the
// member named in the command, or reminds that member when it already is.
#include <string>

#include "base/notice_text.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "peer_command/numeric_command_table.h"
#include "platform/text/cp932.h"

namespace {

int PartnerMarkCount() {
  int count = 0;
  for (const forms::Button* button : talk2e->PartnerReleaseButtons) count += button->Visible() ? 1 : 0;
  return count;
}

// Two partners at once cannot be: every slot goes back to "なってよ！".
void UndoDoublePartners(TFip_list& window, bool throughBridge, const std::string& replyTo) {
  talk2e->UnmarkAllPartners();
  talk2e->PostMessageLog(sj(u8"【エラー】■■パートナの数が2個以上■■になっていたの強制的に「全て」戻した。"));
  window.SendAnswer(sj(u8"【応答】") + talk2e->Edit30->Text() + sj(u8"のパートナの数が2個以上になっていたの強制的に戻した。"),
                    throughBridge, replyTo);
}

// The partners are paired already: the member is reminded of it.
void RemindPartner(TFip_list& window, size_t k, bool throughBridge, const std::string& replyTo) {
  const MemberSlot& member = talk2e->Members[k];
  const std::string& ownName = talk2e->Edit30->Text();
  window.SendAnswer(sj(u8"○【応答】") + ownName + sj(u8"は") + member.Name->Text() +
                        sj(k == 0 ? u8"とパートナになっています。念押しする。" : u8"とパートナになっています。"),
                    throughBridge, replyTo);
  talk2e->PostMessageLog(sj(u8"★パートナになっているが、念押し通信をする。"));
  const std::string& address = member.Address->Text();
  try {
    talk2e->IdUDPServer4->SendBuffer(address, static_cast<uint16_t>(talk2e->PartnerPort),
                                     talk2e->Edit35->Text() + "," + address + "," + ownName + ",nen_oshi,Req");
  } catch (const net::SocketError&) {
    talk2e->PostMessageLog(SocketErrorNotice("ip100"));
  }
}

// Pressed twice, so that a request lost on the way is made good.
void RequestNewPartner(TFip_list& window, size_t k, bool throughBridge, const std::string& replyTo) {
  talk2e->ReleasePartner();
  window.SendAnswer(sj(u8"【応答】パートナーを解除し、元パートナーに解除通信を送信した。"), throughBridge, replyTo);
  const int slot = static_cast<int>(k) + 1;
  talk2e->RequestPartnerInSlot(slot);
  window.SendAnswer(sj(u8"【応答】「なってよ」ボタンを2度押しした。"), throughBridge, replyTo);
  talk2e->RequestPartnerInSlot(slot);
}

void PairWithMember(TFip_list& window, const PeerCommandDatagram& command, bool throughBridge) {
  const std::string& replyTo = command.Field[3];
  if (PartnerMarkCount() >= 2) UndoDoublePartners(window, throughBridge, replyTo);
  const int slot = window.MemberSlotByIp(command.Field[1]);
  if (slot == TFip_list::kNoMemberSlot) return;
  const size_t k = static_cast<size_t>(slot);
  if (talk2e->PartnerReleaseButtons[k]->Visible())
    RemindPartner(window, k, throughBridge, replyTo);
  else
    RequestNewPartner(window, k, throughBridge, replyTo);
}

}  // namespace

void AddPairingCommand(NumericCommandTable& table) {
  table[15] = {sj(u8"★パートナーの遠隔操作命令を受信した："), 1, {}, PairWithMember};
}
