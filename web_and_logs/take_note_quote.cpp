// Take-note view: quoting the stopped display into the note, colouring the
// marked passage on the display, and the keys of the position field.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "main_window/talk2e.h"
#include "main_window/window_restore.h"
#include "platform/forms/mouse_cursor.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "web_and_logs/log_viewer1.h"

namespace {

// The note editor belongs to the log viewer's form, which must exist before anything here is
// called.
forms::RichEdit& Note() { return *Flog_viewer1->RichEdit8; }

}  // namespace

// Gives "`1", "`2" or "`3" for the checked button. With none checked the string is empty, which
// the marking methods take as leaving the line unchanged.
std::string Ttalk2e::ChosenNoteColour() const {
  const std::array<forms::RadioButton*, 3> buttons = {Flog_viewer1->RadioButton4, Flog_viewer1->RadioButton5,
                                                      Flog_viewer1->RadioButton6};
  for (size_t k = 0; k < buttons.size(); ++k)
    if (buttons[k]->Checked()) return "`" + std::to_string(k + 1);
  return "";
}

int Ttalk2e::NoteRowLine(int row) const {
  if (row < 0 || row >= Scroll.VisibleLines) return -1;
  const int line = Scroll.BottomLine - Scroll.VisibleLines + row;
  return line >= 0 && line < Display->LineCount() ? line : -1;
}

// Writes only when the text differs. The index must exist, as it is read first.
void Ttalk2e::PutDisplayLine(int index, const std::string& line) {
  if (RichEdit2->Lines()[index] != line) RichEdit2->Lines().Put(index, line);
}

// A caret at the very end stands past the last line, whether or not the
// note ends with a line break.
int Ttalk2e::NoteCaretLine() const {
  // In a note of three lines a caret at the end gives 3, one past the last index. Insert then
  // appends, and PutNoteCaretAtLine accepts that value as the end of the text.
  const forms::RichEdit& note = Note();
  if (note.SelStart() >= note.TextLength()) return note.Lines().Count();
  return std::min(note.LineFromChar(note.SelStart()), note.Lines().Count());
}

void Ttalk2e::PutNoteCaretAtLine(int line) {
  forms::RichEdit& note = Note();
  note.SetSelStart(line < note.Lines().Count() ? note.LineIndex(line) : note.TextLength());
}

void Ttalk2e::InsertNoteReference() {
  // The position that shows the first marked row just under the marker.
  const int firstMarkedLine = Scroll.BottomLine - Scroll.VisibleLines + NoteRowAt(NoteMarkRect.Top);
  const int number = NoteMarkShown ? firstMarkedLine + kNoteQuoteRows : text::ParseInt(Edit26->Text()).value_or(-1);
  if (number < 0) return;
  // Below the caret's line, and the quotes below the reference.
  const int at = std::min(NoteCaretLine() + 1, Note().Lines().Count());
  Note().Lines().Insert(at, sj(u8"【") + std::to_string(number) + sj(u8"】"));
  // Leaves the caret just below the reference, where QuoteLineToNote inserts.
  PutNoteCaretAtLine(at + 1);
}

void Ttalk2e::QuoteLineToNote(const std::string& text) {
  forms::RichEdit& note = Note();
  const int at = NoteCaretLine();
  note.Lines().Insert(at, text);
  // Formatting works on a selection, and an empty line has nothing to select. ApplyNoteFormat
  // moves the caret to the end of the selection, so the caret has to be placed again afterwards.
  if (Flog_viewer1->CheckBox7->Checked() && !text.empty()) {
    note.SetSelStart(note.LineIndex(at));
    note.SetSelLength(static_cast<int>(text.size()));
    Flog_viewer1->ApplyNoteFormat();
  }
  // The caret stays in front of its line, so that the next quote follows this one.
  PutNoteCaretAtLine(at + 1);
}

// Reworks the marked rows on the display and, if asked, copies their plain text into the note. The
// mark must still be set, since its rectangle says which rows and which part of them are meant.
void Ttalk2e::ApplyNoteSelection(bool quote, bool colour) {
  const gfx::Rect& mark = NoteMarkRect;
  const int first = NoteRowAt(mark.Top), last = NoteRowAt(mark.Bottom);
  // A mark that ends above its start, or has no width within one row, selects nothing.
  if (last < first || (first == last && mark.Right <= mark.Left)) return;
  for (int row = first; row <= last; ++row)
    if (const int line = NoteRowLine(row); line >= 0) PutDisplayLine(line, RubyMarksToBrackets(DisplayLine(line)));
  // No value means codes are to be removed. That differs from an empty string, which is a wish for
  // colour with no button checked.
  const NoteColour code = colour ? NoteColour(ChosenNoteColour()) : std::nullopt;
  auto rework = [&](int row, auto markLine) {
    const int line = NoteRowLine(row);
    if (line < 0) return;
    const NoteMark reworked = markLine(std::string(DisplayLine(line)));
    PutDisplayLine(line, reworked.Line);
    if (quote) QuoteLineToNote(reworked.Quote);
  };
  // Within one row both edges cut the same line, so it is handled in a single step.
  if (first == last) {
    rework(first, [&](const std::string& line) { return MarkSelectionInLine(line, mark.Left, mark.Right, code); });
    return;
  }
  // Rows are taken from top to bottom, because each quote lands below the one before it. The first
  // opens the colour, the middle ones are stripped whole so that no code of their own breaks it,
  // and the last closes it.
  rework(first, [&](const std::string& line) { return MarkSelectionFromX(line, mark.Left, code); });
  for (int row = first + 1; row < last; ++row)
    rework(row, [](const std::string& line) {
      const std::string plain = StripMarkup(line);
      return NoteMark{plain, plain};
    });
  rework(last, [&](const std::string& line) { return MarkSelectionToX(line, mark.Right, colour); });
}

