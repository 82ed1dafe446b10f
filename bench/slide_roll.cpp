// The slide pre-roll window under a roll of 1 MB: loading it through the
// load button (page 1 shown, the contents list built) and rebuilding the
// contents list alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_program.h"
#include "platform/text/cp932.h"
#include "slide_player/slide_mae_9s.h"

namespace {

constexpr size_t kRollBytes = 1u << 20;
constexpr int kLinesPerPage = 8;

// Pages of a header and lines of 60 double-byte characters: about 1 MB and
// 590 000 characters, inside what the roll control holds.
std::string BigSlideRoll() {
  std::string text;
  std::string body;
  for (int n = 0; n < 60; ++n) body += sj(u8"字");
  for (int page = 1; text.size() < kRollBytes; ++page) {
    text += "-" + std::to_string(page) + sj(u8"ページ：") + ",clWhite,,,,,,,,,,0,0,,,,\r\n";
    for (int line = 0; line < kLinesPerPage; ++line) text += body + ",,r1,,,c,c,,,,\r\n";
  }
  return text;
}

std::string WriteRollFile(const std::string& text) {
  const std::string file = (std::filesystem::temp_directory_path() / "hanaso-bench-slide-roll.sl1").string();
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

void BM_LoadOneMegabyteRoll(benchmark::State& state) {
  BenchProgram program;
  forms::ScriptedDialogs dialogs;
  forms::App()->SetDialogs(&dialogs);
  const std::string text = BigSlideRoll();
  const std::string file = WriteRollFile(text);
  CallTimer timer;
  for (auto _ : state) {
    dialogs.Answers.push_back("ok:" + text::FromUtf8(file));
    timer.Time([] { F_slide_mae_9s->Button3Click(nullptr); });
  }
  std::filesystem::remove(file);
  if (F_slide_mae_9s->RichEdit2->Lines().Bytes() + 2u * F_slide_mae_9s->RichEdit2->Lines().Count() != text.size())
    return state.SkipWithError("the roll did not load");
  state.counters["median_ms"] = timer.Median() / 1000.0;
}
BENCHMARK(BM_LoadOneMegabyteRoll)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_ContentsOfOneMegabyteRoll(benchmark::State& state) {
  BenchProgram program;
  F_slide_mae_9s->RichEdit2->Lines().SetText(BigSlideRoll());
  CallTimer timer;
  for (auto _ : state) timer.Time([] { F_slide_mae_9s->BuildSlideContents(); });
  state.counters["median_ms"] = timer.Median() / 1000.0;
  state.counters["entries"] = F_slide_mae_9s->RichEdit3->Lines().Count();
}
BENCHMARK(BM_ContentsOfOneMegabyteRoll)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
