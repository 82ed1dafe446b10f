// The fixed-form format designer reading a layout file through "読込": the
// whole file checked, then its 127 fields written and applied to the frames.
// Two layouts that differ in every frame line take turns, so that every
// read moves, re-fonts and resizes all 30 frames.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_program.h"
#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"
#include "platform/text/cp932.h"

namespace {

// 127 lines: the display, the font and colour, then every frame line the
// number shift + its line number.
std::string Layout(int shift) {
  std::string text = sj(u8"試合結果（４名ブロック）背景.jpg") + "\r\n640\r\n480\r\n" + sj(u8"ＭＳ Ｐゴシック") +
                     "\r\n-16777208\r\n";
  for (int line = 6; line <= 127; ++line) text += std::to_string(shift + line) + "\r\n";
  return text;
}

std::string WriteLayoutFile(const std::string& name, const std::string& text) {
  const std::string file = (std::filesystem::temp_directory_path() / name).string();
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

void BM_ReadLayoutFile(benchmark::State& state) {
  BenchProgram program;
  forms::ScriptedDialogs dialogs;
  forms::App()->SetDialogs(&dialogs);
  const std::string files[] = {WriteLayoutFile("hanaso-bench-layout-a.tt1", Layout(0)),
                               WriteLayoutFile("hanaso-bench-layout-b.tt1", Layout(100))};
  CallTimer timer;
  int turn = 0;
  for (auto _ : state) {
    dialogs.Answers.push_back("ok:" + text::FromUtf8(files[turn++ % 2]));
    timer.Time([] { Ftabletennis2->Button63Click(nullptr); });
  }
  for (const std::string& file : files) std::filesystem::remove(file);
  // The last read was layout a or b: frame 30's width is on line 127.
  const int lastShift = turn % 2 == 1 ? 0 : 100;
  if (Ftabletennis1->FrameEdit(30).Width() != lastShift + 127) return state.SkipWithError("the layout was not applied");
  state.counters["median_ms"] = timer.Median() / 1000.0;
}
BENCHMARK(BM_ReadLayoutFile)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
