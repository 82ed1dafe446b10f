// Display geometry: line count and pitch from the display size or from the
// display font, the input panel under the display, and the display panel's
// own handlers.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/notice_text.h"
#include "main_window/feature_controls.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace {

// The rows of the monitor line or the input box: a field that is not a
// whole number counts as one row, and the count stays within the display.
int RowsOf(const forms::Edit& edit) {
  // The fallback of 1 is for text that does not parse. A number below the range is raised to 0
  // instead, so -3 gives no rows at all.
  return std::clamp(text::ParseInt(edit.Text()).value_or(1), 0, Ttalk2e::kDisplayLimit);
}

// Line count, pitch and ticks per line that fill a screen of the given
// height: two font sizes a line at first, then the pitch spread over one line
// more and rounded down to whole scroll steps. The frameless screen shows one
// line more. Nothing when no whole line fits or a divisor is not positive.
struct HeightLines {
  // The pitch is a whole multiple of the scroll step: pitch = ticks * step.
  int lines, pitch, ticks;
};

// For height 600, font size 20 and step 4: 600 / 40 gives 15 lines, 600 / 16 gives 37 dots, 37 / 4
// gives 9 ticks, and the pitch is 9 * 4 = 36. Frameless shows 16 lines with the same pitch, 576
// dots in all.
std::optional<HeightLines> LinesFromHeight(int height, int fontSize, int step, bool frameless) {
  // Font size and step are divisors below, so zero must be turned away first.
  if (height < 1 || fontSize < 1 || step < 1) return std::nullopt;
  int lines = height / (2 * fontSize);
  // Ticks are worked out before the frameless line is added; that extra line uses the room the
  // lines + 1 divisor set aside.
  const int ticks = height / (lines + 1) / step;
  if (frameless) ++lines;
  const int pitch = ticks * step;
  // Zero ticks means that a line would be lower than one scroll step. A height of 30 with font
  // size 20 gives 0 lines and is refused, but frameless raises that to 1 and can pass.
  if (lines < 1 || ticks < 1 || lines > Ttalk2e::kDisplayLimit || pitch > Ttalk2e::kDisplayLimit)
    return std::nullopt;
  return HeightLines{lines, pitch, ticks};
}

}  // namespace

void Ttalk2e::CycleCursor(std::initializer_list<forms::Control*> controls) {
  // The first control decides for the whole list, so the list must not be empty. The cycle runs
  // from default to hand to no cursor and back; a cursor outside the cycle goes to default.
  const int current = (*controls.begin())->Cursor();
  const int next = current == forms::cursor::Default ? forms::cursor::HandPoint : current == forms::cursor::HandPoint ? forms::cursor::None : forms::cursor::Default;
  for (forms::Control* control : controls) control->SetCursor(next);
}

void Ttalk2e::PlaceOffScreen(forms::Control& control) {
  // The control is moved below the screen and not hidden, since RichEdit2 goes on serving as the
  // text buffer. On a screen 1080 high its top becomes 1100.
  control.SetTop(forms::Screen().Height + 20);
  control.SetLeft(0);
}

void Ttalk2e::PlaceDisplayBuffer() {
  if (WordProcessorStage == 0) return PlaceOffScreen(*RichEdit2);
  RichEdit2->SetLeft(0);
  RichEdit2->SetTop(0);
}

void Ttalk2e::ResetCursors(std::initializer_list<forms::Control*> controls) {
  for (forms::Control* control : controls) control->SetCursor(forms::cursor::Default);
}

