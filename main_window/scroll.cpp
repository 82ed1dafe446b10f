// The smooth scroll of the caption display: the tick, the decision after
// every change of DisplayBuffer and the fields that set the scroll.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "main_window/notice_text.h"
#include "main_window/sub_disp.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "side_channels/karaoke.h"
#include "side_channels/pad_input.h"

namespace {

// The handwriting picture moves up with the text on the frameless screen.
void ScrollPadPicture(int step) {
  gfx::Bitmap& pad = Fpad_input->Image1->Picture();
  gfx::Canvas& canvas = pad.GetCanvas();
  canvas.CopyRect({0, 0, pad.Width(), pad.Height() - step}, pad, {0, step, pad.Width(), pad.Height()});
  canvas.FillRect({0, pad.Height() - step, pad.Width(), pad.Height()});
}

}  // namespace

std::optional<int> Ttalk2e::SettingValue(const forms::Edit& edit, const char8_t* label, int current, int minimum,
                                          int maximum) {
  if (edit.Text().empty()) return std::nullopt;
  const std::optional<int> value = text::ParseInt(edit.Text());
  if (value && *value >= minimum && *value <= maximum) return value;
  std::string wanted;
  if (minimum != INT_MIN) wanted += std::to_string(minimum) + sj(u8"以上");
  if (maximum != INT_MAX) wanted += std::to_string(maximum) + sj(u8"以下");
  wanted += wanted.empty() ? sj(u8"整数") : sj(u8"の整数");
  PostMessageLog(sj(u8"「") + sj(label) + sj(u8"」の「") + QuotedText(edit.Text()) + sj(u8"」は使えません。") + wanted +
                 sj(u8"を入れてください。前の値（") + std::to_string(current) + sj(u8"）のままです。"));
  return std::nullopt;
}

// The pitch field as its handler would take it; a text it refused leaves
// the pitch in effect.
int Ttalk2e::PitchFieldValue() const {
  const std::optional<int> pitch = text::ParseInt(Edit12->Text());
  return pitch && *pitch >= 1 && *pitch <= kDisplayLimit ? *pitch : LinePitch;
}

void Ttalk2e::Timer1Timer(forms::Component*) {
  if (CheckBox82->Checked()) return;
  if (ScrollPhase == 0) {
    TakePendingStep();
    LatchLineGeometry();
    if (MarkupShown()) TopBackquoteCarry = LineEndsWithLoneBackquote(RowLine(-1));
  }
  DrawScrollFrame();
  if (BottomLine < LineTotal) {
    Timer1->SetInterval(TickInterval);
    if (ScrollPhase < LineTicksNow) {
      ++ScrollPhase;
    } else {
      ++BottomLine;
      ScrollPhase = 0;
    }
    return;
  }
  Timer1->SetInterval(0);
  ScrollPhase = 0;
  if (CheckBox88->Checked() && CheckBox89->Checked()) {
    SaveDisplaySnapshot();
    PageServed = false;
  }
}

// One picture of the scroll: the whole surface is drawn again every tick.
void Ttalk2e::DrawScrollFrame() {
  const bool pictureKaraoke = Fkaraoke->CheckBox58->Checked();
  if (!SecondSurfaceActive) {
    FillWithDisplayColour(*Image1);
    DrawRows(Image1->GetCanvas(), false);
    if (pictureKaraoke && !VerticalWriting()) DrawKaraokeOverlay(Image1->GetCanvas());
    Image1->Invalidate();
    return;
  }
  if (Fpad_input->CheckBox4->Checked() && ScrollPhase != 0) ScrollPadPicture(ScrollStep);
  forms::Image& target = SecondSurface();
  if (CheckBox_9s_15->Checked()) {
    CopyBackgroundPicture();
    Image1->GetCanvas().brush.Style = gfx::BrushStyle::Clear;
    DrawRows(Image1->GetCanvas(), false);
    StretchImage1Onto(target, &target == Image2);
  } else {
    FillWithDisplayColour(target);
    DrawRows(target.GetCanvas(), true);
  }
  if (pictureKaraoke) DrawKaraokeOverlay(target.GetCanvas());
  target.Invalidate();
}

void Ttalk2e::AfterDisplayAppend() {
  const int count = RichEdit2->Lines().Count();
  if (CheckBox84->Checked()) {
    if (count - BottomLine >= 1) {
      VisibleLines = std::min(count - BottomLine, kDisplayLimit);
    } else {
      PostMessageLog(sj(u8"静止型表示：新しい行が無いので、表示行数は前の値（") + std::to_string(VisibleLines) +
                     sj(u8"）のままです。"));
    }
    BottomLine = count;
  }
  if (CheckBox87->Checked() && count - 1 >= BottomLine) BottomLine = count + VisibleLines / 2;
  if (WordProcessorStage == 1 && !CheckBox_9s_38->Checked()) {
    BottomLine = count;
  } else if (CheckBox_9s_29->Checked()) {
    DrawWraparound();
  } else {
    StartScroll(count);
    // A new step refits the display, and that redraw at rest must not halt the scroll.
    const bool scrolling = Timer1->Interval() != 0;
    AccelerateOnBacklog();
    if (scrolling && Timer1->Interval() == 0) Timer1->SetInterval(TickInterval);
  }
  LineTotal = count;
  if (!UndoInProgress) RecordAppendLength();
  if (CheckBox81->Checked() && !CheckBox82->Checked()) Edit26->SetText(std::to_string(BottomLine));
}

// Lines inserted above the bottom by the parallel display move the bottom with them.
void Ttalk2e::TakeParallelRewrite(int count) {
  if (!Parallel.ParallelRewritePending) return;
  Parallel.ParallelRewritePending = false;
  BottomLine += count - Parallel.LineCountBeforeRewrite;
}

