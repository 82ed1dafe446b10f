// The pre-roll monitor link: on every key release in a roll, the lines
// around the caret go to the monitor window of the members or the partner,
// and of this PC too when asked; the monitor ports apply what they receive.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/notice_text.h"
#include "external/dll_main.h"
#include "lan/receive_pattern.h"
#include "main_window/talk2e.h"
#include "main_window/window_restore.h"
#include "platform/text/cp932.h"
#include "preroll/roll_lines.h"
#include "preroll/temp_mae_9i.h"
#include "preroll/temp_moni_9i.h"

namespace {

// Datagrams of the monitor ports stay below the UDP limit.
constexpr size_t kDatagramLimit = 1023;
constexpr int kLowerLines = 5, kUpperLines = 2;

constexpr const char8_t* kOwnMonitorNotice =
    u8"「自分に表示」のチェックを入れると、前ロール１，２，３で\n"
    u8"前ロールのカーソル位置の前２行と後５行を\n"
    u8"自分の「テンプレート前ロールモニター」に表示します。\n"
    u8"\n"
    u8"行数は「補助Ｗ」ページの「前ロール」の「モニターの行数を２倍」\n"
    u8"のチェックを入れると前４行と後１０行になります。\n"
    u8"\n"
    u8"＜注意＞\n"
    u8"この機能は、他の人にどのように表示されているか確認するためです。";

const std::string& ClearMark() { return sj(u8"$消去$"); }
const std::string& EmptyLineMark() { return sj(u8"$改行$"); }
// Above the first line of a roll.
constexpr const char* kNoLineAbove = " ";


int CaretRow(const forms::RichEdit& roll) { return roll.LineFromChar(roll.SelStart()); }

std::string LineAt(const forms::RichEdit& roll, int line) {
  return line < roll.Lines().Count() ? roll.Lines()[line] : std::string();
}

// Roll 1 sends a warning in place of a line too long for one datagram;
// the other rolls send it as it is, and the receivers drop it.
std::string MonitorLine(const forms::RichEdit& roll, int rollNumber, int line) {
  std::string text = LineAt(roll, line);
  if (rollNumber == 1 && text.size() > kDatagramLimit)
    return sj(u8"［警告］前ロールの１行の文字数が１０２４バイト以上です。");
  return text;
}

std::string MonitorDatagram(const std::string& line) {
  return talk2e->EncipherIfEnabled(line.empty() ? EmptyLineMark() : line);
}

// Kind "2" goes to everyone, "3" to the partner only, partner or not; the
// port labels are those of the first channel.
void CopyToRelayCompanion(const TFtemp_mae_9i& pre, const char* port, const std::string& datagram) {
  if (pre.CheckBox9->Checked())
    F_DLL_main->RelaySendPacket("2", port, datagram);
  else if (pre.CheckBox11->Checked())
    F_DLL_main->RelaySendPacket("3", port, datagram);
}

void SendToMonitors(const TFtemp_mae_9i& pre, net::UdpServer& server, int port, const std::string& datagram,
                    const char* tag) {
  if (pre.CheckBox11->Checked() && talk2e->PartnerLinkFlag) {
    try {
      server.SendBuffer(talk2e->PartnerAddress, static_cast<uint16_t>(port), datagram);
    } catch (const net::SocketError&) {
      talk2e->PostMessageLog(SocketErrorNotice(tag));
    }
  } else if (pre.CheckBox9->Checked()) {
    talk2e->SendToMembers(server, port, datagram, tag);
  }
}

// Where a refresh goes and how: the monitor ports, the partner or the
// enabled members, the relay companion's copy and the cipher key.
std::vector<std::string> MonitorRoute(const TFtemp_mae_9i& pre, int lowerPort, int upperPort) {
  std::vector<std::string> route{std::to_string(lowerPort), std::to_string(upperPort)};
  if (pre.CheckBox11->Checked() && talk2e->PartnerLinkFlag) {
    route.push_back("partner " + talk2e->PartnerAddress);
  } else if (pre.CheckBox9->Checked()) {
    for (const MemberSlot& member : talk2e->Members)
      if (member.Enable->Checked()) route.push_back(member.Address->Text());
  }
  if (F_DLL_main->RelayOpen()) route.push_back(pre.CheckBox9->Checked() ? "relay 2" : "relay 3");
  if (talk2e->CheckBox42->Checked()) route.push_back("cipher " + talk2e->Edit1->Text());
  return route;
}

void ShowOnOwnMonitor(const TFtemp_mae_9i::RollMonitorSend& refresh) {
  Ftemp_moni_9i->RichEdit1->Lines().Clear();
  for (const std::string& line : refresh.Lower) Ftemp_moni_9i->AppendLowerLine(line);
  Ftemp_moni_9i->RichEdit2->Lines().Clear();
  for (const std::string& line : refresh.Upper) Ftemp_moni_9i->AppendUpperLine(line);
}

// The plain text of a received datagram; nothing when it is too long or
// fails to decipher, so that it never shows as an empty line.
std::optional<std::string> PlainMonitorText(const std::string& received, const std::string& sender) {
  if (received.size() > kDatagramLimit) return std::nullopt;
  return talk2e->DecipheredReceivedText(received, sender);
}

// A pane line holds no line break of its own.
std::string PaneLine(const std::string& text) {
  std::string line = talk2e->SanitizeReceivedText(text);
  for (char& c : line)
    if (c == '\r' || c == '\n') c = ' ';
  return line;
}

void ApplyMonitorDatagram(const std::string& sender, const std::string& received, forms::RichEdit& pane,
                          void (TFtemp_moni_9i::*append)(const std::string&)) {
  const std::optional<std::string> text = PlainMonitorText(received, sender);
  if (!text) return;
  if (*text == ClearMark()) return pane.Lines().Clear();
  const std::string line = *text == EmptyLineMark() ? std::string() : PaneLine(*text);
  (Ftemp_moni_9i->*append)(line);
  if (Ftemp_moni_9i->RecordTraffic) Ftemp_moni_9i->RecordTraffic(sender, line);
}

}  // namespace

