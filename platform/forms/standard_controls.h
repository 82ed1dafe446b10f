#pragma once
// The standard controls: labels, buttons, check boxes and radio buttons,
// edits and memos, list and combo boxes, panels and group boxes.
//  - Setting Checked from code runs OnClick only when the value changes;
//    checking a radio button unchecks the others of its parent.
//  - Setting Text of an edit or combo box runs OnChange only when it differs;
//    every change of a memo's Lines runs OnChange once.
//  - Typed text arrives as whole CP932 characters (AsUser::Type): each runs
//    OnKeyPress when it is one byte, then OnCharInput with the whole
//    character, then goes in at the caret. A double-byte character never
//    reaches OnKeyPress, so no handler sees half of one.
//  - A text control edits itself at the keys a handler let through, by
//    whole characters (a line break counts as one): BackSpace, Delete, the
//    caret keys (Shift extends the selection), Up and Down between the
//    lines of a memo; Ctrl+C, Ctrl+X and Ctrl+V through the clipboard,
//    Ctrl+Z taking back (and a second time redoing) the last change a user
//    made, Ctrl+Enter a line break in a memo. Read-only text only moves its
//    caret and copies.
//  - Input-method composition (AsUser::StartComposition ... EndComposition)
//    keeps the text being composed out of Text: no change is reported while
//    it is composed. A commit puts the result in at the caret as one change
//    and runs OnCompositionCommit with it, before OnChange reports that change.
//    Hiding the control ends a running composition: what was composed is
//    dropped, OnCompositionEnd runs, and the front end learns Composition.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/forms/control.h"
#include "platform/text/strings.h"

namespace forms {

class Label : public Control {
public:
  using Control::Control;
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v) { SetProperty(transparent_, v, Property::Transparent); }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v) { SetProperty(autoSize_, v, Property::AutoSize); }

private:
  bool transparent_ = false;
  bool autoSize_ = true;
};

class Button : public Control {
public:
  using Control::Control;
};

class CheckBox : public Control {
public:
  using Control::Control;
  bool Checked() const { return checked_; }
  // Runs OnClick when the value changes.
  void SetChecked(bool v);
  void Click() override;  // toggles, as a user's click does
private:
  bool checked_ = false;
};

class RadioButton : public Control {
public:
  using Control::Control;
  bool Checked() const { return checked_; }
  // Checking unchecks the other radio buttons of the same parent and runs
  // OnClick of this one when it was not checked; unchecking fires nothing.
  void SetChecked(bool v);
  void Click() override;  // checks it
private:
  bool checked_ = false;
};

using CompositionUpdateEvent = std::function<void(Component* Sender, const std::string& Preedit, int Caret)>;
// Reading: the reading of the result as the input method gives it (may be empty).
using CompositionCommitEvent =
    std::function<void(Component* Sender, const std::string& Result, const std::string& Reading)>;

// Text with a selection; positions are bytes of the CP932 text.
class TextControl : public Control {
public:
  using Control::Control;
  NotifyEvent OnChange;
  NotifyEvent OnCompositionStart, OnCompositionEnd;
  CompositionUpdateEvent OnCompositionUpdate;
  CompositionCommitEvent OnCompositionCommit;

  virtual std::string Text() const = 0;
  virtual void SetText(std::string_view v) = 0;
  // Bytes of Text(), and bytes [start, start + length) of it, without building it.
  virtual int TextLength() const = 0;
  virtual std::string TextRange(int start, int length) const = 0;
  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  void SetSelStart(int v);   // clamped to the text, moved off a trail byte; length 0
  void SetSelLength(int v);  // clamped to the text
  std::string SelText() const;
  // Replaces the selection as one change, caret after it (already when
  // OnChange runs). Text put in by code is never cut.
  void SetSelText(std::string_view v);
  void SelectAll();
  // Read-only text takes nothing typed or pasted; code may still change it.
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { SetProperty(readOnly_, v, Property::ReadOnly); }
  // Characters a user may type or paste in all (a line break counts as one);
  // 0 = no limit. Text set by code is never cut.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int v) { SetProperty(maxLength_, v, Property::MaxLength); }
  // An input-method composition is open.
  bool Composing() const { return composing_; }

protected:
  // Text around a position: whole lines, at least the one that holds it and
  // those above and below, starting at Offset of the text.
  struct Surroundings {
    std::string Text;
    int Offset = 0;
  };