// Derives the pitch from the display size and the wanted line count, the reverse of AutoFitLines,
// which gets the count from the font. With 480 dots, 10 lines and step 5 the pitch is 48 and a
// line takes 9 ticks; if CheckBox67 is ticked the pitch is then cut to 9 * 5 = 45. The call also
// leaves the word-processor screen and returns to the newest lines.
void Ttalk2e::RecomputeLineGeometry() {
  const bool vertical = VerticalWriting();
  const bool fixedZoom = CheckBox124->Checked();
  const int extent = vertical ? (fixedZoom ? RichEdit2->Width() : Panel1->Width())
                              : (fixedZoom ? RichEdit2->Height() : Panel6->Height());
  // A line count of 0 is treated as 1, which avoids a division by zero.
  const int pitch = extent / std::max(Scroll.VisibleLines, 1);
  if (pitch >= 1) {
    Scroll.LinePitch = pitch;
  } else {
    PostMessageLog(sj(u8"表示部が小さすぎて行間を計算できません。行間は前の値（") + std::to_string(Scroll.LinePitch) +
                   sj(u8"）のままです。"));
  }
  Edit12->SetText(std::to_string(Scroll.LinePitch));
  // The step may not exceed the pitch, or TicksPerLine would come out as 0. A pitch of 6 with step
  // 8 lowers the step to 6 and gives one tick.
  if (Scroll.LinePitch <= Scroll.ScrollStep) {
    Edit9->SetText(std::to_string(Scroll.LinePitch));
    Scroll.ScrollStep = Scroll.LinePitch;
  }
  Scroll.TicksPerLine = Scroll.LinePitch / Scroll.ScrollStep;
  if (!vertical) Edit10->SetText(std::to_string(Scroll.TicksPerLine));
  if (CheckBox67->Checked()) {
    Scroll.LinePitch = Scroll.ScrollStep * Scroll.TicksPerLine;
    Edit12->SetText(std::to_string(Scroll.LinePitch));
    if (vertical) Edit10->SetText(std::to_string(Scroll.TicksPerLine));
  }
  // Leaves the word-processor screen.
  Button12->SetCaption(sj(u8"ワ"));
  CheckBox85->SetChecked(false);
  RichEdit1->SetColor(ColorDialog2->SelColor);
  RichEdit1->SetTabStop(true);
  WordProcessorStage = 0;
  ReturnToBaseScrollStep();
  PlaceOffScreen(*RichEdit2);
  if (vertical && !fixedZoom) RichEdit2->SetSize(Panel6->Height(), Panel6->Height());
  ShowNewestLines();
  RenderDisplay();
  PlaceInputRowAtRest();
}

int Ttalk2e::ShowLatestLines() {
  // The stage is cleared before the rest so that the screen is laid out as the display at rest.
  WordProcessorStage = 0;
  ReturnToBaseScrollStep();
  PutBufferAway();
  ShowNewestLines();
  RenderDisplay();
  RenderSecondDisplay();
  PlaceInputRowAtRest();
  return 0;
}

// The display shows the end of its new lines at rest.
void Ttalk2e::RestartDisplayWith(std::vector<std::string> lines, int64_t captionsCarried) {
  text::Strings counted;
  counted.Assign(std::move(lines));
  RestartDisplayWithLines(std::move(counted), captionsCarried);
}

void Ttalk2e::RestartDisplayWithLines(text::Strings&& lines, int64_t captionsCarried) {
  // The comparison needs the old count, so it comes before the assignment. With 5 unsaved captions
  // and 3 carried over, the flag is set and 3 remain; the flag is not cleared here.
  if (UnsavedCaptions > captionsCarried) CaptionsDroppedUnsaved = true;
  UnsavedCaptions = captionsCarried;
  // The lines are moved out of the parameter, so the count below is read from Display.
  Display->Assign(std::move(lines));
  UndoInProgress = false;
  Timer1->SetInterval(0);
  Scroll.LineTotal = Scroll.BottomLine = Display->LineCount();
  Scroll.ScrollPhase = 0;
  RenderDisplay();
  RenderSecondDisplay();
}

int Ttalk2e::AutoLinesFromHeight() {
  const int height = CheckBox124->Checked() ? RichEdit2->Height() : Height();
  const int fontSize = RichEdit2->Font().Size;
  // SecondSurfaceActive serves as the frameless flag, which adds the extra line.
  const std::optional<HeightLines> fit = LinesFromHeight(height, fontSize, Scroll.ScrollStep, SecondSurfaceActive);
  if (!fit) {
    PostMessageLog(sj(u8"画面の高さから行数・行間を決められません（高さ ") + std::to_string(height) +
                   sj(u8" ドット、フォント ") + std::to_string(fontSize) +
                   sj(u8" ポイント）。行数と行間は前の値のままです。"));
    // The result is 0 on failure as well as on success, so a caller cannot tell them apart; the
    // log message is the sign of failure.
    return 0;
  }
  // Count, pitch and ticks are taken together after a successful fit, so they do not mix old and
  // new values.
  Scroll.VisibleLines = fit->lines;
  Scroll.LinePitch = fit->pitch;
  Scroll.TicksPerLine = fit->ticks;
  Edit8->SetText(std::to_string(fit->lines));
  Edit12->SetText(std::to_string(fit->pitch));
  Edit10->SetText(std::to_string(fit->ticks));
  ShowNewestLines();
  RenderDisplay();
  RenderSecondDisplay();
  return 0;
}

