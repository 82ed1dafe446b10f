// The link with the partner program: its conversation, its start, the send
// box, the codes it sends and the close notices at exit.
#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/comma_field.h"
#include "base/file_names.h"
#include "base/file_read_notice.h"
#include "base/member_names_file.h"
#include "base/partner_answers.h"
#include "external/dll_main.h"
#include "external/outside_programs.h"
#include "external/renshu.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"

namespace {

constexpr const char* kPartnerService = "Hanaso_Vuzevoz8";
// Used in both directions: the own server opens under this topic and item, and the links to the
// partner and relay programs use the same pair.
constexpr const char* kLinkTopic = "DdeServerConv2";
constexpr const char* kLinkItem = "DdeServerItem2";
constexpr const char* kCloseWord = "$close$";
// The longest text either linked program hands over; a frame of the relay
// program is at most 1070 bytes and a partner code one line.
constexpr size_t kMaxLinkTextBytes = 64 * 1024;
constexpr size_t kMaxProgramArgumentBytes = 255;
constexpr size_t kMaxLabelBytes = 255;
constexpr size_t kMaxNamesFileBytes = 64 * 1024;
// Bounds the partner slot number as well as the count of names taken from a names file.
constexpr size_t kMemberSlotCount = 8;

std::string FirstLine(const std::string& data) { return data.substr(0, text::FindLineBreak(data)); }

// The name after the last "/" or "\" of its own: the partner program's file
// names count only inside the program folder.
std::string BaseName(const std::string& name) { return BareName(WithSlashes(name)); }

// A whole decimal integer, as the partner program writes its numbers.
std::optional<int> DecimalNumber(const std::string& text) {
  // from_chars accepts a minus sign but no plus sign or leading space, and the whole text has to
  // be used up. "90" gives 90; "90s" stops at the s and gives nullopt, as does a value too large
  // for int.
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

void ClearText(forms::RichEdit& edit) { edit.Lines().Clear(); }

}  // namespace

// The line is cut before it is stored and old lines go after it is added, so neither one huge poke
// nor a long session can swell the memo.
void TF_DLL_main::AddLogLine(forms::CustomMemo& memo, const std::string& line) {
  text::Strings& lines = memo.Lines();
  lines.Add(std::string(text::CutBytes(line, kMaxLinkLogLineBytes)));
  KeepNewestLines(lines, kMaxLinkLogLines);
}

// === The conversation the linked programs poke =================================

bool TF_DLL_main::OpenOwnDdeServer(std::unique_ptr<sys::dde::Server>& server, const char* topic, const char* item,
                                   void (TF_DLL_main::*open)(), void (TF_DLL_main::*close)(),
                                   void (TF_DLL_main::*change)(const std::string&)) {
  // The handlers below are set before Open, so a program that connects at once finds them. They
  // hold this and the raw item pointer, and both have to outlive the server.
  server = std::make_unique<sys::dde::Server>(OwnServiceName, topic);
  server->OnPoke = [this, item, change](const std::string& pokedItem, const std::string& data) {
    // Compares the text of the item name; a poke to another item is dropped without a log line.
    if (pokedItem == item) (this->*change)(data);
  };
  server->OnOpen = [this, open] { (this->*open)(); };
  server->OnClose = [this, close] { (this->*close)(); };
  return server->Open();
}

void TF_DLL_main::OpenDdeServerConv2() {
  // Another copy of the program may hold the name; the links then reach that one.
  if (!OpenOwnDdeServer(DdeServerConv2, kLinkTopic, kLinkItem, &TF_DLL_main::DdeServerConv2Open,
                        &TF_DLL_main::DdeServerConv2Close, &TF_DLL_main::DdeServerItem2Change))
    AddLogLine(*Memo102, OwnServiceName + sj(u8"のDDEサーバーを開けませんでした。"));
}

void TF_DLL_main::DdeServerConv2Open() { Label44->SetCaption("Link Open"); }

// A partner that ends or dies in the middle of a long operation never sends
// its end: the practice page comes back when its conversation closes.
void TF_DLL_main::DdeServerConv2Close() {
  Label44->SetCaption("Link Close");
  // Label86 doubles as the busy flag: RunBusyCode shows it at the start word and hides it at the
  // end word. The end word here has to match that method's exactly, or the close would raise its
  // error dialog.
  if (Label86->Visible()) RunBusyCode(sj(u8"★Partnerのメモリ処理終了待ち終了★"));
}

void TF_DLL_main::DdeServerItem2Change(const std::string& data) {
  // One poke carries one code or frame; what follows the first line break is ignored and does not
  // count towards the limit.
  const std::string line = FirstLine(data);
  if (line.size() > kMaxLinkTextBytes) {
    AddLogLine(*Memo102, sj(u8"【DDE受信・長すぎるので破棄】") + line);
    return;
  }
  // CheckBox13 wins: while it is checked, even a relay handshake is read as a partner code.
  // Otherwise a handshake gets through with CheckBox8 unchecked, but other relay frames do not.
  if (CheckBox13->Checked())
    RunPartnerCode(line);
  else if (CheckBox8->Checked() || IsTcpHandshake(line))
    RunTcpRelayFrame(line);
}

// === Sending ====================================================================

void TF_DLL_main::Edit11Change(forms::Component*) {
  // Other methods send by setting this box. It is emptied after each send so that the same message
  // counts as a change next time, and this test keeps the emptying from sending anything.
  const std::string message = Edit11->Text();
  if (message.empty()) return;
  // A failed poke is logged and the text is cleared all the same, so the message is not tried
  // again.
  if (!DdeClientConv2.PokeDataAsync(kLinkItem, message))
    AddLogLine(*Memo102, sj(u8"【DDE送信失敗・リンクなし】") + message);
  Edit11->SetText("");
}

// Setting Edit11 is the send itself, by way of Edit11Change.
void TF_DLL_main::Button27Click(forms::Component*) { Edit11->SetText(Edit10->Text()); }

void TF_DLL_main::Button25Click(forms::Component*) { DdeClientConv2.SetLink(kPartnerService, kLinkTopic); }

void TF_DLL_main::Button26Click(forms::Component*) { DdeClientConv2.CloseLink(); }

// === Starting the linked programs ===============================================

bool TF_DLL_main::LinkedProgramPresent(const char* programName) const {
  if (text::FileExists(talk2e->ProgramFolder + programName)) return true;
  forms::ShowMessage(programName + sj(u8".exeが見つかりません。"));
  return false;
}

// The program learns whom to link back to from its only argument.
void TF_DLL_main::LaunchLinkedProgram(const char* programName, bool& linkedFlag) {
  // The flag is raised before the start and stays up if the start fails, which
  // StartFromProgramFolder logs. At exit PokeClose still needs a working link before it sends
  // anything.
  linkedFlag = true;
  // The cut comes before the conversion, so the limit counts bytes of the unconverted name; the
  // UTF-8 argument can be longer.
  StartFromProgramFolder(programName, {text::ToUtf8(text::CutBytes(OwnServiceName, kMaxProgramArgumentBytes))});
}

// Unlike Button24Click, this unchecks CheckBox13 when the program is missing, so later lines are
// not taken for partner codes.
void TF_DLL_main::StartPartnerProgram() {
  if (!LinkedProgramPresent(kPartnerService)) {
    CheckBox13->SetChecked(false);
    return;
  }
  LaunchLinkedProgram(kPartnerService, PartnerProgramLinked);
}

void TF_DLL_main::Button24Click(forms::Component*) {
  if (LinkedProgramPresent(kPartnerService)) LaunchLinkedProgram(kPartnerService, PartnerProgramLinked);
}

// === The partner program's codes =================================================

void TF_DLL_main::RunPartnerCode(const std::string& text) {
  AddLogLine(*Memo102, sj(u8"【DDE受信】") + text);
  // A code takes two characters; with exactly two the payload is empty. The line has been logged
  // by now, so a shorter one still leaves a trace.
  if (text.size() < 2) return;
  const std::string code = text.substr(0, 2);
  const std::string payload = text.substr(2);
  // The second digit is the pane number, counted from 0: "23abc" hands "abc" to pane 3. If no pane
  // routine is set, the text is dropped.
  if (code[0] == '2' && code[1] >= '0' && code[1] <= '7') {
    if (Routines.SetEightMonitorPane) Routines.SetEightMonitorPane(static_cast<size_t>(code[1] - '0'), payload);
    return;
  }
  using Action = void (*)(TF_DLL_main&, const std::string&);
  // Built at the first code and kept for later calls, so the entries capture nothing and get the
  // window as an argument. A code without an entry has no effect beyond its log line.
  static const std::map<std::string, Action> actions = {
      {"00", [](TF_DLL_main& w, const std::string&) { w.EndPartnerLink(); }},
      {"01", [](TF_DLL_main& w, const std::string&) { w.LinkPartnerProgram(); }},
      {"02", [](TF_DLL_main& w, const std::string&) {
         w.Routines.ShowFirstPage();
         talk2e->Show();
       }},
      {"03", [](TF_DLL_main& w, const std::string& p) { w.ShowPartnerFileName(p); }},
      {"04", [](TF_DLL_main& w, const std::string& p) {
         w.ShowPartnerFileName(p);
         // CheckBox15, which code 05 switches, decides whether the member names are loaded too.
         if (w.CheckBox15->Checked()) w.ReadMemberNamesFile(p);
       }},
      {"05", [](TF_DLL_main& w, const std::string& p) { w.RunLanRecordingCode(p); }},
      {"06", [](TF_DLL_main& w, const std::string& p) { w.RunClearCode(p); }},
      {"07", [](TF_DLL_main& w, const std::string& p) { w.RunRangeErrorCode(p); }},
      {"08", [](TF_DLL_main& w, const std::string&) { w.Button56->Show(); }},
      {"09", [](TF_DLL_main& w, const std::string& p) { w.EndPartnerWait(p); }},
      {"0A", [](TF_DLL_main& w, const std::string& p) { w.RunBusyCode(p); }},
      {"0B", [](TF_DLL_main& w, const std::string& p) { w.ReplyPartnerNameAndAddress(p); }},
      {"30", [](TF_DLL_main& w, const std::string& p) { w.RunDisplayLineCode(p); }},
      {"31", [](TF_DLL_main& w, const std::string& p) {
         w.Routines.ProcessMonitorText(p, kPartnerProgramSender);
         // Passed on under code 11 once it has been processed here; Edit11Change does the sending.
         if (w.RadioButton22->Checked()) w.Edit11->SetText("11" + p);
       }},
      {"32", [](TF_DLL_main&, const std::string& p) { talk2e->RichEdit1->SetText(p == "$null$" ? "" : p); }},
      {"33", [](TF_DLL_main&, const std::string& p) { F_renshu->RichEdit1->SetText(p); }},
      {"34", [](TF_DLL_main& w, const std::string& p) { w.RunRemainingTimeCode(p); }},
      {"35", [](TF_DLL_main& w, const std::string& p) { w.RunSpeechRateCode(p); }},
  };
  if (const auto action = actions.find(code); action != actions.end()) action->second(*this, payload);
}

void TF_DLL_main::EndPartnerLink() {
  // Later lines are no longer taken as partner codes, and the cleared flag keeps
  // ClosePartnerProgram from sending a close word at exit.
  CheckBox13->SetChecked(false);
  PartnerProgramLinked = false;
}

void TF_DLL_main::LinkPartnerProgram() {
  DdeClientConv2.SetLink(kPartnerService, kLinkTopic);
  PartnerProgramLinked = true;
}

void TF_DLL_main::ShowPartnerFileName(const std::string& fileName) {
  Label46->SetCaption(std::string(text::CutBytes(BaseName(fileName), kMaxLabelBytes)));
}

void TF_DLL_main::RunLanRecordingCode(const std::string& word) {
  AddLogLine(*Memo200, sj(u8"【05コマンド★「LANも記録する」入り切り★】") + word);
  if (word == sj(u8"★LAN記録開始★")) {
    // The plain start word does nothing while CheckBox32 is unchecked; the forced word below skips
    // that test.
    if (CheckBox32->Checked()) CheckBox15->SetChecked(true);
  } else if (word == sj(u8"★LAN記録開始★強制★")) {
    CheckBox15->SetChecked(true);
  } else if (word == sj(u8"★LAN記録停止★")) {
    CheckBox15->SetChecked(false);
  } else if (word == sj(u8"$入力部クリア$")) {
    // What the partner program sends at the end of a repeated playback pass.
    ClearText(*talk2e->RichEdit1);
  }
}

void TF_DLL_main::RunClearCode(const std::string& word) {
  // One word can raise both flags, so the two clears below are separate tests. An unknown word
  // raises neither and clears nothing.
  const bool both = word == sj(u8"★両方消去★");
  const bool input = both || word == sj(u8"★入力部消去★");
  // The partner program writes the monitor-only word without its closing mark.
  const bool monitor = both || word == sj(u8"★モニタ部消去★") || word == sj(u8"★モニタ部消去");
  if (input) {
    ClearText(*RichEdit1);
    ClearText(*talk2e->RichEdit1);
  }
  if (monitor) ClearText(*talk2e->RichEdit27);
}

void TF_DLL_main::RunRangeErrorCode(const std::string& word) {
  if (word != sj(u8"★範囲指定エラー★")) return;
  // The range is reset before the dialog opens, so the rejected values are gone by the time the
  // user reads the message.
  Edit25->SetText("0");
  Edit26->SetText("0");
  UpDown2->SetPosition(0);
  UpDown3->SetPosition(0);
  CheckBox35->SetChecked(false);
  forms::ShowMessage(sj(u8"範囲指定エラー\n問題文を読み込んでいるか確認してください。"));
}

// The partner's end of a load or of a speech-rate change; the page says
// the rate changed only when the partner says it did.
void TF_DLL_main::EndPartnerWait(const std::string& word) {
  // The controls come back whatever the word is, so an unexpected one cannot leave them hidden.
  // The speed text then replaces the file name that ShowPartnerFileName put in Label46.
  ShowPracticeControls();
  if (word == SpeedChangedWord()) Label46->SetCaption(sj(u8"【未保存】問題速度を変更しました。"));
}

void TF_DLL_main::ShowPracticeControls() {
  for (forms::Control* control : std::initializer_list<forms::Control*>{
           GroupBox28, GroupBox14, GroupBox31, Button30, CheckBox37, ComboBox2, Button28, Button29, Button32, Button31})
    control->Show();
  Label81->Hide();
  Label87->Hide();
  RadioButton61->SetChecked(true);
}

void TF_DLL_main::RunBusyCode(const std::string& word) {
  // Just two exact words are accepted; another one raises the dialog and leaves the page as it
  // was. The groups and the two waiting labels take opposite states.
  const bool busy = word == sj(u8"★Partnerのメモリ処理終了待ち開始★");
  if (!busy && word != sj(u8"★Partnerのメモリ処理終了待ち終了★")) {
    forms::ShowMessage(sj(u8"★Partnerのメモリ処理終了待ちコマンドエラー"));
    return;
  }
  for (forms::Control* group : std::initializer_list<forms::Control*>{GroupBox28, GroupBox14, GroupBox31})
    group->SetVisible(!busy);
  Label86->SetVisible(busy);
  Label87->SetVisible(busy);
}

void TF_DLL_main::ReplyPartnerNameAndAddress(const std::string& request) {
  AddLogLine(*Memo200, sj(u8"【0B★パートナー名とIPアドレスの送信要求★】") + request);
  // Slots count from 1 and the array from 0, so slot 3 reads Members[2]. A number outside 1 to 8
  // still gets an answer, with the same two fields filled by a "no partner" text.
  const int slot = Routines.PartnerSlot();
  if (slot < 1 || slot > static_cast<int>(kMemberSlotCount)) {
    Edit11->SetText(sj(u8"2Iパートナー無し,パートナー無し"));
    return;
  }
  const MemberSlot& member = talk2e->Members[static_cast<size_t>(slot - 1)];
  Edit11->SetText("2I" + CommaFieldsLine({member.Name->Text(), member.Address->Text()}));
}

void TF_DLL_main::RunDisplayLineCode(const std::string& line) {
  // The two undo words are commands and are kept away from the display text.
  if (line == "$undo$true$")
    Routines.UndoOwnInput(true);
  else if (line == "$undo$false$")
    Routines.UndoOwnInput(false);
  else
    Routines.ProcessDisplayText(kPartnerProgramSender, line);
  // Standing after the branches, this passes the undo words on as well: "$undo$true$" leaves as
  // "02$undo$true$".
  if (RadioButton22->Checked()) Edit11->SetText("02" + line);
}

// A number the partner program did not write is noted; the practice window
// goes on as it was.
void TF_DLL_main::RunRemainingTimeCode(const std::string& seconds) {
  if (!CheckBox14->Checked()) return;
  const std::optional<int> count = DecimalNumber(seconds);
  if (!count) {
    AddLogLine(*Memo200, sj(u8"【34コマンドの例外】") + seconds);
    return;
  }
  // The count is in place before the one-second interval is set, so the next tick works from the
  // new value.
  F_renshu->SecondsLeft = *count;
  F_renshu->Timer2->SetInterval(1000);
}

void TF_DLL_main::RunSpeechRateCode(const std::string& rate) {
  // This word takes the place of a number. Handling it first keeps it out of the exception log,
  // and UpDown1 and Edit24 keep their values.
  if (rate == sj(u8"★[音声]が1行以下★")) {
    Label74->SetCaption(sj(u8"★速度不明★"));
    return;
  }
  // The label shows the text even if it is no number; UpDown1 and Edit24 change after it has
  // parsed. "300" passes 300 to UpDown1 and "300" to Edit24.
  Label74->SetCaption(std::string(text::CutBytes(rate, kMaxLabelBytes)));
  const std::optional<int> perMinute = DecimalNumber(rate);
  if (!perMinute) {
    AddLogLine(*Memo200, sj(u8"【35コマンドの例外】") + rate);
    return;
  }
  UpDown1->SetPosition(*perMinute);
  Edit24->SetText(rate);
}

// === Member names of a practice log ===============================================

// The side file the partner program writes by the one naming rule, or one
// under a name that earlier versions gave it.
void TF_DLL_main::ReadMemberNamesFile(const std::string& fileName) {
  const std::string name = BaseName(fileName);
  // The order is the preference: a file under an earlier name is read when none exists under the
  // present one.
  std::vector<std::string> candidates = {MemberNamesFileName(name)};
  for (std::string& earlier : EarlierMemberNamesFileNames(name)) candidates.push_back(std::move(earlier));
  const auto present = std::find_if(candidates.begin(), candidates.end(), [](const std::string& candidate) {
    return text::FileExists(talk2e->ProgramFolder + candidate);
  });
  if (present == candidates.end()) return;
  const std::string path = talk2e->ProgramFolder + *present;
  // Memo4 is the read buffer. A failed or empty read leaves the member names as they were.
  const text::FileRead read = text::LoadLinesWithin(Memo4->Lines(), path, kMaxNamesFileBytes);
  if (read.TooLarge()) talk2e->PostMessageLog(FileTooLargeNotice(path, read));
  if (!read || Memo4->Lines().Count() == 0) return;
  // Names come from the first line alone. The loop indexes Members by the split's result without a
  // further check, so the limit given here must not exceed the number of slots. Slots past the
  // last name keep their text.
  const std::vector<std::string> names = SplitCommaFields(Memo4->Lines()[0], kMemberSlotCount, kMemberNameBytes);
  for (size_t slot = 0; slot < names.size(); ++slot) talk2e->Members[slot].Name->SetText(names[slot]);
}

// === Close notices at exit =========================================================

void TF_DLL_main::PokeClose(sys::dde::Client& client, const char* service, const char* topic, const char* item) {
  // DdeClientConv2 serves both the relay and the partner program, so the client is pointed at the
  // right service before the word goes out. Without a link nothing is sent or reported.
  if (client.SetLink(service, topic)) client.PokeDataAsync(item, kCloseWord);
}

void TF_DLL_main::CloseChromeBridge() {
  if (ChromeBridgeLinked) PokeClose(DdeClientConv1, "Hanaso_s2t_Chrome", "DdeServerConv1", "DdeServerItem1");
}

void TF_DLL_main::CloseTcpRelay() {
  if (TcpRelayLinked) PokeClose(DdeClientConv2, "Hanaso_tcp_ip", kLinkTopic, kLinkItem);
}

void TF_DLL_main::ClosePartnerProgram() {
  if (PartnerProgramLinked) PokeClose(DdeClientConv2, kPartnerService, kLinkTopic, kLinkItem);
}

void TF_DLL_main::CloseLiveTalkBridge() {
  // Topic and item are the same as for the Chrome bridge; the service name and a client of its own
  // keep the two apart.
  if (LiveTalkBridgeLinked) PokeClose(DdeClientConv3, "Hanaso_s2t_LiveTalk", "DdeServerConv1", "DdeServerItem1");
}
