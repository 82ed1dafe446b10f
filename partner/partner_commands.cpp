// The practice-remote commands "20" to "2I".
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/notice_text.h"
#include "partner/partner.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace {

constexpr size_t kSelectorCount = 10;

// The selector characters of "25": the payload's first ten bytes; a byte of
// a double-byte character, or one past the end, selects nothing ('\0').
std::array<char, kSelectorCount> SelectorsOf(std::string_view payload) {
  std::array<char, kSelectorCount> selectors{};
  for (size_t i = 0; i < payload.size() && i < kSelectorCount; ++i) {
    if (text::IsLeadByte(static_cast<unsigned char>(payload[i])))
      ++i;
    else
      selectors[i] = payload[i];
  }
  return selectors;
}

// "2" to "9": side a (even) or b (odd) of pair 1 to 4.
struct SideChoice {
  bool BSide;
  int Pair;  // 0 to 3
};

std::optional<SideChoice> SideOf(char selector) {
  if (selector < '2' || selector > '9') return std::nullopt;
  const int n = selector - '2';
  return SideChoice{n % 2 == 1, n / 2};
}

// "1" to "count" as 0 to count - 1.
std::optional<int> OrdinalOf(char selector, int count) {
  if (selector < '1' || selector >= '1' + count) return std::nullopt;
  return selector - '1';
}

}  // namespace

void TFpartner::RunPracticeCommand(const std::string& code, const std::string& payload) {
  if (code == "20")
    StartDelayedPracticeRun();
  else if (code == "21" && RadioButton28->Checked())
    StopPlaybackAndCountdown();
  else if (code == "22")
    LoadPracticeProblem(payload);
  else if (code == "23")
    SaveRecordedPractice(payload);
  else if (code == "24")
    StartLogWithoutProblem();
  else if (code == "25")
    PracticeSettingsCommand(payload);
  else if (code == "26") {
    CheckBox4->SetChecked(false);
    RadioButton4->SetChecked(true);
  } else if (code == "27")
    AutoSaveRecordedPractice(payload);
  else if (code == "28")
    PracticeRemoteCommand(payload);
  else if (code == "29" && payload == sj(u8"$問題なしログ機能の停止"))
    StopLogWithoutProblem();
  else if (code == "2A")
    ChangeSpeechRateByCommand(payload);
  else if (code == "2B")
    RepeatABCommand(payload);
  else if (code == "2C")
    SetStartRowFromSpeechItem(payload);
  else if (code == "2D")
    SetEndRowFromSpeechItem(payload);
  else if (code == "2E")
    RepeatCommand(payload);
  else if (code == "2F")
    SetRepeatCountCommand(payload);
  else if (code == "2G")
    SwitchRangePlay(payload);
  else if (code == "2H")
    ResumeAfterABPause();
  else if (code == "2I")
    StorePartnerAddress(payload);
}

// === Playback and the practice remote ===

void TFpartner::StartDelayedPracticeRun() {
  if (RichEdit9->Lines().Count() < 3) {
    forms::ShowMessage(sj(u8"問題を読み込んでください。"));
    return;
  }
  BeginPracticeCycle();
  CheckBox11->SetChecked(true);
}

void TFpartner::PracticeRemoteCommand(const std::string& payload) {
  PageControl1->SetActivePage(TabSheet2);
  if (payload == sj(u8"$F1キー再生開始"))
    StartPlaybackAtOnce();
  else if (payload == sj(u8"$F1キー再生停止"))
    StopPlaybackAndCountdown();
  else if (payload == sj(u8"$練習リモンコンの開始ボタン"))
    RadioButton34->SetChecked(true);
  else if (payload == sj(u8"$練習リモンコンの終了ボタン"))
    FinishMadeProblem();
}

// A countdown under way gives way to the key.
void TFpartner::StartPlaybackAtOnce() {
  Timer6->SetInterval(0);
  CheckBox11->SetChecked(false);
  Label15->SetCaption(Table.FirstSpeechRow == 0 ? sj(u8"[音声]なし") : sj(u8"開始"));
  BeginPracticeCycle();
  CheckBox6->SetChecked(true);
}

