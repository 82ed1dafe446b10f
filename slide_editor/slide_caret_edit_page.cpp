// The edit page "編集": the contents list's keys and mouse, the edit frame's
// change handling and editing keys, and the page operations, each keeping
// the working text, the contents list and the frame in step.
#include <algorithm>
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "slide_editor/slide_editer.h"

namespace {

constexpr gfx::Color kFocusedCaption = 255;
constexpr gfx::Color kCaption = 0;

bool HasSplitLine(const forms::RichEdit& frame) {
  const std::vector<std::string>& lines = frame.Lines().Lines();
  return std::find(lines.begin(), lines.end(), "/") != lines.end();
}

// The line of the caret: its first byte and its length (0 past the last line).
struct CaretLine {
  int Start = 0;
  int Length = 0;
};

CaretLine LineOfCaret(const forms::RichEdit& frame) {
  const int line = frame.LineFromChar(frame.SelStart());
  if (line < 0 || line >= frame.Lines().Count()) return {frame.TextLength(), 0};
  return {frame.LineIndex(line), static_cast<int>(frame.Lines()[line].size())};
}

// Filling the frame by program is no user's change.
template <class Fill>
void WithoutFrameChange(bool& active, Fill&& fill) {
  const bool was = active;
  active = false;
  fill();
  active = was;
}

}  // namespace

// === Shared steps ===

bool TF_slide_editer::PageOperationAllowed() { return CaretTextLoaded && !StopFlowOrTimeWriting(); }

void TF_slide_editer::ShowCaretPageNumber() { Label2->SetCaption(std::to_string(CaretPageNumber)); }

bool TF_slide_editer::CaretTextLoadedOrSaySo() {
  if (!CaretTextLoaded) talk2e->PostMessageLog(sj(u8"前ロールが読み込まれていません。"));
  return CaretTextLoaded;
}

void TF_slide_editer::ReloadAfterPageChange(int stepsUp) {
  RebuildCaretContentsKeepingEntry();
  for (int step = 0; step < stepsUp; ++step) MoveContentsCursorUp();
  MoveContentsCursorDown();
  // The end entry names no page: what the frame still holds was removed.
  if (ContentsCursorEntry() >= RichEdit8->Lines().Count() - 1) ForgetCaretPage();
  PreviewCaretPage();
  ShowCaretPageNumber();
}

// === The edit frame ===

int TF_slide_editer::RefreshAfterFrameChange() {
  if (!CaretTextLoaded) return 1;
  if (HasSplitLine(*RichEdit4)) SyncCaretPage();
  PreviewCaretPage();
  ShowCaretPageNumber();
  RichEdit4->SetFocus();
  return 0;
}

void TF_slide_editer::RichEdit4Change(forms::Component*) {
  if (EditFrameActive) RefreshAfterFrameChange();
}

void TF_slide_editer::RichEdit4Enter(forms::Component*) {
  GroupBox56->SetFontColor(kFocusedCaption);
  EditFrameActive = true;
  RichEdit4->SetSelStart(0);
  // Entering the frame stops a running flow or time writing; nothing else waits on it.
  StopFlowOrTimeWriting();
}

void TF_slide_editer::RichEdit4Exit(forms::Component*) {
  GroupBox56->SetFontColor(kCaption);
  EditFrameActive = false;
}

void TF_slide_editer::RichEdit4KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState) {
  ApplyEditingKey(*RichEdit4, Key);
}

void TF_slide_editer::RichEdit9KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState) {
  ApplyEditingKey(*RichEdit9, Key);
}

void TF_slide_editer::ApplyEditingKey(forms::RichEdit& frame, uint16_t key) {
  if (key == forms::vk::F2) {
    if (frame.SelLength() == 0) return;
    const std::string selected = frame.SelText();
    // A reading belongs to one line: a selection across lines is refused whole.
    if (text::FindLineBreak(selected) != std::string::npos) {
      talk2e->PostMessageLog(sj(u8"行を超えて指定はできません。"));
      return;
    }
    const int start = frame.SelStart();
    frame.SetSelText("^" + selected + "[]");
    frame.SetSelStart(start + static_cast<int>(selected.size()) + 2);
  } else if (key == forms::vk::F3) {
    const CaretLine line = LineOfCaret(frame);
    frame.SetSelStart(line.Start + line.Length);
    frame.SetSelText(sj(u8",ルビ"));
  } else if (key == forms::vk::F4) {
    frame.SetSelStart(LineOfCaret(frame).Start);
    frame.SetSelText(sj(u8"<-★"));
  }
}

