// The practice remote's run: model lines from roll A at the flow speed, the
// countdown, speech and copies of each line, start, end and the verbatim test.
#include <algorithm>
#include <optional>
#include <string>

#include "external/dll_main.h"
#include "external/renshu.h"
#include "external/softalk.h"
#include "main_window/feature_controls.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace {

// Runs a practice from start button to end button. The start button checks the starting line,
// positions roll A and erases the display, and BeginPracticeRun then starts two timers. Timer1
// takes the current line of roll A, sets its own next interval from the line's length and the flow
// speed, hands the line to ShowModelLine and advances the roll; Timer2 counts the seconds down.
// Both share SecondsLeft and EmptyModelLine. At the last line or on the end button the timers stop
// and FinishPractice copies model and captions to the check page.
constexpr size_t kLongestModelLine = 1023;
// The longest wait for a verbatim match, the one minute promised in the notice of CheckBox4Click.
constexpr int kVerbatimWaitMs = 60000;
constexpr int kEmptyLineMs = 500;
constexpr int kMillisPerMinute = 60000;
// Bytes of a flow speed text quoted in its notice.
constexpr size_t kQuotedSpeedBytes = 40;

// Stands in for an empty line on its way to ShowModelLine, which compares against it. It is
// converted once and then shared.
const std::string& EmptyLineMark() {
  static const std::string mark = sj(u8"$改行$");
  return mark;
}

// Joins without separators, so a model line that the view wraps over several rows becomes one text
// again.
std::string JoinedLines(const text::Strings& lines) {
  std::string joined;
  for (const std::string& line : lines.Lines()) joined += line;
  return joined;
}

int RollALineCount() { return ManuscriptPreroll().RichEdit7->Lines().Count(); }

// Behind the practice page's pending sends and pauses.
void SendToPartner(const std::string& message) { F_DLL_main->SendPracticeCommand(message); }

}  // namespace

// Maps characters per minute to the speech speed. The older scale runs from 100 to 200: 350 gives
// 150. The newer one runs from 175 to 292: 400 gives (70000 - 52500) / 300 + 175 = 233, with the
// division rounded down. Outside 300 to 400, or 300 to 500, the end values hold.
int TF_renshu::SofTalkSpeed(int charsPerMinute, bool olderVersion) {
  const int n = charsPerMinute;
  if (olderVersion) return n < 300 ? 100 : n < 400 ? n - 200 : 200;
  if (n < 300) return 175;
  return n < 500 ? (n * 175 - 52500) / 300 + 175 : 292;
}

// Returns the last usable speed when the field holds no positive number, so callers can divide by
// the result. The notice appears once per bad spell, because FlowSpeedNoticed is cleared only by a
// valid speed; without it each model line would log again.
int TF_renshu::FlowSpeed() {
  const std::optional<int> speed = text::ParseInt(Edit2->Text());
  if (speed && *speed > 0) {
    LastFlowSpeed = *speed;
    FlowSpeedNoticed = false;
  } else if (!FlowSpeedNoticed) {
    FlowSpeedNoticed = true;
    talk2e->PostMessageLog(sj(u8"練習リモコンの「流す速度」の「") +
                           std::string(text::CutBytes(Edit2->Text(), kQuotedSpeedBytes)) +
                           sj(u8"」は数字ではありません。") + std::to_string(LastFlowSpeed) +
                           sj(u8"文字/分のまま流します。"));
  }
  return LastFlowSpeed;
}

// An emptied field becomes 100 and a number up to 9 becomes 10. Text that isn't a number is left
// alone here and handled by FlowSpeed.
void TF_renshu::Edit2Change(forms::Component*) {
  if (Edit2->Text().empty()) return Edit2->SetText("100");
  const std::optional<int> speed = text::ParseInt(Edit2->Text());
  if (speed && *speed <= 9) Edit2->SetText("10");
}

bool TF_renshu::MakingPartnerProblem() const {
  return F_DLL_main->CheckBox13->Checked() && F_DLL_main->RadioButton38->Checked();
}

// An interval of 0 switches a timer off.
void TF_renshu::StopTimers() {
  Timer1->SetInterval(0);
  Timer2->SetInterval(0);
}

// Closes a run, whether it reached the last line or was ended by the button. The model lines go to
// RichEdit2 and the main window's display text to RichEdit3, where the check page scrolls them
// side by side.
void TF_renshu::FinishPractice() {
  Routines.EvaluateVerbatimSpeed();
  talk2e->CloseWordProcessorScreen();
  RichEdit2->Lines().Assign(RichEdit1->Lines().Lines());
  RichEdit3->Lines().Assign(talk2e->RichEdit2->Lines().Lines());
}