void Ttalk2e::PutBufferAway() {
  PlaceOffScreen(*RichEdit2);
  // Fixed zoom keeps the buffer's own size. Otherwise it matches the panel, or a square of the
  // panel's height for vertical writing.
  if (!CheckBox124->Checked())
    RichEdit2->SetSize(VerticalWriting() ? Panel6->Height() : Panel6->Width(), Panel6->Height());
}

void Ttalk2e::ReturnToBaseScrollStep() {
  Scroll.ScrollAccelerated = false;
  // The base step is written to the field; Scroll.ScrollStep itself is not assigned here.
  Edit9->SetText(std::to_string(Scroll.BaseScrollStep));
}

void Ttalk2e::ShowNewestLines() {
  Scroll.LineTotal = Scroll.BottomLine = RichEdit2->Lines().Count();
  Scroll.ScrollPhase = 0;
}

// The display buffer out of the tab order and the monitor line and input box
// beside the narrow button column of the screen at rest.
void Ttalk2e::PlaceInputRowAtRest() {
  RichEdit2->SetTabStop(false);
  // With Button14 hidden the button column is 50 wide; LayoutPanels allows 75 for it on the
  // word-processor screen.
  Button14->Hide();
  RichEdit27->SetLeft(50);
  // In layout 1 the input box shares its row with the buttons, so it starts at 50 and loses 50 in
  // width. In the other layouts it starts at the left edge.
  if (InputLayout == 1) {
    RichEdit1->SetLeft(50);
    RichEdit1->SetWidth(Panel6->Width() - 50);
  } else {
    RichEdit1->SetLeft(0);
  }
  RichEdit27->SetWidth(Panel6->Width() - 50);
}

void Ttalk2e::AutoFitLines() {
  // The column count has its own switches, so it is adjusted even when the automatic line fit of
  // CheckBox67 is off.
  if (CheckBox_sub_45->Checked() && CheckBox19->Checked() && StartupComplete) AutoColumnCount();
  if (!CheckBox67->Checked() || !StartupComplete) return;
  const bool vertical = VerticalWriting();
  const bool fixedZoom = CheckBox124->Checked();
  const int fontPixels = RichEdit2->Font().Height();
  int pitch = 0, extent = 0;
  if (vertical) {
    if (!fixedZoom) RichEdit2->SetSize(Panel6->Height(), Panel6->Height());
    pitch = fontPixels;
    extent = fixedZoom ? RichEdit2->Width() : Panel6->Width();
  } else {
    if (!fixedZoom) RichEdit2->SetSize(Panel6->Width(), Panel6->Height());
    // Horizontal lines get extra room for ruby when CheckBox_9s_34 is ticked. Font height 32 and
    // offset 16 give a pitch of 48, so a display 480 high holds 10 lines.
    pitch = fontPixels + (CheckBox_9s_34->Checked() ? RubyOffsetY : 0);
    extent = fixedZoom ? RichEdit2->Height() : Panel6->Height();
  }
  // The pitch is tested first, so the division is not reached with a pitch of 0. A display smaller
  // than one line is refused too.
  if (pitch < 1 || extent / pitch < 1) {
    PostMessageLog(sj(u8"フォントの大きさから行数・行間を決められません（行の高さ ") + std::to_string(pitch) +
                   sj(u8" ドット、表示部 ") + std::to_string(extent) + sj(u8" ドット）。行数と行間は前の値のままです。"));
    return;
  }
  Scroll.VisibleLines = extent / pitch;
  Scroll.LinePitch = pitch;
  Edit8->SetText(std::to_string(Scroll.VisibleLines));
  Edit12->SetText(std::to_string(Scroll.LinePitch));
  // The step is left alone here, unlike in RecomputeLineGeometry, so a step larger than the pitch
  // would give 0 ticks; at least 1 is kept.
  Scroll.TicksPerLine = std::max(Scroll.LinePitch / Scroll.ScrollStep, 1);
  Edit10->SetText(std::to_string(Scroll.TicksPerLine));
  RenderDisplay();
}

