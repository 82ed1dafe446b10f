// Sending one committed line to the members' displays: the start-time
// prefix, the anti-drop digit and its repeated sends, the member fan-out or
// the broadcast to every team of the channel.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/time_text.h"
#include "external/dll_main.h"
#include "main_window/ip_list_shared.h"
#include "main_window/talk2e.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"

namespace {

// Sends of one line in anti-drop mode.
int AntiDropSendCount() {
  if (!Fip_listShared->CheckBox72->Checked()) return 2;
  return Fip_listShared->CheckBox81->Checked() ? 3 : 4;
}

// The system's window-text colour (a system colour: top bit set).
constexpr gfx::Color kWindowText = static_cast<gfx::Color>(0x80000008);

using PacedSends = std::vector<net::PacedQueue::Entry>;

// One fan-out of a finished datagram, its first send gap ms after the one
// before it. The targets are taken now, as the line leaves the input.
void AddDisplayFanOut(PacedSends& sends, const std::shared_ptr<const std::string>& datagram,
                      const std::string& skipped, evloop::Millis gap) {
  Ttalk2e& window = *talk2e;
  const auto add = [&](evloop::Millis pause, net::PacedQueue::Action send) {
    sends.push_back({gap, std::move(send)});
    gap = pause;
  };
  if (window.CheckBox18->Checked() && window.OnBroadcastContact)
    add(0, [datagram] { talk2e->OnBroadcastContact(*datagram); });
  if (window.CheckBox73->Checked()) return add(0, [datagram] { talk2e->BroadcastDisplayToTeams(*datagram); });
  // In TCP relay mode the relay program carries the line; nothing goes over UDP.
  if (window.TcpRelayMode())
    return add(0, [datagram] { talk2e->RelayInputText(Ttalk2e::kAllMembers, talk2e->DisplayPort, *datagram); });
  const bool remote = Fip_listShared->CheckBox48->Checked();
  const evloop::Millis teamPause = !Fip_listShared->CheckBox77->Checked()  ? 0
                                   : Fip_listShared->CheckBox78->Checked() ? 5
                                                                           : 10;
  window.ForEachEnabledMember("30", [&](int slot, const MemberSlot& member) {
    if (remote && window.SendSuppression.NoDisplay[static_cast<size_t>(slot)]) return;
    const std::string address = member.Address->Text();
    if (!skipped.empty() && address == skipped) return;
    add(teamPause, [address, datagram] {
      talk2e->SendReported(*talk2e->IdUDPServer1, address, talk2e->DisplayPort, *datagram, "30");
    });
  });
}

}  // namespace

void Ttalk2e::SendDisplayLine(const std::string& text, const std::string& skipped) {
  std::string line = text;
  if (CheckBox20->Checked()) {
    line = NormalizeTimeText(InputStartTime) + "," + line;
    InputStartRecorded = false;
  }
  if (!CheckBox99->Checked()) return SendDisplayToMembers(EncipherIfEnabled(line), skipped);
  // Every copy carries the same digit, so that receivers can tell a copy
  // from the next line even when two lines read the same; a line refused
  // for want of room takes none.
  const int digit = (SendSequenceDigit + 1) % 10;
  const auto datagram = std::make_shared<const std::string>(EncipherIfEnabled(std::to_string(digit) + line));
  const evloop::Millis spacing = Fip_listShared->CheckBox74->Checked() ? 10 : 50;
  const int copies = AntiDropSendCount();
  PacedSends sends;
  for (int n = 0; n < copies; ++n) AddDisplayFanOut(sends, datagram, skipped, n > 0 ? spacing : 0);
  if (QueuePacedSends(DisplayPacing, std::move(sends))) SendSequenceDigit = digit;
}

void Ttalk2e::SendDisplayToMembers(const std::string& datagram, const std::string& skipped) {
  PacedSends sends;
  AddDisplayFanOut(sends, std::make_shared<const std::string>(datagram), skipped, 0);
  QueuePacedSends(DisplayPacing, std::move(sends));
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
  PostOptionNotice(sj(u8"「（同じチャンネルの）他の入力班の全員に送信する。」は、ブリッジ送信チェックを外してください。"));
}

void Ttalk2e::CheckBox33Click(forms::Component*) {
  if (!CheckBox33->Checked()) return;
  PostOptionNotice(sj(u8"「（同じチャンネルの）他の入力班の全員に送信する。」のチェックを入れた時、"
                      u8"自分の入力が自分の画面に表示されない場合はこのチェックを入れてください。"));
}

// The relay companion repeats nothing, so anti-drop mode is refused while it
// is open. The two boxes of the same caption follow each other; each sets the
// other only when it differs, so one click settles in one pass.
void Ttalk2e::CheckBox99Click(forms::Component*) {
  if (CheckBox99->Checked() && F_DLL_main->RelayOpen()) {
    ShowOptionMessage(sj(u8"Tarvik使用時は「表示落ち防止」チェックは使用できません"));
    CheckBox99->SetChecked(false);
    return;
  }
  if (CheckBox119->Checked() != CheckBox99->Checked()) CheckBox119->SetChecked(CheckBox99->Checked());
}

void Ttalk2e::CheckBox119Click(forms::Component*) {
  if (CheckBox119->Checked() && !CheckBox99->Checked() && !Fip_listShared->Visible())
    ShowOptionMessage(AntiDropHelp());
  if (CheckBox99->Checked() != CheckBox119->Checked()) CheckBox99->SetChecked(CheckBox119->Checked());
}