void TFtemp_mae_9i::CreateRollMonitor() {
  const auto route = [this](net::UdpServer* server, const int* rolePort, const char8_t* label, const char* tag,
                            const char* relayPort, void (TFtemp_mae_9i::*process)(const std::string&, const std::string&)) {
    auto made = NewRoute(server, *rolePort, {SenderInSearchList, SizeLimit(kDatagramLimit)}, label, tag);
    // The relay companion gets the text as it came, only while this PC sends to the whole team.
    made->Parse = [this, relayPort, process](const std::string& data, const std::string& sender) {
      (this->*process)(sender, data);
      if (F_DLL_main->CheckBox24->Checked() && CheckBox9->Checked()) F_DLL_main->RelaySendPacket("2", relayPort, data);
    };
    return made;
  };
  LowerMonitorRoute = route(IdUDPServer1, &PrerollLowerMonitorPort, u8"ｋ）モニター(下）（６７３４）", "temp4", "6734",
                            &TFtemp_mae_9i::ProcessLowerMonitorDatagram);
  UpperMonitorRoute = route(IdUDPServer2, &PrerollUpperMonitorPort, u8"ｌ）モニター(上）（６７３５）", "temp5", "6735",
                            &TFtemp_mae_9i::ProcessUpperMonitorDatagram);
  IdUDPServer1->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peer,
                                   uint16_t port) { IdUDPServer1UDPRead(server, data, peer, port); };
  IdUDPServer2->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peer,
                                   uint16_t port) { IdUDPServer2UDPRead(server, data, peer, port); };
}

// === Sending ===

void TFtemp_mae_9i::RefreshRollMonitor(int roll) {
  const bool sending = CheckBox9->Checked() || CheckBox11->Checked();
  const bool own = CheckBox10->Checked();
  if (!sending && !own) return;
  const forms::RichEdit& edit = Roll(roll);
  const int factor = talk2e->CheckBox48->Checked() ? 2 : 1;
  const int caret = CaretRow(edit);
  const int count = RollLineCount(edit);
  RollMonitorSend refresh;
  for (int line = caret; line < caret + kLowerLines * factor && line <= count; ++line)
    refresh.Lower.push_back(MonitorLine(edit, roll, line));
  for (int line = caret - kUpperLines * factor; line < caret; ++line)
    refresh.Upper.push_back(line < 0 ? std::string(kNoLineAbove) : MonitorLine(edit, roll, line));
  if (own) ShowOnOwnMonitor(refresh);
  if (!sending) return;
  refresh.Route = MonitorRoute(*this, PrerollLowerMonitorPort, PrerollUpperMonitorPort);
  if (refresh == LastRollMonitorSend) return;
  SendLowerMonitorLine(ClearMark());
  for (const std::string& line : refresh.Lower) SendLowerMonitorLine(line);
  SendUpperMonitorLine(ClearMark());
  for (const std::string& line : refresh.Upper) SendUpperMonitorLine(line);
  LastRollMonitorSend = std::move(refresh);
}

