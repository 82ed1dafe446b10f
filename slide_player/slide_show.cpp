// The page show of the contents list: the cursor is the list's selection,
// a show key loads, draws and sends the page under it and selects the next.
#include <optional>
#include <string>
#include <string_view>

#include "main_window/rich_text_tools.h"
#include "main_window/talk2e.h"
#include "slide_player/slide_contents.h"
#include "slide_player/slide_mae_9s.h"

namespace {

// Down and Up are left out because RichEdit3KeyDown handles them as steps that show and send
// nothing.
bool IsShowKey(uint16_t key) {
  namespace vk = forms::vk;
  switch (key) {
    case vk::F1: case vk::Return: case vk::Back: case vk::Delete: case vk::Shift: case vk::Control:
    case vk::Home: case vk::End: case vk::PageUp: case vk::PageDown:
      return true;
    default:
      return false;
  }
}

}  // namespace

// === Contents cursor ==========================================================

int SlideEngine::LoadPageFromContents(int n) {
  const text::Strings& entries = RichEdit3->Lines();
  // A page ends where the next entry starts, so the closing entry only marks an end and is never
  // loaded itself.
  if (n < 0 || n >= entries.Count() - 1) return 1;
  const std::optional<int> start = SlideContentsNumber(entries[n], 0);
  const std::optional<int> number = SlideContentsNumber(entries[n], 1);
  const std::optional<int> end = SlideContentsNumber(entries[n + 1], 0);
  // The roll may no longer match the list, so the range is checked against it before anything
  // changes. The end may equal the line count, being one past the page's last line.
  if (!start || !number || !end || *start < 0 || *end <= *start || *end > RichEdit2->Lines().Count()) return 1;
  LoadPageAt(*start, *end, *number);
  RenderCurrentPage();
  return 0;
}

int SlideEngine::ScrollRollToContentsLine() {
  const text::Strings& entries = RichEdit3->Lines();
  const int line = RichEdit3->LineFromChar(RichEdit3->SelStart());
  if (line < 0 || line >= entries.Count()) return 1;
  const std::optional<int> header = SlideContentsNumber(entries[line], 0);
  if (!header) return 1;
  // Scrolling is relative. Going up by the whole line count reaches the top from any position, so
  // the next call lands on the header line itself.
  RichEdit2->LineScroll(-RichEdit2->Lines().Count());
  RichEdit2->LineScroll(*header);
  return 0;
}

int SlideEngine::TakeContentsCursorLine() {
  RichEdit3->SetFocus();
  RichEdit3->ScrollCaret();
  const int line = RichEdit3->LineFromChar(RichEdit3->SelStart());
  RichEdit3->SetSelStart(RichEdit3->LineIndex(line));
  return line;
}

void SlideEngine::SelectContentsLine(int line, int scroll) {
  // A step past the last entry puts the caret at the end of the text instead of selecting a line.
  if (line < 0 || line >= RichEdit3->Lines().Count())
    RichEdit3->SetSelStart(RichEdit3->TextLength());
  else
    rich_text::SelectLine(*RichEdit3, line);
  RichEdit3->LineScroll(scroll);
  RichEdit3->SetFocus();
  RichEdit3->ScrollCaret();
}

// === Page show ================================================================

int SlideEngine::ShowSelectedPage() {
  const int line = TakeContentsCursorLine();
  if (LoadPageFromContents(line) == 0) SelectedPageShown();
  SelectContentsLine(line + 1, 1);
  if (CheckBox5->Checked()) ScrollRollToContentsLine();
  return 0;
}

bool SlideEngine::StepContentsCursor(bool down) {
  const int line = TakeContentsCursorLine();
  // False tells the key handler to leave Up to the list.
  if (!down && line == 0) return false;
  SelectContentsLine(down ? line + 1 : line - 1, down ? 1 : -1);
  if (CheckBox5->Checked()) ScrollRollToContentsLine();
  return true;
}

void TF_slide_mae_9s::SelectedPageShown() {
  if (CheckBox1->Checked()) SendCurrentPage();
}

void TF_slide_mae_9s::RichEdit3KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState Shift) {
  if (IsShowKey(Key)) {
    SaveLiveSettingsForSlide();
    TakeOverFramedWindowForOwnPage();
    ShowSelectedPage();
    // The snapshot is served after the page is shown, so that it follows the new page and not the
    // one before.
    talk2e->ServeSlideSnapshot();
  } else if (Key == forms::vk::Down || Key == forms::vk::Up) {
    // The list itself takes Up on its first line.
    if (!StepContentsCursor(Key == forms::vk::Down)) return;
  }
  // Clearing Key keeps the list from acting on it. Without Alt this covers ordinary typing and
  // also Tab, which the three-slot sender lets through.
  if (!(Shift & forms::ssAlt)) Key = 0;
}
