// The relay companion's control texts, the version check, its status lines
// for the contact window, and the commands the group's buttons send.
#include <algorithm>
#include <string>
#include <string_view>

#include "external/dll_main.h"
#include "external/plugin_api.h"
#include "main_window/ip_list_shared.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"

namespace {

// A control text is taken up to the plug-in's work area, then cut to
// kMaxControlText bytes by whole characters.
constexpr size_t kMaxControlText = 1023;
// Handles the conversation with the relay companion. OnRelayControl receives its texts, converts
// and shortens them, and picks a reaction: requests are answered with name, server and feed
// settings, button reports go to the log and partly to the contact window, and version texts go to
// AnswerRelayVersion. Timer1 delays the connect report so that a disconnect can still cancel it,
// and Timer2 limits the wait for a version answer. The buttons at the end send the same commands
// on demand.
constexpr int kReportDelayMs = 2000;
// The connect report begins with its tag "【接続ボタン】".
constexpr size_t kConnectTagBytes = 14;
constexpr int kVersionTimeoutMs = 2000;

// The text from the first character that starts at or after byte count.
std::string WithoutLeadingBytes(const std::string& text, size_t count) {
  // Moves by whole characters and so may drop more than count: with two-byte characters a count of
  // 3 removes 4 bytes. This keeps the rest from starting in the middle of a character.
  size_t pos = 0;
  while (pos < count && pos < text.size()) pos += text::CharLength(text, pos);
  // substr throws for a start past the end, which the limit rules out; a text shorter than count
  // gives an empty result.
  return text.substr(std::min(pos, text.size()));
}

// Finds the tag anywhere in the text, not just at its start, so the order of the tests decides
// when a text holds several tags.
bool Contains(const std::string& text, const char8_t* tag) { return text.find(sj(tag)) != std::string::npos; }

// With no receiver set for contact lines, the line is dropped without a message.
void PostContactLine(const std::string& line) {
  if (talk2e->OnPostContact) talk2e->OnPostContact(1, line);
}

void LogRelayText(const std::string& text) { talk2e->PostMessageLog(sj(u8"【tarvik】") + text); }

// The tags that are only written to the message log, in the order tried.
constexpr const char8_t* kLoggedTags[] = {u8"【メンバー参加】",         u8"【メンバー退出】",
                                          u8"【Zedra切断によりクリア】", u8"【パスコード変更→クリア】",
                                          u8"【ブラウザー表示】",       u8"【切断→クリア】",
                                          u8"【WEB表示拒否ボタン】",    u8"【WEB表示許可ボタン】"};

// Each mark ends in a slash, so marks can be strung together and the last one leaves a slash at
// the end.
std::string Mark(bool on, const char8_t* onText, const char8_t* offText) { return sj(on ? onText : offText) + "/"; }

}  // namespace

std::string TF_DLL_main::RelayOwnPcLine() const {
  return talk2e->Edit30->Text() + "/" + talk2e->Edit35->Text() + "/" + Fip_listShared->Edit1->Text();
}

void TF_DLL_main::OnRelayControl(const std::string& received) {
  // Limits the raw bytes first, so the conversion doesn't work through more than the work area.
  // The later cut is needed too, as it applies to the converted text.
  const std::string_view bounded = std::string_view(received).substr(0, kRelayWorkArea);
  const std::string converted = CheckBox22->Checked() ? text::FromUtf8(bounded) : std::string(bounded);
  const std::string text(text::CutBytes(converted, kMaxControlText));
  if (text == sj(u8"telecomクローズ")) {
    // Only the open mark is cleared here; the library is not freed on this path.
    Slot(Plugin::kRelay).Open = false;
    return AddRelayMessage(sj(u8"★dllウィンドを閉じました。"));
  }
  if (text == "reqname") {
    AddRelayMessage(sj(u8"★reqname」コマンドを受信"));
    SendRelayNameServer();
    SendRelayFeedInfo();
    if (!CheckBox29->Checked()) return;
    // The limit is started before the question is sent. If the answer came while the command was
    // still running, a timer started afterwards would outlast it and report a timeout.
    Timer2->SetInterval(kVersionTimeoutMs);
    return RelaySendCommand(sj(u8"起動Captionチェック,") + MainCaption());
  }
  if (text == "reqinf1") {
    AddRelayMessage(sj(u8"★reqinf1(ブラウザ送信チェック)コマンドを受信"));
    return SendRelayFeedInfo();
  }
  if (Contains(text, u8"【接続ボタン】")) {
    LogRelayText(text);
    // Kept for Timer1Timer, which sends it after the delay. A further connect text before then
    // replaces it.
    RelayConnectReport = text;
    return Timer1->SetInterval(kReportDelayMs);
  }
  if (Contains(text, u8"【切断ボタン】") || Contains(text, u8"【G名やPWの変更】")) {
    LogRelayText(text);
    // Drops a connect report still waiting, as the connection it describes has ended or changed.
    return Timer1->SetInterval(0);
  }
  if (Contains(text, u8"【WEB表示開始ボタン】")) {
    LogRelayText(text);
    // Sent to the contacts at once and without asking CheckBox134, unlike the connect report and
    // the status line.
    return PostContactLine(sj(u8"【Tarvik⑥】") + RelayOwnPcLine() + "/" + text);
  }
  if (Contains(text, u8"【WEB表示PWの変更】")) {
    LogRelayText(text);
    return PostContactLine(sj(u8"【Tarvik⑤】") + RelayOwnPcLine() + "/" + text);
  }
  for (const char8_t* tag : kLoggedTags)
    if (Contains(text, tag)) return LogRelayText(text);
  // With the version check off, a version text falls through and is listed as an ordinary message;
  // the mark ① or ② there shows which setting was in force.
  if (CheckBox29->Checked() && Contains(text, u8"【TarvikのVer】")) return AnswerRelayVersion(text);
  AddRelayMessage(sj(CheckBox29->Checked() ? u8"【CBMsg1①】" : u8"【CBMsg1②】") + text);
}

