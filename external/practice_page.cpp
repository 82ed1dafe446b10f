// The team-input practice page: the partner program's practice driven
// through the send box.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/comma_field.h"
#include "external/dll_main.h"
#include "external/renshu.h"
#include "external/softalk.h"
#include "main_window/feature_controls.h"
#include "main_window/moni8_9i_shared.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace {

using ControlList = std::initializer_list<forms::Control*>;
using Choices = std::initializer_list<std::pair<forms::RadioButton*, char>>;

// Queued as an empty step behind the settings command, so that the next command waits its turn.
constexpr evloop::Millis kSettingsPauseMs = 200;
// Holds the start command back while SofTalk speaks the announcement.
constexpr evloop::Millis kAnnouncementWaitMs = 5000;
constexpr evloop::Millis kRetickWaitMs = 500;

void ShowAll(ControlList controls) {
  for (forms::Control* control : controls) control->Show();
}

void HideAll(ControlList controls) {
  for (forms::Control* control : controls) control->Hide();
}

void Tick(std::initializer_list<forms::RadioButton*> radios) {
  for (forms::RadioButton* radio : radios) radio->SetChecked(true);
}

void Untick(std::initializer_list<forms::CheckBox*> boxes) {
  for (forms::CheckBox* box : boxes) box->SetChecked(false);
}

void UntickAndHide(std::initializer_list<forms::CheckBox*> boxes) {
  for (forms::CheckBox* box : boxes) {
    box->SetChecked(false);
    box->Hide();
  }
}

// The character of the ticked choice; "0", the "none" character, when none is.
char Selector(Choices choices) {
  // The first ticked entry in list order decides.
  for (const auto& [radio, code] : choices)
    if (radio->Checked()) return code;
  // Two lists in BuildPracticeSettingsCommand also give '0' to a real choice (RadioButton39,
  // RadioButton33), so there nothing ticked sends the same digit as that choice.
  return '0';
}

// "0" for "なし", "1" for the second choice, "2" to "9" for the eight seats.
char SeatSelector(forms::RadioButton* second, const std::array<forms::RadioButton*, 8>& seats) {
  if (second->Checked()) return '1';
  // The first seat gives '2' and the eighth '2' + 7 = '9'; a ninth seat would leave the digits.
  for (size_t seat = 0; seat < seats.size(); ++seat)
    if (seats[seat]->Checked()) return static_cast<char>('2' + seat);
  return '0';
}

// The letters are asked for first, then the digits. RadioButton1 is not asked for at all: it
// stands for '0' because none of the others is ticked.
char MonitorSource(const TF_DLL_main& w) {
  if (w.RadioButton31->Checked()) return 'A';
  if (w.RadioButton32->Checked()) return 'B';
  return SeatSelector(w.RadioButton2,
                      {w.RadioButton3, w.RadioButton4, w.RadioButton5, w.RadioButton6, w.RadioButton7, w.RadioButton8,
                       w.RadioButton9, w.RadioButton10});
}

// Uses the same digits as MonitorSource, which lets SameSide compare the two. RadioButton11 is the
// unlisted button behind '0'.
char InputSource(const TF_DLL_main& w) {
  return SeatSelector(w.RadioButton12,
                      {w.RadioButton13, w.RadioButton14, w.RadioButton15, w.RadioButton16, w.RadioButton17,
                       w.RadioButton18, w.RadioButton19, w.RadioButton20});
}

// RadioButton21 is the unlisted button behind '0' here.
char RecordTarget(const TF_DLL_main& w) {
  return SeatSelector(w.RadioButton22,
                      {w.RadioButton23, w.RadioButton24, w.RadioButton25, w.RadioButton26, w.RadioButton27,
                       w.RadioButton28, w.RadioButton29, w.RadioButton30});
}

// The digits do not follow the button numbers: RadioButton36 is '1', but RadioButton35 is '3'.
// With no kind ticked the result is '0'.
char PracticeKind(const TF_DLL_main& w) {
  return Selector({{w.RadioButton36, '1'}, {w.RadioButton44, '2'}, {w.RadioButton35, '3'},
                   {w.RadioButton37, '4'}, {w.RadioButton38, '5'}, {w.RadioButton59, '6'}});
}

// The seat selectors: "2", "4", "6", "8" are A persons, "3", "5", "7", "9"
// B persons; the random plays are neither.
bool SameSide(char monitor, char input) {
  // Equal parity of the distance from '2' means the same side: '4' and '8' give 2 and 6, both
  // even, so true; '4' and '5' give 2 and 3, so false. '0', '1', 'A' and 'B' are no seats and
  // never match.
  const auto seat = [](char c) { return c >= '2' && c <= '9'; };
  return seat(monitor) && seat(input) && (monitor - '2') % 2 == (input - '2') % 2;
}