void Ttalk2e::LayoutPanels() {
  // The multiplication comes first because 96 / 72 alone would be cut to 1 in whole numbers. A
  // font height of 18 gives 1728 / 72 + 4 = 28.
  const int rowHeight = 96 * RichEdit1->Font().Height() / 72 + 4;
  const int monitorRows = RowsOf(*Edit6);
  const int inputRows = RowsOf(*Edit96);
  const int panelWidth = Panel6->Width();
  RichEdit1->SetHeight(rowHeight * inputRows);
  RichEdit27->SetHeight(rowHeight * monitorRows);
  RichEdit11->SetHeight(rowHeight * monitorRows);
  // The buttons stand beside the monitor line in layout 2 and beside the input box in layout 1, so
  // they take the height of that row.
  const int buttonRows = InputLayout == 2 ? monitorRows : inputRows;
  if (InputLayout == 1 || InputLayout == 2) {
    for (forms::Button* button : {Button12, Button13, Button14})
      button->SetHeight(rowHeight * buttonRows + InputPanelMargin);
  }
  if (WordProcessorStage == 1 && !CheckBox124->Checked()) RichEdit2->SetHeight(Panel6->Height());
  // Layout 2 stacks the monitor line above the input box with the margin between them. With row
  // height 28, one monitor row, two input rows and margin 6, the panel is 90 high and the input
  // box starts at 34.
  if (InputLayout == 2) {
    Panel1->SetHeight(rowHeight * (monitorRows + inputRows) + InputPanelMargin);
    RichEdit1->SetTop(rowHeight * monitorRows + InputPanelMargin);
    Edit77->Hide();
    Panel1->Show();
    RichEdit27->Show();
    RichEdit1->SetLeft(0);
    RichEdit1->SetWidth(panelWidth);
    RichEdit27->SetWidth(panelWidth - (WordProcessorStage != 0 ? 75 : 50));
  } else if (InputLayout == 1) {
    // Layout 1 has no monitor line, so the panel holds the input rows and the margin alone.
    Panel1->SetHeight(rowHeight * inputRows + InputPanelMargin);
    RichEdit1->SetTop(InputPanelMargin);
    Edit77->Hide();
    Panel1->Show();
    RichEdit27->Hide();
    const int left = WordProcessorStage != 0 ? 75 : 50;
    RichEdit1->SetLeft(left);
    RichEdit1->SetWidth(panelWidth - left);
    if (WordProcessorStage != 0) RichEdit2->SetTabStop(true);
  } else {
    // With the input panel hidden, keys go to Edit77. The focus is moved there before the panel
    // disappears.
    ShowKeyField("wind_size");
    RichEdit2->SetTabStop(false);
    Panel1->Hide();
  }
  // This comes after the layout branches because the word-processor screen needs the buffer as a
  // tab stop in all layouts, including the one that has just switched it off.
  if (WordProcessorStage != 0) {
    RichEdit2->SetTabStop(true);
    RichEdit2->SetLeft(Panel6->Left());
    RichEdit2->SetTop(Panel6->Top());
  } else {
    PlaceOffScreen(*RichEdit2);
  }
  if (!CheckBox124->Checked()) {
    RichEdit2->SetSize(panelWidth, Panel6->Height());
    Memo3->SetSize(panelWidth, Panel6->Height());
  }
  // The markers are placed last, as they read the positions set above.
  PlaceSlideMarkers();
}

// The markers lie in the margin strip above the input box, from the left of
// the line beside the buttons.
void Ttalk2e::PlaceSlideMarkers() {
  // In layout 2 the input box starts at the left edge, so the monitor line tells where the button
  // column ends.
  const int left = InputLayout == 2 ? RichEdit27->Left() : RichEdit1->Left();
  const int top = std::max(RichEdit1->Top() - InputPanelMargin, 0);
  Panel22->SetBounds(left, top, Panel22->Width(), InputPanelMargin);
  Panel23->SetBounds(left + Panel22->Width(), top, Panel23->Width(), InputPanelMargin);
}

void Ttalk2e::ShowKeyField(const char* caller) {
  // The field is shown first, because FocusKeyField refuses a field that cannot take the focus.
  Edit77->Show();
  FocusKeyField(caller);
}

void Ttalk2e::FocusKeyField(const char* caller) {
  // A refused focus is logged with the caller's name instead of being forced, so the message tells
  // which path lost the keys.
  if (Edit77->CanFocus()) {
    Edit77->SetFocus();
    return;
  }
  PostMessageLog(sj(u8"【") + caller + sj(u8"】SetFocusエラー。F1キーが効かなくなった可能性あり。"));
}

// True when the input panel is hidden and the sub-display is not in use.
bool Ttalk2e::KeysOnKeyField() const { return InputLayout == 0 && !CheckBox_9s_38->Checked(); }