void TFpartner::FinishMadeProblem() {
  ConvertRawLogToCoordinationLog();
  RichEdit9->Lines().Insert(0, CoordinationLogHeader());
  RichEdit4->Lines().Assign(RichEdit9->Lines());
  CopyLogWithoutEmptyRows();
  RichEdit4->Lines().Clear();
  sub_hairetsu_henkan();
  AutoSaveLog();
  RadioButton34->SetChecked(false);
  RadioButton11->SetChecked(true);
}

// Only a running playback paused at an A/B switch takes up its ticks again,
// at its own speed: after a stop the tick stays off.
void TFpartner::ResumeAfterABPause() {
  if (CheckBox6->Checked()) BeginTicking();
  RichEdit4->Lines().Add(sj(u8"AB切替一時停止を解除"));
}

// === Repetition ===

void TFpartner::RepeatABCommand(const std::string& payload) {
  if (payload == sj(u8"★AB繰返し開始★")) {
    CheckBox9->SetChecked(true);
    CheckBox5->SetChecked(true);
    Edit3->SetText("8");
    UpDown3->SetPosition(8);
    RepeatsLeft = UpDown3->Position() - 1;
    CheckBox22->SetChecked(true);
  } else if (payload == sj(u8"★AB繰返し終了★")) {
    CheckBox22->SetChecked(false);
  }
}

void TFpartner::RepeatCommand(const std::string& payload) {
  if (payload == sj(u8"★繰返し開始★")) {
    CheckBox9->SetChecked(true);
    CheckBox5->SetChecked(true);
  } else if (payload == sj(u8"★繰返し終了★")) {
    StopRepeating();
  }
}

void TFpartner::StopRepeating() {
  CheckBox5->SetChecked(false);
  CheckBox22->SetChecked(false);
}

// The count is checked before it reaches Edit3, whose own change handler
// would report a bad one a second time. A count below 1 still means one
// pass, and keeps the countdown from running below the int range.
void TFpartner::SetRepeatCountCommand(const std::string& payload) {
  const std::optional<int> count = text::StrToInt(payload);
  if (!count) {
    forms::App()->ShowException(NotAnIntegerNotice(payload));
    return;
  }
  Edit3->SetText(payload);
  UpDown3->SetPosition(*count);
  RepeatsLeft = std::max(*count, 1) - 1;
}

// === "25": the playback, recording and mode options ===

void TFpartner::PracticeSettingsCommand(const std::string& payload) {
  using Step = void (TFpartner::*)(char);
  // Bytes 3 to 12 of the message; byte 8 selects nothing.
  static constexpr std::array<Step, kSelectorCount> steps = {
      &TFpartner::ChooseMonitorPlay,     &TFpartner::ChooseInputAreaPlay,
      &TFpartner::ChooseRecordingTarget, &TFpartner::ChooseModelText,
      &TFpartner::ChooseInstructions,    nullptr,
      &TFpartner::ChooseLanRecording,    &TFpartner::ChooseOperationModeBySelector,
      &TFpartner::ChoosePracticeKind,    &TFpartner::ChooseShowAllMembers};
  ResetPracticeSettings();
  const std::array<char, kSelectorCount> selectors = SelectorsOf(payload);
  for (size_t i = 0; i < kSelectorCount; ++i)
    if (steps[i] && selectors[i] != '\0') (this->*steps[i])(selectors[i]);
}

