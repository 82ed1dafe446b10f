// F9: the own newest display entry is taken back and its text returned to the
// input box it was pressed in (the main box or a sub-input field), in front of
// what the box holds or (Shift+F9) behind it.
#include <string>

#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

bool Ttalk2e::OwnUndoStopsEarly(const OwnUndoTarget& target, bool after, bool parallel) {
  if (CheckBox32->Checked()) AddInputRecord(sj(target.Record));
  InputReedited = true;
  // Another typist's entry is the newest one.
  if (!OwnLineLast && !CheckBox11->Checked()) return true;
  const bool broadcast = target.AllTeamsAlwaysBroadcast ? CheckBox73->Checked() : !OwnLinesShownLocally();
  if (broadcast) {
    // The own line came back through the channel broadcast; so does the undo.
    BroadcastUndo();
    if (parallel)
      RestoreUndoneInputParallel(*target.Box, after);
    else
      RestoreUndoneInput(*target.Box, after);
    return true;
  }
  return false;
}

Ttalk2e::OwnUndoTarget Ttalk2e::MainUndoTarget() { return {RichEdit1, u8"（Ｕｎｄｏ）", false, true}; }

void Ttalk2e::UndoOwnInput(bool after) { UndoOwnInputIn(MainUndoTarget(), after); }

void Ttalk2e::UndoOwnInputParallel(bool after) { UndoOwnInputParallelIn(MainUndoTarget(), after); }

void Ttalk2e::UndoOwnInputIn(const OwnUndoTarget& target, bool after) {
  if (OwnUndoStopsEarly(target, after, false)) return;
  UndoInProgress = true;
  if (AppendLengths[0] <= 0) return;
  const std::string entry = OwnRows[0];
  const int before = Display->Length();
  const int cut = CutLastDisplayLine();
  if (target.FeedsSkillCounters) ReportDisplayUndo(cut);
  // Only what really left the display goes back to the box.
  if (Display->Length() == before) return;
  ReturnEntryToInput(*target.Box, entry, after);
  SendUndoCommand();
}

void Ttalk2e::UndoOwnInputParallelIn(const OwnUndoTarget& target, bool after) {
  if (OwnUndoStopsEarly(target, after, true)) return;
  UndoInProgress = true;
  TypistEntry& own = Typist(0);
  if (!own.Rows[0].empty()) {
    const std::string entry = own.Rows[0];
    const int position = own.InsertPos;
    const int cut = CutTypistRow(0);
    if (target.FeedsSkillCounters) ReportDisplayUndo(cut);
    // The entry was cut only when the own position moved back over it.
    if (own.InsertPos < position) {
      JoinEntryToFirstLine(*target.Box, entry, after);
      SendUndoCommand();
    }
  } else if (own.ClosedPos != 0) {
    UndoTypistLineBreak(0);
    SendUndoCommand();
  }
  ResetTypistPending(0);
}

void Ttalk2e::RestoreUndoneInput(forms::CustomMemo& box, bool after) { ReturnEntryToInput(box, OwnRows[0], after); }

void Ttalk2e::RestoreUndoneInputParallel(forms::CustomMemo& box, bool after) {
  const std::string& entry = Typist(0).Rows[0];
  if (!entry.empty()) JoinEntryToFirstLine(box, entry, after);
}
