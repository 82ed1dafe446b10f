// The practice table, the rows of its text form and their time texts.
#include "partner/log_table.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "base/time_text.h"
#include "partner/partner.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

// Every column gets its full kRows at once, so building a log assigns cells and never resizes the
// table.
LogTable::LogTable()
    : Cells(kColumns, std::vector<std::string>(kRows)), RowTime(kRows, 0) {}

LogTable::Kept LogTable::KeepLog() const {
  // One row beyond those built is kept: 500 built rows keep 501. The clamp holds the count within
  // the table.
  const auto rows = static_cast<std::ptrdiff_t>(std::clamp(BuiltRowCount + 1, 0, kRows));
  // Initialising Counts from *this copies just the LogTableCounts base, not the cells.
  Kept kept{*this, {}, {RowTime.begin(), RowTime.begin() + rows}};
  kept.Cells.reserve(Cells.size());
  for (const std::vector<std::string>& column : Cells) kept.Cells.emplace_back(column.begin(), column.begin() + rows);
  return kept;
}

void LogTable::RestoreLog(Kept&& kept) {
  // Assigns through the base so that only the counts change and the vectors keep their full size.
  static_cast<LogTableCounts&>(*this) = kept.Counts;
  // Moves the texts into the existing rows instead of swapping the columns, whose kept versions
  // are shorter than kRows.
  for (size_t column = 0; column < Cells.size(); ++column)
    std::move(kept.Cells[column].begin(), kept.Cells[column].end(), Cells[column].begin());
  std::copy(kept.RowTime.begin(), kept.RowTime.end(), RowTime.begin());
}

const std::string& CoordinationLogHeader() {
  return sj(u8"<-- 時間 -->,1 [音声],2 [手本] ,3 [手本a],4[手本b] ,5 [手本2],6 [要約],7 [要約a],8 [要約b],"
            u8"9 [要約2],10[指示a],11[指示b],12[表示t],13[経過t],14[表示a1],15[表示b1],16[経過a1],17[経過b1],"
            u8"18[表示a2],19[表示b2],20[経過a2],21[経過b2],22[表示a3],23[表示b3],24[経過a3],25[経過b3],"
            u8"26[表示a4],27[表示b4],28[経過a4],29[経過b4],30[表示r],31[経過r],データ順番");
}

bool IsCommentLine(std::string_view line) { return line.starts_with("<-"); }

namespace {

// Shared by both readers below, so that a time text read alone equals field 0 of the split row.
std::string_view FieldAsBuffered(std::string_view field) { return text::CutBytes(field, kLogFieldMaxBytes); }

}  // namespace

LogRowFields SplitLogRow(std::string_view line) {
  LogRowFields fields;
  size_t start = 0;
  for (std::string& field : fields) {
    // Without another comma, find gives npos and min turns it into the line's end, which makes
    // this the last field.
    const size_t end = std::min(line.find(',', start), line.size());
    field = FieldAsBuffered(line.substr(start, end - start));
    if (end == line.size()) break;
    start = end + 1;
  }
  return fields;
}

std::string_view LogRowTimeText(std::string_view line) { return FieldAsBuffered(line.substr(0, line.find(','))); }

// The time code reader of the records reads exactly these texts: four groups
// of 1 to 99 ASCII digits joined by ":", within a day; hours 24 to 47 are
// those of the next day.
int TFpartner::LogTimeToMs(std::string_view text) {
  if (const std::optional<int> ms = TimeCodeMs(text)) return *ms;
  const size_t colon = text.find(':');
  // The hours group must have 1 to 99 characters, the same limit the time code reader sets.
  if (colon == std::string_view::npos || colon == 0 || colon > 99) return -1;
  const std::string_view hoursText = text.substr(0, colon);
  if (!text::AllDigits(hoursText)) return -1;
  int hours = 0;
  std::from_chars(hoursText.data(), hoursText.data() + hoursText.size(), hours);
  // Hours too large for an int leave the value at 0, so they are refused here too.
  if (hours < 24 || hours >= 48) return -1;
  // The reader checks the other groups on a text one day earlier: "24:0:5:0" becomes "0:0:5:0",
  // 5000 ms, and adding kDayMs gives 86405000.
  const std::optional<int> sameTimeADayEarlier = TimeCodeMs(std::to_string(hours - 24) + std::string(text.substr(colon)));
  return sameTimeADayEarlier ? *sameTimeADayEarlier + kDayMs : -1;
}

std::string TFpartner::MsToLogTime(int ms) {
  // Written for every grid row of a normalisation: no temporaries.
  char buffer[48];
  char* end = buffer;
  // Hours are not wrapped at 24 and no part is padded: 86405000 gives "24:0:5:0", which
  // LogTimeToMs reads back to the same value.
  const int parts[] = {ms / 3600000, ms % 3600000 / 60000, ms % 60000 / 1000, ms % 1000};
  for (const int part : parts) {
    if (end != buffer) *end++ = ':';
    end = std::to_chars(end, buffer + sizeof buffer, part).ptr;
  }
  return std::string(buffer, end);
}
