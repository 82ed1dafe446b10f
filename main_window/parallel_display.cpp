// Appends to the caption display: single column with and without marks, and
// the parallel display of several typists with their blocks and marks.
#include <algorithm>
#include <vector>

#include "base/line_breaks.h"
#include "base/notice_text.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

// Slots with an open block, in the order of their positions.
std::vector<int> SlotsByPosition(const Ttalk2e::ParallelTypistTable& table, bool highestFirst) {
  // InsertPos is a byte position counted from 1, and 0 means that the slot has no open block, so
  // such slots are left out.
  std::vector<int> slots;
  for (int k = 0; k < 9; ++k)
    if (table.Typists[static_cast<size_t>(k)].InsertPos > 0) slots.push_back(k);
  // Stable, so that slots at the same position keep their slot order in both directions.
  std::stable_sort(slots.begin(), slots.end(), [&](int a, int b) {
    const int pa = table.Typists[static_cast<size_t>(a)].InsertPos, pb = table.Typists[static_cast<size_t>(b)].InsertPos;
    return highestFirst ? pa > pb : pa < pb;
  });
  return slots;
}

// A typist's position as it lies with the marks of the blocks in front of it shown.
int MarkedPosition(const Ttalk2e::ParallelTypistTable& table, int position) {
  // Stored positions leave the marks out, and each mark shown in front adds two bytes. With blocks
  // at 11, 21 and 31, position 31 lies at 31 + 2 * 2 = 35. A block at the same position is not in
  // front and adds nothing.
  int below = 0;
  for (const Ttalk2e::TypistEntry& other : table.Typists) below += other.InsertPos > 1 && other.InsertPos < position;
  return position + 2 * below;
}

}  // namespace

void Ttalk2e::AddDisplayLine(const std::string& text) {
  // Room is made before the text is added; the 2 is for the line break that ends the new line.
  KeepDisplayWithinCapacity(SizeWithCrLf(text) + 2);
  Display->AddLine(text);
}

void Ttalk2e::JoinDisplayLine(const std::string& text) {
  // Joined text brings no line break of its own, so nothing is added to its size.
  KeepDisplayWithinCapacity(SizeWithCrLf(text));
  Display->JoinToLastLine(text);
}

void Ttalk2e::AppendTypistText(const std::string& text, int) {
  // In blank-line-only mode text joins the open line and only an empty entry breaks it.
  if (BlankLineMode() && !text.empty())
    JoinDisplayLine(text);
  else
    AddDisplayLine(text);
}

void Ttalk2e::AppendTypistTextMarked(const std::string& text, int slot) {
  if (!ParallelMode()) {
    // Two changes: the end mark goes, then the text comes with the new mark.
    RemoveEndMarks();
    // With "あ◆" as the last line, the text "い" makes it "あい◆", while an empty text leaves "あ" and
    // puts "■" on a new line.
    if (text.empty())
      AddDisplayLine(sj(u8"■"));
    else
      JoinDisplayLine(text + sj(u8"◆"));
    return;
  }
  // Done before any position is used, so that the steps below work on a display that already has
  // room.
  KeepDisplayWithinCapacity(SizeWithCrLf(text) + 2);
  text::Strings& lines = RichEdit2->Lines();
  lines.BeginUpdate();
  // With the marks gone, InsertPos - 1 is the byte offset in the display. The text must go in
  // between this call and InsertPositionMarks, or it would land two bytes off for each mark in
  // front of it.
  RemovePositionMarks(slot);
  TypistEntry& typist = Typist(slot);
  if (typist.InsertPos != 0)
    InsertParallelText(text, slot);
  else
    OpenTypistBlock(text, slot);
  InsertPositionMarks(slot);
  lines.EndUpdate();
}

void Ttalk2e::AppendTypistLine(const std::string& text, int slot) {
  RememberTypistLine(text, slot);
  if (PositionMarks())
    AppendTypistTextMarked(text, slot);
  else
    AppendTypistText(text, slot);
}