void TFtemp_mae_9i::ForgetRollMonitorSend() { LastRollMonitorSend.reset(); }

void TFtemp_mae_9i::SendLowerMonitorLine(const std::string& text) {
  const std::string datagram = MonitorDatagram(text);
  SendLowerMonitorToPeers(datagram);
  CopyToRelayCompanion(*this, "6734", datagram);
}

void TFtemp_mae_9i::SendUpperMonitorLine(const std::string& text) {
  const std::string datagram = MonitorDatagram(text);
  SendUpperMonitorToPeers(datagram);
  CopyToRelayCompanion(*this, "6735", datagram);
}

void TFtemp_mae_9i::SendLowerMonitorToPeers(const std::string& text) {
  SendToMonitors(*this, *IdUDPServer1, PrerollLowerMonitorPort, text, "temp1");
}

void TFtemp_mae_9i::SendUpperMonitorToPeers(const std::string& text) {
  SendToMonitors(*this, *IdUDPServer2, PrerollUpperMonitorPort, text, "temp2");
}

// === Receiving ===

void TFtemp_mae_9i::IdUDPServer1UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveByPattern(*LowerMonitorRoute, data, peerIP);
}

void TFtemp_mae_9i::IdUDPServer2UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveByPattern(*UpperMonitorRoute, data, peerIP);
}

void TFtemp_mae_9i::ProcessLowerMonitorDatagram(const std::string& sender, const std::string& text) {
  ApplyMonitorDatagram(sender, text, *Ftemp_moni_9i->RichEdit1, &TFtemp_moni_9i::AppendLowerLine);
}

void TFtemp_mae_9i::ProcessUpperMonitorDatagram(const std::string& sender, const std::string& text) {
  ApplyMonitorDatagram(sender, text, *Ftemp_moni_9i->RichEdit2, &TFtemp_moni_9i::AppendUpperLine);
}

// === Key releases and options ===

bool TFtemp_mae_9i::Roll1KeyReleaseFollowUps(uint16_t key) {
  forms::RichEdit& roll = *RichEdit1;
  const int line = CaretRow(roll);
  if (CheckBox56->Checked()) {
    if (line != LineBeforeEdit.Line) LineBeforeEdit = {line, LineAt(roll, line)};
    // Past the last line nothing was taken: the next release there takes it afresh.
    if (line == RollLineCount(roll) && LineBeforeEdit.Text.empty()) LineBeforeEdit.Line = 0;
  }
  if (!CheckBox30->Checked()) return true;
  if (RollKeyMask) {
    AddMessageLogLine(sj(u8"③Upでキーマスクした。"));
    return false;
  }
  if (key != forms::vk::Return) return true;
  if (ConfirmEnterLine.Set && ConfirmEnterLine.Line == line) {
    roll.Lines().Add("");
    roll.LineScroll(1);
  }
  if (ImeComposing) {
    ImeComposing = false;
    if (Memo4->OnChange) Memo4->OnChange(Memo4);
  }
  return true;
}

// Our editor reads a line break as two bytes of text: the caret goes back
// over it, to the end of the line Enter left.
void TFtemp_mae_9i::ReturnCaretAfterEnter() {
  forms::RichEdit& roll = *RichEdit1;
  const int caret = roll.SelStart();
  const int line = roll.LineFromChar(caret);
  if (line > 0 && caret == roll.LineIndex(line))
    roll.SetSelStart(roll.LineIndex(line - 1) + static_cast<int>(roll.Lines()[line - 1].size()));
  else
    roll.SetSelStart(caret);
}

bool TFtemp_mae_9i::Roll3KeyReleaseMasked() const { return CheckBox25->Checked() && Roll3KeyMask; }

void TFtemp_mae_9i::Roll3EnterFollowUp(uint16_t key) {
  if (!CheckBox25->Checked() || key != forms::vk::Return || !Roll3ImeComposing) return;
  Roll3ImeComposing = false;
  if (Memo5->OnChange) Memo5->OnChange(Memo5);
}

void TFtemp_mae_9i::RichEdit1Change(forms::Component*) {
  if (CheckBox30->Checked()) ImeComposing = false;
}

void TFtemp_mae_9i::CheckBox10Click(forms::Component*) {
  if (CheckBox10->Checked()) talk2e->PostOptionNotice(sj(kOwnMonitorNotice));
  FocusShownRoll();
}

void TFtemp_mae_9i::FormResize(forms::Component*) {
  RestoreWhenMinimised(*this);
}
