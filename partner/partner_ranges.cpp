// The range page: the start and end rows of range play, the speech list and
// lists 2 and 3 of the rows where chosen columns carry text, the copy view,
// and the highlights of the start and end rows.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "base/notice_text.h"
#include "partner/partner.h"
#include "platform/forms/application.h"
#include "platform/graphics/types.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace {

constexpr gfx::Color kChosenRowField = 65535;  // yellow

// The display and in-progress columns of the typists of choices 0 to 8:
// the trainee, then 1A, 1B, 2A ... 4B.
struct TypistColumns {
  int Display, InProgress;
};
constexpr TypistColumns kTypistChoices[] = {{12, 13}, {14, 16}, {15, 17}, {18, 20}, {19, 21},
                                            {22, 24}, {23, 25}, {26, 28}, {27, 29}};
constexpr int kLastTypistChoice = 8;
// The one column of choices 9 to 21 and 23 ([手本] ... [経過r], the tags, the
// [音声] duration); 22 lists the row time instead.
constexpr int kSingleColumnChoices[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 30, 31, kTagColumn, -1, kDurationColumn};
constexpr int kFirstSingleColumnChoice = 9;
constexpr int kRowTimeChoice = 22;
constexpr int kCommentRowChoice = 24;

bool IsHeaderRow(const LogTable& table, int row) { return table.Cell(0, row) == sj(u8"<-- 時間 -->"); }

}  // namespace

TFpartner::RangeList TFpartner::SpeechList() const { return {ListBox1, Memo1, nullptr, nullptr, Label13}; }
TFpartner::RangeList TFpartner::List2() const { return {ListBox2, Memo3, ComboBox1, CheckBox10, Label22}; }
TFpartner::RangeList TFpartner::List3() const { return {ListBox3, Memo4, ComboBox2, CheckBox20, Label24}; }


// === Range play ===

void TFpartner::CheckBox9Click(forms::Component*) {
  if (CheckBox9->Checked()) {
    if (RichEdit9->Lines().Count() > 0) {
      RebuildRangeLists();
    } else {
      Edit302->SetText(sj(u8"07★範囲指定エラー★"));
      CheckBox9->SetChecked(false);
    }
    return;
  }
  CheckBox5->SetChecked(false);
  ClearRangeLists();
  Edit2->SetText("0");
  Edit7->SetText("0");
}

void TFpartner::SwitchRangePlay(const std::string& payload) {
  if (payload == sj(u8"★範囲指定開始★"))
    CheckBox9->SetChecked(true);
  else if (payload == sj(u8"★範囲指定終了★")) {
    CheckBox9->SetChecked(false);
    // Repetition goes off even when range play already was.
    StopRepeating();
  }
}

bool TFpartner::RangePlayOnOrSay() {
  if (!CheckBox9->Checked()) forms::ShowMessage(sj(u8"「範囲指定再生」チェックが入っていません。"));
  return CheckBox9->Checked();
}

void TFpartner::ClearRangeLists() {
  RichEdit2->Lines().Clear();
  for (const RangeList& list : {SpeechList(), List2(), List3()}) {
    list.Entries->Items().Clear();
    list.Rows->Lines().Clear();
  }
}

// === The rebuilds: run to their end without the loop ===

void TFpartner::RebuildRangeLists() {
  if (!RangePlayOnOrSay()) return;
  ClearRangeLists();
  RichEdit2->Lines().Assign(RichEdit9->Lines());
  const bool timed = CheckBox7->Checked();
  for (int row = 0; row < LogRowLimit(); ++row) {
    if (IsHeaderRow(Table, row)) continue;
    const std::string& speech = Table.Cell(kSpeechColumn, row);
    if (!speech.empty()) {
      ListBox1->Items().Add(timed ? Table.Cell(0, row) + ":" + speech : speech);
      Memo1->Lines().Add(std::to_string(row));
    }
    AddRowToList2(row);
    AddRowToList3(row);
  }
}

void TFpartner::RebuildList2() { RebuildList(List2()); }
void TFpartner::RebuildList3() { RebuildList(List3()); }

// Only the list showing comment rows takes them in here.
void TFpartner::RebuildList(const RangeList& list) {
  if (!RangePlayOnOrSay()) return;
  list.Entries->Items().Clear();
  list.Rows->Lines().Clear();
  const bool listsComments = list.Choice->ItemIndex() == kCommentRowChoice;
  for (int row = 0; row < LogRowLimit(); ++row) {
    if (IsHeaderRow(Table, row)) continue;
    if (listsComments || Table.Cell(0, row).find("<--") == std::string::npos) AddRowToList(list, row);
  }
}

void TFpartner::AddRowToList2(int row) { AddRowToList(List2(), row); }
void TFpartner::AddRowToList3(int row) { AddRowToList(List3(), row); }

