// The characters-per-minute meter: once a minute, what the display gained in
// that minute, the largest minute, the ten-minute average and its largest, in
// four tab captions; rows on the explanation page and a yellow warning of the
// input boxes when a minute passes the threshold.
#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>

#include "base/notice_text.h"
#include "input/sub_input_9i.h"
#include "input/up_down_fields.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/datetime.h"
#include "platform/text/numbers.h"

namespace {

constexpr int kMeterTickMs = 60000;
constexpr gfx::Color kMeterWarningColour = gfx::RGB(255, 255, 0);

}  // namespace

void Ttalk2e::CheckBox44Click(forms::Component*) {
  if (CheckBox44->Checked())
    StartCharsPerMinuteMeter();
  else
    StopCharsPerMinuteMeter();
}

void Ttalk2e::StartCharsPerMinuteMeter() {
  MeterRing.fill(0);
  MeterBaseChars = DisplayChars();
  MeterMax = MeterAverageMax = 0;
  Timer7->SetInterval(kMeterTickMs);
}

void Ttalk2e::StopCharsPerMinuteMeter() {
  Timer7->SetInterval(0);
  TabSheet12->SetCaption(sj(u8"補W2"));
  partner->SetCaption(sj(u8"ﾊﾟｰﾄﾅｰ"));
  TabSheet2->SetCaption(sj(u8"表示１"));
  TabSheet3->SetCaption(sj(u8"表示2"));
  CheckBox45->SetChecked(false);
  CheckBox62->SetChecked(false);
}

void Ttalk2e::Timer7Timer(forms::Component*) {
  std::copy_backward(MeterRing.begin(), MeterRing.end() - 1, MeterRing.end());
  // Erased or cleared lines are no typing backwards: a minute that shrank the display gained nothing.
  const int now = std::max(DisplayChars() - MeterBaseChars, 0);
  MeterRing.front() = now;
  if (CheckBox62->Checked()) ShowMeterWarning(now > MeterThreshold);
  TabSheet12->SetCaption("Now:" + std::to_string(now));
  MeterMax = std::max(MeterMax, now);
  partner->SetCaption("Max:" + std::to_string(MeterMax));
  const int average = static_cast<int>(std::accumulate(MeterRing.begin(), MeterRing.end(), int64_t{0}) /
                                       static_cast<int64_t>(MeterRing.size()));
  TabSheet2->SetCaption("Ave:" + std::to_string(average));
  MeterAverageMax = std::max(MeterAverageMax, average);
  TabSheet3->SetCaption("AvMx:" + std::to_string(MeterAverageMax));
  if (CheckBox45->Checked()) AddSkillMeterCsvRow(now, average);
  MeterBaseChars = DisplayChars();
}

void Ttalk2e::AddSkillMeterCsvRow(int now, int average) {
  const std::string row = text::FormatLongTime(forms::App()->Loop().LocalTime()) + "," + std::to_string(now) + "," +
                          std::to_string(MeterMax) + "," + std::to_string(average) + "," +
                          std::to_string(MeterAverageMax);
  RichEdit3->Lines().Add(row);
}

void Ttalk2e::CheckBox45Click(forms::Component*) {
  if (CheckBox45->Checked()) RichEdit3->Lines().Add(sj(u8"時分秒,１分字数,１分最大,十分平均,平均最大"));
}

std::array<forms::Control*, 4> Ttalk2e::MeterInputBoxes() const {
  return {RichEdit1, Fsub_input_9i->RichEdit1, Fsub_input_9i->RichEdit2, Fsub_input_9i->Memo1};
}

// Each box gets back its own colour, not one colour for all four: the main
// box's colour may come from a settings file while the others keep theirs.
// A box the typist recoloured while the warning was on keeps the new colour.
void Ttalk2e::ShowMeterWarning(bool shown) {
  if (shown == MeterWarningShown) return;
  MeterWarningShown = shown;
  const std::array<forms::Control*, 4> boxes = MeterInputBoxes();
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (shown) {
      MeterColoursBeforeWarning[i] = boxes[i]->Color();
      boxes[i]->SetColor(kMeterWarningColour);
    } else if (boxes[i]->Color() == kMeterWarningColour) {
      boxes[i]->SetColor(MeterColoursBeforeWarning[i]);
    }
  }
}

void Ttalk2e::CheckBox62Click(forms::Component*) {
  ShowMeterWarning(false);
  if (CheckBox62->Checked()) CheckBox44->SetChecked(true);
}

void Ttalk2e::UpDown6Click(forms::Component*) { Edit24->SetText(std::to_string(UpDown6->Position())); }

// A typed threshold above the up-down's range still applies; a text that is
// no whole number keeps the last good threshold.
void Ttalk2e::Edit24Change(forms::Component*) {
  const std::optional<int> threshold = text::ParseInt(Edit24->Text());
  if (threshold && *threshold >= 0) {
    MeterThreshold = *threshold;
    MeterThresholdNoticePosted = false;
    FollowEdit(*Edit24, *UpDown6);
    return;
  }
  if (MeterThresholdNoticePosted) return;
  MeterThresholdNoticePosted = true;
  PostMessageLog(sj(u8"「文字／分」の「") + QuotedText(Edit24->Text()) + sj(u8"」は0以上の整数ではないので、") +
                 sj(u8"黄で警告する文字数は") + std::to_string(MeterThreshold) + sj(u8"のままです。"));
}