void Ttalk2e::FitRowsField(forms::Edit& edit, forms::UpDown& upDown) {
  // An empty field is usually a number being retyped, so the layout waits for the next digit.
  if (edit.Text().empty()) return;
  LayoutPanels();
  AutoFitLines();
  // Text that is no number still lays out as one row through RowsOf, but the up-down control keeps
  // its position.
  if (const auto rows = text::ParseInt(edit.Text())) upDown.SetPosition(*rows);
}

void Ttalk2e::Edit6Change(forms::Component*) { FitRowsField(*Edit6, *UpDown1); }

void Ttalk2e::Edit96Change(forms::Component*) { FitRowsField(*Edit96, *UpDown2); }

void Ttalk2e::UpDown1Click(forms::Component*) { Edit6->SetText(std::to_string(UpDown1->Position())); }

void Ttalk2e::UpDown2Click(forms::Component*) { Edit96->SetText(std::to_string(UpDown2->Position())); }

void Ttalk2e::Panel22Resize(forms::Component*) {
  // The minimum keeps the marker wide enough to grab. Panel23 starts where Panel22 ends, so both
  // are placed again after a change of width.
  if (Panel22->Width() < 50) Panel22->SetWidth(50);
  PlaceSlideMarkers();
}

void Ttalk2e::Panel23Resize(forms::Component*) {
  // Nothing is placed to the right of Panel23, so no new placement is needed.
  if (Panel23->Width() < 20) Panel23->SetWidth(20);
}

void Ttalk2e::Button9Click(forms::Component*) {
  // Unticked first, so that the typed line count stands and RecomputeLineGeometry does not round
  // the pitch down to whole steps.
  CheckBox67->SetChecked(false);
  RecomputeLineGeometry();
  // Copied after the recomputation, so the sub-input window receives the new pitch and not the old
  // one.
  SubInput().Edit10->SetText(Edit8->Text());
  SubInput().Edit12->SetText(Edit12->Text());
  if (CheckBox_9s_38->Checked()) AdvanceWordProcessorScreen();
}

void Ttalk2e::CheckBox67Click(forms::Component*) {
  // Ticking the box fits the lines at once; unticking keeps the current values.
  if (CheckBox67->Checked() && StartupComplete) AutoFitLines();
}

void Ttalk2e::CheckBox68Click(forms::Component*) {
  // The cycle includes no cursor at all, so switching the option off must bring a visible one
  // back.
  if (!CheckBox68->Checked()) ResetCursors({Panel6, this});
}

void Ttalk2e::CheckBox69Click(forms::Component*) {
  if (!CheckBox69->Checked()) return;
  PostOptionNotice(NoticeText({u8"チェックを入れると、Ｈａｎａｓｏのウィンドが裏に隠れている時、",
                               u8"表示部に文字が表示されるとタスクバーのアイコンが点滅して",
                               u8"受信を知らせます。",
                               u8"",
                               u8"＜注意＞",
                               u8"この機能は、ＯＳやパソコンの設定によって動作が異なります。",
                               u8"標準的なＸＰ、２０００では、タスクバーのアイコンが点滅します。",
                               u8"ＸＰ、２０００でも、パソコンの設定によっては、Ｈａｎａｓｏの",
                               u8"ウィンドが表に出て来る場合があります。  ",
                               u8"９５，９８，Ｍｅでは、Ｈａｎａｓｏのウィンドが表に出て来ます。",
                               u8"",
                               u8"＜ヒント＞",
                               u8"この機能は、聴覚障害の方が会社のコミュニケーション・ツール",
                               u8"（チャットで業務連絡などを行う）としてＨａｎａｓｏを利用する時の",
                               u8"ために追加しました。"}));
}

void Ttalk2e::Image1Click(forms::Component*) {
  // Moving the focus to Edit26 takes precedence, so with both options ticked a click does not
  // change the cursor.
  if (CheckBox81->Checked()) {
    Edit26->SetFocus();
    return;
  }
  if (CheckBox68->Checked()) CycleCursor({Panel6, this});
}

void Ttalk2e::Image2Click(forms::Component*) {
  if (CheckBox68->Checked()) CycleCursor({Panel6, this});
}

void Ttalk2e::FormResize(forms::Component*) {
  // The display page is brought to the front before the layout is reset.
  if (PageControl1->ActivePage() != TabSheet1) PageControl1->SetActivePage(TabSheet1);
  ResetDisplayLayout();
}
