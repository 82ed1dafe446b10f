#pragma once
// The practice table: one row per 100 milliseconds, each with its time and
// what each of 31 channels showed then, built from a coordination log and
// addressed by row and column while a practice runs.
#include <cstdint>
#include <string>
#include <vector>

struct LogTable {
  // Columns 0 (time, or the whole comment line) to 32 (tags) as in a log
  // row, 33 the duration of an utterance that starts in the row.
  static constexpr int kColumns = 34;
  // Four rows more than a build accepts: recording writes into the row after
  // the current one.
  static constexpr int kRows = 72704;

  LogTable();
  std::string& Cell(int column, int row) { return Cells[static_cast<size_t>(column)][static_cast<size_t>(row)]; }
  const std::string& Cell(int column, int row) const {
    return Cells[static_cast<size_t>(column)][static_cast<size_t>(row)];
  }

  std::vector<std::vector<std::string>> Cells;  // [column][row]
  std::vector<int32_t> RowTime;                 // ms since midnight of each data row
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
