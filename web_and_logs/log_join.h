#pragma once
// The record log: display logs written one after another during one event are
// joined into one text (the repeated lines of a continued save removed), their
// ruby turned into brackets, their other codes dropped and their lines joined
// into sentences. Pure functions of their inputs: the log viewer's page asks
// the questions and shows the notices these return.
#include <string>
#include <string_view>
#include <vector>

namespace logjoin {

using Lines = std::vector<std::string>;

// Replacements made while cleaning the lines of one loaded file.
struct CleanCounts {
  int tabs = 0;
  int unprintable = 0;
};

// The line with a TAB made a space and every byte that cannot be shown (a
// control byte other than CR and LF, 0x80, 0xA0, 0xFD and above, a lead byte
// without its trail byte) made "@"; the double-byte characters stay whole.
std::string CleanLoadedLine(std::string_view line, CleanCounts& counts);

// One loaded file: its lines (split at CR LF, LF or CR), cleaned.
struct LoadedLog {
  Lines lines;
  Lines notices;  // one per kind of replacement, with its count
};
LoadedLog LoadLogText(std::string_view fileBytes);

// The questions a load may need answered with Yes before it goes on.
enum class JoinQuestion {
  None,
  ReadContinued,   // a continued save loaded first
  ReadProcessed,   // a log that is not a display log
  AppendHead,      // a log from the start of the display after another
  AppendMismatch,  // the continued log does not repeat the joined text's tail
};
std::string QuestionText(JoinQuestion question);

// The answers the caller has got so far: the question about the file's kind
// and the one about the overlap.
struct JoinAnswers {
  bool kindConfirmed = false;
  bool mismatchConfirmed = false;
};

struct JoinResult {
  // None: joined holds the new joined text and notices what to post. Otherwise
  // the caller asks it and, on Yes, calls again with that answer given; on No
  // the joined text stays as it was.
  JoinQuestion question = JoinQuestion::None;
  Lines joined;
  Lines notices;
};

// The joined text with the loaded lines appended: the header and leading empty
// lines of a display log dropped, the tail that a continued save repeats
// removed once, the exit marker of a continued save dropped.
JoinResult JoinLoadedLog(const Lines& joined, Lines loaded, JoinAnswers answers);

// Each reading "`r…`s" becomes "（…）"; every other code goes with its byte,
// and a backquote before a double-byte character goes alone.
std::string ReplaceBackquoteCodes(std::string_view line);

// The lines joined into sentences: a line whose last character is "。" or
// "？" ends one. The last sentence is added even when empty.
Lines JoinLinesIntoSentences(const Lines& lines);

}  // namespace logjoin
