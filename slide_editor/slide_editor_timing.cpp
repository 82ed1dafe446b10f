// Timing a caret text against a film: the flow that shows page after page at
// their times, the time writing that writes the film's time into the next
// page at each press, and the buttons that edit the current page's time.
#include <algorithm>
#include <optional>
#include <string>

#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "slide_editor/slide_editer.h"

namespace {

const char* const kNoTime = "00:00:00:000";
constexpr size_t kTimeField = 1;
// The top group of the edit page keeps this much height when the splitter is dragged up.
constexpr int kLowestStepsHeight = 3;

}  // namespace

// === Modes ====================================================================

void TF_slide_editer::EndFlow() {
  StopTimedPlay();
  Button32->SetVisible(true);
  Label192->SetVisible(false);
}

void TF_slide_editer::EndTimeWriting() {
  StopTimedPlay();
  Button6->SetVisible(true);
  Label191->SetVisible(false);
}

bool TF_slide_editer::StopFlowOrTimeWriting() {
  if (WritingTimes()) {
    EndTimeWriting();
    talk2e->PostMessageLog(sj(u8"時間書き込みを止めました。"));
    return true;
  }
  if (Flowing()) {
    EndFlow();
    talk2e->PostMessageLog(sj(u8"自動流しを止めました。"));
    return true;
  }
  return false;
}

// === The caret pages' times ===================================================

SlideFields TF_slide_editer::CaretSeparatorFields(int line) {
  const SlideFields fields = SplitSlideFields(RichEdit7->Lines()[line]);
  ReportExtraCommas(fields, sj(u8"このページ指示にはカンマが多すぎる!"));
  return fields;
}

// There is a next page while the current page's end is a separator line
// before the text's last line.
int TF_slide_editer::FindNextPageTime() {
  if (CaretPageEnd < 0 || CaretPageEnd >= RichEdit7->Lines().Count() - 1) return StopPlayWith(sj(u8"前ロールが終わった"));
  const SlideFields fields = CaretSeparatorFields(CaretPageEnd);
  if (fields[kTimeField].empty()) {
    StopTimedPlay();
    Edit38->SetText("0");
    for (forms::Edit* field : {Edit31, Edit39, Edit40}) field->SetText(kNoTime);
    talk2e->PostMessageLog(sj(u8"次のページに時間指定がない。"));
    return 2;
  }
  Edit40->SetText(fields[kTimeField]);
  return 0;
}

// A next page earlier than the page shown counts no seconds down.
int TF_slide_editer::ShowNextPageTime() {
  const bool lastPage = CaretPageEnd < 0 || CaretPageEnd >= RichEdit7->Lines().Count() - 1;
  const std::string next = lastPage ? std::string() : CaretSeparatorFields(CaretPageEnd)[kTimeField];
  if (next.empty()) {
    Edit38->SetText("0");
    Edit40->SetText(kNoTime);
    return lastPage ? 1 : 0;
  }
  Edit40->SetText(next);
  const int seconds = (ParseTimeCode(Edit40->Text()) - ParseTimeCode(Edit39->Text())) / 1000;
  Edit38->SetText(std::to_string(std::max(seconds, 0)));
  return 0;
}

bool TF_slide_editer::PageTimeRefused() {
  if (!EmptyLinesSeparatePages()) return false;
  talk2e->PostMessageLog(sj(u8"ページ区切りが「空行（ｎｕｌｌ）」の時は、ページに時間を書き込めません。\n"
                            u8"空行に時間を書くと、前のページとつながってしまいます。\n"
                            u8"時間を指定する時は、ページ区切りを「／」（半角スラッシュ）にしてください。"));
  return true;
}

int TF_slide_editer::WriteNextPageTime(const std::string& time) {
  if (PageTimeRefused()) return 1;
  text::Strings& caret = RichEdit7->Lines();
  if (CaretPageEnd < 0 || CaretPageEnd >= caret.Count() - 1) return StopPlayWith(sj(u8"前ロールが終わった"));
  caret.Put(CaretPageEnd, "/," + time);
  return 0;
}

int TF_slide_editer::WriteCaretPageTime() {
  if (RadioButton62->Checked() ? PageTimeRefused() : EmptyLinesSeparatePages()) return 1;
  if (RadioButton60->Checked())
    Edit52->SetText(Edit19->Text() + ",");
  else if (RadioButton62->Checked())
    Edit52->SetText(Edit19->Text() + "," + Edit31->Text());
  text::Strings& caret = RichEdit7->Lines();
  if (CaretTextLoaded && CaretPageLoaded() && CaretPageFirst < caret.Count()) caret.Put(CaretPageFirst, Edit52->Text());
  Edit39->SetText(Edit31->Text());
  return 0;
}

// A command of one mode given while the other runs only ends the other.
bool TF_slide_editer::EndedTheOtherMode(bool running, void (TF_slide_editer::*end)(), const char8_t* mode) {
  if (!running) return false;
  (this->*end)();
  talk2e->PostMessageLog(sj(mode) + sj(u8"が動いていたので止めました。"));
  return true;
}

void TF_slide_editer::StepToNextCaretPage() {
  MoveContentsCursorDown();
  PreviewCaretPage();
  ShowCaretPageNumber();
}

// === Flow =====================================================================

