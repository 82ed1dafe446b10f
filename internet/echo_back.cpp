// Display echo-back: the lines on screen go to the members who type from
// elsewhere, so that they see the captions as the audience does.
#include <string>

#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

// About 700 double-byte characters, well within one datagram once enciphered.
constexpr size_t kMaxEchoBytes = 1450;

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

void TFip_list::SendEchoBack(const std::string& text) {
  if (text.size() > kMaxEchoBytes) {
    talk2e->PostMessageLog(sj(u8"【警告】表示画面の文字数が多過ぎてエコーバックで送信できません。約700文字以下:") +
                           std::to_string(text.size()));
    return;
  }
  const std::string echo = text.empty() ? talk2e->EmptyEntryWord() : text;
  talk2e->SendToMembers(*IdUDPServer14, EchoPort, talk2e->EncipherIfEnabled(echo), "ip41");
}

void TFip_list::Timer1Timer(forms::Component*) {
  SendEchoBack(talk2e->LastEchoText);
  Timer1->SetInterval(0);
}