// Lines past the buffer are not there to quote; whatever of the three exists is.
void Ttalk2e::QuoteLinesUnderMarker(int position) {
  const int first = position - kNoteQuoteRows;
  const int end = std::min(position, Display->LineCount());
  if (first < 0 || first >= end) return;
  for (int line = first; line < end; ++line) {
    const std::string plain = StripMarkup(DisplayLine(line));
    PutDisplayLine(line, plain);
    QuoteLineToNote(plain);
  }
  // Colour is added after the quoting, so the note receives no codes. If only one line exists, it
  // gets both the opening code and the "`0".
  if (Flog_viewer1->CheckBox8->Checked()) {
    PutDisplayLine(first, ChosenNoteColour() + DisplayLine(first));
    PutDisplayLine(end - 1, DisplayLine(end - 1) + "`0");
  }
  RenderDisplay();
}

void Ttalk2e::QuoteToNote() {
  // The reference comes first: it needs the mark that EndNoteSelection clears, and the quotes have
  // to follow below it.
  InsertNoteReference();
  if (NoteMarkShown) {
    ApplyNoteSelection(true, Flog_viewer1->CheckBox8->Checked());
    EndNoteSelection();
    RenderDisplay();
  } else if (const std::optional<int> position = text::ParseInt(Edit26->Text())) {
    QuoteLinesUnderMarker(*position);
  }
  ShowNoteAtCaret();
}

void Ttalk2e::ShowNoteViewer() { ShowInNormalState(*Flog_viewer1); }

void Ttalk2e::ShowNoteAtCaret() {
  ShowNoteViewer();
  Note().ScrollCaret();
  Flog_viewer1->ShowNoteCaret();
  // The focus moves to the note only when its page is the one on view.
  if (Flog_viewer1->PageControl1->ActivePage() == Flog_viewer1->TabSheet5) Note().SetFocus();
}

// The rectangle itself is kept; only the flags say whether it counts. Call this after
// ApplyNoteSelection and before the display is drawn again.
void Ttalk2e::EndNoteSelection() {
  NoteMarkShown = NoteMarkDragging = false;
  Image1->Canvas().Pen.Mode = gfx::PenMode::Copy;
}

void Ttalk2e::Button16Click(forms::Component*) {
  ShowNoteViewer();
  Flog_viewer1->PageControl1->SetActivePage(Flog_viewer1->TabSheet5);
  CheckBox81->SetChecked(true);
}

void Ttalk2e::Edit26KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState Shift) {
  switch (Key) {
    case forms::vk::F1:
      // Setting the key to 0 marks it as used up, so it is not handled a second time.
      Key = 0;
      if (!CheckBox82->Checked()) return;
      if (Shift & forms::ssShift) {
        PostMessageLog(sj(u8"シフトキーを押しながらF1キーを押すことはできません。"));
        BringToFront();
        return;
      }
      // With this option quotes go to the end of the note, wherever its caret stood.
      if (Flog_viewer1->CheckBox3->Checked()) {
        ShowNoteViewer();
        Note().SetSelStart(Note().TextLength());
      }
      QuoteToNote();
      return;
    case forms::vk::F2:
      Key = 0;
      if (NoteMarkShown) ReworkNoteSelection(true);
      return;
    case forms::vk::F3:
      Key = 0;
      return;
    case forms::vk::Escape:
      // The first Escape takes the codes out of the marked passage and ends the mark; without a
      // mark it jumps to the newest lines.
      if (NoteMarkShown)
        ReworkNoteSelection(false);
      else
        ShowNewestNoteLines();
      return;
    case forms::vk::Shift:
      // A held key repeats its key-down, so the flag keeps the clip from being set again.
      if (CheckBox82->Checked() && !NotePointerClipped) ClipPointerToWindow(true);
      return;
  }
}

// Changes the display only; nothing is quoted into the note.
void Ttalk2e::ReworkNoteSelection(bool colour) {
  ApplyNoteSelection(false, colour);
  EndNoteSelection();
  RenderDisplay();
}

void Ttalk2e::Edit26KeyUp(forms::Component*, uint16_t& Key, forms::ShiftState) {
  if (Key == forms::vk::Shift && NotePointerClipped) ClipPointerToWindow(false);
}

void Ttalk2e::Edit26Exit(forms::Component*) {
  // If the focus leaves while Shift is down, the key-up goes to another control, so the pointer is
  // released here.
  if (NotePointerClipped) ClipPointerToWindow(false);
}

void Ttalk2e::ClipPointerToWindow(bool clip) {
  const int pointer = clip ? forms::cursor::HandPoint : forms::cursor::Default;
  for (forms::Control* control : std::initializer_list<forms::Control*>{this, Panel6, Image1})
    control->SetCursor(pointer);
  // Stays without a value when the clip is to be lifted.
  std::optional<gfx::Rect> area;
  if (clip) area = gfx::Rect{Left(), Top(), Left() + ClientWidth(), Top() + ClientHeight()};
  forms::Mouse().SetClip(area);
  NotePointerClipped = clip;
}