void Ttalk2e::NoteRewriteFor(int slot) {
  // The most recent typist writes at the end of the display, which is plain growth and no rewrite
  // of earlier lines.
  if (slot == Parallel.RecentTypist) return;
  // The edits of one entry make one change: the count before the first of them holds.
  if (!Parallel.ParallelRewritePending) Parallel.LineCountBeforeRewrite = Display->LineCount();
  Parallel.ParallelRewritePending = true;
  // Interval 0 means that the scroll timer is idle. The flag asks InsertPositionMarks to start it
  // once the whole edit is done, not in the middle of it.
  if (Timer1->Interval() == 0) Parallel.HoldScrollStart = true;
}

void Ttalk2e::NoteNewestBlockLines(int linesBefore) {
  // Lines the newest block gains are real growth, so the count before the rewrite grows with them:
  // if it was 40 and the block adds 2 lines, it becomes 42. Without this they would pass for lines
  // the rewrite caused.
  if (Parallel.ParallelRewritePending) Parallel.LineCountBeforeRewrite += Display->LineCount() - linesBefore;
}

void Ttalk2e::InsertParallelText(const std::string& text, int slot) {
  TypistEntry& typist = Typist(slot);
  if (text.empty()) {
    // An empty entry closes the block. Its end is kept in ClosedPos and EraseAnchor, and InsertPos
    // 0 makes the typist's next text open a new block.
    typist.ClosedPos = typist.EraseAnchor = typist.InsertPos;
    typist.InsertPos = 0;
    return;
  }
  NoteRewriteFor(slot);
  const int position = typist.InsertPos;
  const int lines = Display->LineCount();
  const int added = Display->Insert(position - 1, text);
  // A position that no longer lies on a character: the text opens a new
  // block at the end rather than being lost.
  if (added == 0) return OpenTypistBlock(text, slot);
  if (slot == Parallel.RecentTypist) NoteNewestBlockLines(lines);
  // Moves the positions behind the insertion but not one equal to it, so the typist's own is set
  // on the next line. With blocks at 11 and 21, four bytes put into the first move the second to
  // 25 and its own to 15.
  ShiftTypistPositions(position, added);
  typist.InsertPos = position + added;
}

void Ttalk2e::OpenTypistBlock(const std::string& text, int slot) {
  const int lines = Display->LineCount();
  Display->AddLine(text);
  NoteNewestBlockLines(lines);
  // The place just before the line break that ends the display. If the display is now 10 bytes
  // long, the break takes offsets 8 and 9, so InsertPos is 9, which is offset 8.
  Typist(slot).InsertPos = Display->Length() - 1;
  Parallel.RecentTypist = slot;
}

void Ttalk2e::ShiftTypistPositions(int position, int delta) {
  // A removal takes positions inside the removed bytes to where it was made.
  auto moved = [&](int p) { return delta < 0 ? std::max(position, p + delta) : p + delta; };
  bool insertionMoved = false;
  for (TypistEntry& typist : Parallel.Typists) {
    if (typist.InsertPos > position) {
      typist.InsertPos = moved(typist.InsertPos);
      insertionMoved = true;
    }
    if (typist.ClosedPos > position) {
      const int next = moved(typist.ClosedPos);
      // The anchor moves by the distance ClosedPos really moved, also when that was cut short, so
      // the gap between the two stays the same.
      typist.EraseAnchor += next - typist.ClosedPos;
      typist.ClosedPos = next;
    }
    if (typist.EraseStart > position) typist.EraseStart = moved(typist.EraseStart);
  }
  // A removal can shorten the display, so a bottom line beyond its end is brought back to it.
  if (CheckBox83->Checked() && insertionMoved && Scroll.BottomLine >= Display->LineCount())
    Scroll.BottomLine = Display->LineCount();
}

void Ttalk2e::InsertPositionMarks(int slot) {
  // Highest first, so that a mark put in does not move the offsets still to come. With blocks at
  // 11 and 21, the marks go in at offsets 20 and then 10, and the stored positions stay as they
  // are, without marks.
  const std::vector<int> slots = SlotsByPosition(Parallel, true);
  if (!slots.empty()) NoteRewriteFor(slot);
  const int own = Typist(0).InsertPos;
  const std::string& ownMark = sj(u8"◆");
  const std::string& memberMark = sj(u8"◇");
  for (const int k : slots) {
    TypistEntry& typist = Typist(k);
    const int offset = typist.InsertPos - 1;
    // A position past the last line break has no place for a mark.
    if (offset >= Display->Length()) continue;
    // Records whether a mark really went in, since RemovePositionMarks passes over slots without
    // one.
    typist.MarkShown = Display->Insert(offset, k == 0 ? ownMark : memberMark) > 0;
  }
  // The edit is complete here, so a scroll start held back by NoteRewriteFor can take place.
  if (Parallel.HoldScrollStart) {
    Parallel.HoldScrollStart = false;
    Timer1->SetInterval(Scroll.TickInterval);
  }
  Button12->SetCaption(sj(own != 0 ? u8"ワ" : u8"■"));
}