  void ClampSelection();
  // Puts the selection on character boundaries of the text, clamped to it.
  void PlaceSelection(int start, int length);
  // pos clamped to the text and moved back to the start of its character
  // (a line break is one character).
  virtual int BoundaryIn(int64_t pos) const = 0;
  virtual Surroundings Around(int pos) const = 0;
  // Characters of the text, a line break counting as one.
  virtual int64_t CharCount() const = 0;
  // Replaces bytes [start, start + length) by v as one change of the text
  // (none when nothing differs); the selection is already placed.
  virtual void ReplaceText(int start, int length, std::string_view v) = 0;
  // Tells the front end, then runs TextEdited.
  void TextChanged();
  // After every change of the text: keeps or drops the undo level, then runs
  // OnChange, or holds it back until a commit's event has run.
  void TextEdited();
  void InsertTyped(const std::string& character) override;
  void OwnKeyDown(uint16_t key, ShiftState shift) override;
  // Whether the text holds lines (Up, Down and Ctrl+Enter work in it), and
  // whether a typed Enter or tab goes in as text.
  virtual bool TakesLines() const { return false; }
  virtual bool TakesReturns() const { return false; }
  virtual bool TakesTabs() const { return false; }
  void VisibleChanged() override;
  int selStart_ = 0, selLength_ = 0;

private:
  friend class AsUser;
  // One change a user made, as undo keeps it: Inserted replaced Removed at
  // Start; the selection before it.
  struct UserEdit {
    int Start = 0;
    std::string Removed, Inserted;
    int SelStart = 0, SelLength = 0;
  };

  void StartComposition();
  void UpdateComposition(std::string_view preedit, int caret);
  void CommitComposition(std::string_view result, std::string_view reading);
  void EndComposition();

  // A user's change: replaces bytes [start, start + length) with v as
  // SetSelText does, MaxLength holding, and keeps what was there for Ctrl+Z.
  // A one-line control takes v up to its first line break. Nothing when read-only.
  void ReplaceAsUser(int start, int length, std::string_view v);
  // What of v a user's change of length bytes at start lets in.
  std::string_view Admitted(int start, int length, std::string_view v) const;
  // The selection put at start, then bytes [start, start + length) replaced.
  void SelectAndReplace(int start, int length, std::string_view v, int selStart, int selLength);
  void ReplaceSelectionAsUser(std::string_view v) { ReplaceAsUser(selStart_, selLength_, v); }
  // Deletes the selection, or else the character before (forward: after) the caret.
  void EraseAsUser(bool forward);
  void CopySelection() const;
  void CutSelection();
  void PasteClipboard();
  // Ctrl+Z: swaps the text and selection with those before the last change a user made.
  void UndoAsUser();
  void BreakLineAsUser() { ReplaceSelectionAsUser("\r\n"); }
  // The caret keys: the end of the selection a user moves, and the other one.
  int Caret() const { return caretAtStart_ ? selStart_ : selStart_ + selLength_; }
  int Anchor() const { return caretAtStart_ ? selStart_ + selLength_ : selStart_; }
  // Moves the caret to pos; extending keeps the anchor and selects up to pos.
  void MoveCaret(int pos, bool extend);
  // Where a caret key takes the caret; nullopt when it stays.
  std::optional<int> CaretTarget(uint16_t key, bool extend) const;