void TFpartner::AddRowToList(const RangeList& list, int row) {
  if (row < 0 || row >= LogRowLimit()) return;
  const int choice = list.Choice->ItemIndex();
  const bool hideInProgress = list.HideInProgress->Checked();
  const bool listEmpty = CheckBox21->Checked();
  const std::string& time = Table.Cell(0, row);
  const std::string prefix = CheckBox7->Checked() ? time + ":" : "";
  std::optional<std::string> entry;
  if (choice >= 0 && choice <= kLastTypistChoice) {
    const TypistColumns columns = kTypistChoices[choice];
    const std::string& display = Table.Cell(columns.Display, row);
    const std::string& inProgress = Table.Cell(columns.InProgress, row);
    if (!display.empty() || (hideInProgress && listEmpty))
      entry = sj(u8"★") + prefix + display;
    else if ((!inProgress.empty() && !hideInProgress) || listEmpty)
      entry = prefix + inProgress;
  } else if (choice == kRowTimeChoice) {
    const uint32_t ms = static_cast<uint32_t>(Table.RowTime[static_cast<size_t>(row)]);
    if (ms != 0 || listEmpty) entry = prefix + std::to_string(ms);
  } else if (choice == kCommentRowChoice) {
    if (IsCommentLine(RichEdit9->Lines()[row]) || listEmpty) entry = time + ":" + Table.Cell(kTagColumn, row);
  } else if (choice >= kFirstSingleColumnChoice && choice < kCommentRowChoice) {
    const std::string& cell = Table.Cell(kSingleColumnChoices[choice - kFirstSingleColumnChoice], row);
    if (!cell.empty() || listEmpty) entry = prefix + cell;
  }
  if (!entry) return;
  list.Entries->Items().Add(*entry);
  list.Rows->Lines().Add(std::to_string(row));
}

void TFpartner::ComboBox1Change(forms::Component*) { RebuildList2(); }
void TFpartner::ComboBox2Change(forms::Component*) { RebuildList3(); }
void TFpartner::Button35Click(forms::Component*) { RebuildList2(); }
void TFpartner::Button36Click(forms::Component*) { RebuildList3(); }
void TFpartner::Button33Click(forms::Component*) { RebuildRangeLists(); }

// === Start and end rows from the lists ===

// The row-number lists are shown and could be edited, so a line that is not
// a row number gives none, and one past the built rows gives the last.
std::optional<int> TFpartner::EntryRow(const RangeList& list, int entry) const {
  const text::Strings& rows = list.Rows->Lines();
  if (entry < 0 || entry >= rows.Count()) return std::nullopt;
  const std::optional<int> row = text::StrToInt(rows[entry]);
  if (!row) return std::nullopt;
  return std::clamp(*row, 0, std::max(LogRowLimit() - 1, 0));
}

std::optional<int> TFpartner::EntryEndRow(const RangeList& list, int entry) const {
  if (entry + 1 < list.Rows->Lines().Count()) {
    const std::optional<int> next = EntryRow(list, entry + 1);
    if (!next) return std::nullopt;
    return std::max(*next - 1, 0);
  }
  return std::max(LogRowLimit() - 1, 0);
}

void TFpartner::ClickRangeList(const RangeList& list) {
  const int entry = list.Entries->ItemIndex();
  if (entry < 0) return;
  const bool start = RadioButton36->Checked();
  const std::optional<int> row = start ? EntryRow(list, entry) : EntryEndRow(list, entry);
  if (!row) return;
  forms::Edit* field = start ? Edit2 : Edit7;
  field->SetText(std::to_string(*row));
  list.RowLabel->SetCaption(field->Text());
}

void TFpartner::ListBox1Click(forms::Component*) { ClickRangeList(SpeechList()); }
void TFpartner::ListBox2Click(forms::Component*) { ClickRangeList(List2()); }
void TFpartner::ListBox3Click(forms::Component*) { ClickRangeList(List3()); }

void TFpartner::RichEdit2MouseDown(forms::Component*, forms::MouseButton, forms::ShiftState, int, int) {
  const int row = RichEdit2->LineFromChar(RichEdit2->SelStart());
  if (row >= LogRowLimit()) return;
  forms::Edit* field = RadioButton36->Checked() ? Edit2 : Edit7;
  field->SetText(std::to_string(row));
  Label23->SetCaption(field->Text());
  HighlightLine(*RichEdit2, row);
}

// "2C": the row of the n-th entry of the speech list; "0" for the first row.
void TFpartner::SetStartRowFromSpeechItem(const std::string& payload) {
  Edit8->SetText(payload);
  const std::optional<int> item = RowFieldValue(*Edit8);
  if (!item) return;
  if (Edit8->Text() == "0") {
    Edit2->SetText("0");
    return;
  }
  const int entries = Memo1->Lines().Count();
  if (entries == 0) return;
  const std::optional<int> row = EntryRow(SpeechList(), std::clamp(*item - 1, 0, entries - 1));
  if (!row) return;
  Edit2->SetText(std::to_string(*row));
  Label13->SetCaption(Edit2->Text());
}