void Ttalk2e::RemovePositionMarks(int slot) {
  NoteRewriteFor(slot);
  const std::string& ownMark = sj(u8"◆");
  const std::string& memberMark = sj(u8"◇");
  // Lowest first: each removal brings the higher marks back to their positions.
  for (const int k : SlotsByPosition(Parallel, false)) {
    TypistEntry& typist = Typist(k);
    if (!typist.MarkShown) continue;
    typist.MarkShown = false;
    const int offset = typist.InsertPos - 1;
    // The two bytes are compared with both marks first, so that caption text is not cut if the
    // mark is no longer there.
    if (Display->HasAt(offset, ownMark) || Display->HasAt(offset, memberMark)) Display->Erase(offset, 2);
  }
  // Drops the start that NoteRewriteFor may have asked for above; the edit that follows asks
  // again, and InsertPositionMarks acts on it.
  Parallel.HoldScrollStart = false;
}

void Ttalk2e::RemoveEndMarks() {
  // The display carries one end mark at most; a "■" in front of "◆" is caption text.
  const std::string_view last = Display->LastLine();
  if (last.empty()) return;
  // Compares a whole character: in CP932 the second byte of one character can equal a byte of
  // another, so looking at single bytes could mistake text for a mark.
  const std::string_view end = last.substr(text::LastCharStart(last));
  // The mark's two bytes lie in front of the two of the last line break. For "あ◆" with its break,
  // 6 bytes in all, the erase starts at offset 2.
  if (end == sj(u8"◆") || end == sj(u8"■")) Display->Erase(Display->Length() - 4, 2);
}

void Ttalk2e::ShowTypistFixedColumn(const std::string& text, int slot) {
  text::Strings& lines = RichEdit2->Lines();
  lines.BeginUpdate();
  WrapEntryLines(text, slot, true);
  lines.EndUpdate();
}

void Ttalk2e::WrapTypistColumn(const std::string& text, int slot) {
  std::string open;
  const int position = Typist(slot).InsertPos;
  if (position != 0) {
    // The marks are off while the line is read, so that the column counts caption bytes alone.
    // What stands in front of the insertion point is then passed on to WrapPieces as the start of
    // the line; without an open block it stays empty.
    RemovePositionMarks(slot);
    if (const auto at = Display->PointAt(position - 1); at && at->line < Display->LineCount())
      open = Display->Lines()[at->line].substr(0, static_cast<size_t>(at->column));
    InsertPositionMarks(slot);
  }
  WrapPieces(text, slot, open, true);
}

int Ttalk2e::FindTypistAt(int position) const {
  // The position asked about counts the marks shown, so the ends of the blocks are converted to
  // the same measure before they are compared. Slots without an open block stay 0.
  std::array<int, 9> marked{};
  for (size_t k = 0; k < 9; ++k) {
    const int own = Parallel.Typists[k].InsertPos;
    if (own > 1) marked[k] = MarkedPosition(Parallel, own);
  }
  int found = -1;
  for (int k = 0; k < 9; ++k) {
    const int m = marked[static_cast<size_t>(k)];
    // Picks the nearest block end behind the position; at equal ends the higher slot wins.
    if (m > position && m <= Display->Length() && (found < 0 || m <= marked[static_cast<size_t>(found)])) found = k;
  }
  if (found < 0) return kNoTypist;
  const TypistEntry& typist = Parallel.Typists[static_cast<size_t>(found)];
  // Adds up how far back the typist's remembered rows reach. The first empty row counts as a
  // two-byte line break and a second one stops the sum: rows of 6, 0 and 4 bytes span 12, so with
  // InsertPos 31 a position below 19 belongs to no typist.
  int span = 0;
  bool emptySeen = false;
  for (const std::string& row : typist.Rows) {
    if (row.empty()) {
      if (emptySeen) break;
      emptySeen = true;
      span += 2;
      continue;
    }
    span += static_cast<int>(row.size());
  }
  return position < typist.InsertPos - span ? kNoTypist : found;
}