// Built anew at each call from F_renshu, which must exist by then.
std::array<forms::Control*, 8> CountdownDisplay() {
  return {F_renshu->ProgressBar1, F_renshu->Label1, F_renshu->Label2, F_renshu->Label3,
          F_renshu->Label4,       F_renshu->Label5, F_renshu->Label6, F_renshu->Label10};
}

void ShowCountdown(bool visible) {
  for (forms::Control* control : CountdownDisplay()) control->SetVisible(visible);
}

// A built-in problem's name is its list entry without the number in front;
// a row whose name starts with "-" only separates the list.
std::optional<std::string> BuiltInProblemName(const std::string& entry) {
  // "12abc" gives "abc" and "3---" gives nothing. An entry without leading digits is returned
  // whole.
  size_t start = 0;
  while (start < entry.size() && entry[start] >= '0' && entry[start] <= '9') ++start;
  // An entry of digits alone has start at its end here and yields an empty name, not nullopt.
  if (start < entry.size() && entry[start] == '-') return std::nullopt;
  return entry.substr(start);
}

// The box's number moves the up-down; anything else leaves it where it was.
void FollowBox(const forms::Edit& edit, forms::UpDown& upDown) {
  if (const std::optional<int> number = text::ParseInt(edit.Text())) upDown.SetPosition(*number);
}

void ClearEightMonitorPanes() {
  for (forms::RichEdit* pane : Fmoni8_9iShared->Panes()) pane->SetText("");
}

}  // namespace

// === Sending ======================================================================

void TF_DLL_main::SendPracticeCommand(const std::string& text) {
  // Nothing is written at the call itself: the text goes into the send box as a queued step, so
  // commands leave in the order they were queued. The text is captured by value because the step
  // may run after the caller's string is gone.
  PracticeSteps.Then(0, [this, text] { Edit11->SetText(text); });
}

// The code is plain ASCII and is joined as it stands; only the readable text behind it needs
// converting to CP932.
void TF_DLL_main::SendPracticeCode(const char* code, const char8_t* plainText) {
  SendPracticeCommand(code + sj(plainText));
}

// Builds the command from the buttons as they stand at the call and queues it at once. Handlers
// that change the mode or kind afterwards do not alter what was queued.
void TF_DLL_main::BuildPracticeSettingsCommand() {
  if (!RadioButton61->Checked() && !RadioButton62->Checked()) {
    forms::ShowMessage(sj(u8"「動作モード」のラジオボタンが入っていません。"));
    return;
  }
  // Ten characters follow "25", told apart by position alone, so each line below must add exactly
  // one. With RadioButton1, 11, 21, 39, 60, 62 and 36 ticked, CheckBox15 on and CheckBox39 off,
  // the result is "25" + "0000301210", then the readable text.
  std::string command = "25";
  command += MonitorSource(*this);
  command += InputSource(*this);
  command += RecordTarget(*this);
  // RadioButton44 is left out of the run because it is a practice kind, read by PracticeKind.
  command += Selector({{RadioButton39, '0'}, {RadioButton40, '1'}, {RadioButton41, '2'}, {RadioButton42, '3'},
                       {RadioButton43, '4'}, {RadioButton45, '5'}, {RadioButton46, '6'}, {RadioButton47, '7'},
                       {RadioButton48, '8'}});
  command += Selector({{RadioButton33, '0'}, {RadioButton34, '1'}, {RadioButton49, '2'}, {RadioButton60, '3'}});
  // A fixed character that keeps the four behind it in their places.
  command += '0';
  command += CheckBox15->Checked() ? '1' : '0';
  // The check at the top ensures that a mode is ticked, so '2' does mean RadioButton62.
  command += RadioButton61->Checked() ? '1' : '2';
  command += PracticeKind(*this);
  command += CheckBox39->Checked() ? '1' : '0';
  SendPracticeCommand(command + sj(u8"$再生するボタンがon時"));
  // An empty step: it only puts the pause between this command and whatever the caller queues
  // next.
  PracticeSteps.Then(kSettingsPauseMs, [] {});
}

// === The practice remote's own controls ===========================================

void TF_DLL_main::ShowPracticeRemoteControls() {
  // The counterpart of HidePracticeRemoteControls.
  ShowAll({F_renshu->Button2, F_renshu->Button3, F_renshu->Button7, F_renshu->GroupBox15});
  ShowCountdown(true);
  // When unticking CheckBox13 leads to EndPractice, the box is already off here and CheckBox3
  // stays as it is.
  if (CheckBox13->Checked()) F_renshu->CheckBox3->SetChecked(true);
}

