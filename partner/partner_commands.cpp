// The practice-remote commands "20" to "2I".
#include <string>

#include "partner/partner.h"
#include "platform/text/cp932.h"

void TFpartner::RunPracticeCommand(const std::string& code, const std::string& payload) {
  if (code == "22")
    LoadPracticeProblem(payload);
  else if (code == "23")
    SaveRecordedPractice(payload);
  else if (code == "24")
    StartLogWithoutProblem();
  else if (code == "27")
    AutoSaveRecordedPractice(payload);
  else if (code == "2C")
    SetStartRowFromSpeechItem(payload);
  else if (code == "2D")
    SetEndRowFromSpeechItem(payload);
  else if (code == "2G")
    SwitchRangePlay(payload);
  else if (code == "29" && payload == sj(u8"$問題なしログ機能の停止"))
    StopLogWithoutProblem();
  else if (code == "2A")
    ChangeSpeechRateByCommand(payload);
}

void TFpartner::PracticeSettingsCommand(const std::string&) {}

// A file through the dialog or a built-in sample by its name; the table is
// built from whatever the log view then holds, and the main program always
// hears that the load is over.
void TFpartner::LoadPracticeProblem(const std::string& payload) {
  const int sample = BuiltInSampleIndex(payload);
  if (payload == sj(u8"$連係ログ読込み")) {
    LoadLogWithDialog();
  } else if (sample >= 0) {
    ListBox1->Items().Clear();
    Memo1->Lines().Clear();
    RichEdit9->Lines().Assign(SampleMemos[static_cast<size_t>(sample)]->Lines());
    ShowAndReportFileName("04", payload);
  } else {
    forms::ShowMessage(sj(u8"【エラー】　内蔵問題の名前指定ミス！！"));
  }
  sub_hairetsu_henkan();
  Edit302->SetText(sj(u8"09$Partnerの処理終了待ち解除$"));
}

void TFpartner::SaveRecordedPractice(const std::string& payload) {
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
