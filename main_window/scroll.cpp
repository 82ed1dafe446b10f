// The smooth scroll of the caption display: the tick, the decision after
// every change of DisplayBuffer and the fields that set the scroll.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "base/notice_text.h"
#include "main_window/karaoke_shared.h"
#include "main_window/pad_input_shared.h"
#include "main_window/sub_disp.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace {

// The handwriting picture moves up with the text on the frameless screen.
void ScrollPadPicture(int step) {
  gfx::Bitmap& pad = Fpad_inputShared->Image1->Picture();
  gfx::Canvas& canvas = pad.Canvas();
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
  return pitch && *pitch >= 1 && *pitch <= kDisplayLimit ? *pitch : Scroll.LinePitch;
}

void Ttalk2e::Timer1Timer(forms::Component*) {
  if (CheckBox82->Checked()) return;
  if (Scroll.ScrollPhase == 0) {
    TakePendingStep();
    LatchLineGeometry();
    if (MarkupShown()) TopBackquoteCarry = LineEndsWithLoneBackquote(RowLine(-1));
  }
  DrawScrollFrame();
  if (Scroll.BottomLine < Scroll.LineTotal) {
    Timer1->SetInterval(Scroll.TickInterval);
    if (Scroll.ScrollPhase < Scroll.LineTicksNow) {
      ++Scroll.ScrollPhase;
    } else {
      ++Scroll.BottomLine;
      Scroll.ScrollPhase = 0;
    }
    return;
  }
  Timer1->SetInterval(0);
  Scroll.ScrollPhase = 0;
  if (CheckBox88->Checked() && CheckBox89->Checked()) {
    SaveDisplaySnapshot();
    PageServed = false;
  }
}

// One picture of the scroll: the whole surface is drawn again every tick.
void Ttalk2e::DrawScrollFrame() {
  const bool pictureKaraoke = FkaraokeShared->CheckBox58->Checked();
  if (!SecondSurfaceActive) {
    FillWithDisplayColour(*Image1);
    DrawRows(Image1->Canvas(), false);
    if (pictureKaraoke && !VerticalWriting()) DrawKaraokeOverlay(Image1->Canvas());
    Image1->Invalidate();
    return;
  }
  if (Fpad_inputShared->CheckBox4->Checked() && Scroll.ScrollPhase != 0) {
    ScrollPadPicture(Scroll.ScrollStep);
    // The cut sheet's region stays on the text it was taken from.
    CutSheetRect.Top -= Scroll.ScrollStep;
    CutSheetRect.Bottom -= Scroll.ScrollStep;
  }
  forms::Image& target = SecondSurface();
  if (CheckBox_9s_15->Checked()) {
    CopyBackgroundPicture();
    Image1->Canvas().Brush.Style = gfx::BrushStyle::Clear;
    DrawRows(Image1->Canvas(), false);
    StretchImage1Onto(target, &target == Image2);
  } else {
    FillWithDisplayColour(target);
    DrawRows(target.Canvas(), true);
  }
  if (pictureKaraoke) DrawKaraokeOverlay(target.Canvas());
  target.Invalidate();
}

void Ttalk2e::AfterDisplayAppend() {
  const int count = RichEdit2->Lines().Count();
  if (CheckBox84->Checked()) {
    // A change that adds no line (an erase, a correction) keeps the rows as they are.
    if (count > Scroll.BottomLine) Scroll.VisibleLines = std::min(count - Scroll.BottomLine, kDisplayLimit);
    Scroll.BottomLine = count;
  }
  if (CheckBox87->Checked() && count - 1 >= Scroll.BottomLine) Scroll.BottomLine = count + Scroll.VisibleLines / 2;
  if (WordProcessorStage == 1 && !CheckBox_9s_38->Checked()) {
    Scroll.BottomLine = count;
  } else if (CheckBox_9s_29->Checked()) {
    DrawWraparound();
  } else {
    StartScroll(count);
    // A new step refits the display, and that redraw at rest must not halt the scroll.
    const bool scrolling = Timer1->Interval() != 0;
    AccelerateOnBacklog(count);
    if (scrolling && Timer1->Interval() == 0) Timer1->SetInterval(Scroll.TickInterval);
  }
  Scroll.LineTotal = count;
  if (!UndoInProgress) RecordAppendLength();
  if (CheckBox81->Checked() && !CheckBox82->Checked()) Edit26->SetText(std::to_string(Scroll.BottomLine));
}

// Lines inserted above the bottom by the parallel display move the bottom with them.
void Ttalk2e::TakeParallelRewrite(int count) {
  if (!Parallel.ParallelRewritePending) return;
  Parallel.ParallelRewritePending = false;
  Scroll.BottomLine += count - Parallel.LineCountBeforeRewrite;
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
  if (!Parallel.HoldScrollStart) Timer1->SetInterval(Scroll.TickInterval);
}

// The backlog counts the lines of this change too: one change that brings
// many lines accelerates as many small ones do. The step returns once the
// scroll had caught up (LineTotal still holds the count of the previous
// change) and this change left no backlog over the limit.
void Ttalk2e::AccelerateOnBacklog(int count) {
  if (!CheckBox5->Checked()) return;
  const int backlog = count - Scroll.BottomLine;
  if (!Scroll.ScrollAccelerated && backlog > Scroll.AccelBacklog) {
    Scroll.ScrollAccelerated = true;
    const int64_t accelerated =
        std::clamp<int64_t>(int64_t{Scroll.BaseScrollStep} * Scroll.AccelFactor, INT_MIN, INT_MAX);
    Edit9->SetText(std::to_string(accelerated));
  } else if (Scroll.ScrollAccelerated && Scroll.LineTotal <= Scroll.BottomLine && backlog <= Scroll.AccelBacklog) {
    Scroll.ScrollAccelerated = false;
    Edit9->SetText(std::to_string(Scroll.BaseScrollStep));
  }
}