void TF_DLL_main::HidePracticeRemoteControls() {
  HideAll({F_renshu->Button2, F_renshu->Button3, F_renshu->Button7, F_renshu->GroupBox15});
  // With CheckBox14 ticked the countdown stays in view although the other controls go.
  if (!CheckBox14->Checked()) ShowCountdown(false);
  F_renshu->CheckBox3->SetChecked(false);
}

// === Start box ======================================================================

void TF_DLL_main::CheckBox13Click(forms::Component*) {
  if (CheckBox13->Checked())
    StartPractice();
  else
    EndPractice();
}

// Starts in a fixed order: SofTalk, the partner program, then the practice mode, which gets the
// page layout as a callback. Each of the first two must be there before the next is tried.
void TF_DLL_main::StartPractice() {
  FkeyMemo().Edit45->Hide();
  FkeyMemo().CheckBox1->Hide();
  if (!SofTalkPresent()) {
    ReportMissingSofTalk(u8"Hanaso_Partnerの練習はSoftalkが必要です。");
    // The start box doubles as the record of success: a failed start leaves it unticked, and the
    // check after StartPartnerProgram reads it the same way.
    CheckBox13->SetChecked(false);
    return;
  }
  StartSofTalk("150", sj(u8"softalkで練習文を読み上げます"));
  StartPartnerProgram();
  // Without the partner program the box is unticked again: nothing more starts.
  if (!CheckBox13->Checked()) return;
  F_renshu->Routines.StartPracticeMode([this] { ShowPracticePage(); });
}

// The practice page as a partner practice uses it, over the practice mode
// just entered.
void TF_DLL_main::ShowPracticePage() {
  F_renshu->CheckBox1->SetChecked(false);
  talk2e->CheckBox15->SetChecked(false);
  if (F_renshu->Edit1->Text() == "3") F_renshu->Edit1->SetText("0");
  HidePracticeRemoteControls();
  NameEightMonitorBoxesBySeat();
  ShowAll({Label46, Label74});
  // Ticked ahead of the lines below because RadioButton61Click shows every practice kind, while
  // this page begins with RadioButton38 alone. Button30Click brings the others back once a problem
  // is asked for.
  RadioButton61->SetChecked(true);
  ShowAll({GroupBox31, Button30, CheckBox37, ComboBox2, GroupBox14, RadioButton38, GroupBox28, CheckBox32});
  HideAll({Button28, RadioButton36, RadioButton44, RadioButton35, CheckBox41, RadioButton37, RadioButton59,
           CheckBox39});
}

void TF_DLL_main::EndPractice() {
  FkeyMemo().Edit45->Show();
  FkeyMemo().CheckBox1->Show();
  Label46->SetCaption(sj(u8"読み込み無し"));
  // Comes early because StopLanRecording names the eight boxes by seat and can show GroupBox17
  // again; the lines further down clear the names and hide the group.
  CheckBox32->SetChecked(false);
  GroupBox28->Hide();
  RadioButton61->SetChecked(false);
  RadioButton62->SetChecked(false);
  // Only a started partner program is told to close: the conversation may
  // be the TCP relay program's.
  if (PartnerProgramLinked) SendPracticeCommand("$close$");
  HideAll({Button28, Button29, GroupBox31, Button30, CheckBox37, ComboBox2, Button31, Button32});
  for (forms::RadioButton* kind : {RadioButton35, RadioButton36, RadioButton37, RadioButton44, RadioButton59, RadioButton38})
    kind->SetChecked(false);
  HideAll({GroupBox14, GroupBox15, GroupBox16, GroupBox17, GroupBox18, GroupBox19, GroupBox20});
  for (forms::Edit* name : Fmoni8_9iShared->NameBoxes()) name->SetText("");
  ClearEightMonitorPanes();
  // Undoes what ShowPracticePage hid, so that the practice remote has its own controls again
  // outside a partner practice. CheckBox1 is likewise set back.
  ShowPracticeRemoteControls();
  F_renshu->CheckBox1->SetChecked(true);
  F_renshu->Close();
  HideAll({Label46, Label74});
  CheckBox33->SetChecked(false);
  HideAll({GroupBox30, CheckBox39});
}

// Box and seat name are paired by index, so kPracticeSeats must be at least as long as the list of
// name boxes.
void TF_DLL_main::NameEightMonitorBoxesBySeat() {
  for (size_t seat = 0; seat < Fmoni8_9iShared->NameBoxes().size(); ++seat)
    Fmoni8_9iShared->NameBoxes()[seat]->SetText(sj(kPracticeSeats[seat]));
}

void TF_DLL_main::ShowFirstPageOfMainWindow() {
  Routines.ShowFirstPage();
  talk2e->Show();
}

// === Start, stop, resume ============================================================

