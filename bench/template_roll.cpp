// Roll 1 of the template pre-roll at 1 MB: loading it from a file, one F1
// send and one tick of the automatic flow near its end.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/bench_program.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "preroll/temp_mae_9i.h"

namespace {

constexpr int kRollLines = 20000;  // of 52 bytes: about 1 MB

std::string RollLine(int n) {
  std::string line = std::to_string(n) + sj(u8"行目：");
  while (line.size() < 50) line += sj(u8"あ");
  return line;
}

text::Strings MegabyteRoll() {
  text::Strings roll;
  for (int n = 0; n < kRollLines; ++n) roll.Add(RollLine(n));
  return roll;
}

void BM_LoadMegabyteRoll(benchmark::State& state) {
  BenchProgram program;
  forms::ScriptedDialogs dialogs;
  forms::App()->SetDialogs(&dialogs);
  const std::string file = (std::filesystem::temp_directory_path() / "hanaso-bench-roll.txt").string();
  MegabyteRoll().SaveToFile(file);
  CallTimer timer;
  for (auto _ : state) {
    dialogs.Answers.push_back("ok:" + file);
    timer.Time([] { Ftemp_mae_9i->Button36Click(nullptr); });
  }
  std::filesystem::remove(file);
  if (Ftemp_mae_9i->RichEdit1->Lines().Count() != kRollLines) return state.SkipWithError("the roll did not load");
  state.counters["median_us"] = timer.Median();
}
BENCHMARK(BM_LoadMegabyteRoll)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_FlowTickNearTheEnd(benchmark::State& state) {
  BenchProgram program;
  forms::RichEdit& roll = *Ftemp_mae_9i->RichEdit1;
  roll.Lines().Assign(MegabyteRoll().Lines());
  Ftemp_mae_9i->Show();
  Ftemp_mae_9i->CheckBox12->SetChecked(true);
  roll.SetSelStart(roll.LineIndex(kRollLines - 200));
  CallTimer timer;
  for (auto _ : state) timer.Time([] { Ftemp_mae_9i->FlowRoll1Step(); });
  if (!Ftemp_mae_9i->CheckBox12->Checked()) return state.SkipWithError("the flow stopped");
  state.counters["median_us"] = timer.Median();
}
BENCHMARK(BM_FlowTickNearTheEnd)->Iterations(200)->Unit(benchmark::kMicrosecond);

// F1 on a line near the end: the line goes to the captions and the caret to the next line.
void BM_F1SendNearTheEnd(benchmark::State& state) {
  BenchProgram program;
  forms::RichEdit& roll = *Ftemp_mae_9i->RichEdit1;
  roll.Lines().Assign(MegabyteRoll().Lines());
  const int first = kRollLines - 300;
  roll.SetSelStart(roll.LineIndex(first));
  CallTimer timer;
  for (auto _ : state) timer.Time([] { Ftemp_mae_9i->SendCaretLine(1); });
  if (roll.LineFromChar(roll.SelStart()) != first + static_cast<int>(state.iterations()))
    return state.SkipWithError("the caret did not move on line by line");
  state.counters["median_us"] = timer.Median();
}
BENCHMARK(BM_F1SendNearTheEnd)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
