/*
 * Checks how a log is cleaned on loading, told apart by its kind and joined to the text already
 * there, and how the joined text is processed afterwards. The join tests go through JoinLoadedLog,
 * which loads, plans with the given answers and builds the text only when no question stands. A
 * test therefore often joins twice: without answers to see the question, then with them to see the
 * text and the notices. The last test sends random bytes through loading, joining and both
 * processings.
 */
#include "web_and_logs/log_join.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "platform/text/cp932.h"
#include "platform/text/strings.h"

namespace {

using logjoin::JoinAnswers;
using logjoin::JoinQuestion;
using logjoin::Lines;

// CR LF, a lone CR and a lone LF each end a line, as the load test below shows, and a break after
// the last line adds no empty one.
Lines Split(const std::string& fileBytes) {
  text::Strings lines;
  lines.SetText(fileBytes);
  return lines.Lines();
}

// A join as the page makes it: the file's lines loaded, the join planned
// and, when no question stands, the joined text it gives.
struct JoinResult {
  JoinQuestion question = JoinQuestion::None;
  Lines joined;
  Lines notices;
};

JoinResult JoinLoadedLog(const Lines& joined, const Lines& fileLines, JoinAnswers answers) {
  logjoin::LoadedLog loaded = logjoin::LoadLog(fileLines);
  logjoin::JoinPlan plan = logjoin::PlanJoin(joined, loaded.kind, loaded.lines, answers);
  // A standing question ends the work before any text is built, so it comes back with an empty
  // text and no notices.
  if (plan.question != JoinQuestion::None) return {plan.question, {}, {}};
  // Braced initialisers are evaluated left to right, so JoinedText has used the plan before its
  // notices are moved out.
  return {JoinQuestion::None, logjoin::JoinedText(joined, plan, std::move(loaded.lines)), std::move(plan.notices)};
}

const std::string& HeadLine() { return sj(u8"文先頭　"); }
const std::string& ContinuedLine() { return sj(u8"継続保存"); }
const std::string& ExitMarker() { return sj(u8"---Ｈａｎａｓｏ終了時自動保存---"); }

Lines Numbered(const std::string& prefix, int from, int to) {
  Lines lines;
  for (int i = from; i <= to; ++i) lines.push_back(prefix + std::to_string(i) + sj(u8"です。"));
  return lines;
}

Lines Concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A display log as the display log saving writes it: the kind line, blank lines, the captions.
Lines DisplayLog(const std::string& kindLine, int blankLines, const Lines& captions) {
  Lines log{kindLine};
  log.insert(log.end(), static_cast<size_t>(blankLines), std::string());
  log.insert(log.end(), captions.begin(), captions.end());
  return log;
}

// The first flag answers the question about the log's kind: reading a continued or processed log,
// or appending a head log. The second answers the mismatch question, which stands when the overlap
// is not found.
constexpr JoinAnswers kNoAnswers{};
constexpr JoinAnswers kKindYes{true, false};
constexpr JoinAnswers kAllYes{true, true};

// --- Cleaning the loaded lines ---

struct CleanCase {
  const char* what;
  std::string line;
  std::string cleaned;
  int tabs;
  int unprintable;
};

// A TAB becomes a space, other bytes that cannot be shown become "@", and each is counted by its
// sort. Whole characters are judged, not bytes: 0x80 alone is replaced but stays as the trail byte
// of "÷". A lead byte and a TAB form no character, so each is replaced on its own.
TEST(LogJoinClean, ReplacesWhatCannotBeShownAndKeepsWholeCharacters) {
  const std::vector<CleanCase> cases = {
      {"plain text", sj(u8"今日はabc ｱｲｳ"), sj(u8"今日はabc ｱｲｳ"), 0, 0},
      {"a TAB", "a\tb\t", "a b ", 2, 0},
      {"control bytes", std::string("a\x01z\x1f", 4), "a@z@", 0, 2},
      {"CR and LF stay", "a\r\nb", "a\r\nb", 0, 0},
      {"0x80 and 0xA0 alone", "\x80x\xA0", "@x@", 0, 2},
      {"0xFD and above", "\xFD\xFE\xFF", "@@@", 0, 3},
      {"trail byte 0x80 of a character", sj(u8"÷"), sj(u8"÷"), 0, 0},
      {"trail byte 0xA0 of a character", sj(u8"唖"), sj(u8"唖"), 0, 0},
      {"trail byte equal to a backslash", sj(u8"表"), sj(u8"表"), 0, 0},
      {"lead byte at the end", "ab\x81", "ab@", 0, 1},
      {"lead byte before a TAB", "\x81\tc", "@ c", 1, 1},
  };
  for (const CleanCase& c : cases) {
    logjoin::CleanCounts counts;
    EXPECT_EQ(logjoin::CleanLoadedLine(c.line, counts), c.cleaned) << c.what;
    EXPECT_EQ(counts.tabs, c.tabs) << c.what;
    EXPECT_EQ(counts.unprintable, c.unprintable) << c.what;
  }
}

logjoin::LoadedLog LoadLogText(const std::string& fileBytes) { return logjoin::LoadLog(Split(fileBytes)); }

TEST(LogJoinLoad, CleansTheLinesAndGivesOneNoticePerKindWithItsCount) {
  const logjoin::LoadedLog oneTab = LoadLogText("a\tb\r\nc");
  EXPECT_EQ(oneTab.lines, (Lines{"a b", "c"}));
  ASSERT_EQ(oneTab.notices.size(), 1u);
  EXPECT_EQ(oneTab.notices[0].rfind(sj(u8"読み込んだログにtabコードがあったのでスペースに置き換えました。"), 0), 0u);

  // The counts run over the whole file: two TABs in the first line and one in the second make 3,
  // and 0x01 and 0xFF make 2. The TAB notice comes first.
  const logjoin::LoadedLog mixed = LoadLogText(std::string("\t\t\x01\n\t\xFF\rend\r\n", 11));
  EXPECT_EQ(mixed.lines, (Lines{"  @", " @", "end"}));
  ASSERT_EQ(mixed.notices.size(), 2u);
  EXPECT_NE(mixed.notices[0].find(sj(u8"（3箇所）")), std::string::npos);
  EXPECT_EQ(mixed.notices[1].rfind(sj(u8"読み込んだログに表示できないコード"), 0), 0u);
  EXPECT_NE(mixed.notices[1].find(sj(u8"（2箇所）")), std::string::npos);

  EXPECT_TRUE(LoadLogText(sj(u8"文先頭　\r\n今日は。\r\n")).notices.empty());
}

// --- Joining ---

TEST(LogJoinFirst, TreatsTheFirstLogByItsKind) {
  const Lines captions = Numbered("a", 1, 3);
  // A head log loses its kind line and up to 19 blank lines, but keeps its exit marker.
  const Lines head = DisplayLog(HeadLine(), 21, Concat({captions, {ExitMarker()}}));
  const JoinResult fromHead = JoinLoadedLog({}, head, kNoAnswers);
  EXPECT_EQ(fromHead.question, JoinQuestion::None);
  EXPECT_EQ(fromHead.joined, Concat({{"", ""}, captions, {ExitMarker()}}));
  EXPECT_TRUE(fromHead.notices.empty());

  // A continued log asks first; on Yes it loses its kind line, up to 20 blank lines and its exit marker.
  const Lines continued = DisplayLog(ContinuedLine(), 21, Concat({captions, {ExitMarker()}}));
  EXPECT_EQ(JoinLoadedLog({}, continued, kNoAnswers).question, JoinQuestion::ReadContinued);
  const JoinResult fromContinued = JoinLoadedLog({}, continued, kKindYes);
  EXPECT_EQ(fromContinued.question, JoinQuestion::None);
  EXPECT_EQ(fromContinued.joined, Concat({{""}, captions}));

  // A processed log asks, then is taken unchanged with a notice.
  const Lines processed = Concat({{"", "x"}, captions});
  EXPECT_EQ(JoinLoadedLog({}, processed, kNoAnswers).question, JoinQuestion::ReadProcessed);
  const JoinResult fromProcessed = JoinLoadedLog({}, processed, kKindYes);
  EXPECT_EQ(fromProcessed.joined, processed);
  EXPECT_EQ(fromProcessed.notices, (Lines{sj(u8"ログ先頭の空行削除を行いません。")}));
}

TEST(LogJoinLater, HeadAndProcessedLogsAreAppendedWithoutTheOverlapSearch) {
  const Lines joined = Numbered("a", 1, 12);
  // These are a3 to a12, which an overlap search would find and remove. Their second appearance in
  // the results shows that none was made.
  const Lines repeated(joined.end() - 10, joined.end());

  const Lines head = DisplayLog(HeadLine(), 19, repeated);
  EXPECT_EQ(JoinLoadedLog(joined, head, kNoAnswers).question, JoinQuestion::AppendHead);
  const JoinResult fromHead = JoinLoadedLog(joined, head, kKindYes);
  EXPECT_EQ(fromHead.question, JoinQuestion::None);
  EXPECT_EQ(fromHead.joined, Concat({joined, repeated}));
  EXPECT_EQ(fromHead.notices, (Lines{sj(u8"重複行チェックを行いません。")}));

  EXPECT_EQ(JoinLoadedLog(joined, repeated, kNoAnswers).question, JoinQuestion::ReadProcessed);
  const JoinResult fromProcessed = JoinLoadedLog(joined, repeated, kKindYes);
  EXPECT_EQ(fromProcessed.joined, Concat({joined, repeated}));
  EXPECT_EQ(fromProcessed.notices, (Lines{sj(u8"ログ先頭の空行削除やダブリチェックを行いません。")}));
}

struct OverlapCase {
  const char* what;
  Lines joined;
  Lines captions;  // of the continued log, after its kind line and blank lines
  Lines expected;  // empty: the mismatch question
};

TEST(LogJoinOverlap, RemovesTheRepeatedTailOnceOrAsks) {
  const Lines first = Numbered("a", 1, 30);
  const Lines kept(first.end() - 10, first.end());
  const Lines next = Numbered("b", 1, 5);
  Lines halfKept = kept;
  for (size_t i = 0; i < 10; i += 2) halfKept[i] = "x" + halfKept[i];
  Lines mostlyKept = halfKept;
  mostlyKept[0] = kept[0];
  // "21です。" is found inside "a21です。", but only whole lines count.
  Lines cut = kept;
  for (std::string& line : cut) line.erase(0, 1);
  // Here a21 to a30 stand before ten other lines, outside the last ten, so they must not count as
  // the repeated tail.
  const Lines far = Concat({kept, Numbered("c", 1, 10)});

  // Where an overlap counts, the loaded lines replace the last ten joined ones, so the six-of-ten
  // result holds the "x" lines. A loaded log of only three repeated lines adds nothing and asks
  // nothing, while two joined lines are too few to match ten.
  const std::vector<OverlapCase> cases = {
      {"ten repeated lines", first, Concat({kept, next}), Concat({first, next})},
      {"six of ten found", first, Concat({mostlyKept, next}),
       Concat({Lines(first.begin(), first.end() - 10), mostlyKept, next})},
      {"five of ten found", first, Concat({halfKept, next}), {}},
      {"no overlap", first, next, {}},
      {"only part of a line matches", first, Concat({cut, next}), {}},
      {"the lines found before the tail", far, Concat({kept, next}), {}},
      {"a shorter continued log", first, Lines(kept.end() - 3, kept.end()), first},
      {"a joined text shorter than the tail", Lines(kept.begin(), kept.begin() + 2), kept, {}},
  };
  for (const OverlapCase& c : cases) {
    const Lines continued = DisplayLog(ContinuedLine(), 20, Concat({c.captions, {ExitMarker()}}));
    const JoinResult result = JoinLoadedLog(c.joined, continued, kNoAnswers);
    // The same join is then made with yes to everything: all captions are appended, repeated ones
    // included, but the kind line, the blank lines and the exit marker are still gone.
    if (c.expected.empty()) {
      EXPECT_EQ(result.question, JoinQuestion::AppendMismatch) << c.what;
      const JoinResult confirmed = JoinLoadedLog(c.joined, continued, kAllYes);
      EXPECT_EQ(confirmed.question, JoinQuestion::None) << c.what;
      EXPECT_EQ(confirmed.joined, Concat({c.joined, c.captions})) << c.what;
      EXPECT_EQ(confirmed.notices, (Lines{sj(u8"連続したログでは無いと思いますが、そのまま連結します。")})) << c.what;
    } else {
      EXPECT_EQ(result.question, JoinQuestion::None) << c.what;
      EXPECT_EQ(result.joined, c.expected) << c.what;
      EXPECT_TRUE(result.notices.empty()) << c.what;
    }
  }
}

// Once the kind line and the 20 blank lines are removed nothing is left to compare, so there is
// neither a mismatch question nor a change.
TEST(LogJoinOverlap, AContinuedLogOfBlankLinesOnlyJoinsNothing) {
  const Lines joined = Numbered("a", 1, 3);
  const JoinResult result = JoinLoadedLog(joined, DisplayLog(ContinuedLine(), 20, {}), kNoAnswers);
  EXPECT_EQ(result.question, JoinQuestion::None);
  EXPECT_EQ(result.joined, joined);
}

TEST(LogJoinQuestion, TextsOfTheQuestions) {
  EXPECT_EQ(logjoin::QuestionText(JoinQuestion::AppendMismatch), sj(u8"重複行が一致しません。追記しますか？"));
  EXPECT_EQ(logjoin::QuestionText(JoinQuestion::AppendHead), sj(u8"これは先頭ファイルです。追記しますか？"));
  EXPECT_EQ(logjoin::QuestionText(JoinQuestion::ReadContinued), sj(u8"これは継続保存ファイルです。読み込みますか？"));
  EXPECT_EQ(logjoin::QuestionText(JoinQuestion::ReadProcessed), sj(u8"このログは加工されています。読み込みますか？"));
  EXPECT_TRUE(logjoin::QuestionText(JoinQuestion::None).empty());
}

// --- The two processings ---

TEST(LogJoinBackquote, RubyBecomesBracketsAndOtherCodesGo) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {sj(u8"`rきょう`s今日は、`rよい`s良い`rてんき`s天気です。"), sj(u8"（きょう）今日は、（よい）良い（てんき）天気です。")},
      {sj(u8"赤い`1りんご`0です"), sj(u8"赤いりんごです")},
      {sj(u8"絵`aと`h"), sj(u8"絵と")},
      {sj(u8"`今日"), sj(u8"今日")},
      {sj(u8"a``rb"), sj(u8"arb")},
      {sj(u8"終わり`"), sj(u8"終わり")},
      // "チ" is 0x83 0x60: its trail byte is a backquote.
      {sj(u8"チrチs"), sj(u8"チrチs")},
      {sj(u8"チ`rチ"), sj(u8"チ（チ")},
      {"", ""},
  };
  for (const auto& [line, expected] : cases) EXPECT_EQ(logjoin::ReplaceBackquoteCodes(line), expected) << text::ToUtf8(line);
}