// An unreadable time reads as later than every time.
void TF_slide_editer::CheckFlowOrder() {
  const auto next = static_cast<unsigned>(ParseTimeCode(Edit40->Text()));
  const auto now = static_cast<unsigned>(ParseTimeCode(Edit39->Text()));
  if (next >= now) return;
  EndFlow();
  talk2e->PostMessageLog(sj(u8"「今」と「次」の時間が逆転している。"));
}

void TF_slide_editer::Button32Click(forms::Component*) {
  if (!CaretTextLoaded) return;
  if (EndedTheOtherMode(WritingTimes(), &TF_slide_editer::EndTimeWriting, u8"「時間書き込み」")) return;
  Edit39->SetText(Edit31->Text());
  StartFlowClock();
  LoadPageAtContentsCursor();
  FlowStartPageTime = ParseTimeCode(Edit31->Text());
  if (ScheduleNextAutoPage() == 0) {
    Button32->SetVisible(false);
    Label192->SetVisible(true);
    CheckFlowOrder();
  }
  Button33->SetFocus();
}

void TF_slide_editer::Button33Click(forms::Component*) {
  EndFlow();
  RichEdit8->SetFocus();
}

void TF_slide_editer::Timer2Timer(forms::Component*) {
  StepToNextCaretPage();
  if (ScheduleNextAutoPage() != 0) {
    EndFlow();
    return;
  }
  CheckFlowOrder();
  Edit39->SetText(Edit31->Text());
}

// A subtitle that came too late: the next page takes the present moment as
// its time and shows at once; the flow goes on from it.
void TF_slide_editer::Button39Click(forms::Component*) {
  if (!CaretTextLoaded) return;
  if (EndedTheOtherMode(WritingTimes(), &TF_slide_editer::EndTimeWriting, u8"「時間書き込み」")) return;
  if (!Flowing()) {
    talk2e->PostMessageLog(sj(u8"自動流しが動いていません。"));
    return;
  }
  const std::optional<int> due = PageTimeAtPresent();
  if (!due || WriteNextPageTime(TimeCodeOfMs(*due)) == 1) return;
  StepToNextCaretPage();
  Edit39->SetText(Edit31->Text());
  if (ScheduleNextAutoPage() != 0) EndFlow();
  Button33->SetFocus();
}

// === Time writing =============================================================

// The page under the contents cursor is the base: its time, 00:00:00:000
// when it has none, is the film's time at this press.
void TF_slide_editer::Button6Click(forms::Component*) {
  if (!CaretTextLoaded) return;
  if (EndedTheOtherMode(Flowing(), &TF_slide_editer::EndFlow, u8"「自動流し」") || PageTimeRefused()) return;
  Edit39->SetText(Edit31->Text());
  StartFlowClock();
  LoadPageAtContentsCursor();
  FlowStartPageTime = ParseTimeCode(Edit31->Text());
  Button6->SetVisible(false);
  Label191->SetVisible(true);
  Button8->SetFocus();
}

void TF_slide_editer::Button7Click(forms::Component*) {
  if (!CaretTextLoaded) return;
  if (EndedTheOtherMode(Flowing(), &TF_slide_editer::EndFlow, u8"「自動流し」")) return;
  if (!WritingTimes()) {
    talk2e->PostMessageLog(sj(u8"「時間書き込み」が動いていません。"));
    return;
  }
  const std::optional<int> due = PageTimeAtPresent();
  if (!due || WriteNextPageTime(TimeCodeOfMs(*due)) == 1) return;
  StepToNextCaretPage();
  Edit39->SetText(Edit31->Text());
  Button8->SetFocus();
}

void TF_slide_editer::Button8Click(forms::Component*) {
  EndTimeWriting();
  RichEdit8->SetFocus();
}

// === Small handlers ===========================================================

void TF_slide_editer::Edit31KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState) {
  if (Key != forms::vk::Return) return;
  WriteCaretPageTime();
  RichEdit8->SetFocus();
  StopFlowOrTimeWriting();
}

// A header parsed on another tab (the format sample) ticks the choice too:
// only the edit page's own pages write their separator.
void TF_slide_editer::RadioButton60Click(forms::Component*) {
  RadioButton60->SetTabStop(false);
  if (!talk2e->SlideEditorOpened || PageControl1->ActivePage() != TabSheet3) return;
  WriteCaretPageTime();
  RichEdit8->SetFocus();
}

void TF_slide_editer::RadioButton62Click(forms::Component*) {
  RadioButton62->SetTabStop(false);
  if (talk2e->SlideEditorOpened) RichEdit8->SetFocus();
}

void TF_slide_editer::RadioButton60MouseDown(forms::Component*, forms::MouseButton, forms::ShiftState, int, int) {
  Edit31->SetText(kNoTime);
  WriteCaretPageTime();
  StopFlowOrTimeWriting();
}

void TF_slide_editer::RadioButton62MouseDown(forms::Component*, forms::MouseButton, forms::ShiftState, int, int) {
  WriteCaretPageTime();
  StopFlowOrTimeWriting();
}

void TF_slide_editer::FocusContentsList(forms::Component*) { RichEdit8->SetFocus(); }

void TF_slide_editer::Splitter1Moved(forms::Component*) {
  if (GroupBox63->Height() < kLowestStepsHeight) GroupBox63->SetHeight(kLowestStepsHeight);
}

void TF_slide_editer::Splitter3Moved(forms::Component*) { RenderCurrentPage(); }
