// The table build, the speech rate and the write-back of the table.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "partner/partner.h"
#include "platform/text/cp932.h"
#include "platform/text/fields.h"

namespace {

// A log row's fields: the time, the cells of columns 1 to 31 and the tags.
constexpr int kRowFields = static_cast<int>(kLogRowFields);


}  // namespace

void TFpartner::ResetBuildStatistics() {
  Table.SpeechCharTotal = 0;
  Table.FirstSpeechRow = Table.SecondSpeechRow = Table.LastSpeechRow = 0;
  Table.LogFirstSpeechRow = Table.LogSecondSpeechRow = Table.LogLastSpeechRow = 0;
  Table.LastDataRow = 0;
  Table.SpeechRate = 0;
}

// A refused log is not built: after the normalisation's refusal, a log too
// long for the table or a bad time row, RowCount is 0 and no statistic
// points into it, so that nothing plays, lists or saves a half-built table.
// Progress goes to Label15 without running the loop: nothing may change the
// log view or the table halfway.
bool TFpartner::sub_hairetsu_henkan() {
  const bool normalised = NormaliseLogTo100ms();
  ResetBuildStatistics();
  Table.RowCount = Table.BuiltRowCount = 0;
  if (!normalised) return false;
  const text::Strings& lines = RichEdit9->Lines();
  const int count = lines.Count();
  if (count >= Table.RowLimit) {
    forms::ShowMessage(sj(u8"【エラー４】データ数が配列の上限を越えている。処理しないで戻る。sub_hairetsu_henkan"));
    return false;
  }
  RichEdit7->Lines().Clear();
  RichEdit5->Lines().Clear();
  PreviousUtteranceTime = 0;
  PreviousUtteranceRow = -1;
  for (int row = 0; row < count; ++row) {
    Label15->SetCaption("D:" + std::to_string(row));
    if (!BuildRow(row, lines[row])) {
      ResetBuildStatistics();
      forms::ShowMessage(sj(u8"時間データ不正【A】：") + std::to_string(row) + ":" + Table.Cell(0, row));
      forms::ShowMessage(sj(u8"読み込んだ問題の最後尾に空行が入っていないかチェックしてください。"));
      return false;
    }
  }
  Table.RowCount = Table.BuiltRowCount = count;
  ComputeSpeechRate();
  return true;
}

bool TFpartner::BuildRow(int row, const std::string& line) {
  LogRowFields fields = SplitLogRow(line);
  for (int column = 0; column < kRowFields; ++column) Table.Cell(column, row) = std::move(fields[column]);
  Table.Cell(kDurationColumn, row) = "0";
  if (IsCommentLine(Table.Cell(0, row))) {
    Table.Cell(kTagColumn, row) = sj(u8"[コメント行]");
    return true;
  }
  const int time = LogTimeToMs(Table.Cell(0, row));
  if (time < 0) return false;
  Table.RowTime[static_cast<size_t>(row)] = time;
  Table.LastDataRow = row;
  if (!Table.Cell(kSpeechColumn, row).empty()) NoteUtterance(row);
  return true;
}

// An utterance lasts until the next one starts; one at midnight, time 0,
// too.
void TFpartner::NoteUtterance(int row) {
  const int time = Table.RowTime[static_cast<size_t>(row)];
  if (PreviousUtteranceRow >= 0)
    Table.Cell(kDurationColumn, PreviousUtteranceRow) = std::to_string(time - PreviousUtteranceTime);
  PreviousUtteranceTime = time;
  PreviousUtteranceRow = row;
  Table.SpeechCharTotal += static_cast<int>(text::CharCount(Table.Cell(kSpeechColumn, row)));
  if (Table.FirstSpeechRow == 0)
    Table.FirstSpeechRow = row;
  else if (Table.SecondSpeechRow == 0)
    Table.SecondSpeechRow = row;
  Table.LastSpeechRow = row;
  Table.LogFirstSpeechRow = Table.FirstSpeechRow;
  Table.LogSecondSpeechRow = Table.SecondSpeechRow;
  Table.LogLastSpeechRow = Table.LastSpeechRow;
}

// The characters of every utterance but the last over the time from the
// first to the last: the last one has no end. Computed in 64 bits; a span or
// a rate of 0 (utterances at one time, a few characters over a long span)
// leaves the rate unknown, so that nothing divides by zero.
void TFpartner::ComputeSpeechRate() {
  Table.SpeechRate = 200;
  Table.SpeechRateKnown = false;
  if (Table.FirstSpeechRow != 0 && Table.SecondSpeechRow != 0) {
    const int64_t lastChars = static_cast<int64_t>(text::CharCount(Table.Cell(kSpeechColumn, Table.LastSpeechRow)));
    const int64_t chars = Table.SpeechCharTotal - lastChars;
    const int64_t span = int64_t{Table.RowTime[static_cast<size_t>(Table.LastSpeechRow)]} -
                         Table.RowTime[static_cast<size_t>(Table.FirstSpeechRow)];
    const int64_t rate = span > 0 ? std::min<int64_t>(chars * 60000 / span, std::numeric_limits<int>::max()) : 0;
    if (rate > 0) {
      Table.SpeechRate = static_cast<int>(rate);
      Table.SpeechRateKnown = true;
      Table.Cell(kDurationColumn, Table.LastSpeechRow) = std::to_string(lastChars * 60000 / rate);
    }
  }
  ShowSpeechRate(Table.SpeechRate);
  CheckBox12->SetChecked(true);
  CheckBox_d1->SetChecked(true);
  AnnounceSpeechRate();
}

void TFpartner::AnnounceSpeechRate() {
  if (Table.SpeechRateKnown) {
    SpeakText(sj(u8"問題の発話速度は毎分") + std::to_string(Table.SpeechRate) + sj(u8"文字です"));
    Edit302->SetText("35" + Label15->Caption());
    return;
  }
  Edit302->SetText(sj(u8"35★[音声]が1行以下★"));
  SpeakText(sj(u8"問題の発話速度は不明です。"));
}

// Walks the rows built, not the log view's lines, which may have
// changed since; the text goes in as one change.
void TFpartner::WriteTableToRawLog() {
  const int rows = std::clamp(Table.BuiltRowCount, 0, LogTable::kRows);
  std::vector<std::string> lines;
  lines.reserve(static_cast<size_t>(rows));
  for (int row = 0; row < rows; ++row) {
    std::string line = Table.Cell(0, row);
    for (int column = 1; column < kRowFields; ++column) (line += ',') += Table.Cell(column, row);
    lines.push_back(std::move(line));
  }
  RichEdit4->Lines().Assign(std::move(lines));
}

void TFpartner::Button6Click(forms::Component*) { sub_hairetsu_henkan(); }

void TFpartner::Button34Click(forms::Component*) { WriteTableToRawLog(); }