void TFpartner::ResetPracticeSettings() {
  PageControl1->SetActivePage(TabSheet2);
  CheckBox4->SetChecked(true);
  for (forms::CheckBox* box : {CheckBox1, CheckBox12, CheckBox_d1}) box->SetChecked(false);
  RadioButton28->SetChecked(false);
  RadioButton29->SetChecked(false);
  for (forms::CheckBox* box :
       {CheckBox_d8,  CheckBox_d9,   CheckBox_d10, CheckBox_d11, CheckBox_d12, CheckBox_d13,  CheckBox_d14,
        CheckBox_d15, CheckBox_d16,  CheckBox_d17, CheckBox_d2,  CheckBox_d5,  CheckBox_d5_x, CheckBox_d3,
        CheckBox_d6,  CheckBox_d6_x, CheckBox8,    CheckBox_d4,  CheckBox19,   CheckBox_d7,   CheckBox18})
    box->SetChecked(false);
  RadioButton9->SetChecked(true);
  RadioButton11->SetChecked(true);
}

void TFpartner::ShowSide(bool bSide) {
  (bSide ? CheckBox_d3 : CheckBox_d2)->SetChecked(true);
  (bSide ? CheckBox_d6 : CheckBox_d5)->SetChecked(true);
}

void TFpartner::PlaySide(bool bSide, int pair) {
  ShowSide(bSide);
  PlayedPairs(bSide)[static_cast<size_t>(pair)]->SetChecked(true);
}

void TFpartner::ChooseMonitorPlay(char selector) {
  if (const std::optional<SideChoice> side = SideOf(selector)) {
    PlaySide(side->BSide, side->Pair);
  } else if (selector == '1') {
    CheckBox_d7->SetChecked(true);
  } else if (selector == 'A' || selector == 'B') {
    // The pair is left to the random change after each display.
    const bool bSide = selector == 'B';
    ShowSide(bSide);
    (bSide ? RadioButton22 : RadioButton21)->SetChecked(true);
  } else if (selector == 'C') {
    CheckBox18->SetChecked(true);
  }
}

void TFpartner::ChooseInputAreaPlay(char selector) {
  if (const std::optional<SideChoice> side = SideOf(selector)) {
    PlaySide(side->BSide, side->Pair);
    (side->BSide ? CheckBox_d6_x : CheckBox_d5_x)->SetChecked(true);
  } else if (selector == '1') {
    CheckBox_d4->SetChecked(true);
  } else if (selector == 'A') {
    CheckBox19->SetChecked(true);
  }
}

void TFpartner::ChooseRecordingTarget(char selector) {
  if (const std::optional<SideChoice> side = SideOf(selector)) {
    (side->BSide ? RadioButton10 : RadioButton5)->SetChecked(true);
    RecordingPairs()[static_cast<size_t>(side->Pair)]->SetChecked(true);
  } else if (selector == '1') {
    RadioButton7->SetChecked(true);
  }
}

void TFpartner::ChooseModelText(char selector) {
  const std::array<forms::CheckBox*, 8> boxes = {CheckBox_d8,  CheckBox_d9,  CheckBox_d10, CheckBox_d11,
                                                 CheckBox_d12, CheckBox_d13, CheckBox_d14, CheckBox_d15};
  if (const std::optional<int> index = OrdinalOf(selector, 8)) boxes[static_cast<size_t>(*index)]->SetChecked(true);
}

void TFpartner::ChooseInstructions(char selector) {
  const std::array<forms::CheckBox*, 3> boxes = {CheckBox_d16, CheckBox_d17, CheckBox8};
  if (const std::optional<int> index = OrdinalOf(selector, 3)) boxes[static_cast<size_t>(*index)]->SetChecked(true);
}

void TFpartner::ChooseLanRecording(char selector) {
  if (selector == '0' || selector == '1') CheckBox15->SetChecked(selector == '1');
}

// The mode's handler switches the log function.
void TFpartner::ChooseOperationModeBySelector(char selector) {
  const std::array<forms::RadioButton*, 2> modes = {RadioButton28, RadioButton29};
  if (const std::optional<int> index = OrdinalOf(selector, 2)) modes[static_cast<size_t>(*index)]->SetChecked(true);
}