struct SentenceCase {
  const char* what;
  Lines lines;
  Lines sentences;
};

// Lines run together until one ends in "。" or "？"; an ASCII "." ends nothing. What follows the
// last mark forms the last element, empty if nothing follows, so even no lines give one empty
// sentence.
TEST(LogJoinSentences, JoinsLinesUpToTheirLastFullStopOrQuestionMark) {
  const std::vector<SentenceCase> cases = {
      {"two sentences", {sj(u8"今日は"), sj(u8"晴れです。"), sj(u8"明日は？"), sj(u8"雨")},
       {sj(u8"今日は晴れです。"), sj(u8"明日は？"), sj(u8"雨")}},
      {"ends with a full stop", {sj(u8"はい。")}, {sj(u8"はい。"), ""}},
      {"empty lines vanish", {sj(u8"あ"), "", sj(u8"い。")}, {sj(u8"あい。"), ""}},
      // "＝" is 0x81 0x81: with "B" the last two bytes are those of "。".
      {"last bytes look like a full stop", {sj(u8"＝B"), sj(u8"次。")}, {sj(u8"＝B次。"), ""}},
      {"one byte", {"x", "."}, {"x."}},
      {"nothing", {}, {""}},
  };
  for (const SentenceCase& c : cases) EXPECT_EQ(logjoin::JoinLinesIntoSentences(c.lines), c.sentences) << c.what;
}