void Ttalk2e::ReplaceDisplayText(int position, const std::string& text, int count) {
  const int removed = count > 0 ? Display->Erase(position, count) : 0;
  if (count > 0 && removed == 0) return;  // not on character boundaries: leave the text whole
  const int inserted = Display->Insert(position, text);
  if (!ParallelMode()) return;
  // Positions inside the removed bytes go to where they were; the new text
  // then moves everything from there on.
  if (removed > 0) ShiftTypistPositions(position + 1, -removed);
  // position without the + 1, so that an insertion point standing right at the replaced text moves
  // behind the new text. Replacing 4 bytes at offset 10 by 6 takes InsertPos 13 to 11 and then to
  // 17, and 21 to 17 and then to 23.
  if (inserted > 0) ShiftTypistPositions(position, inserted);
  const int slot = FindTypistAt(position + inserted);
  if (slot == kNoTypist) return;
  // The remembered rows and pending text no longer match what the display shows, so they are
  // dropped for the typist whose block was edited.
  ResetTypistRows(slot);
  ResetTypistPending(slot);
}

std::string Ttalk2e::NewlinesToMarksForRows(const std::string& text) {
  // Both the line break and "■" take two bytes in CP932, so the size, and with it the row count,
  // does not change.
  return text::ReplaceAll(text, kCrLf, sj(u8"■"));
}

int Ttalk2e::CountTypistRows(const std::string& text, int slot) const {
  // Counts from the column where the text starts. With 30 columns and a start at column 10, 19
  // bytes make 1 row, and 20 bytes fill the row and count as 2. ColumnCount must not be 0.
  return (Typist(slot).ProcessColumn + static_cast<int>(text.size())) / ColumnCount + 1;
}

void Ttalk2e::MeasureTypistColumn(int slot) {
  TypistEntry& typist = Typist(slot);
  typist.ProcessColumn = 0;
  if (typist.InsertPos == 0) return;
  // Runs while the marks are shown, hence the converted position.
  const auto at = Display->PointAt(MarkedPosition(Parallel, typist.InsertPos) - 1);
  if (!at || at->line >= Display->LineCount()) return;
  // The caret's line holds the typist's own mark.
  typist.ProcessColumn = std::max(0, static_cast<int>(Display->Lines()[at->line].size()) - 2);
}

void Ttalk2e::ShowTypistProcessRows(const std::string& text, int slot) {
  const std::string rows = NewlinesToMarksForRows(text);
  // Text of more than three rows leaves the display as it was; RemoveTypistProcessRows relies on
  // the same limit and on an unchanged ProcessColumn.
  if (CountTypistRows(rows, slot) <= 3) ShowTypistFixedColumn(rows, slot);
}

void Ttalk2e::RemoveTypistProcessRows(const std::string& text, bool more, int slot) {
  const int rows = CountTypistRows(NewlinesToMarksForRows(text), slot);
  // Rows and the breaks between them are cut one by one: 1, 2 or 3 rows make 1, 3 or 5 pieces. For
  // longer text, more tells whether the three rows shown last are still there (5 pieces) or
  // nothing is to be cut.
  const int pieces = rows <= 3 ? 2 * rows - 1 : more ? 5 : 0;
  for (int k = 0; k < pieces; ++k) CutTypistRow(slot);
}

void Ttalk2e::EndTypistProcessRows(const std::string& entry, int slot) {
  if (!CheckBox83->Checked() || CorrectionInProgress || entry.empty()) return;
  // Before ProcessColumn is reset, because the row count depends on it.
  RemoveTypistProcessRows(entry, true, slot);
  Typist(slot).ProcessShown = false;
  Typist(slot).ProcessColumn = 0;
}

