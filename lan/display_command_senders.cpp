// The display commands "undo", "del" and "cls" to the own input team, to
// bridged members or to every team of the channel, and what a received one
// does here.
#include <string>

#include "external/dll_main.h"
#include "lan/display_command_words.h"
#include "main_window/ip_list_shared.h"
#include "main_window/talk2e.h"
#include "main_window/wa_stop_moni.h"
#include "platform/text/cp932.h"

namespace {

// Bridged members listen for display commands at the first channel's undo port.
constexpr uint16_t kBridgedUndoPort = 6723;

}  // namespace

void Ttalk2e::BroadcastDisplayCommand(const std::string& word) {
  if (TcpRelayMode()) return RelayUndoCommand(kAllMembers, UndoPort, word);
  BroadcastOnChannel(*IdUDPServer9, UndoPort, word, CheckBox86->Checked() ? "BC2" : "17");
}

void Ttalk2e::BroadcastUndo() {
  // The own address is checked first, in TCP relay mode too.
  if (TcpRelayMode()) {
    if (CheckIpAddress(Edit35->Text()) != 0) return PostMessageLog(sj(u8"自分のＩＰアドレスが間違っています。"));
    return RelayUndoCommand(kAllMembers, UndoPort, "undo");
  }
  BroadcastOnChannel(*IdUDPServer9, UndoPort, "undo", CheckBox86->Checked() ? "BC3" : "20");
}

void Ttalk2e::SendCommandToMembers(const std::string& word, bool toBridged, bool toLan) {
  if (Fip_listShared->CheckBox48->Checked() || Fip_listShared->CheckBox75->Checked()) {
    // Remote and display PCs take commands inside display lines.
    const DisplayCommandWord* command = CommandOfWord(word);
    if (!command) return;
    // The reverse-C bridge keeper reaches its LAN members through the
    // internet window's display relay.
    const bool keeper = Fip_listShared->CheckBox89->Checked();
    if (!keeper || toBridged) SendDisplayLine(command->displayForm);
    if (keeper && toLan && OnRelayDisplayText) OnRelayDisplayText(command->displayForm);
    return;
  }
  // In TCP relay mode the relay program carries the LAN members' copy, in one
  // frame for all, whatever the flags; bridged members still get theirs.
  const bool udpToLan = toLan && !TcpRelayMode();
  if (TcpRelayMode()) RelayUndoCommand(kAllMembers, UndoPort, word);
  const bool bridgeMode = Fip_listShared->CheckBox40->Checked();
  // A bridged member left out of the bridge's copy is sent the LAN's.
  ForEachEnabledMember("18", [&](int, const MemberSlot& member) {
    if (toBridged && bridgeMode && member.Bridge && member.Bridge->Checked())
      Fip_listShared->IdUDPServer7->SendBuffer(member.Address->Text(), kBridgedUndoPort, word);
    else if (udpToLan)
      IdUDPServer9->SendBuffer(member.Address->Text(), static_cast<uint16_t>(UndoPort), word);
  });
}

void Ttalk2e::SendDisplayCommandToTeam(const std::string& word, bool toBridged, bool toLan) {
  SendCommandToMembers(word, toBridged, toLan);
  F_DLL_main->RelaySendPacket("2", "6723", word);
}

void Ttalk2e::ApplyRemoteUndo(const std::string& word, const std::string& sender, bool cameThroughBridge) {
  const DisplayCommandWord* command = CommandOfWord(word);
  if (!command) return;
  if (CheckBox32->Checked())
    RichEdit3->Lines().Add(ReceivedRecordLine(sender, sj(command->record)));
  if (CheckBox85->Checked()) return Fwa_stop_moni->HoldCommand(sender, command->kind);
  switch (command->kind) {
    case TFwa_stop_moni::HeldItem::Kind::Undo: UndoMemberEntry(FindMemberSlot(sender)); break;
    case TFwa_stop_moni::HeldItem::Kind::Erase: EraseTypistChar(FindMemberSlot(sender)); break;
    default: ClearDisplayLocal(); break;
  }
  F_DLL_main->QuoskSendUndo(command->pluginCopy);
  if (!Fip_listShared->CheckBox40->Checked()) return;
  // A bridge PC passes the command on to the other side; the reverse-C keeper
  // sees the two sides the other way round.
  const bool toBridged = cameThroughBridge == Fip_listShared->CheckBox89->Checked();
  SendDisplayCommandToTeam(word, toBridged, !toBridged);
}