// "2D": the row before the entry after the m-th, or the last row; "0" for
// up to the end.
void TFpartner::SetEndRowFromSpeechItem(const std::string& payload) {
  Edit9->SetText(payload);
  const std::optional<int> item = RowFieldValue(*Edit9);
  if (!item) return;
  if (Edit9->Text() == "0") {
    Edit7->SetText("0");
    return;
  }
  const int entries = Memo1->Lines().Count();
  const std::optional<int> row = EntryEndRow(SpeechList(), std::clamp(*item - 1, 0, std::max(entries - 1, 0)));
  if (!row) return;
  Edit7->SetText(std::to_string(*row));
  Label13->SetCaption(Edit7->Text());
}

// === Highlights ===

// Selects the line through its line break.
void TFpartner::HighlightLine(forms::CustomMemo& view, int row) {
  if (row < 0 || row >= view.Lines().Count()) return;
  view.SetSelStart(view.LineIndex(row));
  view.SetSelLength(static_cast<int>(view.Lines()[row].size()) + 2);
}

// In each list the entry of the first row at or after row (the start), or
// of the last row at or before it (the end).
void TFpartner::HighlightRow(int row, bool start) {
  HighlightLine(*RichEdit9, row);
  HighlightLine(*RichEdit2, row);
  Label23->SetCaption(std::to_string(row));
  for (const RangeList& list : {SpeechList(), List2(), List3()}) {
    const int entries = std::min(list.Rows->Lines().Count(), list.Entries->Items().Count());
    int chosen = -1;
    for (int entry = 0; entry < entries; ++entry) {
      const std::optional<int> entryRow = EntryRow(list, entry);
      if (!entryRow) continue;
      if (start && *entryRow >= row) {
        chosen = entry;
        break;
      }
      if (!start && *entryRow <= row) chosen = entry;
    }
    list.Entries->SetItemIndex(chosen);
    list.RowLabel->SetCaption(chosen < 0 ? sj(u8"●該当する行がない") : list.Rows->Lines()[chosen]);
  }
}

void TFpartner::SelectStartRow(int row) { HighlightRow(row, true); }
void TFpartner::SelectEndRow(int row) { HighlightRow(row, false); }

std::optional<int> TFpartner::RowFieldValue(const forms::Edit& field) {
  const std::optional<int> value = text::StrToInt(field.Text());
  if (!value) forms::App()->ShowException(NotAnIntegerNotice(field.Text()));
  return value;
}

void TFpartner::Button19Click(forms::Component*) {
  if (const std::optional<int> row = RowFieldValue(*Edit2)) SelectStartRow(*row);
}

void TFpartner::Button20Click(forms::Component*) {
  if (const std::optional<int> row = RowFieldValue(*Edit7)) SelectEndRow(*row);
}

void TFpartner::RadioButton36Click(forms::Component*) {
  Edit2->SetColor(kChosenRowField);
  Edit7->SetColor(gfx::kWindowColour);
}

void TFpartner::RadioButton37Click(forms::Component*) {
  Edit7->SetColor(kChosenRowField);
  Edit2->SetColor(gfx::kWindowColour);
}

// === The search of the log view ===

// Opened 10 pixels right of and below the log group's top-left corner.
void TFpartner::Button1Click(forms::Component*) {
  FindDialog1->FindText = sj(u8"[音声]");
  int left = Left() + 10, top = Top() + 10;
  for (const forms::Control* control = GroupBox8; control && control != this; control = control->Parent()) {
    left += control->Left();
    top += control->Top();
  }
  FindDialog1->Left = left;
  FindDialog1->Top = top;
  FindDialog1->Execute();
}

// From the caret, one character into a selection so that the selected match
// is not found again; upwards, the last match that begins before it.
void TFpartner::FindDialog1Find(forms::Component*) {
  forms::RichEdit& log = *RichEdit9;
  const std::string& what = FindDialog1->FindText;
  const bool matchCase = FindDialog1->Options & forms::frMatchCase;
  const bool wholeWord = FindDialog1->Options & forms::frWholeWord;
  const int length = log.TextLength();
  int caret = log.SelStart();
  if (log.SelLength() > 0) caret += static_cast<int>(text::CharLength(log.SelText(), 0));
  const int hit = what.empty() ? -1
                  : (FindDialog1->Options & forms::frDown)
                      ? log.FindText(what, caret, length - caret, matchCase, wholeWord)
                      : LastMatchBefore(what, caret, matchCase, wholeWord);
  if (hit >= 0) {
    log.SetSelStart(hit);
    log.SetSelLength(static_cast<int>(what.size()));
  } else {
    forms::ShowMessage(sj(u8"連係ログの検索が終わりました。"));
  }
  log.SetFocus();
  log.ScrollCaret();
}

int TFpartner::LastMatchBefore(const std::string& what, int caret, bool matchCase, bool wholeWord) const {
  const forms::RichEdit& log = *RichEdit9;
  const int length = log.TextLength();
  int last = -1;
  for (int from = 0; from < caret;) {
    const int hit = log.FindText(what, from, length - from, matchCase, wholeWord);
    if (hit < 0 || hit >= caret) break;
    last = hit;
    from = hit + static_cast<int>(text::CharLength(what, 0));
  }
  return last;
}
