#pragma once
// Find, replace, jump and line numbers on the text of a rich edit: the tools
// of the template pre-roll's rolls and of the slide editor's base text, with
// the notices both post word for word. What differs between the windows
// (which edit, the end-of-search notice, the question before numbering, the
// focus afterwards) stays with each window. Every pass runs to its end
// without running the loop and changes the text once.
#include <optional>
#include <string>

#include "platform/forms/dialogs.h"
#include "platform/forms/extended_controls.h"
#include "platform/forms/standard_controls.h"

namespace rich_text {

// The dialog that raised a find or replace event; fallback when the sender is none.
template <class Dialog>
Dialog& RaisingDialog(forms::Component* sender, Dialog& fallback) {
  auto* raised = dynamic_cast<Dialog*>(sender);
  return raised ? *raised : fallback;
}

// The next hit of the dialog's find text from the selection on, with its
// match-case and whole-word options. Down: from the selection start, one on
// when something is selected, to the end. Up: the last hit that lies wholly
// before the selection start. -1 for none.
int FindFromSelection(const forms::RichEdit& edit, const forms::FindDialog& dialog);

// One search: the hit selected, or endNotice posted and the selection left
// as it was; then the edit takes the focus and shows the caret.
void FindNext(forms::RichEdit& edit, const forms::FindDialog& dialog, const std::string& endNotice);

// The replace dialog's event. Replace all: every hit from the start, in text
// order, then "前ロール全体を置き換えました。". Replace: the selection, whatever
// it holds, becomes the replacement and FindNext follows with the dialog;
// with nothing selected a notice explains the order of the buttons. The edit
// then takes the focus and shows the caret.
void Replace(forms::RichEdit& edit, forms::ReplaceDialog& dialog, const std::string& endNotice);

// 0 for a run of ASCII digits; 1 after posting why the text is none.
int CheckLineNumberText(const std::string& text);

// The line number a jump field holds, from 1. Nothing after the notice of a
// field that holds no number (it is set back to "1") or that names line 0.
// Digits too many for an int name a line past every end.
std::optional<int> JumpNumber(forms::Edit& field);
// Selects that line with its line break, the last line (after a notice) for
// a number past the end; the edit takes the focus and shows the caret.
void JumpToLine(forms::RichEdit& edit, int number);
// Selects a line with its line break; nothing for a line that does not exist.
void SelectLine(forms::RichEdit& edit, int line);

// Puts "[0001]", "[0002]" ... before every line (at least four digits, so
// that lines from 10000 on keep their whole number); the caret at the start
// of the last line.
void AddLineNumbers(forms::RichEdit& edit);
// Takes such a prefix, any digits, off every line that starts with one;
// with markErrors every other line is marked with its number and
// "【行番号削除エラー】". Posts how it went; the caret at the start of the last line.
void RemoveLineNumbers(forms::RichEdit& edit, bool markErrors);
// What the box that asks for those marks says when it is ticked.
void PostErrorMarkNotice();

}  // namespace rich_text