  bool readOnly_ = false;
  int maxLength_ = 0;
  bool composing_ = false;
  bool committing_ = false, changeHeld_ = false;
  bool caretAtStart_ = false;  // a user's selection grew towards the start
  std::optional<UserEdit> undo_;
  // While a user's change is under way: the change.
  std::optional<UserEdit> userEdit_;
};

class Edit : public TextControl {
public:
  using TextControl::TextControl;
  std::string Text() const override { return text_; }
  // Runs OnChange only when the text differs; MaxLength does not apply.
  void SetText(std::string_view v) override;
  int TextLength() const override { return static_cast<int>(text_.size()); }
  std::string TextRange(int start, int length) const override;
  char PasswordChar() const { return passwordChar_; }  // 0: the text shows
  void SetPasswordChar(char v) { SetProperty(passwordChar_, v, Property::PasswordChar); }
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool v) { SetProperty(autoSelect_, v, Property::AutoSelect); }
  // Shown greyed while the text is empty; never part of the text.
  const std::string& TextHint() const { return textHint_; }
  void SetTextHint(std::string_view v) { SetProperty(textHint_, std::string(v), Property::TextHint); }

protected:
  int BoundaryIn(int64_t pos) const override;
  Surroundings Around(int) const override { return {text_, 0}; }
  int64_t CharCount() const override;
  void ReplaceText(int start, int length, std::string_view v) override;

private:
  std::string text_;
  char passwordChar_ = 0;
  bool autoSelect_ = true;
  std::string textHint_;
};

// Memo and rich edit: Lines is the document; Text() is the lines joined by CR
// LF, and a line break after the last line when the text ends in one
// (Lines().EndsWithLineBreak(): the caret can stand on the empty line after
// it, which Lines().Count() does not count). Edits touch only the lines they
// concern; Text() is built when asked. Every change of Lines runs OnChange
// once, and tells the front end LinesAppended when lines were only added at
// the end since its last sync, Text otherwise (ChangedLines() says which).
// A memo's text keeps this margin on each side, and a vertical scroll bar
// takes this width when the rows are more than the memo shows: the screen
// wraps rows where the model does.
inline constexpr int kMemoTextMargin = 2;
inline constexpr int kScrollBarExtent = 16;

class CustomMemo : public TextControl {
public:
  CustomMemo(Component* owner, std::string name);
  text::Strings& Lines() { return lines_; }
  const text::Strings& Lines() const { return lines_; }
  std::string Text() const override;
  void SetText(std::string_view v) override;  // one change
  // Replaces the lines by lines made off the loop, taken over without a copy
  // or a walk of their text: one change, none when they are the same.
  void TakeLines(text::Strings&& lines);
  int TextLength() const override;
  std::string TextRange(int start, int length) const override;
  // Line of a byte position (past the end: the last line, or the empty line
  // after a final line break) and byte position of a line's start (-1 for a
  // line that does not exist; Lines().Count() after a final line break).
  int LineFromChar(int pos) const;
  int LineIndex(int line) const;
  // For a peer: the shown lines changed since its last sync.
  text::LineChange ChangedLines() const { return lines_.ChangedLines(); }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v) { SetProperty(wordWrap_, v, Property::WordWrap); }
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool v) { SetProperty(hideSelection_, v, Property::HideSelection); }
  bool WantReturns() const { return wantReturns_; }
  void SetWantReturns(bool v) { SetProperty(wantReturns_, v, Property::WantReturns); }
  bool WantTabs() const { return wantTabs_; }
  void SetWantTabs(bool v) { SetProperty(wantTabs_, v, Property::WantTabs); }
  // The first line shown (0 for the first line of the text).
  int TopLine() const { return topLine_; }
  // Scrolls the text by whole lines (negative: back towards the first line),
  // never above the first line nor past the last.
  void LineScroll(int lines);
  // Scrolls the least number of lines that brings the line of SelStart into view.
  void ScrollCaret();
  // Whole lines the client area shows in the control's font.
  int VisibleLines() const;
  // The lines as the control shows them: with WordWrap, each line is broken
  // where its next character would pass TextWidth (after a blank or beside a
  // double-byte character when the row has one, else between characters),
  // measured in the control's font. Hidden controls wrap at their width too.
  std::vector<std::string> WrappedLines() const;
  // Pixels a row of text has: the client width less the margins and, when
  // the rows are more than the height shows, the vertical scroll bar.
  int TextWidth() const;

