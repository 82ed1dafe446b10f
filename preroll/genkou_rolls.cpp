// The manuscript rolls A, B and C: each roll's current line in its editor
// between the numbered rows up to it (upper view) and after it (lower view),
// and the line number that a leading PC sends to the others.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "preroll/genkou_mae.h"

namespace {

// A roll longer than this gets a warning; it is loaded all the same.
constexpr size_t kLargeManuscriptBytes = 19999;

// Nine digits at most: a line number that fits an int.
constexpr size_t kMaxLineNumberDigits = 9;

int RowHeight(const forms::Memo& view) { return std::max(view.Font().Height(), 1); }

void ScrollToTop(forms::Memo& view) { view.LineScroll(-view.TopLine()); }

}  // namespace

int& TFgenkou_mae::CurrentLine(int roll) { return talk2e->ManuscriptLines[static_cast<size_t>(roll)]; }

int TFgenkou_mae::LineCount(int roll) const { return Rolls[static_cast<size_t>(roll)].Source->Lines().Count(); }

void TFgenkou_mae::RebuildRollA() { RebuildRoll(kRollA); }
void TFgenkou_mae::RebuildRollB() { RebuildRoll(kRollB); }

TFgenkou_mae::RollRows TFgenkou_mae::NumberedRows(const std::vector<std::string>& source, int blankAbove,
                                                  int blankBelow) {
  RollRows made{blankAbove, blankBelow, {}, {}, {}};
  made.Current.SetText(source.empty() ? std::string() : source.front());
  std::vector<std::string> rows(static_cast<size_t>(blankAbove), " ");
  rows.reserve(rows.size() + source.size() + static_cast<size_t>(blankBelow));
  for (size_t i = 0; i < source.size(); ++i) rows.push_back(std::to_string(i + 1) + ": " + source[i]);
  made.Above.Assign(rows);
  rows.resize(rows.size() + static_cast<size_t>(blankBelow));
  made.Below.Assign(std::move(rows));
  made.Above.IndexLineStarts();
  made.Below.IndexLineStarts();
  return made;
}

void TFgenkou_mae::RebuildRoll(int roll) {
  const auto& source = Rolls[static_cast<size_t>(roll)].Source->Lines().Lines();
  RebuildRoll(roll, NumberedRows(source, BlankRowsAbove, BlankRowsBelow));
}

void TFgenkou_mae::RebuildRoll(int roll, RollRows&& rows) {
  if (rows.BlankAbove != BlankRowsAbove || rows.BlankBelow != BlankRowsBelow) return RebuildRoll(roll);
  const Roll& r = Rolls[static_cast<size_t>(roll)];
  if (static_cast<size_t>(r.Source->TextLength()) > kLargeManuscriptBytes)
    talk2e->PostMessageLog(
        sj(u8"読み込んだ前ロールは２０Ｋバイトを越えました。\n大抵は、この３倍程度読み込んでも問題はありません。\n"
           u8"ただ稀に文字化けや前ロールの一部が欠落するパソコンがあります。\n"
           u8"あなたのパソコンで問題が無いか、一度チェックする事をお勧めします。\n"
           u8"もし不具合が出た場合は、前ロールを分割するなどしてください。"));
  r.Above->Lines().Assign(std::move(rows.Above));
  r.Below->Lines().Assign(std::move(rows.Below));
  r.Current->TakeLines(std::move(rows.Current));
  r.LineNumber->SetText("1");
  CurrentLine(roll) = 1;
  RefreshRolls();
}

void TFgenkou_mae::ShowRollA() { ShowRoll(kRollA); }
void TFgenkou_mae::ShowRollB() { ShowRoll(kRollB); }
void TFgenkou_mae::ShowRollC() { ShowRoll(kRollC); }

// The upper view ends with the current line's row (index c + 7), the lower
// view starts with the next one; near the top of the roll the upper view
// shrinks to the rows it has.
void TFgenkou_mae::ShowRoll(int roll) {
  const Roll& r = Rolls[static_cast<size_t>(roll)];
  const int c = CurrentLine(roll);
  const int h = RowHeight(*r.Above);
  const int v = r.Above->ClientHeight() / h;
  const int rows = c + BlankRowsAbove;
  r.Above->SetHeight(h * (v > rows ? rows : v));
  ScrollToTop(*r.Above);
  ScrollToTop(*r.Below);
  if (rows - v > 0) r.Above->LineScroll(rows - v);
  r.Below->LineScroll(rows);
  const text::Strings& source = r.Source->Lines();
  r.Current->SetText(c >= 1 && c <= source.Count() ? std::string_view(source[c - 1]) : std::string_view());
  r.LineNumber->SetText(std::to_string(c));
}

void TFgenkou_mae::RefreshRolls() {
  for (int roll = kRollC; roll >= kRollA; --roll) {
    const Roll& r = Rolls[static_cast<size_t>(roll)];
    if (r.Panel->Visible() && r.Above->Lines().Count() > 0) ShowRoll(roll);
  }
}

void TFgenkou_mae::FollowLinkedLine(int roll, int n) {
  const Roll& r = Rolls[static_cast<size_t>(roll)];
  int& current = CurrentLine(roll);
  const int d = n - current;
  const int shown = r.Above->VisibleLines();
  r.Above->LineScroll(d);
  r.Current->Lines().Clear();
  r.Current->Lines().Add(r.Source->Lines()[n - 1]);
  // Both fields now hold the number, so the line-number field sends nothing back.
  r.LineNumber->SetText(r.LastNumber->Text());
  current = n;
  r.Below->LineScroll(d);
  // Near the top of the roll the upper view reaches past its blank rows.
  if (shown >= BlankRowsAbove + n) ShowRoll(roll);
}

void TFgenkou_mae::FollowLinkedNumber(const std::string& number) {
  const auto linked = std::find_if(Rolls.begin(), Rolls.end(), [](const Roll& r) { return r.Box->Checked(); });
  if (linked == Rolls.end()) return;
  linked->LastNumber->SetText(number);
  const std::optional<int> n = text::ParseDigits(number, kMaxLineNumberDigits);
  if (!n || *n < 1 || *n > linked->Source->Lines().Count()) return;
  FollowLinkedLine(static_cast<int>(linked - Rolls.begin()), *n);
}

void TFgenkou_mae::Edit46Change(forms::Component*) { LineNumberChange(kRollA); }
void TFgenkou_mae::Edit76Change(forms::Component*) { LineNumberChange(kRollB); }
void TFgenkou_mae::Edit47Change(forms::Component*) { LineNumberChange(kRollC); }

void TFgenkou_mae::LineNumberChange(int roll) {
  const Roll& r = Rolls[static_cast<size_t>(roll)];
  if (!CheckBox9->Checked() || !r.Box->Checked()) return;
  if (r.LineNumber->Text() == r.LastNumber->Text()) return;
  r.LastNumber->SetText(r.LineNumber->Text());
  talk2e->SendManuscriptLine(r.LineNumber->Text());
}