void Ttalk2e::ClearTypistProcessRows(int slot) {
  TypistEntry& typist = Typist(slot);
  // As many pieces as the history keeps: the most rows ever shown.
  for (size_t k = 0; k < typist.Rows.size(); ++k) CutTypistRow(slot);
  typist.ProcessShown = false;
  typist.ProcessColumn = 0;
}

void Ttalk2e::CheckBox9Click(forms::Component*) {
  if (!CheckBox9->Checked()) {
    Button12->SetCaption(sj(u8"ワ"));
    // The display of text being typed needs the parallel display, so it goes off too;
    // CheckBox83Click ticks this box in return.
    UntickWithNotice(CheckBox83, {u8"「入力過程表示」のチェックを外しました。"});
    return;
  }
  if (PositionMarks()) Button12->SetCaption(sj(u8"■"));
  UntickWithNotice(CheckBox_9s_29, {u8"「ラップラウンド」は「平行表示」と同時に指定できません。 "});
  TickWithNotice(CheckBox8, {u8"「空行のみ改行」のチェックを入れました。"});
  TickWithNotice(CheckBox50, {u8"「入力位置を■◆で表示。」のチェックを入れました。"});
  UntickWithNotice(CheckBox35, {u8"「改行のＵｎｄｏ（Ｆ９）の方法」の「入力部内で改行する。」のチェックを外しました。"});
  UntickWithNotice(CheckBox73,
                   {u8"「パートナー」ページの「（同じチャンネルの）他の入力班の全員に送信する。」のチェックを外しました。"});
  // These two options exclude each other: CheckBox79Click unticks this box in the same way.
  UntickWithNotice(CheckBox79, {u8"「保存」ページの「定期的に消去する。」のチェックを外しました。"});
  UntickWithNotice(CheckBox60, {u8"「訂正」ページの「送ボタン修正を使う」のチェックを外しました。"});
  UntickWithNotice(CheckBox21, {u8"「確認修正パレット」の「入力をパレットに送信する」のチェックを外しました。"});
}

void Ttalk2e::CheckBox83Click(forms::Component*) {
  if (!CheckBox83->Checked()) return;
  UntickWithNotice(CheckBox47, {u8"「Ｄｅｌキー/Clsキーにする。」のチェックを外しました。 "});
  TickWithNotice(CheckBox9, {u8"「平行表示」のチェックを入れました。 "});
  TickWithNotice(CheckBox_9s_34, {u8"「ルビ表示」のチェックを入れました。 "});
  // Switched off without a notice, unlike the boxes above.
  CheckBox64->SetChecked(false);
  PostOptionNotice(NoticeText({u8"【入力過程表示】",
                               u8"班のメンバー（最大９人）が入力中の文を、表示の中に入力の途中から表示します。",
                               u8"「平行表示」と「固定桁数で表示する」を指定して使ってください。",
                               u8"入力中の文が３行を超えると、表示の更新を止めます。",
                               u8"別の入力部に移ると、移る前の入力部の入力過程の表示を消します。",
                               u8"入力部で改行すると、表示では「■」になります。",
                               u8"Ｕｎｄｏ（Ｆ９）とＤｅｌ／Ｃｌｓ（Ｆ１１）は使えません。訂正は訂正送信ウィンドで行ってください。",
                               u8"入力を終える時は、Enterで確定して、自分のマークを「■」にしてから離れてください。"}));
}

void Ttalk2e::CheckBox79Click(forms::Component*) {
  if (CheckBox79->Checked()) UntickWithNotice(CheckBox9, {u8"「表示1」ページの「平行表示」のチェックを外しました。"});
}

void Ttalk2e::TickWithNotice(forms::CheckBox* box, std::initializer_list<const char8_t*> notice) {
  // A box already in the wanted state gives no notice, and this also ends the chain when click
  // handlers set each other's boxes.
  if (box->Checked()) return;
  box->SetChecked(true);
  PostOptionNotice(NoticeText(notice));
}

void Ttalk2e::UntickWithNotice(forms::CheckBox* box, std::initializer_list<const char8_t*> notice) {
  if (!box->Checked()) return;
  // Changed before the notice is posted, so that the notice tells of a state that already holds.
  box->SetChecked(false);
  PostOptionNotice(NoticeText(notice));
}