protected:
  void PeerSynced() override;
  // Runs after every change of the lines, before OnChange.
  virtual void LinesEdited() {}
  bool TakesLines() const override { return true; }
  bool TakesReturns() const override { return wantReturns_; }
  bool TakesTabs() const override { return wantTabs_; }
  // Walks only the line that holds pos.
  int BoundaryIn(int64_t pos) const override;
  Surroundings Around(int pos) const override;
  int64_t CharCount() const override;
  void ReplaceText(int start, int length, std::string_view v) override;
  // The bytes replaced by the change now reported, when it came from
  // ReplaceText: start, bytes before and after; nullopt for a change made
  // through Lines.
  struct TextEdit {
    int Start = 0, Removed = 0, Added = 0;
  };
  const std::optional<TextEdit>& LastTextEdit() const { return lastTextEdit_; }

private:
  void LinesChanged();
  void ShowFromLine(int64_t line);
  void ReportLines();
  text::Strings lines_;
  // Set by ReplaceText while its change is reported.
  std::optional<TextEdit> pendingEdit_, lastTextEdit_;
  mutable std::string text_;
  mutable uint64_t textVersion_ = 0;
  mutable bool textValid_ = false;
  int linesSynced_ = 0;  // lines the peer had at its last sync
  bool wordWrap_ = true;
  bool hideSelection_ = true;
  bool wantReturns_ = true;
  bool wantTabs_ = false;
  int topLine_ = 0;
};

class Memo : public CustomMemo {
public:
  using CustomMemo::CustomMemo;
};

class ListBox : public Control {
public:
  ListBox(Component* owner, std::string name);
  text::Strings& Items() { return items_; }
  const text::Strings& Items() const { return items_; }
  int ItemIndex() const { return itemIndex_; }
  // Selects an item (-1 for none); fires nothing. A user's pick also runs OnClick.
  void SetItemIndex(int i);

private:
  text::Strings items_;
  int itemIndex_ = -1;
};

// A captioned group of radio items, one chosen by index; Columns lays the
// items out side by side.
class RadioGroup : public Control {
public:
  RadioGroup(Component* owner, std::string name);
  text::Strings& Items() { return items_; }
  const text::Strings& Items() const { return items_; }
  int ItemIndex() const { return itemIndex_; }
  // Chooses an item (-1 or an index out of range for none); runs OnClick
  // when the choice changes, as a user's pick does.
  void SetItemIndex(int i);
  int Columns() const { return columns_; }
  void SetColumns(int v);

private:
  text::Strings items_;
  int itemIndex_ = -1;
  int columns_ = 1;
};

class ComboBox : public Control {
public:
  ComboBox(Component* owner, std::string name);
  text::Strings& Items() { return items_; }
  const text::Strings& Items() const { return items_; }
  int ItemIndex() const { return itemIndex_; }
  // Selects an item and shows its text; runs OnChange when the text differs.
  void SetItemIndex(int i);
  std::string Text() const { return text_; }
  void SetText(std::string_view v);  // OnChange only when it differs
  NotifyEvent OnChange;

private:
  void ReplaceText(std::string_view v);
  text::Strings items_;
  int itemIndex_ = -1;
  std::string text_;
};

class Panel : public Control {
public:
  using Control::Control;
};

class GroupBox : public Control {
public:
  using Control::Control;
};

}  // namespace forms
