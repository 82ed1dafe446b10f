#pragma once
// The record log: display logs written one after another during one event are
// joined into one text (the repeated lines of a continued save removed), their
// ruby turned into brackets, their other codes dropped and their lines joined
// into sentences. Pure functions of their inputs: the log viewer's page asks
// the questions and shows the notices these return.
#include <span>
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

// What a loaded file is: a display log saved from the start of the display,
// a continued save of one, or any other (processed) text.
enum class LogKind { Head, Continued, Processed };

// One loaded file: its lines (as a file read splits them), cleaned, and
// without the head a display log starts with (its kind line and up to as
// many blank lines as the display starts with).
struct LoadedLog {
  LogKind kind = LogKind::Processed;
  Lines lines;
  Lines notices;  // one per kind of replacement, with its count
};
LoadedLog LoadLog(const Lines& fileLines);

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

// None: the joined text's first kept lines stay, the loaded lines follow
// (without their last when dropLastLine: a continued save's exit marker),
// and notices are to be posted. Otherwise the caller asks the question and,
// on Yes, plans again with that answer given; on No the joined text stays
// as it was.
struct JoinPlan {
  JoinQuestion question = JoinQuestion::None;
  size_t kept = 0;
  bool dropLastLine = false;
  Lines notices;
};

// How a loaded log joins the joined text: the tail that a continued save
// repeats goes once, and so does the exit marker of a continued save.
JoinPlan PlanJoin(const Lines& joined, LogKind kind, std::span<const std::string> loaded, JoinAnswers answers);
// The joined text that a plan without a question gives, as lines.
Lines JoinedText(Lines joined, const JoinPlan& plan, Lines loaded);

// Each reading "`r…`s" becomes "（…）"; every other code goes with its byte,
// and a backquote before a double-byte character goes alone.
std::string ReplaceBackquoteCodes(std::string_view line);

// The lines joined into sentences: a line whose last character is "。" or
// "？" ends one. The last sentence is added even when empty.
Lines JoinLinesIntoSentences(const Lines& lines);

}  // namespace logjoin
