// Undo histories of the display and the erase of a typist's last character.
#include <algorithm>
#include <utility>

#include "base/line_breaks.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

// Puts value in front of the first `window` entries; the oldest of them drops out.
template <class T, size_t N>
void PushFront(std::array<T, N>& entries, const T& value, size_t window = N) {
  std::move_backward(entries.begin(), entries.begin() + static_cast<long>(window) - 1,
                     entries.begin() + static_cast<long>(window));
  entries[0] = value;
}

// Moves the first `window` entries up by `by` places, emptying the freed ones.
template <class T, size_t N>
void PopFront(std::array<T, N>& entries, size_t by, size_t window = N) {
  std::move(entries.begin() + static_cast<long>(by), entries.begin() + static_cast<long>(window), entries.begin());
  std::fill(entries.begin() + static_cast<long>(window - by), entries.begin() + static_cast<long>(window), T{});
}

}  // namespace

const Ttalk2e::TypistEntry& Ttalk2e::Typist(int slot) const {
  // Senders that are no member use the own slot.
  return Parallel.Typists[static_cast<size_t>(slot >= 0 && slot < 9 ? slot : 0)];
}

Ttalk2e::TypistEntry& Ttalk2e::Typist(int slot) {
  return const_cast<TypistEntry&>(std::as_const(*this).Typist(slot));
}

void Ttalk2e::RememberTypistLine(const std::string& text, int slot) {
  const std::string piece = text == EmptyEntryWord() ? std::string() : text;
  KeepShownCaption(piece);
  if (ParallelMode()) return PushFront(Typist(slot).Rows, piece);
  PushFront(OwnRows, piece);
  if (BlankLineMode() && PositionMarks() && FixedColumnMode())
    PushFront(AppendLengths, piece.empty() ? 2 : static_cast<int>(piece.size()), 5);
}

void Ttalk2e::RecordAppendLength() {
  if (UndoInProgress || ParallelMode()) return;
  const int current = Display->Length();
  if (BlankLineMode() && PositionMarks() && FixedColumnMode()) {
    LastTextLength = current < LastTextLength ? current - 2 : current;
    return;
  }
  PushFront(AppendLengths, current - LastTextLength);
  LastTextLength = current;
}

void Ttalk2e::ResetLineState() {
  AppendLengths.fill(0);
  LastTextLength = Display->Length();
  UndoInProgress = false;
  OwnRows.fill("");
}

void Ttalk2e::RemoveLastDisplayLine() { ReportDisplayUndo(CutLastDisplayLine()); }

int Ttalk2e::CutLastDisplayLine() {
  const bool blank = BlankLineMode(), marks = PositionMarks();
  // Where the last entry ends (in front of the end mark and the final line
  // break, or at the very end) and how many recorded changes it made.
  const int tail = marks ? 4 : blank ? 2 : 0;
  const bool twoChanges = marks && !FixedColumnMode();
  const int removed = AppendLengths[0] - (twoChanges ? 2 : 0);
  const std::string& row = OwnRows[0];
  const std::string expected = blank ? (row.empty() ? std::string(kCrLf) : row) : row + std::string(kCrLf);
  const int from = Display->Length() - tail - removed;
  // Only what the history says is there goes; anything else means the
  // display changed underneath, and the history no longer applies.
  if (removed <= 0 || removed != static_cast<int>(expected.size()) || !Display->HasAt(from, expected) ||
      Display->Erase(from, removed) != removed) {
    ResetLineState();
    return 0;
  }
  PopFront(AppendLengths, twoChanges ? 2 : 1, twoChanges ? 10 : 5);
  LastTextLength = Display->Length();
  PopFront(OwnRows, 1);
  return removed;
}

void Ttalk2e::ReportDisplayUndo(int bytes) {
  if (bytes > 0 && OnDisplayUndone) OnDisplayUndone(bytes);
}

void Ttalk2e::UndoMemberEntry(int slot) {
  UndoInProgress = true;
  OwnLineLast = true;
  TypistEntry& typist = Typist(slot);
  if (AppendLengths[0] >= 1 || !typist.Rows[0].empty()) {
    if (ParallelMode())
      UndoTypistRow(slot);
    else
      RemoveLastDisplayLine();
    ShowDisplayAfterUndo();
  }
  if (!ParallelMode()) return;
  if (typist.Rows[0].empty() && typist.ClosedPos != 0) UndoTypistLineBreak(slot);
  ResetTypistPending(slot);
}

void Ttalk2e::ShowDisplayAfterUndo() {
  RichEdit2->SetSelStart(Display->Length());
  if (WordProcessorStage != 1 && CheckBox40->Checked()) JumpDisplayToNewest();
}