// An overlong roll line is shown, spoken and sent cut on a whole character,
// with a warning in the message log: the warning is no model line.
std::string TF_renshu::ModelLineShown(const std::string& text) {
  if (text.size() <= kLongestModelLine) return text;
  talk2e->PostMessageLog(sj(u8"［警告］前ロールの１行の文字数が１０２４文字以上です。手本は先頭の") +
                         std::to_string(kLongestModelLine) + sj(u8"バイトまでです。"));
  return std::string(text::CutBytes(text, kLongestModelLine));
}

void TF_renshu::Timer1Timer(forms::Component*) {
  ModelText = JoinedLines(ManuscriptPreroll().RichEdit9->Lines());
  std::string line = ModelLineShown(ModelText);
  // Counts two bytes as one character, so 60 bytes are 30 characters. At 300 characters per minute
  // they stay for 30 * 60000 / 300 = 6000 ms.
  const int64_t chars = static_cast<int64_t>(line.size() / 2);
  int interval = kEmptyLineMs;
  EmptyModelLine = chars == 0;
  if (EmptyModelLine)
    Label10->SetCaption(sj(u8"空行"));
  else
    interval = static_cast<int>(chars * kMillisPerMinute / FlowSpeed());
  // At a very high speed the division can give 0, which would switch the timer off and stall the
  // practice.
  interval = std::max(interval, 1);
  Timer1->SetInterval(CheckBox4->Checked() ? kVerbatimWaitMs : interval);
  // The countdown follows the computed time even when the verbatim wait is in force: 6500 ms
  // starts it at 6.
  SecondsLeft = interval / 1000;
  const std::optional<int> current = text::ParseInt(ManuscriptPreroll().Edit46->Text());
  // Edit46 holds the number of the current line. This check has to come after the interval is set,
  // or the stopped timer would be started again.
  if (current && *current >= RollALineCount()) {
    StopTimers();
    FinishPractice();
  }
  // The last line is still shown, read and sent after the end.
  if (line.empty()) line = EmptyLineMark();
  ShowModelLine(line);
  Routines.AdvanceRollA();
}

// Gives one line to each output that is switched on: the model pane, RichEdit4 with the clipboard,
// speech and the partner. In the pane the mark turns back into an empty line, and the clipboard
// keeps its content when the line is empty.
void TF_renshu::ShowModelLine(const std::string& line) {
  const bool empty = line == EmptyLineMark();
  if (CheckBox2->Checked()) RichEdit1->Lines().Add(empty ? std::string() : line);
  if (CheckBox5->Checked() && !empty) {
    RichEdit4->SetText(line);
    sys::TheClipboard().SetText(line);
  }
  if (CheckBox3->Checked()) SpeakModelLine(line);
  if (MakingPartnerProblem()) SendToPartner(RichEdit1->Text().empty() ? sj(u8"01$改行$") : "01" + line);
}

void TF_renshu::SpeakModelLine(const std::string& line) {
  StartSofTalk(std::to_string(SofTalkSpeed(FlowSpeed(), CheckBox7->Checked())), line);
}

// Shows the remaining seconds before taking one off, so 3 is displayed as 3, 2, 1, 0. The beep
// sounds once the rest is down to the number in Edit1, and "0" there turns it off. After zero the
// count stays at 0; the timer itself stops only when the partner is in use without making a
// problem.
void TF_renshu::Timer2Timer(forms::Component*) {
  ProgressBar1->SetPosition(SecondsLeft * 10);
  const std::optional<int> beepFrom = text::ParseInt(Edit1->Text());
  if (!EmptyModelLine && Edit1->Text() != "0" && beepFrom && *beepFrom >= SecondsLeft) sys::Beep();
  Label10->SetCaption(std::to_string(SecondsLeft));
  if (--SecondsLeft >= 0) return;
  SecondsLeft = 0;
  if (F_DLL_main->CheckBox13->Checked() && !F_DLL_main->RadioButton38->Checked()) Timer2->SetInterval(0);
}

void TF_renshu::RichEdit1Change(forms::Component*) {
  if (F_DLL_main->CheckBox13->Checked() && CheckBox6->Checked()) sys::Beep();
}

