// "計測終了": EvaluateInputSkill with its explained report appended to the
// display, on the counters of a ten-minute measurement of 1200 characters.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_program.h"
#include "platform/text/cp932.h"

namespace {

// Builds one finished measurement, then times its evaluation repeatedly; the display is not
// cleared between passes, so reports accumulate.
void BM_EvaluateInputSkill(benchmark::State& state) {
  BenchProgram program;
  talk2e->CheckBox74->SetChecked(true);
  talk2e->StartSkillMeasure();
  std::string line;
  for (int i = 0; i < 19; ++i) line += sj(u8"あ");
  for (int i = 0; i < 60; ++i) talk2e->CommitText(line);
  auto& c = talk2e->Skill;
  // Set after the commits so that fixed values replace anything those counted. EnterBytes fits the
  // text: 19 two-byte characters plus 2 bytes of line end make 40, times 60 lines is 2400.
  c.KeystrokeCount = 1800;
  c.EnterCount = 60;
  c.EnterBytes = 2400;
  c.ConversionKeyCount = 120;
  c.ConversionCount = 60;
  c.InputSeconds = 420;
  // 600000 ms is the ten minutes, passed on the manual clock without waiting.
  dynamic_cast<evloop::ManualLoop&>(forms::App()->Loop()).Advance(600000);

  CallTimer timer;
  for (auto _ : state) timer.Time([] { talk2e->EvaluateInputSkill(); });
  // The expected score depends on the counters above; changing them can change it.
  if (talk2e->Label192->Caption() != sj(u8"82点")) return state.SkipWithError("no report was written");
  state.counters["median_us"] = timer.Median();
}
BENCHMARK(BM_EvaluateInputSkill)->Iterations(500)->Unit(benchmark::kMicrosecond);

}  // namespace