void TF_DLL_main::Button28Click(forms::Component*) {
  // RadioButton59 and RadioButton38 are missing from the test because their handlers hide this
  // button.
  if (!RadioButton36->Checked() && !RadioButton44->Checked() && !RadioButton35->Checked() &&
      !RadioButton37->Checked()) {
    forms::ShowMessage(sj(u8"「練習の指定」ラジオボタンを入れてください。"));
    return;
  }
  // Refused before anything is hidden, so that the start stays at hand.
  if (RadioButton61->Checked() && SameSide(MonitorSource(*this), InputSource(*this))) {
    forms::ShowMessage(sj(u8"「入力部」「モニター部」を両方ともA、または、両方ともBは指定できません。"));
    return;
  }
  // Takes away what must not be used during a run; Button29Click shows most of it again.
  HideAll({Button28, Button30, CheckBox37, ComboBox2, GroupBox28, Button32, Button31, Button56});
  GroupBox31->Show();
  // This mode loads no problem: the settings go out, then "24", and the panes keep their text.
  if (RadioButton62->Checked()) {
    BuildPracticeSettingsCommand();
    SendPracticeCode("24", u8"$開始・問題読込なし");
    Button29->Show();
    ShowFirstPageOfMainWindow();
    return;
  }
  // The old text is cleared before any command is queued, so that the run begins with empty panes.
  talk2e->RichEdit1->SetText("");
  talk2e->RichEdit27->SetText("");
  ClearEightMonitorPanes();
  F_renshu->RichEdit1->SetText("");
  BuildPracticeSettingsCommand();
  // Spoken only for the automatic form of RadioButton35; with the manual choice of CheckBox41 the
  // start goes out without it.
  if (!CheckBox41->Checked() && RadioButton35->Checked() && RadioButton61->Checked() && SofTalkPresent()) {
    // Queued rather than called, so that the speech follows the settings command. With the empty
    // step behind it, "20" waits 200 + 5000 ms in all after the settings.
    PracticeSteps.Then(0, [] { StartSofTalk(std::nullopt, sj(u8"Aさんから入力します。問題の初めから入力してください")); });
    PracticeSteps.Then(kAnnouncementWaitMs, [] {});
  }
  SendPracticeCode("20", u8"$連係ログ再生開始");
  ShowFirstPageOfMainWindow();
}

void TF_DLL_main::Button29Click(forms::Component*) {
  ShowAll({Button28, GroupBox31, Button30, CheckBox37, ComboBox2, GroupBox28, Button32, Button31});
  Button56->Hide();
  if (RadioButton62->Checked()) {
    Button29->Show();
    SendPracticeCode("29", u8"$問題なしログ機能の停止");
    // Back to the playback mode, so the next start takes the "20" path instead of "24".
    RadioButton61->SetChecked(true);
    ShowAll({RadioButton36, RadioButton44, RadioButton35, CheckBox41, RadioButton37});
  } else {
    SendPracticeCode("21", u8"$連係ログ再生停止");
  }
  ShowFirstPageOfMainWindow();
}

// Sends no settings command, unlike Button28Click, so a resume adds nothing about sources or kind.
void TF_DLL_main::Button56Click(forms::Component*) {
  Button56->Hide();
  talk2e->RichEdit1->SetText("");
  ShowFirstPageOfMainWindow();
  SendPracticeCode("2H", u8"$timer1再開");
}

// === Problems and logs ===============================================================

void TF_DLL_main::Button30Click(forms::Component*) {
  // The code is "22" in both cases; what follows tells them apart, either this "$" text or the
  // name of a built-in problem.
  std::string load = "22" + sj(u8"$連係ログ読込み");
  if (CheckBox37->Checked()) {
    // No selection is index -1 and counts as the first row. On an empty list that 0 is not below
    // the count of 0, so the message appears instead of a read past the list.
    const int index = std::max(ComboBox2->ItemIndex(), 0);
    if (index >= ComboBox2->Items().Count()) {
      forms::ShowMessage(sj(u8"ComboBox2のItemエラー"));
      return;
    }
    // Both refusals return before a command is queued or a control hidden, which leaves the page
    // as it was.
    const std::optional<std::string> name = BuiltInProblemName(ComboBox2->Items()[index]);
    if (!name) {
      forms::ShowMessage(sj(u8"「内蔵問題→」で指定した行は「問題読込」できません。"));
      return;
    }
    load = "22" + *name;
  }
  SendPracticeCommand(load);
  HideAll({GroupBox28, GroupBox14, GroupBox31, Button30, CheckBox37, ComboBox2, Button28, Button29, Button32,
           Button31, GroupBox17, GroupBox18, GroupBox20});
  ShowAll({RadioButton36, RadioButton44, RadioButton35, CheckBox41, RadioButton37, RadioButton59, RadioButton38});
  // With no kind ticked, the user has to choose one again, and the handler of that choice brings
  // back the buttons that suit it.
  for (forms::RadioButton* kind : {RadioButton36, RadioButton44, RadioButton35, RadioButton37, RadioButton59, RadioButton38})
    kind->SetChecked(false);
  ShowAll({Label81, Label87});
  Untick({CheckBox33, CheckBox34, CheckBox35});
  ShowFirstPageOfMainWindow();
}

