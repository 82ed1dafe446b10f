// The TCP relay program's side of the link: its start, the handshake that
// switches the caption streams to it, and the frames it hands back.
#include <array>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

// The same name serves as the DDE service and as the key by which the buttons look for and launch
// the program.
constexpr const char* kTcpRelayService = "Hanaso_tcp_ip";
constexpr const char* kLinkTopic = "DdeServerConv2";
constexpr const char* kLinkItem = "DdeServerItem2";
// Code, then the sender, host and port fields of 15 characters each.
constexpr size_t kFrameHeaderBytes = 2 + 3 * 15;
constexpr size_t kHeaderFieldChars = 15;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The sender, host and port fields, read as blank-separated words of at most
// 15 characters each; fewer than three when the text runs out.
std::vector<std::string> HeaderWords(const std::string& text) {
  std::vector<std::string> words;
  size_t at = 0;
  while (words.size() < 3) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    // Trailing blanks end the search here instead of adding an empty word, so the caller can rely
    // on the number of words.
    if (at == text.size()) break;
    const size_t start = at;
    while (at < text.size() && !IsBlank(text[at]) && at - start < kHeaderFieldChars) ++at;
    words.push_back(text.substr(start, at - start));
  }
  return words;
}

std::string TrueOrFalse(bool on) { return on ? "true" : "false"; }

}  // namespace

// The result of the poke is dropped: unlike SendToTcpRelay, a failure here is neither counted nor
// reported.
void TF_DLL_main::PokeTcpRelay(const std::string& text) { DdeClientConv2.PokeDataAsync(kLinkItem, text); }

// The handshake is what switches TCP mode on, so it is taken while the mode
// is still off.
bool TF_DLL_main::IsTcpHandshake(const std::string& text) const {
  // This is the same condition under which RunTcpRelayFrame runs a '0' frame, so the two must be
  // changed together.
  return CheckBox10->Checked() && text.starts_with('0');
}

void TF_DLL_main::RunTcpRelayFrame(const std::string& text) {
  AddLogLine(*Memo102, sj(u8"【DDE受信】") + text);
  // The code takes two characters, and text[1] and substr(2) below depend on them.
  if (text.size() < 2) return;
  const std::string rest = text.substr(2);
  // The first character picks the family of the frame and the second the command within it: "01"
  // is a handshake step, "24" a caption stream.
  switch (text[0]) {
    case '0':
      if (CheckBox10->Checked()) RunTcpHandshake(text[1], rest);
      return;
    case '1':
      AddLogLine(*Memo100, sj(text[1] == '1' ? u8"【11コマンド★未定義】" : u8"【例外1】") + rest);
      return;
    case '2':
      if (talk2e->CheckBox22->Checked()) RunTcpChannelFrame(text, rest);
      return;
    default:
      AddLogLine(*Memo100, sj(u8"【例外3】") + rest);
  }
}

void TF_DLL_main::RunTcpHandshake(char code, const std::string& payload) {
  switch (code) {
    case '1':
      return LinkTcpRelay(payload);
    case '2':
    case '3': {
      // The payload must match the whole reply text for its code. Only then does CheckBox8 go on;
      // any other text clears the server choice in CheckBox9 and is logged.
      const bool accepted = payload == (code == '2' ? "$tcp_server_active_ok$" : "$tcp_client_connect_ok$");
      if (accepted) return CheckBox8->SetChecked(true);
      CheckBox9->SetChecked(false);
      return AddLogLine(*Memo100, sj(code == '2' ? u8"【02コマンドの例外】" : u8"【03コマンドの例外】") + payload);
    }
    default:
      AddLogLine(*Memo100, sj(u8"【例外0】") + payload);
  }
}

void TF_DLL_main::LinkTcpRelay(const std::string& payload) {
  if (payload != "$open$") return AddLogLine(*Memo100, sj(u8"【01コマンドの例外】") + payload);
  // The link has to stand before the pokes below, which go out through the same DDE client. On
  // failure nothing is sent, and the notice is held back until startup is complete.
  if (!DdeClientConv2.SetLink(kTcpRelayService, kLinkTopic)) {
    if (talk2e->StartupComplete) talk2e->PostMessageLog(sj(u8"【通信エラー】Hanaso_tcp_ipと通信をOpen"));
    return;
  }
  AddLogLine(*Memo100, sj(u8"【01】Hanaso_tcpとDDE通信をOpenした"));
  // The role follows CheckBox9: a server announces itself with "01$tcp_server$", a client sends
  // "02" directly followed by the server address, such as "02192.168.1.6".
  if (CheckBox9->Checked()) {
    PokeTcpRelay("01$tcp_server$");
    AddLogLine(*Memo100, sj(u8"【01】Hanaso_tcpへ【01$tcp_server$】を送信した"));
  } else {
    PokeTcpRelay("02" + Edit9->Text());
    AddLogLine(*Memo100, sj(u8"【01】Hanaso_tcpへ【02とサーバーIP】を送信した"));
  }
}

