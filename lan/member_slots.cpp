// The member slots' own handlers: the log of who joins and leaves, the
// address check of each row, the copies into the eight-person monitor and
// the internet window's bridge list, and the clearing of the slots.
#include <string>

#include "external/dll_main.h"
#include "main_window/ip_list_shared.h"
#include "main_window/moni8_9i_shared.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

// The eight-person monitor's name edit and pane of slot k (1 to 8).
forms::Edit* MonitorName(int k) { return Fmoni8_9iShared->NameBoxes()[static_cast<size_t>(k - 1)]; }

forms::RichEdit* MonitorPane(int k) { return Fmoni8_9iShared->Panes()[static_cast<size_t>(k - 1)]; }

// The internet window's bridge list row of slot k: its address and name edits.
forms::Edit* BridgeRowAddress(int k) {
  forms::Edit* const addresses[8] = {Fip_listShared->Edit30, Fip_listShared->Edit31, Fip_listShared->Edit32,
                                     Fip_listShared->Edit33, Fip_listShared->Edit34, Fip_listShared->Edit35,
                                     Fip_listShared->Edit36, Fip_listShared->Edit37};
  return addresses[k - 1];
}

forms::Edit* BridgeRowName(int k) {
  forms::Edit* const names[8] = {Fip_listShared->Edit38, Fip_listShared->Edit39, Fip_listShared->Edit40,
                                 Fip_listShared->Edit41, Fip_listShared->Edit42, Fip_listShared->Edit43,
                                 Fip_listShared->Edit44, Fip_listShared->Edit45};
  return names[k - 1];
}

// In remote mode the bridge list can follow the member slots.
void CopyToBridgeRowInRemoteMode(const MemberSlot& slot, int k) {
  if (!Fip_listShared->CheckBox48->Checked() || !Fip_listShared->CheckBox57->Checked()) return;
  BridgeRowName(k)->SetText(slot.Name->Text());
  BridgeRowAddress(k)->SetText(slot.Address->Text());
}

void EmptySlot(const MemberSlot& slot) {
  slot.Enable->SetChecked(false);
  slot.Name->SetText("");
  slot.Address->SetText("");
}

}  // namespace

void Ttalk2e::MemberEnableClick(int k) {
  const MemberSlot& slot = Members[static_cast<size_t>(k - 1)];
  const std::string tag = sj(u8"【ﾒﾝﾊﾞ#") + std::to_string(k) + sj(u8"】");
  PostMessageLog(slot.Enable->Checked() ? tag + slot.Name->Text() + ":" + slot.Address->Text()
                                        : tag + sj(u8"離脱"));
  SendMemberListToWebcam();
}

// An enabled slot always holds an address that was valid when last edited.
void Ttalk2e::MemberAddressChange(int k) {
  const MemberSlot& slot = Members[static_cast<size_t>(k - 1)];
  // Another address is another member: the slot's anti-drop texts start anew.
  AntiDrop.Forget(k - 1);
  if (CheckIpAddress(slot.Address->Text()) != 0)
    slot.Enable->SetChecked(false);
  else
    SendMemberListToWebcam();
  CopyToBridgeRowInRemoteMode(slot, k);
}

void Ttalk2e::MemberNameChange(int k) {
  const MemberSlot& slot = Members[static_cast<size_t>(k - 1)];
  MonitorName(k)->SetText(slot.Name->Text());
  MonitorPane(k)->Lines().Clear();
  CopyToBridgeRowInRemoteMode(slot, k);
}

void Ttalk2e::SendMemberListToWebcam() {
  if (F_DLL_main->PluginOpen(Plugin::kWebcam)) F_DLL_main->SendWebcamIpList();
}

void Ttalk2e::EmptyMemberSlot(int k) {
  const MemberSlot& slot = Members[static_cast<size_t>(k - 1)];
  EmptySlot(slot);
  slot.Bridge->SetChecked(false);
}

// With bridging on, members reached through the bridge stay unless this PC
// keeps the reverse-C bridge, which starts its list anew.
void Ttalk2e::ClearMemberSlots() {
  const bool bridging = Fip_listShared->CheckBox40->Checked();
  const bool keeper = bridging && Fip_listShared->CheckBox89->Checked();
  for (const MemberSlot& slot : Members) {
    if (keeper) slot.Bridge->SetChecked(false);
    if (bridging && !keeper && slot.Bridge->Checked()) continue;
    EmptySlot(slot);
  }
}
