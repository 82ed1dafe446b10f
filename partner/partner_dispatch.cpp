// The receiving end of the DDE link: every message of the main program closes
// the window, is recorded, or goes to the practice-remote commands.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "partner/log_channels.h"
#include "partner/partner.h"
#include "platform/forms/application.h"
#include "platform/text/cp932.h"

namespace {

const TFpartner::RecordingChannel kTraineeT{kTraineeDisplay, kTraineeInProgress, "t"};
const TFpartner::RecordingChannel kPartnerR{kPartnerDisplay, kPartnerInProgress, "r"};
// Member slots 1 to 8 of the main program, in the order of the codes "30" to "37".
const TFpartner::RecordingChannel kLanChannels[8] = {{14, 16, "a1"}, {15, 17, "b1"}, {18, 20, "a2"}, {19, 21, "b2"},
                                                     {22, 24, "a3"}, {23, 25, "b3"}, {26, 28, "a4"}, {27, 29, "b4"}};

// "20" to "29" and "2A" to "2I".
bool IsPracticeCommand(std::string_view code) {
  const char c = code[1];
  return code[0] == '2' && ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'I'));
}

// The member slot (0 to 7) of "30" to "37" or "40" to "47" whose first digit is lead; -1 for other codes.
int LanSlotOf(std::string_view code, char lead) {
  return code[0] == lead && code[1] >= '0' && code[1] <= '7' ? code[1] - '0' : -1;
}

}  // namespace

// Every line break escaped and every "," made "，" (a log row is one line of
// fields separated by commas), then cut on a whole character to what the
// log readers take of a field.
std::string TFpartner::RecordedText(std::string_view payload) {
  const std::string withoutCommas = text::ReplaceAll(EscapedLineBreaks(payload), ",", sj(u8"，"));
  return std::string(text::CutBytes(withoutCommas, kLogFieldMaxBytes));
}

void TFpartner::DdeServerItem2Change(const std::string& data) {
  if (data == "$close$") {
    Close();
    return;
  }
  if (StartupPending) {
    KeepUntilStarted(data);
    return;
  }
  const std::string time = RecordingTimeText();
  if (LogFunctionMustStop()) {
    CheckBox2->SetChecked(false);
    return;
  }
  if (data.size() < 2) return;
  const std::string code = data.substr(0, 2);
  if (IsPracticeCommand(code)) {
    RunPracticeCommand(code, data.substr(2));
    return;
  }
  RecordMessage(code, RecordedText(std::string_view(data).substr(2)), time);
}

// What arrives before the second start step runs after it, in order; a
// flood beyond what start-up can need is dropped, said once in the error list.
void TFpartner::KeepUntilStarted(const std::string& data) {
  if (StartupMessages.size() < kMaxStartupMessages && StartupMessageBytes + data.size() <= kMaxStartupMessageBytes) {
    StartupMessageBytes += data.size();
    StartupMessages.push_back(data);
    return;
  }
  if (!StartupOverflowNoted)
    AddListLine(*Memo16, sj(u8"起動中に受け取ったメッセージが多すぎるため、以降は処理しません。"));
  StartupOverflowNoted = true;
}

void TFpartner::RunStartupMessages() {
  std::deque<std::string> kept = std::move(StartupMessages);
  StartupMessages.clear();
  StartupMessageBytes = 0;
  for (const std::string& data : kept) DdeServerItem2Change(data);
}

// Raw lines recorded outside the log function take the playback clock
// unless the speed-change option asks for the wall clock.
std::string TFpartner::RecordingTimeText() {
  if (!LogRecording && !CheckBox2->Checked() && CheckBox4->Checked() && !CheckBox1->Checked())
    return MsToLogTime(PlaybackClock);
  return WallClockLogTime();
}

void TFpartner::RecordMessage(const std::string& code, const std::string& text, const std::string& time) {
  if (code == "00" || code == "10") {
    RecordTraineeText(code == "00", text, time);
  } else if (code == "02" || code == "11") {
    RecordPartnerText(code == "02", text, time);
  } else if (code == "01") {
    RecordModelLine(text, time);
  } else if (const int slot = LanSlotOf(code, '3'); slot >= 0) {
    RecordLanText(slot, true, text, time);
  } else if (const int slot = LanSlotOf(code, '4'); slot >= 0) {
    RecordLanText(slot, false, text, time);
  }
}

const TFpartner::RecordingChannel* TFpartner::TraineeChannel() const {
  if (RadioButton7->Checked()) return &kTraineeT;
  const bool a = RadioButton5->Checked();
  if (!a && !RadioButton10->Checked()) return nullptr;
  const int pair = ChosenPair(RecordingPairs());
  return pair < 0 ? nullptr : &kLanChannels[2 * pair + (a ? 0 : 1)];
}

void TFpartner::RecordTraineeText(bool display, const std::string& text, const std::string& time) {
  if (!CheckBox6->Checked() && CheckBox4->Checked()) {
    // Playback stopped with the trainee's texts kept as comments: raw lines
    // of the channel t whatever the target, and only while the log function runs.
    if (!CheckBox2->Checked()) return;
    if (display) {
      AppendRawLine(time, kTraineeT.Display, text);
      AppendRawLine(time, kTraineeT.InProgress, "$null$");
    } else {
      AppendRawLine(time, kTraineeT.InProgress, text);
    }
    return;
  }
  if (display && CurrentRow >= 0 && CurrentRow < LogTable::kRows) {
    // The speech and model targets replace the cell and add no tag.
    if (RadioButton6->Checked() || RadioButton1->Checked()) Table.Cell(kSpeechColumn, CurrentRow) = text;
    if (RadioButton8->Checked() || RadioButton1->Checked()) Table.Cell(kModelColumn, CurrentRow) = text;
  }
  if (const RecordingChannel* channel = TraineeChannel()) {
    if (display)
      ApplyDisplayRule(*channel, text);
    else
      ApplyInProgressRule(*channel, text);
  }
}

void TFpartner::RecordPartnerText(bool display, const std::string& text, const std::string& time) {
  if (!RadioButton7->Checked()) return;
  const int column = display ? kPartnerR.Display : kPartnerR.InProgress;
  if (CheckBox2->Checked())
    AppendRawLine(time, column, text);
  else if (display)
    ApplyDisplayRule(kPartnerR, text);
  else
    ApplyInProgressRule(kPartnerR, text);
}

void TFpartner::RecordLanText(int slot, bool display, const std::string& text, const std::string& time) {
  const RecordingChannel& channel = kLanChannels[slot];
  if (!CheckBox2->Checked()) {
    if (display)
      ApplyDisplayRule(channel, text);
    else
      ApplyInProgressRule(channel, text);
  } else if (display) {
    AppendRawLine(time, channel.Display, text);
    AppendRawLine(time, channel.InProgress, "$null$");
  } else {
    AppendRawLine(time, channel.InProgress, text);
  }
}

void TFpartner::RecordModelLine(const std::string& text, const std::string& time) {
  if (RadioButton2->Checked() || RadioButton4->Checked()) AppendRawLine(time, kSpeechColumn, text);
  if (RadioButton3->Checked() || RadioButton4->Checked()) AppendRawLine(time, kModelColumn, text);
}