// A frame of a caption stream goes to the routine its UDP receiver would
// have called, under the receiver's own conditions.
void TF_DLL_main::RunTcpChannelFrame(const std::string& frame, const std::string& rest) {
  // Sender, host and port are read as words, which strips their padding, while the payload is cut
  // by position further down.
  const std::vector<std::string> words = HeaderWords(rest);
  AddLogLine(*Memo1, "i_ret=" + std::to_string(words.size()));
  if (words.size() < 3) return AddLogLine(*Memo100, sj(u8"【エラー】sscanfの変換が失敗"));
  // Three words do not prove a full header: "21a b c" yields three words from 7 bytes, and substr
  // at 47 would throw on it.
  if (frame.size() < kFrameHeaderBytes) return AddLogLine(*Memo100, sj(u8"【エラー】ヘッダーより短い受信文") + rest);
  const std::string& sender = words[0];
  const std::string& host = words[1];
  const std::string& port = words[2];
  // Cutting at the fixed offset keeps blanks inside and at the start of the payload.
  const std::string payload = frame.substr(kFrameHeaderBytes);
  // This undoes OrVoid for the data, so the routines below receive an empty text.
  const std::string data = payload == "$void$" ? "" : payload;
  const std::string own = talk2e->Edit35->Text();
  // Partner messages arrive by two ways, code '4' and code '2' with the partner port; both use
  // this one condition.
  const bool partnerOpen = host == own && !talk2e->CheckBox7->Checked();
  switch (frame[1]) {
    case '1':
      // A text this PC sent itself is not processed a second time when it comes back.
      if (sender != own) Routines.ProcessDisplayText(sender, data);
      return;
    case '2': {
      // For code '2' the port decides the routine. The comparison is on text, so the port must be
      // written without leading zeros, and the first match wins if two settings are equal.
      const auto [monitor, correction, partner] = Routines.MonitorCorrectionPartnerPorts();
      if (port == std::to_string(monitor)) {
        if (host == own) Routines.ProcessMonitorText(data, sender);
      } else if (port == std::to_string(correction)) {
        Routines.ApplyCorrectionLine(sender, data);
      } else if (port == std::to_string(partner)) {
        if (partnerOpen) Routines.ProcessPartnerMessage(data);
      } else {
        AddLogLine(*Memo100, sj(u8"【NMUDP2通信例外】") + rest);
      }
      return;
    }
    case '3':
      return Routines.ApplyCorrectionLine(sender, data);
    case '4':
      if (partnerOpen) Routines.ProcessPartnerMessage(data);
      return;
    case '5':
      if (Routines.ManuscriptFollowsOthers()) Routines.ApplyManuscriptLine(sender, data);
      return;
    case '6':
      return AddLogLine(*Memo100, sj(u8"【NMUDP6・M探索・例外】") + rest);
    case '7':
      if (talk2e->CheckBox12->Checked()) Routines.ProcessEightMonitorText(data, sender);
      return;
    case '8':
      return AddLogLine(*Memo100, sj(u8"【NMUDP8・M探索受信・例外】") + rest);
    case '9':
      if (sender != own) Routines.ApplyRemoteUndo(data, sender);
      return;
    // The colon follows '9' in ASCII, so it serves as the tenth code while the command stays one
    // character.
    case ':':
      if (!talk2e->CheckBox6->Checked()) Routines.ProcessLeaveNotice(data);
      return;
    default:
      AddLogLine(*Memo100, sj(u8"【例外default】") + data);
  }
}

// === Buttons ========================================================================

void TF_DLL_main::Button22Click(forms::Component*) {
  if (!LinkedProgramPresent(kTcpRelayService)) return;
  // TCP mode goes off before the launch and comes back when the program's handshake is accepted.
  // Button21Click launches the program without touching the mode.
  CheckBox8->SetChecked(false);
  LaunchLinkedProgram(kTcpRelayService, TcpRelayLinked);
}

void TF_DLL_main::Button21Click(forms::Component*) {
  if (LinkedProgramPresent(kTcpRelayService)) LaunchLinkedProgram(kTcpRelayService, TcpRelayLinked);
}

void TF_DLL_main::Button17Click(forms::Component*) { DdeClientConv2.SetLink(kTcpRelayService, kLinkTopic); }

void TF_DLL_main::Button18Click(forms::Component*) { DdeClientConv2.CloseLink(); }

void TF_DLL_main::Button19Click(forms::Component*) { PokeTcpRelay(Edit303->Text()); }

// The own settings the relay program needs, one text after the other.
void TF_DLL_main::Button20Click(forms::Component*) {
  // The second digit tells the settings apart, and switches travel as the words true or false, for
  // example "13true". Each poke stands alone, so one that fails does not hold back the rest.
  PokeTcpRelay("11" + talk2e->Edit30->Text());
  PokeTcpRelay("12" + talk2e->Edit35->Text());
  PokeTcpRelay("13" + TrueOrFalse(talk2e->CheckBox22->Checked()));
  PokeTcpRelay("14" + TrueOrFalse(talk2e->CheckBox42->Checked()));
  PokeTcpRelay("15" + talk2e->Edit1->Text());
  PokeTcpRelay("16" + TrueOrFalse(talk2e->CheckBox86->Checked()));
}

void TF_DLL_main::Button23Click(forms::Component*) { Routines.ShowLoadTestGroups(); }