namespace {

// With LAN recording the log is saved under the members' names and the own
// PC name; otherwise under the partner program's own choice.
void SaveLog(TF_DLL_main& w, const char* code, const char8_t* plainText) {
  // The settings go first, so that they reach the partner program ahead of the save command.
  w.BuildPracticeSettingsCommand();
  if (!w.CheckBox15->Checked()) {
    w.SendPracticeCommand(code + sj(plainText));
    return;
  }
  // Slot order, with the own PC name last. Members without a name are added too, so a field's
  // position still tells its slot.
  std::vector<std::string> names;
  for (const MemberSlot& member : talk2e->Members) names.push_back(member.Name->Text());
  names.push_back(talk2e->Edit30->Text());
  w.SendPracticeCommand(code + CommaFieldsLine(names));
}

}  // namespace

void TF_DLL_main::Button31Click(forms::Component*) {
  SaveLog(*this, "23", u8"$連係ログ保存");
  ShowFirstPageOfMainWindow();
}

void TF_DLL_main::Button32Click(forms::Component*) {
  // Must run before the buttons below are ticked: its settings command reads the mode and kind
  // that the log was recorded with.
  SaveLog(*this, "27", u8"$連係ログに変換と再生準備処理と保存");
  if (RadioButton62->Checked()) {
    // Moves on from recording to playback of the result. The ShowAll and HideAll come after both
    // ticks because the handlers of these buttons set Button28 to Button32 their own way.
    RadioButton61->SetChecked(true);
    RadioButton44->SetChecked(true);
    ShowAll({Button28, Button31, Button32});
    HideAll({Button29, Button30, CheckBox37, ComboBox2});
  } else if (RadioButton61->Checked() && RadioButton36->Checked()) {
    RadioButton44->SetChecked(true);
  }
  ShowFirstPageOfMainWindow();
}

// The page says the rate changed once the partner answers that it did.
void TF_DLL_main::Button55Click(forms::Component*) {
  // "450" in the box goes out as "2A450"; measured against 300, as the message below explains,
  // that is 450 / 300 = 1.5 times the speed.
  SendPracticeCommand("2A" + Edit24->Text());
  HideAll({GroupBox14, Button30, CheckBox37, ComboBox2, Button28, Button29, Button32, Button31});
  ShowAll({Label81, Label87});
  if (Label74->Caption() == sj(u8"★速度不明★"))
    forms::ShowMessage(sj(u8"「速度不明」の時は「300」を分母にして計算します。\nつまり「450」で1.5倍、「150」で半分の速度になります。"));
}

// === Range, repeat and A/B switching ==================================================

void TF_DLL_main::CheckBox35Click(forms::Component*) {
  if (CheckBox35->Checked()) {
    // "2G" goes out for both the start and the end of a range, with different text behind it. At
    // the start the bounds follow it: 3 and 8 give "2C3" and "2D8".
    SendPracticeCode("2G", u8"★範囲指定開始★");
    SendPracticeCommand("2C" + Edit25->Text());
    SendPracticeCommand("2D" + Edit26->Text());
    ShowAll({CheckBox34, Edit27, UpDown4});
  } else {
    SendPracticeCode("2G", u8"★範囲指定終了★");
    // Repeating depends on the range and A/B switching on repeating, so the untick runs down the
    // chain through CheckBox34Click to CheckBox33.
    UntickAndHide({CheckBox34});
    HideAll({Edit27, UpDown4});
  }
}

void TF_DLL_main::CheckBox34Click(forms::Component*) {
  if (CheckBox34->Checked()) {
    SendPracticeCode("2E", u8"★繰返し開始★");
    SendPracticeCommand("2F" + Edit27->Text());
    // A/B switching is offered for these two practice kinds alone.
    if (RadioButton35->Checked() || RadioButton37->Checked()) CheckBox33->Show();
  } else {
    SendPracticeCode("2E", u8"★繰返し終了★");
    UntickAndHide({CheckBox33});
  }
}

void TF_DLL_main::CheckBox33Click(forms::Component*) {
  SendPracticeCode("2B", CheckBox33->Checked() ? u8"★AB繰返し開始★" : u8"★AB繰返し終了★");
  // The repeat count gives way while A/B switching is on and returns when it ends.
  Edit27->SetVisible(!CheckBox33->Checked());
  UpDown4->SetVisible(!CheckBox33->Checked());
}