// Any version answer ends the wait first, so a dialog below can't be followed by the timeout. A
// text containing "使用不可" is reported without closing the window, while a differing version is
// reported and the window closed.
void TF_DLL_main::AnswerRelayVersion(const std::string& text) {
  Timer2->SetInterval(0);
  if (Contains(text, u8"使用不可")) return ReportRelayVersionMismatch(u8"①", text);
  // Removes as many bytes as the tag has, so the tag must open the text: "【TarvikのVer】1.2" leaves
  // "1.2". The comparison is by exact text, and "1.20" would count as different from "1.2".
  const std::string version = WithoutLeadingBytes(text, sj(u8"【TarvikのVer】").size());
  if (version == Edit23->Text()) return;
  ReportRelayVersionMismatch(u8"②", text);
  ShowRelayWindow("close");
}

// The mark tells the three causes apart: ① not usable, ② different version, ③ no answer. The
// detail goes to the dialog and the log, while the contacts get only the mark.
void TF_DLL_main::ReportRelayVersionMismatch(const char8_t* mark, const std::string& dialogTail) {
  const std::string message = sj(u8"HanasoとTarvikのバージョンが合っていません。") + sj(mark) + dialogTail;
  forms::ShowMessage(message);
  talk2e->PostMessageLog(message);
  PostContactLine(sj(u8"【Tarvik】HanasoとTarvikのバージョンが合っていません。") + sj(mark));
}

void TF_DLL_main::Timer2Timer(forms::Component*) {
  // Switched off before the dialog opens, or the timer could fire again while the dialog waits and
  // stack up more of them.
  Timer2->SetInterval(0);
  ReportRelayVersionMismatch(u8"③", sj(u8"【タイムアウト】"));
  ShowRelayWindow("close");
}

void TF_DLL_main::Timer1Timer(forms::Component*) {
  // Makes the timer fire once per connect report. It is switched off before the setting is
  // checked, so it doesn't keep running when reports are turned off.
  Timer1->SetInterval(0);
  if (!talk2e->CheckBox134->Checked()) return;
  PostContactLine(sj(u8"【Tarvik②】") + RelayOwnPcLine() + sj(u8"【名前,G名,GPC】") +
                  WithoutLeadingBytes(RelayConnectReport, kConnectTagBytes));
  // The status follows the connect report, so the contacts get ② before ③.
  PostRelayStatus();
}

void TF_DLL_main::PostRelayStatus() {
  if (!talk2e->CheckBox134->Checked()) return;
  // The four switches are joined in a fixed order, giving for example
  // "★Brg受信on/Brg送信off/web表示off/Zoom表示off/" after the PC's own data.
  PostContactLine(sj(u8"【Tarvik③】") + RelayOwnPcLine() + sj(u8"【チェック】") +
                  Mark(CheckBox23->Checked(), u8"★Brg受信on", u8"Brg受信off") +
                  Mark(CheckBox24->Checked(), u8"★Brg送信on", u8"Brg送信off") +
                  Mark(CheckBox25->Checked(), u8"★web表示on", u8"web表示off") +
                  Mark(CheckBox28->Checked(), u8"★Zoom表示on", u8"Zoom表示off"));
}

// Commands need the relay open and its send export; else a dialog.
bool TF_DLL_main::RelayCanTakeCommands() {
  if (!RelayOpen()) return false;
  // The export is looked up only to see that it exists; the sending itself goes through
  // RelaySendCommand.
  if (FindExport<PluginTextExport>(Plugin::kRelay, "dll_telecom_sndmsg")) return true;
  ReportMissingExport("dll_telecom_sndmsg");
  return false;
}

void TF_DLL_main::SendRelayNameServer() {
  if (!RelayCanTakeCommands()) return;
  const std::string name = sj(u8"名前,") + talk2e->Edit30->Text();
  AddRelayMessage(sj(u8"★「名前」の送信：") + name);
  RelaySendCommand(name);
  // With nothing selected the index is negative, so the first server is used. The list must
  // therefore hold at least one entry.
  const int chosen = ComboBox1->ItemIndex() >= 0 ? ComboBox1->ItemIndex() : 0;
  const std::string server = sj(u8"サーバー,") + ComboBox1->Items()[chosen];
  AddRelayMessage(sj(u8"★「サーバー」の送信：") + server);
  RelaySendCommand(server);
}

void TF_DLL_main::SendRelayFeedInfo() {
  if (!RelayCanTakeCommands()) return;
  // With web display on and Zoom off this gives "inf1,true,false"; the order of the two values is
  // fixed.
  const std::string info = std::string("inf1,") + (CheckBox25->Checked() ? "true" : "false") + "," +
                           (CheckBox28->Checked() ? "true" : "false");
  AddRelayMessage(sj(u8"★reqinf1(ブラウザとZoom送信チェック情報)の送信：") + info);
  RelaySendCommand(info);
  // The window is also told whether messages are to be sent, taken from the same setting that
  // allows the contact reports.
  ShowRelayWindow(talk2e->CheckBox134->Checked() ? "message_send" : "message_nosend");
}

void TF_DLL_main::Button50Click(forms::Component*) { SendRelayNameServer(); }
void TF_DLL_main::ComboBox1Change(forms::Component*) { SendRelayNameServer(); }
void TF_DLL_main::Button52Click(forms::Component*) { SendRelayFeedInfo(); }
// Sends the command without clearing the open mark; that happens when the companion reports its
// window closed.
void TF_DLL_main::Button54Click(forms::Component*) { RelaySendCommand("close"); }
