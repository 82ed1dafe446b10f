// The eight-person monitor stream: every PC's live input to every member,
// paced in busy remote set-ups, each member's text placed in its pane of the
// eight-person monitor; display PCs can be spared the unfinished text.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "external/dll_main.h"
#include "lan/receive_pattern.h"
#include "main_window/ip_list_shared.h"
#include "main_window/moni8_9i_shared.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"

namespace {

// Bridged members listen for the stream at the first channel's port.
constexpr uint16_t kBridgedEightMonitorPort = 6721;

// The pause before each of members 2 to 8 while "②班内8人" is ticked.
evloop::Millis MemberPause() {
  // CheckBox84 outranks CheckBox83: 6 ms with it, whatever the other says, otherwise 4 or 2.
  if (Fip_listShared->CheckBox84->Checked()) return 6;
  return Fip_listShared->CheckBox83->Checked() ? 4 : 2;
}

// The stream goes by UDP, or as frames while the TCP relay program carries it.
bool OverUdp(const Ttalk2e& window) { return !window.TcpRelayMode() || F_DLL_main->CheckBox12->Checked(); }

// Slots count from 0 here, while the member lookups count from 1 and keep 0 for "not found", so a
// caller must rule out 0 and subtract 1 first.
forms::RichEdit* Pane(int slot) { return Fmoni8_9iShared->Panes()[static_cast<size_t>(slot)]; }

// The whole text must equal a marker; one inside longer input does not count.
bool IsClearMarker(const std::string& text) {
  return text == sj(u8"●消去●") || text == sj(u8"○消去○") || text == "$改行$";
}

void AddIrregularLines(const std::string& first, const std::string& second = {}) {
  if (!Fip_listShared->CheckBox47->Checked()) return;
  F_msg_box->RichEdit1->Lines().Add(first);
  if (!second.empty()) F_msg_box->RichEdit1->Lines().Add(second);
}

const char8_t* const kOnlyCommittedExplanation[] = {
    u8"「確定時のみ8人送信」のチェックを入れた。",
    u8"パソコンの「名前」に「表示」を含むメンバーの8人モニターには確定時のみ送信します。",
    u8"【使い方】",
    u8"まず、表示機の「パートナー」ページの「自分のパソコン」枠の「名前」を「表示1」などと変更します。",
    u8"「確定時のみ8人送信」のチェックを入れます。",
    u8"表示機に8人モニターを出して入力経過を表示する時、変換途中が表示されなくなります。",
    u8"【注意①】",
    u8"チェックを入れた時だけ「名前」を調べます。",
    u8"チェックを入れた後にメンバーになったメンバーは、動作しません。",
    u8"チェックを入れなおしてください。",
    u8"【注意②】",
    u8"対象は、8人モニターのみです。モニター部の表示は変化しません。",
    u8"パートナーのモニター部は、表示機でも未確定も表示します。",
    u8"【注意③】",
    u8"入力部のみで、サブ入力ウィンドでは動作しません。",
    u8"サブ入力ウィンドの下段は、このチェックに関係なく、モニター部、8人モニターとも未確定は表示しません。",
};

std::string ExplanationText() {
  std::string text;
  for (const char8_t* line : kOnlyCommittedExplanation) text += sj(line) + "\n";
  return text;
}

// The port is read when the queued entry runs, not when the line was queued.
void SendLiveInputTo(const std::string& address, const std::string& datagram, const char* tag) {
  talk2e->SendReported(*talk2e->IdUDPServer7, address, talk2e->EightMonitorPort, datagram, tag);
}

}  // namespace

// The own address goes in front of the text, since the receiver picks the pane by that address and
// not by the one the datagram came from. Bridged members get a second datagram that carries the
// address in Fip_listShared's Edit1 instead. Each datagram is enciphered once and shared by the
// queued entries, which keep it alive until the last has run.
void Ttalk2e::SendLiveInput(const std::string& text) {
  const auto lanDatagram = std::make_shared<const std::string>(EncipherIfEnabled(Edit35->Text() + "," + text));
  const bool bridgeMode = Fip_listShared->CheckBox40->Checked();
  const auto bridgeDatagram = std::make_shared<const std::string>(
      bridgeMode ? EncipherIfEnabled(Fip_listShared->Edit1->Text() + "," + text) : "");
  const bool overUdp = OverUdp(*this);
  // One relay frame serves the LAN members, so the loop below then queues UDP sends for bridged
  // members only.
  if (!overUdp) RelayEightMonitorText(kAllMembers, EightMonitorPort, *lanDatagram);
  const bool remote = Fip_listShared->CheckBox48->Checked();
  const bool paced = Fip_listShared->CheckBox82->Checked();
  const evloop::Millis pause = MemberPause();
  std::vector<net::PacedQueue::Entry> sends;
  ForEachEnabledMember("6", [&](int slot, const MemberSlot& member) {
    // The flags count here only in remote mode; otherwise a member flagged by CheckBox114Click
    // still gets this text. SendLiveInputExceptDisplays heeds them in its UDP sends whatever the
    // mode.
    if (remote && SendSuppression.NoEightMonitor[static_cast<size_t>(slot)]) return;
    const bool bridged = bridgeMode && member.Bridge->Checked();
    if (!bridged && !overUdp) return;
    // The gap is counted from the entry before. With pacing on and a pause of 4, members in slots
    // 0, 1 and 2 get gaps 0, 4 and 4, so the third leaves about 8 ms after the first.
    const evloop::Millis gap = slot > 0 && paced ? pause : 0;
    const std::string address = member.Address->Text();
    if (bridged)
      sends.push_back({gap, [address, bridgeDatagram] {
                         talk2e->SendReported(*Fip_listShared->IdUDPServer6, address, kBridgedEightMonitorPort,
                                              *bridgeDatagram, "6");
                       }});
    else
      sends.push_back({gap, [address, lanDatagram] { SendLiveInputTo(address, *lanDatagram, "6"); }});
  });
  QueuePacedSends(LiveInputPacing, std::move(sends));
}