// When a partner problem is being made, the settings go out first and the start message follows
// the dialog. The run then begins only if Edit48 names a line from 1 to the roll's length and
// Memo6 has more lines than fit in view; otherwise it returns with the timers stopped.
void TF_renshu::Button3Click(forms::Component*) {
  if (MakingPartnerProblem()) {
    F_DLL_main->BuildPracticeSettingsCommand();
    forms::ShowMessage(
        sj(u8"「練習リモコン」の練習問題が終わったら、「練習リモコン」の「終了」ボタンを必ず押してください。\n"
           u8"「練習リモコン」の問題が終わっても「Partner」の「問題作成」は完了していません。\n"
           u8"必ず最後に「練習リモコン」の「終了」ボタンを押す必要がある事に注意してください。\n"
           u8"途中で中断する場合も「終了」ボタンを押してください。"));
    SendToPartner(sj(u8"28$練習リモンコンの開始ボタン"));
  }
  StopTimers();
  Routines.ShowFirstPage();
  const std::optional<int> start = text::ParseInt(ManuscriptPreroll().Edit48->Text());
  if (!start || *start < 1 || *start > RollALineCount()) return;
  const forms::Memo& upper = *ManuscriptPreroll().Memo6;
  if (upper.VisibleLines() >= upper.Lines().Count()) return;
  Routines.PositionRollA(*start);
  // The run begins in the callback, so the old display text isn't wiped by BeginPracticeRun before
  // the erase step has dealt with it.
  Routines.EraseDisplayOnceSaved([this] { BeginPracticeRun(); });
}

// The practice's captions start on an empty display, the last ones saved.
void TF_renshu::BeginPracticeRun() {
  RichEdit2->Lines().Clear();
  RichEdit3->Lines().Clear();
  RichEdit1->Lines().Clear();
  Routines.EvaluateVerbatimSpeed();
  talk2e->CloseWordProcessorScreen();
  // The first model line follows after as many milliseconds as the speed's number.
  Timer1->SetInterval(FlowSpeed());
  Timer2->SetInterval(1000);
  talk2e->Show();
  Routines.StartSkillMeasure();
}

// For a partner problem the end message is sent and the tools window comes back with RadioButton35
// selected. That selection makes MakingPartnerProblem false, so the practice is finished after the
// partner has been told.
void TF_renshu::Button2Click(forms::Component*) {
  if (MakingPartnerProblem()) {
    for (forms::Label* label : {F_DLL_main->Label88, F_DLL_main->Label89, F_DLL_main->Label90, F_DLL_main->Label91})
      label->SetVisible(false);
    SendToPartner(sj(u8"28$練習リモンコンの終了ボタン"));
    forms::ShowMessage(sj(u8"作成した問題を『「年月日-時分秒」練習リモンコン作成問題.pt4』のファイル名で保存しました。\n\n"
                          u8"「Partner」ウィンドウが出す警告ウィンドウが「メイン」ウィンドウに隠れている場合があるので注意"
                          u8"してください。"));
    F_DLL_main->Show();
    F_DLL_main->RadioButton35->SetChecked(true);
    F_DLL_main->Show();
    F_DLL_main->RadioButton35->SetFocus();
  }
  StopTimers();
  FinishPractice();
}

// Switching on loads the lines of Memo1 into roll A, and switching off loads problem 0, so either
// way the roll's former content is replaced. Two options of the main window follow the same state.
void TF_renshu::CheckBox4Click(forms::Component*) {
  const bool on = CheckBox4->Checked();
  talk2e->VerbatimSpeedMode = on;
  if (on) {
    talk2e->PostOptionNotice(sj(u8"表示されたお手本を逐字入力した時の速度を計測します。\n"
                                u8"入力部の文とお手本が完全に一致すると次のお手本が表示されます。\n"
                                u8"句読点、半角全角も完全に一致する必要があります。\n"
                                u8"1分以内に一致しないと、次のお手本を表示します。\n"
                                u8"間違えて表示に流した場合は、F9で取り戻してください。"));
    LoadRollA(Memo1->Lines().Lines());
  } else {
    LoadProblem(0);
  }
  talk2e->CheckBox61->SetChecked(on);
  talk2e->CheckBox65->SetChecked(on);
}

void TF_renshu::CheckBox3Click(forms::Component*) {
  if (!CheckBox3->Checked()) return;
  if (!SofTalkPresent()) {
    ReportMissingSofTalk(u8"「Softalkで読み上げる」の練習はSoftalkのダウンロードが必要です。");
    // Clearing the box may call this handler again; the check at its top ends that call at once.
    CheckBox3->SetChecked(false);
    return;
  }
  StartSofTalk(std::nullopt, sj(u8"softalkで練習リモコンの問題文を読み上げます"));
}