int Ttalk2e::CutTypistText(int position, int count, const std::string& text) {
  const int from = position - 1 - count;
  if (count <= 0 || from < 0 || !Display->HasAt(from, text)) return 0;
  return Display->Erase(from, count);
}

void Ttalk2e::UndoTypistRow(int slot) { ReportDisplayUndo(CutTypistRow(slot)); }

int Ttalk2e::CutTypistRow(int slot) {
  if (!BlankLineMode()) return 0;
  TypistEntry& typist = Typist(slot);
  RemovePositionMarks(slot);
  const std::string row = typist.Rows[0];
  const int cut = CutTypistText(typist.InsertPos, static_cast<int>(row.size()), row);
  if (cut > 0) {
    typist.InsertPos -= cut;
    ShiftTypistPositions(typist.InsertPos, -cut);
  }
  PopFront(typist.Rows, 1);
  InsertPositionMarks(slot);
  return cut;
}

void Ttalk2e::UndoTypistLineBreak(int slot) {
  TypistEntry& typist = Typist(slot);
  RemovePositionMarks(slot);
  PopFront(typist.Rows, 1);
  if (typist.InsertPos != 0) {
    const int cut = CutTypistText(typist.InsertPos, 2, std::string(kCrLf));
    // From where the line break began: a typist at the same place moves too.
    if (cut > 0) ShiftTypistPositions(typist.InsertPos - cut, -cut);
  }
  typist.InsertPos = typist.ClosedPos;
  typist.ClosedPos = 0;
  InsertPositionMarks(slot);
}

void Ttalk2e::EraseTypistChar(int slot) {
  if (!ParallelMode()) return EraseLastDisplayChar();
  TypistEntry& typist = Typist(slot);
  if (!typist.EraseActive && !StartEraseSequence(typist)) return;
  if (typist.EraseRemaining > 0) {
    RemovePositionMarks(slot);
    const int length = Display->CharLengthBefore(typist.EraseStart - 1);
    const int removed = length > 0 ? Display->Erase(typist.EraseStart - 1 - length, length) : 0;
    typist.EraseStart -= removed;
    if (removed > 0) ShiftTypistPositions(typist.EraseStart, -removed);
    // Nothing left to take in front of the start ends the sequence.
    typist.EraseRemaining = removed > 0 ? typist.EraseRemaining - removed : 0;
    typist.InsertPos = typist.EraseStart;
    InsertPositionMarks(slot);
    ReportDisplayUndo(removed);
  }
  if (typist.EraseRemaining <= 0) typist.EraseActive = false;
}

bool Ttalk2e::StartEraseSequence(TypistEntry& typist) {
  // Bytes of the rows from `first` up to the first empty one.
  auto recorded = [&](size_t first) {
    int bytes = 0;
    for (size_t k = first; k < typist.Rows.size() && !typist.Rows[k].empty(); ++k)
      bytes += static_cast<int>(typist.Rows[k].size());
    return bytes;
  };
  if (typist.Rows[0].empty()) {
    if (typist.EraseAnchor == 0) return false;
    typist.EraseStart = typist.EraseAnchor;
    typist.EraseRemaining = recorded(1);
  } else {
    typist.EraseStart = typist.InsertPos;
    typist.EraseRemaining = recorded(0);
  }
  typist.EraseActive = true;
  typist.Rows.fill("");
  typist.ClosedPos = 0;
  return true;
}

void Ttalk2e::EraseLastDisplayChar() {
  ResetLineState();
  if (Display->LineCount() == 0) return;
  const bool marks = PositionMarks();
  if (marks) RemoveEndMarks();
  const std::string last(Display->LastLine());
  // An empty last line gives up its line break; otherwise its last character goes.
  const int length = last.empty() ? 2 : static_cast<int>(last.size() - text::LastCharStart(last));
  const int end = last.empty() ? Display->Length() : Display->Length() - 2;
  Display->Erase(end - length, length);
  if (marks) JoinDisplayLine(sj(u8"◆"));
}

void Ttalk2e::ResetTypistRows(int slot) {
  TypistEntry& typist = Typist(slot);
  typist.Rows.fill("");
  typist.ClosedPos = 0;
}

void Ttalk2e::ResetTypistPending(int slot) {
  TypistEntry& typist = Typist(slot);
  typist.EraseAnchor = 0;
  typist.EraseActive = false;
}

void Ttalk2e::ClearDisplayLocal() {
  ResetLineState();
  if (BlankLineMode()) {
    AddDisplayLine("");
    Scroll.BottomLine = Display->LineCount() + Scroll.VisibleLines - 1;
  } else {
    Scroll.BottomLine = Display->LineCount() + Scroll.VisibleLines;
  }
  RenderBothSurfaces();
}
