#pragma once
// The channels of a log row as the raw log and the tag list name them, and
// the 100-millisecond bucketing of the log conversions.
#include <array>
#include <deque>
#include <string>
#include <string_view>

// The bracketed title of columns 1 to 31 without its number ("[表示a1]"):
// the channel tag of a raw-log line and of a row's tag list.
const std::string& LogColumnTag(int column);
// The tag of a text pushed on into a later row ("[表示a1●流込●]").
std::string OverflowTag(int column);
// The ten display columns: what a typist committed, one text per row.
bool IsDisplayColumn(int column);
// The columns of which every text is kept when rows merge: the plain ones
// (speech, models, summaries, instructions) and the display columns. An
// in-progress text stands only until the next one, which replaces it.
bool KeepsEveryText(int column);
// A line break inside a recorded text as a log field keeps it ("$CRLF$": a
// field is one line), and the text with its line breaks back, as it is played.
std::string EscapedLineBreaks(std::string_view text);
std::string RestoredLineBreaks(std::string_view text);
// A row's tag list with more tags after it; a list that would outgrow one log
// field keeps what it had, as a text beyond that would be cut on reading.
std::string WithTags(const std::string& tags, const std::string& more);

// The row being collected: it takes every line whose time lies below its
// bucket end. A kept text (KeepsEveryText) that finds its cell taken is
// carried: each such channel keeps its carried texts in arrival order, and
// every row opened after them takes the oldest one, so that no text is lost.
struct LogRowCollector {
  // Empties the row and opens it for the 100-ms step that holds ms; the
  // carried texts stay.
  void Open(int ms);
  // A kept text into its free cell, or behind the channel's carried texts.
  // An empty text carries nothing.
  void PutCarriedText(int column, const std::string& text);
  // Run once a new row holds its opening line: each carrying channel's
  // oldest text takes its cell, with the channel's carry tag when the cell
  // was free; a cell the opening line filled is newer, so its text is
  // carried on behind the others instead.
  void DrainCarries();
  // Opens the row of the next step and drains into it; false when nothing
  // is carried or a log's times have no later step.
  bool OpenCarriedRow();
  void AddTag(const std::string& tag) { Tags = WithTags(Tags, tag); }
  // The row as a coordination-log data row: time, the 31 cells, the tags.
  std::string Row() const;

  int BucketEnd = 0;
  std::string RowTime;                // time text of the step's start
  std::array<std::string, 32> Cells;  // columns 1 to 31; 0 is unused
  std::string Tags;
  std::array<std::deque<std::string>, 32> Carries;  // columns whose every text is kept
};