// === The contents list ===

void TF_slide_editer::RichEdit8KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState Shift) {
  if ((Shift & forms::ssCtrl) == 0) {
    // The key still reaches the list: an arrow moves its cursor, loading nothing.
    if (!CaretTextLoadedOrSaySo()) return;
    if (StopFlowOrTimeWriting()) return;
  } else if (!CaretTextLoaded) {
    // The list holds its help text, no entries.
    Key = 0;
    return;
  }
  if (Key == forms::vk::F1 || Key == forms::vk::Down) {
    SyncCaretPage();
    MoveContentsCursorDown();
    PreviewCaretPage();
    ShowCaretPageNumber();
  } else if (Key == forms::vk::Up) {
    SyncCaretPage();
    MoveContentsCursorUp();
    LoadPageAtContentsCursor();
    PreviewCaretPage();
    ShowCaretPageNumber();
  }
  Key = 0;
}

void TF_slide_editer::RichEdit8MouseDown(forms::Component*, forms::MouseButton, forms::ShiftState, int, int) {
  if (!PageOperationAllowed()) return;
  SyncCaretPage();
  LoadPageAtContentsCursor();
  PreviewCaretPage();
  ShowCaretPageNumber();
}

void TF_slide_editer::RichEdit8Enter(forms::Component*) { GroupBox53->SetFontColor(kFocusedCaption); }

void TF_slide_editer::RichEdit8Exit(forms::Component*) { GroupBox53->SetFontColor(kCaption); }

// === Page operations ===

// "ページ消去": the frame's edits go with the page.
void TF_slide_editer::Button74Click(forms::Component*) {
  if (!PageOperationAllowed()) return;
  if (CaretPageLoaded()) {
    text::Strings& lines = RichEdit7->Lines();
    const int first = std::min(CaretPageFirst, lines.Count());
    lines.ReplaceShown(first, std::clamp(CaretPageEnd, first, lines.Count()) - first, {});
  }
  ReloadAfterPageChange(1);
}

// "ページコピー": the page as written back, separator line included.
void TF_slide_editer::Button75Click(forms::Component*) {
  if (!PageOperationAllowed()) return;
  SyncCaretPage();
  if (!CaretPageLoaded()) return;
  if (!CheckBox12->Checked()) {
    RichEdit5->Lines().Clear();
    CopiedPageCount = 0;
  }
  ++CopiedPageCount;
  const std::vector<std::string>& lines = RichEdit7->Lines().Lines();
  const int end = std::min(CaretPageEnd, static_cast<int>(lines.size()));
  text::Strings& buffer = RichEdit5->Lines();
  buffer.BeginUpdate();
  for (int i = CaretPageFirst; i < end; ++i) buffer.Add(lines[i]);
  buffer.EndUpdate();
  RichEdit8->SetFocus();
}

// "ページ貼付": the copied pages before the current one (after the last
// page when none is loaded).
void TF_slide_editer::Button76Click(forms::Component*) {
  if (!PageOperationAllowed()) return;
  if (RichEdit5->Lines().Count() == 0) {
    talk2e->PostMessageLog(sj(u8"ページをコピーしてから貼り付けてください。"));
    return;
  }
  SyncCaretPage();
  text::Strings& lines = RichEdit7->Lines();
  const std::vector<std::string>& pasted = RichEdit5->Lines().Lines();
  const int at = CaretPageLoaded() ? std::min(CaretPageFirst, lines.Count()) : lines.Count();
  lines.ReplaceShown(at, 0, pasted);
  if (CaretPageLoaded()) {
    CaretPageFirst += static_cast<int>(pasted.size());
    CaretPageEnd += static_cast<int>(pasted.size());
  }
  ReloadAfterPageChange(1);
}