void TF_DLL_main::Edit24Change(forms::Component*) { FollowBox(*Edit24, *UpDown1); }

void TF_DLL_main::Edit25Change(forms::Component*) {
  FollowBox(*Edit25, *UpDown2);
  // The bounds were sent when CheckBox35 was ticked, so a new number ends the range; ticking the
  // box again sends both bounds afresh.
  Untick({CheckBox35, CheckBox34, CheckBox33});
}

void TF_DLL_main::Edit26Change(forms::Component*) {
  FollowBox(*Edit26, *UpDown3);
  Untick({CheckBox35, CheckBox34, CheckBox33});
}

void TF_DLL_main::Edit27Change(forms::Component*) {
  FollowBox(*Edit27, *UpDown4);
  // The range itself stays ticked, since only the repeat count has changed.
  Untick({CheckBox34, CheckBox33});
}

void TF_DLL_main::UpDown1Click(forms::Component*) { Edit24->SetText(std::to_string(UpDown1->Position())); }

void TF_DLL_main::UpDown4Click(forms::Component*) { Edit27->SetText(std::to_string(UpDown4->Position())); }

// The start never lies past the end: moving one past the other takes the
// other along.
void TF_DLL_main::UpDown2Click(forms::Component*) {
  const int start = UpDown2->Position();
  Edit25->SetText(std::to_string(start));
  // Moving the start to 9 with the end at 5 makes the end 9 as well. The up-down and its box are
  // set together so that they agree.
  if (start >= UpDown3->Position()) {
    UpDown3->SetPosition(start);
    Edit26->SetText(std::to_string(start));
  }
}

void TF_DLL_main::UpDown3Click(forms::Component*) {
  const int end = UpDown3->Position();
  Edit26->SetText(std::to_string(end));
  // The mirror case: an end moved to 2 with the start at 4 pulls the start down to 2.
  if (UpDown2->Position() >= end) {
    UpDown2->SetPosition(end);
    Edit25->SetText(std::to_string(end));
  }
}

// === LAN recording =====================================================================

void TF_DLL_main::CheckBox32Click(forms::Component*) {
  if (!CheckBox32->Checked()) {
    StopLanRecording();
    return;
  }
  // Without a mode the settings command would be refused as well, so recording is not begun.
  if (!RadioButton61->Checked() && !RadioButton62->Checked()) {
    talk2e->ShowOptionMessage(sj(u8"動作モードのラジオボタンを入れてください。"));
    CheckBox32->SetChecked(false);
    return;
  }
  StartLanRecording();
}

void TF_DLL_main::StartLanRecording() {
  talk2e->CheckBox9->SetChecked(false);
  // The two exclude each other: CheckBox39Click unticks CheckBox32 in turn.
  CheckBox39->SetChecked(false);
  HideAll({RadioButton35, RadioButton37, RadioButton59, RadioButton38});
  // RadioButton36Click shows GroupBox17, so the hiding below has to come after this tick.
  Tick({RadioButton36, RadioButton60});
  talk2e->CheckBox22->SetChecked(true);
  if (CheckBox40->Checked()) F_renshu->Routines.RestartMemberSearch();
  if (RadioButton61->Checked()) {
    GroupBox17->Hide();
    RadioButton1->SetChecked(true);
  }
  // Copies the names as they are now, by index; there must be a member slot for each name box.
  for (size_t slot = 0; slot < Fmoni8_9iShared->NameBoxes().size(); ++slot)
    Fmoni8_9iShared->NameBoxes()[slot]->SetText(talk2e->Members[slot].Name->Text());
  // This box is what the settings command and SaveLog look at to tell LAN recording.
  // CheckBox15Click then finds CheckBox32 already ticked, which ends the round between the two
  // handlers.
  CheckBox15->SetChecked(true);
}

void TF_DLL_main::StopLanRecording() {
  CheckBox15->SetChecked(false);
  talk2e->CheckBox22->SetChecked(false);
  OnTakeRest();
  ShowAll({RadioButton35, RadioButton37, RadioButton59, RadioButton38});
  if (RadioButton61->Checked()) GroupBox17->Show();
  // Puts the seat names back over the members' names that StartLanRecording wrote.
  NameEightMonitorBoxesBySeat();
}

// Ties the two boxes together, so that either one starts or stops LAN recording.
void TF_DLL_main::CheckBox15Click(forms::Component*) { CheckBox32->SetChecked(CheckBox15->Checked()); }

// === The layout of each practice kind and mode ===========================================