// Unlike SendLiveInput, this makes no separate bridge datagram and puts no pause between members.
void Ttalk2e::SendLiveInputExceptDisplays(const std::string& text) {
  const std::string datagram = EncipherIfEnabled(Edit35->Text() + "," + text);
  if (!OverUdp(*this)) return RelayEightMonitorText(kAllMembers, EightMonitorPort, datagram);
  std::vector<net::PacedQueue::Entry> sends;
  ForEachEnabledMember("6_disp", [&](int slot, const MemberSlot& member) {
    if (SendSuppression.NoEightMonitor[static_cast<size_t>(slot)]) return;
    // Address and datagram are captured by value because the entry can outlive this call.
    sends.push_back({0, [address = member.Address->Text(), datagram] { SendLiveInputTo(address, datagram, "6_disp"); }});
  });
  QueuePacedSends(LiveInputPacing, std::move(sends));
}

// Ticking marks the members whose name contains "表示" at that moment; unticking clears every mark.
// Names are not watched in between, so a member added or renamed later needs the box unticked and
// ticked again.
void Ttalk2e::CheckBox114Click(forms::Component*) {
  if (!CheckBox114->Checked()) {
    SendSuppression.NoEightMonitor.fill(false);
    return;
  }
  // While a settings text is applied the box changes silently.
  if (Fip_listShared->CheckBox48->Checked()) {
    CheckBox114->SetChecked(false);
    PostOptionNotice(sj(u8"この機能は、C方式の遠隔の時は使えません。"));
    return;
  }
  // Only a tick after start-up brings the explanation and the dialog; the marks below are set
  // either way.
  if (StartupComplete) {
    PostMessageLog(ExplanationText());
    PageControl1->SetActivePage(partner);
    forms::ShowMessage(sj(u8"このチェックを入れる前に、表示機が「パートナー」ページの\n"
                          u8"「班のメンバー一覧」に入っている必要があるので確認してください。\n\n"
                          u8"「メッセージ」ウィンドにより詳しい説明を表示しました。"));
  }
  for (size_t k = 0; k < Members.size(); ++k) {
    const std::string name = Members[k].Name->Text();
    if (text::FindText(name, sj(u8"表示")) == std::string::npos) continue;
    SendSuppression.NoEightMonitor[k] = true;
    PostOptionNotice(sj(u8"「") + name + sj(u8"」の8人モニターは確定時のみ表示。"));
  }
}

void Ttalk2e::IdUDPServer7UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveByPattern(*EightMonitorRoute, data, peerIP);
}

// Expects "address,text" and splits at the first comma only, so "A,x,y" puts "x,y" in the pane of
// member A. Without a comma the whole text is taken as the address and the pane text is empty.
void Ttalk2e::ProcessEightMonitorText(const std::string& text, const std::string& sender) {
  // A text that does not decipher names no member: the irregular entry below
  // names the wrong key as one cause.
  std::string plain = DecipheredReceivedText(text, sender).value_or(std::string());
  if (CheckBox49->Checked()) plain = NewlinesToMarks(plain);
  const size_t comma = plain.find(',');
  const std::string address = plain.substr(0, comma);
  std::string paneText = comma == std::string::npos ? std::string() : plain.substr(comma + 1);
  // The marker gives way to a single blank, which also goes on to the partner program below.
  if (Fmoni8_9iShared->CheckBox1->Checked() && IsClearMarker(paneText)) paneText = " ";
  // An empty address (a text that did not decipher) is no unused slot's.
  if (const int slot = address.empty() ? 0 : Members.Find(address)) {
    forms::RichEdit* pane = Pane(slot - 1);
    pane->SetText(paneText);
    // The length is taken from the pane after the text is set, so the caret lands at the end of
    // what the pane really holds.
    if (CheckBox56->Checked()) pane->SetSelStart(static_cast<int>(pane->Text().size()));
  } else {
    AddIrregularLines(sj(u8"【不整通信-①】8人モニタにパスワードミスかメンバーでは無いIPから受信"),
                      "FromIP:" + sender + sj(u8"　データに埋め込まれていたIP：") + address);
  }
  if (!F_DLL_main->CheckBox15->Checked()) return;
  // This lookup accepts enabled members only and is separate from the one for the pane. The
  // partner program gets "4", the slot counted from 0, then the text: slot 3 with "abc" is poked
  // as "42abc".
  if (const int slot = EnabledMemberSlot(address))
    PokePartnerProgram("4" + std::to_string(slot - 1) + paneText);
  else
    AddIrregularLines(sj(u8"【不整通信-①y】8人モニタにパスワードミスかメンバーでは無いIPから受信"));
}