void Ttalk2e::StartScroll(int count) {
  if (Timer1->Interval() != 0) {
    TakeParallelRewrite(count);
    return;
  }
  if (CheckBox8->Checked()) {
    TakeParallelRewrite(count);
    RenderDisplay();
    if (SecondSurfaceActive) RenderSecondDisplay();
  }
  if (!Parallel.HoldScrollStart) Timer1->SetInterval(TickInterval);
}

// LineTotal still holds the count of the previous change here.
void Ttalk2e::AccelerateOnBacklog() {
  if (!CheckBox5->Checked()) return;
  if (!ScrollAccelerated && LineTotal - BottomLine > AccelBacklog) {
    ScrollAccelerated = true;
    const int64_t accelerated = std::clamp<int64_t>(int64_t{BaseScrollStep} * AccelFactor, INT_MIN, INT_MAX);
    Edit9->SetText(std::to_string(accelerated));
  } else if (ScrollAccelerated && LineTotal <= BottomLine) {
    ScrollAccelerated = false;
    Edit9->SetText(std::to_string(BaseScrollStep));
  }
}

void Ttalk2e::EndAcceleration() {
  if (!ScrollAccelerated) return;
  ScrollAccelerated = false;
  Edit9->SetText(std::to_string(BaseScrollStep));
}

void Ttalk2e::Edit8Change(forms::Component*) {
  if (const auto lines = SettingValue(*Edit8, u8"表示行数", VisibleLines, 1, kDisplayLimit)) {
    VisibleLines = *lines;
    VisibleLinesCopy = *lines;
  }
}

void Ttalk2e::Edit9Change(forms::Component*) {
  const std::optional<int> step = SettingValue(*Edit9, u8"ｽｸﾛｰﾙ・移動量", ScrollStep, INT_MIN);
  if (!step) return;
  if (*step < 1) {
    Edit9->SetText("1");
    return;
  }
  const int pitch = PitchFieldValue();
  StepPending = false;
  if (*step >= pitch) {
    // One-line mode: every line moves in one tick.
    ScrollStep = pitch;
    LinePitch = pitch;
    TicksPerLine = 1;
    Edit10->SetText("1");
    Edit9->SetText(std::to_string(ScrollStep));
  } else if (ScrollPhase == 0) {
    if (CheckBox67->Checked() && StartupComplete) AutoFitLines();
    TakeScrollStep(*step);
  } else {
    // The moving line keeps its step; the new one is taken when the next line starts.
    StepPending = true;
  }
  if (!ScrollAccelerated) BaseScrollStep = ScrollStep;
}

void Ttalk2e::TakeScrollStep(int step) {
  ScrollStep = step;
  LinePitch = PitchFieldValue();
  TicksPerLine = LinePitch / ScrollStep;
  if (TicksPerLine < 1) {
    TicksPerLine = 1;
    Edit10->SetText("1");
    LinePitch = ScrollStep;
    Edit12->SetText(std::to_string(LinePitch));
  }
}

void Ttalk2e::TakePendingStep() {
  if (!StepPending) return;
  StepPending = false;
  TakeScrollStep(text::ParseInt(Edit9->Text()).value_or(ScrollStep));
  if (!ScrollAccelerated) BaseScrollStep = ScrollStep;
}

void Ttalk2e::Edit11Change(forms::Component*) {
  if (const auto interval = SettingValue(*Edit11, u8"ｽｸﾛｰﾙ・間隔", TickInterval, 1)) TickInterval = *interval;
}

void Ttalk2e::Edit12Change(forms::Component*) {
  const auto pitch = SettingValue(*Edit12, u8"行間", LinePitch, 1, kDisplayLimit);
  if (!pitch) return;
  LinePitch = *pitch;
  TicksPerLine = std::max(LinePitch / ScrollStep, 1);
  Edit10->SetText(std::to_string(TicksPerLine));
}

void Ttalk2e::Edit43Change(forms::Component*) {
  if (const auto backlog = SettingValue(*Edit43, u8"未表示行数", AccelBacklog, INT_MIN)) AccelBacklog = *backlog;
}

void Ttalk2e::Edit44Change(forms::Component*) {
  if (const auto factor = SettingValue(*Edit44, u8"倍に加速する。", AccelFactor, INT_MIN)) AccelFactor = *factor;
}

void Ttalk2e::Button83Click(forms::Component*) {
  const int pitch = PitchFieldValue();
  Edit9->SetText(std::to_string(pitch));
  ScrollStep = LinePitch = pitch;
  TicksPerLine = 1;
}

void Ttalk2e::CheckBox87Click(forms::Component*) {
  if (!CheckBox87->Checked()) return;
  PostMessageLog(NoticeText(
      {u8"「グリッチ」は、表示部の下まで行が達すると表示の半分の行を一気に進めます。",
       u8"「グリッチ(glitch)」という呼び名は30年前のアメリカのスラングで、まるで故障したように表示が「ガクッ」と動くことから、こう呼ばれていました。",
       u8"スクロールの「常に最新の行は最下段にある」、かつ、ラップアラウンドのように「表示が止まっているので読み易い」という両方のメリットを狙った表示方法です。 "}));
  if (!CheckBox_9s_29->Checked()) return;
  PostMessageLog(NoticeText({u8"「ラップアラウンド」と「グリッチ」は同時に指定できません。", u8"",
                             u8"「ラップアラウンド」のチェックをはずしました。 "}));
  CheckBox_9s_29->SetChecked(false);
}