void TF_DLL_main::RadioButton36Click(forms::Component*) {
  CheckBox41->SetChecked(false);
  // Record digit '1', input digit '0' from RadioButton11. The monitor digit is '0' during LAN
  // recording and otherwise '2', the first seat, from RadioButton3.
  RadioButton22->SetChecked(true);
  GroupBox17->Show();
  (CheckBox32->Checked() ? RadioButton1 : RadioButton3)->SetChecked(true);
  HideAll({RadioButton31, RadioButton32, GroupBox18, GroupBox20});
  RadioButton11->SetChecked(true);
  HidePracticeRemoteControls();
  ShowAll({Button28, Button29, GroupBox31, Button30, CheckBox37, ComboBox2, Button31, Button32, CheckBox32});
  UntickAndHide({CheckBox33});
  CheckBox34->SetChecked(false);
  CheckBox39->Show();
  CheckBox39->SetChecked(false);
}

void TF_DLL_main::RadioButton44Click(forms::Component*) {
  CheckBox41->SetChecked(false);
  // Record '0', monitor '1' and input '1'. Neither source is a seat, so SameSide cannot refuse the
  // start.
  Tick({RadioButton21, RadioButton2, RadioButton12});
  HideAll({GroupBox17, GroupBox18, GroupBox20});
  HidePracticeRemoteControls();
  ShowAll({Button28, Button29, GroupBox31, Button30, CheckBox37, ComboBox2, Button31, Button32});
  UntickAndHide({CheckBox32, CheckBox33});
  CheckBox34->SetChecked(false);
  CheckBox39->Show();
  CheckBox39->SetChecked(false);
}

// "１人連携入力": by hand, the groups to set the sources and targets; else
// range, repeat and A/B switching all ticked at once.
void TF_DLL_main::RadioButton35Click(forms::Component*) {
  // The manual layout ends with its own return, so the range and repeat boxes are not ticked for
  // it.
  if (CheckBox41->Checked()) {
    ShowAll({GroupBox15, GroupBox19, GroupBox16, GroupBox17, GroupBox30});
    Tick({RadioButton1, RadioButton11});
    HideAll({RadioButton31, RadioButton32, GroupBox18, GroupBox20});
    HidePracticeRemoteControls();
    ShowAll({Button28, Button29, Button30, Button31, Button32});
    UntickAndHide({CheckBox32});
    CheckBox34->SetChecked(false);
    return;
  }
  HideAll({GroupBox17, RadioButton31, RadioButton32, GroupBox18, GroupBox20});
  Tick({RadioButton1, RadioButton11});
  HidePracticeRemoteControls();
  ShowAll({Button28, Button29, Button30, GroupBox31, CheckBox37, ComboBox2, Button31, Button32});
  UntickAndHide({CheckBox32});
  // Unticked first, so that the tick in the loop below counts as a change even if the box was on.
  CheckBox34->SetChecked(false);
  // The order matters: the handler of CheckBox35 shows CheckBox34, and that one shows CheckBox33.
  // From three unticked boxes the commands run "2G", "2C", "2D", "2E", "2F", "2B".
  for (forms::CheckBox* box : {CheckBox35, CheckBox34, CheckBox33}) box->SetChecked(true);
  UntickAndHide({CheckBox39});
}

void TF_DLL_main::RadioButton37Click(forms::Component*) {
  CheckBox41->SetChecked(false);
  // Presets record and monitor only; the input source keeps whatever was ticked before.
  Tick({RadioButton21, RadioButton1});
  ShowAll({GroupBox17, GroupBox18});
  HideAll({RadioButton31, RadioButton32, GroupBox20});
  HidePracticeRemoteControls();
  ShowAll({Button28, Button29, GroupBox31, Button30, CheckBox37, ComboBox2, Button31, Button32});
  UntickAndHide({CheckBox32});
  CheckBox34->SetChecked(false);
  UntickAndHide({CheckBox39});
}

void TF_DLL_main::RadioButton38Click(forms::Component*) {
  ShowAll({Label88, Label89, Label90, Label91});
  CheckBox41->SetChecked(false);
  ShowAll({RadioButton36, RadioButton44, RadioButton35, CheckBox41, RadioButton37, RadioButton59});
  Tick({RadioButton21, RadioButton1, RadioButton11});
  HideAll({GroupBox17, GroupBox18, GroupBox20});
  SendPracticeCode("26", u8"$練習リモコンで流した問題文を残す");
  // This is the one kind that shows the practice remote's controls; the other five hide them. The
  // page's own start and stop buttons go instead.
  ShowPracticeRemoteControls();
  HideAll({Button28, Button29, GroupBox31, Button30, CheckBox37, ComboBox2, Button31, Button32});
  UntickAndHide({CheckBox32});
  Untick({CheckBox33, CheckBox34});
}