// "ページ結合": the page's separator becomes a comment line, so its lines
// continue the page before it, which is then shown. The first page has none
// before it: its lines would belong to no page.
void TF_slide_editer::Button100Click(forms::Component*) {
  if (!PageOperationAllowed()) return;
  if (ContentsCursorEntry() == 0) {
    talk2e->PostMessageLog(sj(u8"最初のページは、前のページがないので結合できません。"));
    return;
  }
  SyncCaretPage();
  const bool intoFirstPage = ContentsCursorEntry() == 1;
  StoreCaretPageJoined();
  if (!intoFirstPage) return ReloadAfterPageChange(2);
  // Two steps up and one down cannot land on the first entry, which now
  // holds the joined lines: that page is loaded where the cursor stops.
  RebuildCaretContentsKeepingEntry();
  MoveContentsCursorUp();
  LoadPageAtContentsCursor();
  PreviewCaretPage();
  ShowCaretPageNumber();
}

// "次に頁挿入": a "/" line at the frame's end splits off an empty page, which is loaded.
void TF_slide_editer::Button87Click(forms::Component*) {
  if (!PageOperationAllowed()) return;
  if (CaretPageLoaded()) {
    WithoutFrameChange(EditFrameActive, [&] { RichEdit4->Lines().Add("/"); });
    SyncCaretPage();
    MoveContentsCursorDown();
  } else {
    InsertPageAtEnd();
  }
  PreviewCaretPage();
  ShowCaretPageNumber();
  RichEdit4->SetFocus();
}

// With no page loaded the cursor is on the end entry, where the new page's entry comes.
void TF_slide_editer::InsertPageAtEnd() {
  RichEdit7->Lines().Add("/");
  RebuildCaretContentsKeepingEntry();
  LoadPageAtContentsCursor();
}

// "ﾛｰﾙ初期化": an empty text whose first page is the frame: the first
// write-back puts the separator line and the frame's lines at the start.
void TF_slide_editer::Button4Click(forms::Component*) {
  if (StopFlowOrTimeWriting()) return;
  WithoutFrameChange(EditFrameActive, [&] { RichEdit4->Lines().Clear(); });
  RichEdit8->Lines().Clear();
  RichEdit7->Lines().Clear();
  BuildCaretContents();
  Edit52->SetText(Edit19->Text());
  LoadPageAtContentsCursor();
  CaretPageFirst = 0;
  CaretPageEnd = 1;
  CaretPageNumber = 1;
  PreviewCaretPage();
  CaretTextLoaded = true;
  ShowCaretPageNumber();
  RichEdit4->SetFocus();
}

// "目次更新": the current entry's title := the frame's first line as it stands.
void TF_slide_editer::Button11Click(forms::Component*) {
  if (!CaretTextLoadedOrSaySo()) return;
  if (StopFlowOrTimeWriting()) return;
  const int entry = ContentsCursorEntry();
  text::Strings& entries = RichEdit8->Lines();
  if (entry < 0 || entry >= entries.Count() - 1) return;  // the end entry has no title
  LoadFormatSlots(entries[entry]);
  std::string title = RichEdit4->Lines().Count() > 0 ? RichEdit4->Lines()[0] : std::string();
  if (CheckBox13->Checked()) title = RemoveCaretRuby(title);
  entries.Put(entry, FormatSlots[0] + "," + FormatSlots[1] + "," + title);
  SelectContentsEntry(entry);
}

// "★★★上書き（行数が同じ時）": the page written back as it stands.
void TF_slide_editer::Button64Click(forms::Component*) {
  if (!CaretTextLoadedOrSaySo()) return;
  const bool linesChanged = RichEdit4->Lines().Count() != FrameLineCountAtLoad;
  StoreCaretPage();
  if (linesChanged) {
    ReloadAfterPageChange(1);
    return;
  }
  PreviewCaretPage();
  ShowCaretPageNumber();
}

// === The separator holder ===

void TF_slide_editer::Edit52Enter(forms::Component*) { SeparatorFieldActive = true; }

void TF_slide_editer::Edit52Exit(forms::Component*) { SeparatorFieldActive = false; }

void TF_slide_editer::Edit52Change(forms::Component*) {
  if (!SeparatorFieldActive || !CaretPageLoaded() || CaretPageFirst >= RichEdit7->Lines().Count()) return;
  RichEdit7->Lines().Put(CaretPageFirst, Edit52->Text());
}

// Leaving the page writes nothing back: the next page step, operation or save does.
void TF_slide_editer::TabSheet3Exit(forms::Component*) {}
