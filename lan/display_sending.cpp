// Sending one committed line to the members' displays: the start-time
// prefix, the anti-drop digit and its repeated sends, the member fan-out or
// the broadcast to every team of the channel.
#include <string>

#include "base/time_text.h"
#include "external/dll_main.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"

namespace {

// Sends of one line in anti-drop mode.
int AntiDropSendCount() {
  if (!Fip_list->CheckBox72->Checked()) return 2;
  return Fip_list->CheckBox81->Checked() ? 3 : 4;
}

// The system's window-text colour (a system colour: top bit set).
constexpr gfx::Color kWindowText = static_cast<gfx::Color>(0x80000008);

void Pause(evloop::Millis ms) { forms::App()->Loop().Pause(ms); }

}  // namespace

void Ttalk2e::SendDisplayLine(const std::string& text, const std::string& skipped) {
  std::string line = text;
  if (CheckBox20->Checked()) {
    line = NormalizeTimeText(InputStartTime) + "," + line;
    InputStartRecorded = false;
  }
  if (!CheckBox99->Checked()) return SendDisplayToMembers(EncipherIfEnabled(line), skipped);
  // Every copy carries the same digit, so that receivers can tell a copy
  // from the next line even when two lines read the same.
  SendSequenceDigit = (SendSequenceDigit + 1) % 10;
  const std::string datagram = EncipherIfEnabled(std::to_string(SendSequenceDigit) + line);
  const evloop::Millis spacing = Fip_list->CheckBox74->Checked() ? 10 : 50;
  const int sends = AntiDropSendCount();
  for (int n = 0; n < sends; ++n) {
    if (n > 0) Pause(spacing);
    SendDisplayToMembers(datagram, skipped);
  }
}

void Ttalk2e::SendDisplayToMembers(const std::string& datagram, const std::string& skipped) {
  if (CheckBox18->Checked() && OnBroadcastContact) OnBroadcastContact(datagram);
  if (CheckBox73->Checked()) return BroadcastDisplayToTeams(datagram);
  // In TCP relay mode the relay program carries the line; nothing goes over UDP.
  if (TcpRelayMode()) return RelayInputText(kAllMembers, DisplayPort, datagram);
  const bool remote = Fip_list->CheckBox48->Checked();
  bool first = true;
  ForEachEnabledMember("30", [&](int slot, const MemberSlot& member) {
    if (remote && SendSuppression.NoDisplay[static_cast<size_t>(slot)]) return;
    if (!skipped.empty() && member.Address->Text() == skipped) return;
    if (!first && Fip_list->CheckBox77->Checked()) Pause(Fip_list->CheckBox78->Checked() ? 5 : 10);
    first = false;
    IdUDPServer1->SendBuffer(member.Address->Text(), static_cast<uint16_t>(DisplayPort), datagram);
  });
}

// The broadcast comes back to this PC too: the commit relies on it to show
// the own line unless CheckBox33 says it does not arrive.
void Ttalk2e::BroadcastDisplayToTeams(const std::string& datagram) {
  BroadcastOnChannel(*IdUDPServer1, DisplayPort, datagram, CheckBox86->Checked() ? "BC4" : "31");
}

void Ttalk2e::CheckBox22Click(forms::Component*) {
  CheckBox22->SetFontColor(CheckBox22->Checked() ? kWindowText : gfx::kRed);
}

// All-teams mode excludes the parallel display and the bridge's passing of
// web lines to the LAN.
void Ttalk2e::CheckBox73Click(forms::Component*) {
  if (!CheckBox73->Checked()) return;
  UntickWithNotice(CheckBox9, {u8"「表示１」ページの「平行表示方式（通訳入力）」のチェックを外しました。"});
  if (!F_DLL_main->CheckBox23->Checked()) return;
  CheckBox73->SetChecked(false);
  PostMessageLog(sj(u8"「（同じチャンネルの）他の入力班の全員に送信する。」は、ブリッジ送信チェックを外してください。"));
}

void Ttalk2e::CheckBox33Click(forms::Component*) {
  if (!CheckBox33->Checked()) return;
  PostMessageLog(sj(u8"「（同じチャンネルの）他の入力班の全員に送信する。」のチェックを入れた時、"
                    u8"自分の入力が自分の画面に表示されない場合はこのチェックを入れてください。"));
}

// The relay companion repeats nothing, so anti-drop mode is refused while it
// is open. The two boxes of the same caption follow each other; each sets the
// other only when it differs, so one click settles in one pass.
void Ttalk2e::CheckBox99Click(forms::Component*) {
  if (CheckBox99->Checked() && F_DLL_main->RelayOpen()) {
    if (StartupComplete) forms::ShowMessage(sj(u8"Tarvik使用時は「表示落ち防止」チェックは使用できません"));
    CheckBox99->SetChecked(false);
    return;
  }
  if (CheckBox119->Checked() != CheckBox99->Checked()) CheckBox119->SetChecked(CheckBox99->Checked());
}

void Ttalk2e::CheckBox119Click(forms::Component*) {
  if (CheckBox119->Checked() && StartupComplete && !CheckBox99->Checked() && !Fip_list->Visible())
    forms::ShowMessage(AntiDropHelp());
  if (CheckBox99->Checked() != CheckBox119->Checked()) CheckBox99->SetChecked(CheckBox119->Checked());
}