void TF_DLL_main::RadioButton59Click(forms::Component*) {
  CheckBox41->SetChecked(false);
  Tick({RadioButton21, RadioButton1, RadioButton11});
  HideAll({GroupBox17, GroupBox18});
  GroupBox20->Show();
  HidePracticeRemoteControls();
  // No start or stop from this page for this kind, which is why Button28Click does not list it.
  HideAll({Button28, Button29});
  ShowAll({GroupBox31, Button30, CheckBox37, ComboBox2, Button31, Button32});
  UntickAndHide({CheckBox32});
  Untick({CheckBox33, CheckBox34});
}

void TF_DLL_main::RadioButton61Click(forms::Component*) {
  CheckBox41->SetChecked(false);
  ShowAll({GroupBox31, Button30, CheckBox37, ComboBox2, GroupBox14, RadioButton36, RadioButton44, RadioButton35,
           RadioButton37, RadioButton38, RadioButton59, CheckBox41});
  // The start stays hidden until a practice kind is chosen, whose handler shows it where it
  // applies.
  HideAll({Button28, Button29, Button56});
  Untick({CheckBox34, CheckBox35});
}

void TF_DLL_main::RadioButton62Click(forms::Component*) {
  CheckBox41->SetChecked(false);
  // Ticked before the buttons are laid out: StartLanRecording chooses RadioButton36, whose handler
  // can show Button29 and Button30, and the HideAll below removes them.
  CheckBox32->SetChecked(true);
  ShowAll({Button28, Button31, Button32});
  HideAll({Button29, Button56, Button30, CheckBox37, ComboBox2});
  Untick({CheckBox14, CheckBox38});
  Tick({RadioButton39, RadioButton21, RadioButton1, RadioButton11, RadioButton60, RadioButton36});
  HideAll({GroupBox14, GroupBox15, GroupBox16, GroupBox17, GroupBox18, GroupBox19, GroupBox20, GroupBox30});
  Untick({CheckBox33, CheckBox34});
}

// "手動指定": an already chosen "１人連携入力" is chosen again after a pause,
// so that its manual layout applies; the captions keep their turn behind it.
void TF_DLL_main::CheckBox41Click(forms::Component*) {
  if (CheckBox41->Checked()) {
    if (RadioButton35->Checked()) {
      // Ticking a button that is already ticked would change nothing, so it is cleared now and
      // ticked again 500 ms later.
      RadioButton35->SetChecked(false);
      PracticeSteps.Then(kRetickWaitMs, [this] { RadioButton35->SetChecked(true); });
    }
    PracticeSteps.Then(0, [this] { RadioButton35->SetCaption(sj(u8"１人連携入力(★記録先の手動指定)")); });
    return;
  }
  HideAll({GroupBox15, GroupBox19, GroupBox16, GroupBox30, GroupBox17});
  PracticeSteps.Then(0, [this] { RadioButton35->SetCaption(sj(u8"１人連携入力(自動でAさん、Bさんを交互4回)")); });
}

// Switches the fourth character of the settings command between '1' and '0'.
void TF_DLL_main::CheckBox38Click(forms::Component*) {
  (CheckBox38->Checked() ? RadioButton40 : RadioButton39)->SetChecked(true);
}

void TF_DLL_main::CheckBox39Click(forms::Component*) {
  // Unticking restores nothing: the choices made below stay as they are.
  if (!CheckBox39->Checked()) return;
  // Only RadioButton36 and RadioButton44 allow this box, the same two whose handlers show it.
  if (!RadioButton36->Checked() && !RadioButton44->Checked()) {
    CheckBox39->SetChecked(false);
    return;
  }
  RadioButton60->SetChecked(true);
  GroupBox17->Hide();
  // Ends LAN recording, which StartLanRecording in turn keeps apart from this box.
  CheckBox32->SetChecked(false);
}

// HidePracticeRemoteControls reads the same box, so the choice made here outlasts a change of
// practice kind.
void TF_DLL_main::CheckBox14Click(forms::Component*) { ShowCountdown(CheckBox14->Checked()); }

void TF_DLL_main::CheckBox36Click(forms::Component*) {
  const bool shown = CheckBox36->Checked();
  // The list is named as ControlList because its pointers differ in type and need a common one.
  // Ticking shows every control in it, whatever the current layout had hidden.
  for (forms::Control* control : ControlList{
           RadioButton36, RadioButton44, RadioButton35, CheckBox41, RadioButton37, RadioButton59, RadioButton38,
           CheckBox37, ComboBox2, GroupBox31, GroupBox14, GroupBox15, GroupBox16, GroupBox17, GroupBox18, GroupBox19,
           GroupBox20, GroupBox28, GroupBox30, Button28, Button29, Button30, Button31, Button32, CheckBox32, CheckBox39})
    control->SetVisible(shown);
}