// --- Any bytes ---

std::string RandomBytes(std::mt19937& random, size_t size) {
  // Mostly the bytes that matter here: backquotes, line breaks, lead bytes, "。".
  static const std::string kLikely = std::string("`rs\r\n\t\x81\x42\x48\x60\x83\xFC\xFF\x80\xA0", 15);
  std::string bytes(size, '\0');
  for (char& b : bytes)
    b = random() % 2 ? kLikely[random() % kLikely.size()] : static_cast<char>(random() % 256);
  return bytes;
}

bool HasLoneLeadByte(const std::string& line) {
  for (size_t pos = 0; pos < line.size(); pos += text::CharLength(line, pos))
    if (text::CharLength(line, pos) == 1 && text::IsLeadByte(static_cast<unsigned char>(line[pos]))) return true;
  return false;
}

TEST(LogJoinBounded, AnyBytesLoadJoinAndProcessWithinTheirLines) {
  std::mt19937 random(34);
  for (int run = 0; run < 300; ++run) {
    const Lines joined = LoadLogText(RandomBytes(random, random() % 400)).lines;
    std::string file = RandomBytes(random, random() % 400);
    // A third of the runs get a continued kind line and a third a head one, so the random bytes
    // reach those joins as well.
    if (run % 3 == 1) file = ContinuedLine() + "\r\n" + file;
    if (run % 3 == 2) file = HeadLine() + "\r\n" + file;
    const logjoin::LoadedLog loaded = LoadLogText(file);
    for (const std::string& line : loaded.lines) {
      EXPECT_FALSE(HasLoneLeadByte(line));
      for (unsigned char c : line) EXPECT_TRUE(c >= 0x20 && c < 0xFD) << int(c);
    }
    // With yes to everything no question can stand, so every run reaches the joined text.
    // JoinLoadedLog loads the file again; the copy loaded above serves the checks.
    const JoinResult result = JoinLoadedLog(joined, Split(file), kAllYes);
    EXPECT_EQ(result.question, JoinQuestion::None);
    // Joining may drop the kind line, blank lines, the exit marker and repeated lines, but it adds
    // none of its own.
    EXPECT_LE(result.joined.size(), joined.size() + loaded.lines.size());

    Lines replaced;
    std::string replacedText;
    for (const std::string& line : result.joined) {
      replaced.push_back(logjoin::ReplaceBackquoteCodes(line));
      // A two-byte code becomes a two-byte bracket or nothing, so no line can grow.
      EXPECT_LE(replaced.back().size(), line.size());
      EXPECT_FALSE(HasLoneLeadByte(replaced.back()));
      replacedText += replaced.back();
    }
    // Joining into sentences neither loses nor adds a byte.
    std::string sentencesText;
    for (const std::string& sentence : logjoin::JoinLinesIntoSentences(replaced)) sentencesText += sentence;
    EXPECT_EQ(sentencesText, replacedText);
  }
}

}  // namespace
