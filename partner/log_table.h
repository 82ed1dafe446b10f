#pragma once
// The practice table: one row per 100 milliseconds, each with its time and
// what each of 31 channels showed then, built from a coordination log and
// addressed by row and column while a practice runs.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The counts and statistics of a practice table.
struct LogTableCounts {
  // Rows the last build (and the one-person tail) filled. RowCount starts
  // equal; a start of playback narrows it to the end of the play range.
  int BuiltRowCount = 0;
  int RowCount = 0;
  int RowLimit = 72700;
  int TimeLimit = 7270000;
  // Statistics of the last build; 0 means none.
  int FirstSpeechRow = 0, SecondSpeechRow = 0, LastSpeechRow = 0, LastDataRow = 0;
  int SpeechCharTotal = 0;
  // Whole-log copies, set by the build only.
  int LogFirstSpeechRow = 0, LogSecondSpeechRow = 0, LogLastSpeechRow = 0;
  // Characters per minute of the built log.
  int SpeechRate = 0;
  bool SpeechRateKnown = true;
};

struct LogTable : LogTableCounts {
  // Columns 0 (time, or the whole comment line) to 32 (tags) as in a log
  // row, 33 the duration of an utterance that starts in the row.
  static constexpr int kColumns = 34;
  // Four rows more than a build accepts: recording writes into the row after
  // the current one.
  static constexpr int kRows = 72704;

  // What of a table belongs to its log: the counts, and the rows built with
  // the one after them, which recording may have begun.
  struct Kept {
    LogTableCounts Counts;
    std::vector<std::vector<std::string>> Cells;  // [column][row]
    std::vector<int32_t> RowTime;
  };

  LogTable();
  std::string& Cell(int column, int row) { return Cells[static_cast<size_t>(column)][static_cast<size_t>(row)]; }
  const std::string& Cell(int column, int row) const {
    return Cells[static_cast<size_t>(column)][static_cast<size_t>(row)];
  }
  Kept KeepLog() const;
  // Puts back what KeepLog kept; the rows after them keep what they hold.
  void RestoreLog(Kept&& kept);

  std::vector<std::vector<std::string>> Cells;  // [column][row]
  std::vector<int32_t> RowTime;                 // ms since the log's midnight of each data row
};

// === Columns of the table and of a log row ===
inline constexpr int kSpeechColumn = 1;  // [音声]
inline constexpr int kModelColumn = 2;   // [手本]
inline constexpr int kTraineeDisplay = 12, kTraineeInProgress = 13;  // [表示t], [経過t]
inline constexpr int kPartnerDisplay = 30, kPartnerInProgress = 31;  // [表示r], [経過r]
// The eight typists' display and in-progress columns, [表示a1] to [経過b4].
inline constexpr int kFirstTypistColumn = 14, kLastTypistColumn = 29;
// Columns 1 to 31 hold what the channels showed.
inline constexpr int kFirstChannelColumn = 1, kLastChannelColumn = 31;
inline constexpr int kTagColumn = 32;
// The duration in milliseconds of an utterance that starts in the row.
inline constexpr int kDurationColumn = 33;

// === Times of a coordination log ===
inline constexpr int kDayMs = 86'400'000;
// A log that runs past midnight goes on counting hours (24:0:5:0 is five
// seconds into the next day), so that its rows keep their order and gaps:
// its times stay below two days.
inline constexpr int kLogTimesEndMs = 2 * kDayMs;

// === Rows of a coordination log ===
// A data row: the time text, the 31 channel cells and the tag list.
inline constexpr size_t kLogRowFields = 33;
// What a field buffer holds; a longer field is cut to this on a whole character.
inline constexpr size_t kLogFieldMaxBytes = 1023;
using LogRowFields = std::array<std::string, kLogRowFields>;

// The header line (CP932, 347 bytes): the 33 column titles, as every log the
// program creates begins.
const std::string& CoordinationLogHeader();
// A comment line starts with "<-" (the header line is one); it carries no time.
bool IsCommentLine(std::string_view line);
// The fields of a row split at every ","; a field the row lacks is empty,
// fields after the 33rd are left out, and each is cut to kLogFieldMaxBytes.
// A comma byte is never part of a double-byte character.
LogRowFields SplitLogRow(std::string_view line);
// Field 0 of a row as SplitLogRow gives it, without splitting the rest:
// the text before the first ",", or the whole line when it has none.
std::string_view LogRowTimeText(std::string_view line);
