// Repetition, the A/B cycle's set-up and the one-person tail.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "base/notice_text.h"
#include "partner/partner.h"
#include "platform/forms/application.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace {

// The tail leaves this many rows below the table's limit free.
constexpr int kTailReserve = 700;
constexpr int kTailStepMs = 100;

// The 32 commas that follow the first field of a tail line.
std::string TailLine(const std::string& first, const char8_t* tags) { return first + std::string(32, ',') + sj(tags); }

}  // namespace

// === The repeat count ===

// RepeatsLeft counts passes after the current one: a count below one still
// means one pass, never a negative number that later arithmetic could wrap.
void TFpartner::SetRepeatCount(int count) { RepeatsLeft = std::max(count, 1) - 1; }

std::optional<int> TFpartner::RepeatCountField() {
  const std::optional<int> count = text::StrToInt(Edit3->Text());
  if (!count) forms::App()->ShowException(NotAnIntegerNotice(Edit3->Text()));
  return count;
}

void TFpartner::CheckBox5Click(forms::Component*) {
  if (!CheckBox5->Checked()) return;
  const std::optional<int> count = RepeatCountField();
  if (!count) return;
  UpDown3->SetPosition(*count);
  SetRepeatCount(UpDown3->Position());
}

// A typed count outside the up-down's range still sets the passes until the
// box or a cycle takes the up-down's value.
void TFpartner::Edit3Change(forms::Component*) {
  const std::optional<int> count = RepeatCountField();
  if (!count) return;
  UpDown3->SetPosition(*count);
  SetRepeatCount(*count);
}

void TFpartner::UpDown3Click(forms::Component*) { Edit3->SetText(std::to_string(UpDown3->Position())); }

// === The cycle's set-up ===

void TFpartner::BeginPracticeCycle() {
  RichEdit4->Lines().Clear();
  if (!CheckBox22->Checked()) {
    if (CheckBox5->Checked()) {
      SetRepeatCount(UpDown3->Position());
      RichEdit4->SetColor(gfx::kWhite);
    }
    return;
  }
  ABStep = 0;
  SetRepeatCount(UpDown3->Position());
  ApplyTurnSwitches(0);
  if (RadioButton32->Checked()) ClearPracticeChannel();
  AddTurnLabel();
}

// === The one-person tail ===

// Filler rows every 100 ms from just after the last data row up to twice the
// last utterance's length past its start, with the comments that A and B have
// finished. Runs to its end without the loop.
void TFpartner::PrepareOnePersonLinkage() {
  if (RichEdit9->Lines().Count() == 0) {
    forms::ShowMessage(sj(u8"連携問題が空白"));
    return;
  }
  if (Table.LastSpeechRow == 0) {
    forms::ShowMessage(sj(u8"読み込んだ問題に「音声」が全く見つかりません。"));
    return;
  }
  if (Table.SecondSpeechRow == 0) {
    forms::ShowMessage(sj(u8"読み込んだ問題に「音声」が1行しか見つかりません。"));
    return;
  }
  // A build that stopped at a bad row (and said so) left fewer rows than the
  // view has lines: a tail would no longer meet its lines row by row.
  if (Table.BuiltRowCount != RichEdit9->Lines().Count()) return;
  // 64 bits: a duration cell may hold any number; one that holds none counts as 0.
  const int64_t duration =
      std::max(text::ParseInt(Table.Cell(kDurationColumn, Table.LastSpeechRow)).value_or(0), 0);
  const int64_t endOfA = LogTimeToMs(Table.Cell(0, Table.LastSpeechRow)) + duration;
  const int64_t endOfB = endOfA + duration;
  int64_t t = LogTimeToMs(Table.Cell(0, Table.LastDataRow)) + kTailStepMs;
  const int lastRow = std::min(Table.RowLimit, LogTable::kRows) - kTailReserve;

  text::Strings& view = RichEdit9->Lines();
  view.BeginUpdate();
  int i = Table.BuiltRowCount;
  do {
    if (i >= lastRow) break;
    const std::string time = MsToLogTime(static_cast<int>(t));
    if (endOfA <= t && t < endOfA + kTailStepMs) {
      AppendTailRow(i, time, t, u8"[空行][次コメント]");
      AppendTailComment(++i, t, u8"<---Aさん終了です。--->", u8"<---Aさん終了です。--->");
    } else if (endOfB - kTailStepMs <= t && t < endOfB) {
      AppendTailRow(i, time, t, u8"[空行][次コメント]");
      AppendTailComment(++i, t, u8"<---Bさん終了です。--->", u8"<---Ｂさん終了です。--->");
    } else {
      AppendTailRow(i, time, t, u8"[空行]");
    }
    t += kTailStepMs;
    ++i;
    Label15->SetCaption("I:" + std::to_string(i));
  } while (t <= endOfB);
  view.EndUpdate();
  Table.RowCount = Table.BuiltRowCount = view.Count();
}

void TFpartner::AppendTailRow(int row, const std::string& time, int64_t ms, const char8_t* tags) {
  RichEdit9->Lines().Add(TailLine(time, tags));
  Table.Cell(kTagColumn, row) = sj(tags);
  Table.Cell(0, row) = time;
  Table.RowTime[static_cast<size_t>(row)] = static_cast<int32_t>(ms);
  ClearTableRow(row);
}

void TFpartner::AppendTailComment(int row, int64_t ms, const char8_t* viewText, const char8_t* tableText) {
  RichEdit9->Lines().Add(TailLine(sj(viewText), u8"[コメント]"));
  Table.Cell(kTagColumn, row) = sj(u8"[コメント]");
  Table.Cell(0, row) = sj(tableText);
  Table.RowTime[static_cast<size_t>(row)] = static_cast<int32_t>(ms);
  ClearTableRow(row);
}

void TFpartner::ClearTableRow(int row) {
  if (row < 0 || row >= LogTable::kRows) return;
  for (int column = kFirstChannelColumn; column <= kLastChannelColumn; ++column) Table.Cell(column, row).clear();
  Table.Cell(kDurationColumn, row) = "0";
}

// === Options ===

// A radio button's click comes only when it is chosen; the end of a made
// problem, which clears the choice, keeps nothing itself.
void TFpartner::RadioButton34Click(forms::Component*) {
  if (RadioButton34->Checked()) RadioButton4->SetChecked(true);
}

void TFpartner::CheckBox1Click(forms::Component*) {
  if (CheckBox1->Checked()) {
    Edit1->SetVisible(true);
    UpDown1->SetVisible(true);
    return;
  }
  UpDown1->SetPosition(100);
  Edit1->SetText("100");
}

void TFpartner::Button12Click(forms::Component*) { PrepareOnePersonLinkage(); }

void TFpartner::Button14Click(forms::Component*) {
  ConvertRawLogToCoordinationLog();
  sub_hairetsu_henkan();
}
