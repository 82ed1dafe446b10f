// Display echo-back: the lines on screen go to the members who type from
// elsewhere, so that they see the captions as the audience does.
#include <string>

#include "base/line_text.h"
#include "base/notice_text.h"
#include "external/dll_main.h"
#include "internet/ip_list.h"
#include "lan/receive_pattern.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"
#include "side_channels/renraku_9i.h"

namespace {

// About 700 double-byte characters; the relay companion takes that much.
constexpr size_t kMaxEchoTextBytes = 1450;
// Receivers drop datagrams past this, so a longer enciphered echo never
// leaves for the members.
constexpr size_t kEchoDatagramLimit = 1023;
// The relay companion knows the echo by the first channel's port.
constexpr const char* kEchoRelayPort = "6752";

void WarnEchoTooLong(size_t bytes) {
  talk2e->PostMessageLog(sj(u8"【警告】表示画面の文字数が多過ぎてエコーバックで送信できません。約700文字以下:") +
                         std::to_string(bytes));
}

bool StartsWithDigit(const std::string& text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

// What a display PC echoes: the lines on its screen, each ended by a line
// feed (or the empty-entry word for none), after the anti-drop digit when
// that is on. A stray datagram, or a reply from a PC with another key that
// deciphered to text by chance, reads as something else.
bool IsEchoText(const std::string& text) {
  return IsLineText(text, true) && (text.ends_with('\n') || text.ends_with(talk2e->EmptyEntryWord()));
}

// Anti-drop mode: an echo without its digit is refused with a warning, the
// repeat of one already shown is dropped, and a new one loses its digit. A
// gap in the digits is accepted as it comes.
bool TakeAntiDropEcho(std::string& lastAccepted, const std::string& sender, std::string& echo) {
  if (!StartsWithDigit(echo)) {
    talk2e->PostMessageLog(sj(u8"【-警告-⑬】") + sender + sj(u8"からのｴｺｰﾊﾞｯｸは、「表示落ち防止」ではない。"));
    return false;
  }
  if (echo == lastAccepted) return false;
  // Each accepted echo restarts the contact window's drop watch.
  Frenraku_9i->Timer4->SetEnabled(false);
  Frenraku_9i->Timer5->SetInterval(1000);
  Frenraku_9i->Timer5->SetEnabled(true);
  lastAccepted = echo;
  echo.erase(0, 1);
  return true;
}

}  // namespace

void TFip_list::FormCreate(forms::Component*) {
  talk2e->OnEchoBack = [this](const std::string& echo) { SendEchoBack(echo); };
  talk2e->OnRelayDisplayText = [this](const std::string& text) { RelayDisplayText(text); };
  talk2e->OnProbeSearchList = [this] { ProbeSearchList(); };
  talk2e->OnProbeCBridgeLan = [this] { ProbeCBridgeLan(); };
  talk2e->OnClearBridgedMembers = [this] { ClearBridgedMembers(); };
  talk2e->OnPunchAllPorts = [this](const std::string& address) { PunchAllPorts(address); };
  talk2e->OnPunchBridgePorts = [this](const std::string& address) { PunchBridgePorts(address); };
  talk2e->OnTryConnect = [this](int) { TryConnect(); };
  talk2e->OnCheckInternetAddress = [this](const std::string& address, const std::string& label) {
    return CheckInternetAddress(address, label);
  };
}

void TFip_list::CreateEchoRoute() {
  EchoRoute = NewRoute(IdUDPServer14, EchoPort, {SenderInSearchList, SizeLimit(kEchoDatagramLimit)},
                       u8"◎）表示エコーバック（６７５２）", "ip40");
  EchoRoute->PunchColumn = PunchStatusTable::kEchoColumn;
  EchoRoute->RelayPort = kEchoRelayPort;
  EchoRoute->Parse = [this](const std::string& text, const std::string& sender) { ReceiveEchoBack(sender, text); };
  IdUDPServer14->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peerIP,
                                    uint16_t peerPort) { IdUDPServer14UDPRead(server, data, peerIP, peerPort); };
}

void TFip_list::SendEchoBack(const std::string& text) {
  if (text.size() > kMaxEchoTextBytes) return WarnEchoTooLong(text.size());
  const std::string echo = talk2e->EncipherIfEnabled(text.empty() ? talk2e->EmptyEntryWord() : text);
  if (F_DLL_main->RelayOpen()) F_DLL_main->RelaySendPacket("2", kEchoRelayPort, echo);
  if (echo.size() > kEchoDatagramLimit) return WarnEchoTooLong(echo.size());
  SendEchoToMembers(echo);
}

// A member that cannot be reached is reported; the members after it still
// get the echo.
void TFip_list::SendEchoToMembers(const std::string& text) {
  talk2e->SendToMembers(*IdUDPServer14, EchoPort, text, "ip41");
}

void TFip_list::Timer1Timer(forms::Component*) {
  SendEchoBack(talk2e->LastEchoText);
  Timer1->SetInterval(0);
}

void TFip_list::IdUDPServer14UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveByPattern(*EchoRoute, data, peerIP);
}

void TFip_list::ReceiveEchoBack(const std::string& sender, const std::string& text) {
  std::optional<std::string> echo = talk2e->DecipheredReceivedText(text, sender);
  // The pane keeps the last echo unless this one reads as an echo.
  if (!echo || !IsEchoText(*echo))
    return AddIrregularEntry(sj(u8"【不整通信】エコーバックを解読できなかった"), sender);
  if (talk2e->CheckBox99->Checked() && !TakeAntiDropEcho(LastAcceptedEcho, sender, *echo)) return;
  if (ShowEchoBack) ShowEchoBack(*echo);
}

void TFip_list::RecordRollMonitorLine(const std::string& sender, const std::string& line) {
  if (line.empty() || !CheckBox88->Checked()) return;
  RichEdit1->Lines().Add(sender + ":" + line);
}

// The drop notice ticks this box in its turn; finding it as set, it goes no
// further.
void TFip_list::CheckBox16Click(forms::Component*) {
  const bool on = CheckBox16->Checked();
  if (on) Frenraku_9i->CheckBox12->SetChecked(false);
  talk2e->CheckBox100->SetChecked(on);
}

void TFip_list::CheckBox88Click(forms::Component*) {
  if (!CheckBox88->Checked()) {
    talk2e->PostOptionNotice(sj(u8"■テンプレート前ロール通信記録チェックを外した。"));
    return;
  }
  talk2e->PostOptionNotice(sj(u8"■テンプレート前ロール通信記録開始"));
  if (talk2e->OptionQuestionAnsweredYes(sj(u8"説明ページを消去しますか？"))) RichEdit1->Lines().Clear();
}
