#pragma once
// The channels of a log row as the raw log and the tag list name them, and
// the 100-millisecond bucketing of the log conversions.
#include <array>
#include <string>

// The bracketed title of columns 1 to 31 without its number ("[表示a1]"):
// the channel tag of a raw-log line and of a row's tag list.
const std::string& LogColumnTag(int column);
// The tag of a text pushed on into a later row ("[表示a1●流込●]").
std::string OverflowTag(int column);

// The row being collected: it takes every line whose time lies below its bucket end.
struct LogRowCollector {
  // Empties the row and opens it for the 100-ms step that holds ms.
  void Open(int ms);
  // The row as a coordination-log data row: time, the 31 cells, the tags.
  std::string Row() const;

  int BucketEnd = 0;
  std::string RowTime;                // time text of the step's start
  std::array<std::string, 32> Cells;  // columns 1 to 31; 0 is unused
  std::string Tags;
};
