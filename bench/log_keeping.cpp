// The display log's keyed scrambling at the size of an exit save (10,000
// lines, about 600 KB, a 12-byte key) and reading it back; joining two
// 10,000-line logs that repeat ten lines, then both processings.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "web_and_logs/log_cipher.h"
#include "web_and_logs/log_join.h"

namespace {

constexpr int kLines = 10000;
const std::string kKey = "twelve-bytes";

// Line n of a log: a caption line of about 60 bytes, with ruby now and then.
std::string CaptionLine(int n) {
  std::string line = sj(u8"字幕の") + std::to_string(n) + sj(u8"行目です。今日は、とてもいい天気になりましたね");
  if (n % 7 == 0) line += sj(u8"`rきょう`s今日は、");
  return line;
}

log_cipher::Lines Log(int from, int count) {
  log_cipher::Lines lines;
  for (int n = from; n < from + count; ++n) lines.push_back(CaptionLine(n));
  return lines;
}

std::string FileText(const log_cipher::Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

void BM_ScrambleTenThousandLines(benchmark::State& state) {
  const log_cipher::Lines log = Log(0, kLines);
  for (auto _ : state) benchmark::DoNotOptimize(log_cipher::EncryptLogLines(log, kKey));
  state.counters["bytes"] = static_cast<double>(FileText(log).size());
}
BENCHMARK(BM_ScrambleTenThousandLines)->Unit(benchmark::kMillisecond);

void BM_ReadTenThousandScrambledLines(benchmark::State& state) {
  const log_cipher::Lines log = Log(0, kLines);
  const log_cipher::Lines file = log_cipher::EncryptLogLines(log, kKey);
  for (auto _ : state) {
    const auto plain = log_cipher::DecryptLogLines(file, kKey, log_cipher::Generation::Lv3);
    if (!plain || *plain != log) state.SkipWithError("the log did not come back");
  }
}
BENCHMARK(BM_ReadTenThousandScrambledLines)->Unit(benchmark::kMillisecond);

void BM_JoinTwoLogsAndProcess(benchmark::State& state) {
  // A save from the start of the display, then a continued save that repeats its last ten lines.
  const std::string first = sj(u8"文先頭　") + "\r\n" + FileText(Log(0, kLines));
  const std::string second = sj(u8"継続保存") + "\r\n" + FileText(Log(kLines - 10, kLines));
  for (auto _ : state) {
    logjoin::Lines joined;
    for (const std::string* file : {&first, &second}) {
      text::Strings fileLines;
      fileLines.SetText(*file);
      logjoin::LoadedLog loaded = logjoin::LoadLog(fileLines.Lines());
      const logjoin::JoinPlan plan = logjoin::PlanJoin(joined, loaded.kind, loaded.lines, {true, true});
      joined = logjoin::JoinedText(std::move(joined), plan, std::move(loaded.lines));
    }
    for (std::string& line : joined) line = logjoin::ReplaceBackquoteCodes(line);
    const logjoin::Lines sentences = logjoin::JoinLinesIntoSentences(joined);
    if (joined.size() != 2 * kLines - 10) state.SkipWithError("the repeated lines were not joined once");
    state.counters["joined lines"] = static_cast<double>(joined.size());
    benchmark::DoNotOptimize(sentences);
  }
}
BENCHMARK(BM_JoinTwoLogsAndProcess)->Unit(benchmark::kMillisecond);

}  // namespace