void Ttalk2e::EndAcceleration() {
  if (!Scroll.ScrollAccelerated) return;
  Scroll.ScrollAccelerated = false;
  Edit9->SetText(std::to_string(Scroll.BaseScrollStep));
}

void Ttalk2e::Edit8Change(forms::Component*) {
  if (const auto lines = SettingValue(*Edit8, u8"表示行数", Scroll.VisibleLines, 1, kDisplayLimit)) {
    Scroll.VisibleLines = *lines;
    Scroll.VisibleLinesCopy = *lines;
  }
}

void Ttalk2e::Edit9Change(forms::Component*) {
  const std::optional<int> step = SettingValue(*Edit9, u8"ｽｸﾛｰﾙ・移動量", Scroll.ScrollStep, INT_MIN);
  if (!step) return;
  if (*step < 1) {
    Edit9->SetText("1");
    return;
  }
  const int pitch = PitchFieldValue();
  StepPending = false;
  if (*step >= pitch) {
    // One-line mode: every line moves in one tick.
    Scroll.ScrollStep = pitch;
    Scroll.LinePitch = pitch;
    Scroll.TicksPerLine = 1;
    Edit10->SetText("1");
    Edit9->SetText(std::to_string(Scroll.ScrollStep));
  } else if (Scroll.ScrollPhase == 0) {
    if (CheckBox67->Checked() && StartupComplete) AutoFitLines();
    TakeScrollStep(*step);
  } else {
    // The moving line keeps its step; the new one is taken when the next line starts.
    StepPending = true;
  }
  if (!Scroll.ScrollAccelerated) Scroll.BaseScrollStep = Scroll.ScrollStep;
}

void Ttalk2e::TakeScrollStep(int step) {
  Scroll.ScrollStep = step;
  Scroll.LinePitch = PitchFieldValue();
  Scroll.TicksPerLine = Scroll.LinePitch / Scroll.ScrollStep;
  if (Scroll.TicksPerLine < 1) {
    Scroll.TicksPerLine = 1;
    Edit10->SetText("1");
    Scroll.LinePitch = Scroll.ScrollStep;
    Edit12->SetText(std::to_string(Scroll.LinePitch));
  }
}

void Ttalk2e::TakePendingStep() {
  if (!StepPending) return;
  StepPending = false;
  TakeScrollStep(text::ParseInt(Edit9->Text()).value_or(Scroll.ScrollStep));
  if (!Scroll.ScrollAccelerated) Scroll.BaseScrollStep = Scroll.ScrollStep;
}

void Ttalk2e::Edit11Change(forms::Component*) {
  if (const auto interval = SettingValue(*Edit11, u8"ｽｸﾛｰﾙ・間隔", Scroll.TickInterval, 1))
    Scroll.TickInterval = *interval;
}

void Ttalk2e::Edit12Change(forms::Component*) {
  const auto pitch = SettingValue(*Edit12, u8"行間", Scroll.LinePitch, 1, kDisplayLimit);
  if (!pitch) return;
  Scroll.LinePitch = *pitch;
  Scroll.TicksPerLine = std::max(Scroll.LinePitch / Scroll.ScrollStep, 1);
  Edit10->SetText(std::to_string(Scroll.TicksPerLine));
}

void Ttalk2e::Edit43Change(forms::Component*) {
  if (const auto backlog = SettingValue(*Edit43, u8"未表示行数", Scroll.AccelBacklog, INT_MIN))
    Scroll.AccelBacklog = *backlog;
}

void Ttalk2e::Edit44Change(forms::Component*) {
  if (const auto factor = SettingValue(*Edit44, u8"倍に加速する。", Scroll.AccelFactor, INT_MIN)) Scroll.AccelFactor = *factor;
}

void Ttalk2e::Button83Click(forms::Component*) {
  const int pitch = PitchFieldValue();
  Edit9->SetText(std::to_string(pitch));
  Scroll.ScrollStep = Scroll.LinePitch = pitch;
  Scroll.TicksPerLine = 1;
}

void Ttalk2e::CheckBox87Click(forms::Component*) {
  if (!CheckBox87->Checked()) return;
  PostOptionNotice(NoticeText(
      {u8"「グリッチ」は、表示部の下まで行が達すると表示の半分の行を一気に進めます。",
       u8"「グリッチ(glitch)」という呼び名は30年前のアメリカのスラングで、まるで故障したように表示が「ガクッ」と動くことから、こう呼ばれていました。",
       u8"スクロールの「常に最新の行は最下段にある」、かつ、ラップアラウンドのように「表示が止まっているので読み易い」という両方のメリットを狙った表示方法です。 "}));
  if (!CheckBox_9s_29->Checked()) return;
  PostOptionNotice(NoticeText({u8"「ラップアラウンド」と「グリッチ」は同時に指定できません。", u8"",
                               u8"「ラップアラウンド」のチェックをはずしました。 "}));
  CheckBox_9s_29->SetChecked(false);
}
