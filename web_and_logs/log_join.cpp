// The record log's joining and processing, line by line on CP932 text.
#include "web_and_logs/log_join.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

#include "platform/text/cp932.h"

namespace logjoin {

namespace {

// A single byte that also occurs as the second byte of a double-byte CP932 character, so code
// looking for it has to step by whole characters.
constexpr char kBackquote = '`';
constexpr char kUnprintableMark = '@';
// A display log starts with its kind line, then the blank lines the display buffer starts with.
constexpr int kBlankLinesAfterHead = 19;
constexpr int kBlankLinesAfterContinued = 20;
// A periodic clear keeps the newest lines, which the continued save repeats.
constexpr size_t kOverlapLines = 10;
// The share of those lines, in tenths, that must be found in the joined text's tail.
constexpr size_t kOverlapTenthsNeeded = 6;
// Counted for each line on both sides of the overlap measurement. It also gives blank lines a
// size, so a run of them in the joined text cannot stretch the searched tail without limit.
constexpr size_t kLineBreakBytes = 2;

using Loaded = std::span<const std::string>;

// Compares the whole first line exactly, so it has to run before the head is dropped. An empty
// file counts as Processed and therefore leads to that kind's question.
LogKind KindOf(const Lines& loaded) {
  if (loaded.empty()) return LogKind::Processed;
  if (loaded.front() == sj(u8"文先頭　")) return LogKind::Head;
  if (loaded.front() == sj(u8"継続保存")) return LogKind::Continued;
  return LogKind::Processed;
}

// TAB falls in this range too, so the caller tests for it first. Half-width katakana (0xA1 to
// 0xDF) and 0x7F pass as printable.
bool IsUnprintableByte(unsigned char c) {
  return (c < 0x20 && c != '\n' && c != '\r') || c == 0x80 || c == 0xA0 || c >= 0xFD;
}

std::string CountedNotice(const char8_t* notice, int count) {
  return sj(notice) + sj(u8"（") + std::to_string(count) + sj(u8"箇所）");
}

// Needs at least one line, which holds because KindOf gives Head or Continued only to a file that
// has one. Removal stops at the first line with text: with a limit of 19, 21 blank lines leave 2,
// while 5 blank lines all go.
void DropHeadLines(Lines& loaded, int blankLines) {
  loaded.erase(loaded.begin());
  auto firstText = loaded.begin();
  while (blankLines-- > 0 && firstText != loaded.end() && firstText->empty()) ++firstText;
  loaded.erase(loaded.begin(), firstText);
}

bool EndsWithExitMarker(Loaded loaded) {
  return !loaded.empty() && loaded.back() == sj(u8"---Ｈａｎａｓｏ終了時自動保存---");
}

// Where the joined text's tail that the loaded lines repeat begins, searched
// line for line in the bytes the first loaded lines take at the end of the
// joined text; npos when too few of those lines are found there.
size_t RepeatedTailStart(const Lines& joined, Loaded loaded) {
  // A file shorter than the overlap is compared with all its lines; an empty one has nothing to
  // find.
  const size_t compared = std::min(kOverlapLines, loaded.size());
  if (compared == 0) return std::string::npos;
  size_t tailBytes = 0;
  for (size_t k = 0; k < compared; ++k) tailBytes += loaded[k].size() + kLineBreakBytes;
  size_t firstTailLine = joined.size();
  for (size_t bytesFromEnd = 0; firstTailLine > 0;) {
    bytesFromEnd += joined[firstTailLine - 1].size() + kLineBreakBytes;
    // A line that fits only in part stays outside the tail. Ten loaded lines of 8 bytes give 100
    // bytes, so the last ten joined lines of 8 bytes are searched and an eleventh would make 110.
    if (bytesFromEnd > tailBytes) break;
    --firstTailLine;
  }
  size_t found = 0;
  size_t start = std::string::npos;
  // Going from the last compared line to the first leaves start at the match of the earliest
  // loaded line that was found. Each search covers the whole tail, so matches need not be in
  // order, and equal lines such as blanks each count as found at the same place.
  for (size_t k = compared; k-- > 0;) {
    const auto hit = std::find(joined.begin() + static_cast<std::ptrdiff_t>(firstTailLine), joined.end(), loaded[k]);
    if (hit == joined.end()) continue;
    ++found;
    start = static_cast<size_t>(hit - joined.begin());
  }
  // Ten compared lines need six found; three need two, as 10 is below 18 but 20 is not.
  return found * 10 >= compared * kOverlapTenthsNeeded ? start : std::string::npos;
}

// The other fields keep their defaults, so a kept of 0 here does not mean that the joined text is
// to be emptied.
JoinPlan Asking(JoinQuestion question) {
  JoinPlan plan;
  plan.question = question;
  return plan;
}

JoinPlan Appended(size_t kept, Lines notices, bool dropLastLine = false) {
  return JoinPlan{JoinQuestion::None, kept, dropLastLine, std::move(notices)};
}

JoinPlan JoinFirstLog(LogKind kind, Loaded loaded, JoinAnswers answers) {
  switch (kind) {
    case LogKind::Head: return Appended(0, {});
    case LogKind::Continued:
      if (!answers.kindConfirmed) return Asking(JoinQuestion::ReadContinued);
      return Appended(0, {}, EndsWithExitMarker(loaded));
    case LogKind::Processed:
      if (!answers.kindConfirmed) return Asking(JoinQuestion::ReadProcessed);
      return Appended(0, {sj(u8"ログ先頭の空行削除を行いません。")});
  }
  return {};
}

// On a match the joined text is cut where the repetition starts and the loaded copy takes its
// place: with 100 joined lines and a match at index 90, 90 stay and all loaded lines follow.
// Without a match everything stays, and a file with no lines left passes without a question.
JoinPlan JoinContinuedLog(const Lines& joined, Loaded loaded, JoinAnswers answers) {
  Lines notices;
  size_t kept = RepeatedTailStart(joined, loaded);
  if (kept == std::string::npos) {
    kept = joined.size();
    if (!loaded.empty()) {
      if (!answers.mismatchConfirmed) return Asking(JoinQuestion::AppendMismatch);
      notices.push_back(sj(u8"連続したログでは無いと思いますが、そのまま連結します。"));
    }
  }
  return Appended(kept, std::move(notices), EndsWithExitMarker(loaded));
}

JoinPlan JoinLaterLog(LogKind kind, const Lines& joined, Loaded loaded, JoinAnswers answers) {
  switch (kind) {
    case LogKind::Head:
      if (!answers.kindConfirmed) return Asking(JoinQuestion::AppendHead);
      return Appended(joined.size(), {sj(u8"重複行チェックを行いません。")});
    case LogKind::Continued: return JoinContinuedLog(joined, loaded, answers);
    case LogKind::Processed:
      if (!answers.kindConfirmed) return Asking(JoinQuestion::ReadProcessed);
      return Appended(joined.size(), {sj(u8"ログ先頭の空行削除やダブリチェックを行いません。")});
  }
  return {};
}

// Takes the last whole character, since the final byte alone could be the second half of a
// different one.
bool EndsSentence(std::string_view line) {
  const std::string_view last = line.substr(text::LastCharStart(line));
  return last == sj(u8"。") || last == sj(u8"？");
}

}  // namespace

std::string CleanLoadedLine(std::string_view line, CleanCounts& counts) {
  std::string cleaned;
  // Each replacement is one byte for one byte, so the cleaned line has exactly the length of the
  // original.
  cleaned.reserve(line.size());
  for (size_t pos = 0; pos < line.size();) {
    const size_t length = text::CharLength(line, pos);
    const auto c = static_cast<unsigned char>(line[pos]);
    if (length == 2) {
      cleaned.append(line.substr(pos, 2));
    } else if (c == '\t') {
      cleaned += ' ';
      ++counts.tabs;
    } else if (IsUnprintableByte(c) || text::IsLeadByte(c)) {
      cleaned += kUnprintableMark;
      ++counts.unprintable;
    } else {
      cleaned += static_cast<char>(c);
    }
    pos += length;
  }
  return cleaned;
}

LoadedLog LoadLog(const Lines& fileLines) {
  LoadedLog log;
  CleanCounts counts;
  log.lines.reserve(fileLines.size());
  for (const std::string& line : fileLines) log.lines.push_back(CleanLoadedLine(line, counts));
  if (counts.tabs > 0)
    log.notices.push_back(
        CountedNotice(u8"読み込んだログにtabコードがあったのでスペースに置き換えました。", counts.tabs));
  if (counts.unprintable > 0)
    log.notices.push_back(CountedNotice(
        u8"読み込んだログに表示できないコード(0x20以下や0xfd以上など)があったので「@」に置き換えました。",
        counts.unprintable));
  // Must come after cleaning and before the head lines go, because the kind is read from the first
  // of them.
  log.kind = KindOf(log.lines);
  if (log.kind == LogKind::Head) DropHeadLines(log.lines, kBlankLinesAfterHead);
  if (log.kind == LogKind::Continued) DropHeadLines(log.lines, kBlankLinesAfterContinued);
  return log;
}

std::string QuestionText(JoinQuestion question) {
  switch (question) {
    case JoinQuestion::None: return {};
    case JoinQuestion::ReadContinued: return sj(u8"これは継続保存ファイルです。読み込みますか？");
    case JoinQuestion::ReadProcessed: return sj(u8"このログは加工されています。読み込みますか？");
    case JoinQuestion::AppendHead: return sj(u8"これは先頭ファイルです。追記しますか？");
    case JoinQuestion::AppendMismatch: return sj(u8"重複行が一致しません。追記しますか？");
  }
  return {};
}

// Keeps no state between calls, so the caller can repeat it with one more answer set. Once the
// joined text has been cleared, the next file is treated as a first one again.
JoinPlan PlanJoin(const Lines& joined, LogKind kind, std::span<const std::string> loaded, JoinAnswers answers) {
  if (joined.empty()) return JoinFirstLog(kind, loaded, answers);
  return JoinLaterLog(kind, joined, loaded, answers);
}

Lines JoinedText(Lines joined, const JoinPlan& plan, Lines loaded) {
  // The limit keeps resize from adding empty lines if the plan's count exceeds the text given.
  joined.resize(std::min(plan.kept, joined.size()));
  if (plan.dropLastLine && !loaded.empty()) loaded.pop_back();
  joined.insert(joined.end(), std::make_move_iterator(loaded.begin()), std::make_move_iterator(loaded.end()));
  return joined;
}

std::string ReplaceBackquoteCodes(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (size_t pos = 0; pos < line.size();) {
    const size_t length = text::CharLength(line, pos);
    // The length test comes first because the second byte of a pair may equal the backquote;
    // copying pairs whole keeps them from being split.
    if (length == 2 || line[pos] != kBackquote) {
      out.append(line.substr(pos, length));
      pos += length;
      continue;
    }
    // A code is the backquote and the single byte after it; before a
    // double-byte character the backquote goes alone, the character stays.
    ++pos;
    // A backquote at the very end of the line is dropped as well.
    if (pos >= line.size() || text::CharLength(line, pos) == 2) continue;
    if (line[pos] == 'r') out += sj(u8"（");
    if (line[pos] == 's') out += sj(u8"）");
    // Skips the code byte whether or not it produced a bracket: "`rかな`s" becomes "（かな）", "`1x"
    // becomes "x", and of two backquotes in a row neither remains.
    ++pos;
  }
  return out;
}

// Lines are joined with nothing between them: "A", "B。", "C" give "AB。" and "C".
Lines JoinLinesIntoSentences(const Lines& lines) {
  Lines sentences;
  std::string sentence;
  for (const std::string& line : lines) {
    sentence += line;
    if (!EndsSentence(line)) continue;
    sentences.push_back(std::move(sentence));
    // A moved-from string has no guaranteed content, so it is emptied before the next sentence is
    // gathered.
    sentence.clear();
  }
  // Keeps trailing text that has no end mark. When the last line did end a sentence, or there were
  // no lines at all, this adds one empty line.
  sentences.push_back(std::move(sentence));
  return sentences;
}

}  // namespace logjoin