void TFpartner::ChoosePracticeKind(char selector) {
  const std::array<forms::RadioButton*, 6> kinds = {RadioButton30, RadioButton31, RadioButton32,
                                                    RadioButton33, RadioButton34, RadioButton35};
  if (const std::optional<int> index = OrdinalOf(selector, 6)) kinds[static_cast<size_t>(*index)]->SetChecked(true);
}

void TFpartner::ChooseShowAllMembers(char selector) {
  if (selector == '0' || selector == '1') CheckBox25->SetChecked(selector == '1');
}

// === Loads and saves ===

// A file through the dialog or a built-in sample by its name, and the main
// program always hears that the load is over. The dialog's load builds what
// it loaded; a cancelled, failed or refused one leaves the problem loaded
// before it and its table as they were. A payload that names no sample
// builds the table from the view as it stands. Only a problem just loaded
// gets the one-person tail: a view left as it was has its tail already.
void TFpartner::LoadPracticeProblem(const std::string& payload) {
  // A countdown must not start the new problem with the old one's prepared pass.
  CancelDelayedStart();
  const int sample = BuiltInSampleIndex(payload);
  bool loaded = false;
  if (payload == sj(u8"$連係ログ読込み")) {
    loaded = LoadAndBuildLogWithDialog();
  } else if (sample >= 0) {
    ListBox1->Items().Clear();
    Memo1->Lines().Clear();
    RichEdit9->Lines().Assign(SampleMemos[static_cast<size_t>(sample)]->Lines());
    ShowAndReportFileName("04", payload);
    sub_hairetsu_henkan();
    loaded = true;
  } else {
    forms::ShowMessage(sj(u8"【エラー】　内蔵問題の名前指定ミス！！"));
    sub_hairetsu_henkan();
  }
  if (loaded) PrepareOnePersonLinkage();
  Edit302->SetText(sj(u8"09$Partnerの処理終了待ち解除$"));
}

// Nothing is sent: the main program hides its groups only between the two
// busy messages, and neither goes out.
bool TFpartner::SaveRefusedWhileLogging() {
  if (!LogRecording && !CheckBox2->Checked()) return false;
  forms::ShowMessage(sj(u8"ログ機能の記録中は保存できません。"));
  return true;
}

void TFpartner::SaveRecordedPractice(const std::string& payload) {
  if (SaveRefusedWhileLogging()) return;
  RunAnnouncedMemoryWork([this, &payload] {
    CopyTableToSaveBuffer();
    if (payload == sj(u8"$連係ログ保存"))
      SaveLogWithDialog();
    else
      SaveLogAsTextWithNames(payload);
    RichEdit4->Lines().Clear();
  });
}

void TFpartner::AutoSaveRecordedPractice(const std::string& payload) {
  if (SaveRefusedWhileLogging()) return;
  RunAnnouncedMemoryWork([this, &payload] {
    WriteTableToRawLog();
    CopyLogWithoutEmptyRows();
    if (payload == sj(u8"$連係ログに変換と再生準備処理と保存"))
      AutoSaveLog();
    else
      AutoSaveLogWithNames(payload);
    RichEdit4->Lines().Clear();
  });
}

// The mode's choice ticks CheckBox2 through its handler; the tick here
// starts the log function where the mode was chosen already.
void TFpartner::StartLogWithoutProblem() {
  RadioButton29->SetChecked(true);
  CheckBox2->SetChecked(true);
  RichEdit9->Lines().Clear();
  text::Strings& rawLog = RichEdit4->Lines();
  rawLog.Clear();
  rawLog.Add(CoordinationLogHeader());
  rawLog.Add(sj(u8"<--「問題なしログ機能」------>,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,[コメント行] "));
  ListBox1->Items().Clear();
  Memo1->Lines().Clear();
  Label15->SetCaption(sj(u8"●記録中"));
}

// Unticking CheckBox2 runs the log function's stop sequence, which converts
// the raw log and builds the table.
void TFpartner::StopLogWithoutProblem() {
  if (!RadioButton29->Checked()) return;
  CheckBox2->SetChecked(false);
  Label15->SetCaption(sj(u8"記録終了・再生可"));
}
