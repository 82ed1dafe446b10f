// ApplyCorrectionRules on a 200-byte caption with 1,000 roll-2 rules and
// 10,000 back-side rules, counting and log off; the last rule of each side fires.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_program.h"
#include "platform/text/cp932.h"
#include "preroll/temp_mae_9i.h"

namespace {

std::string RuleLines(const std::string& prefix, int count, const std::string& lastRule) {
  std::string lines;
  for (int i = 0; i < count - 1; ++i) lines += prefix + std::to_string(i) + sj(u8",訂正") + "\r\n";
  return lines + lastRule + "\r\n";
}

void BM_ApplyCorrectionRules(benchmark::State& state) {
  BenchProgram program;
  Ftemp_mae_9i->Memo2->Lines().SetText(RuleLines(sj(u8"裏面語"), 10000, sj(u8"雨天,曇天")));
  Ftemp_mae_9i->LoadBackSideRules();
  // The back side works for a target only; the target's question empties roll 2, which is filled below.
  Ftemp_mae_9i->CheckBox42->SetChecked(true);
  Ftemp_mae_9i->CheckBox38->SetChecked(true);
  Ftemp_mae_9i->RichEdit2->SetText(RuleLines(sj(u8"前面語"), 1000, sj(u8"曇天,晴天")));
  std::string caption = sj(u8"今日は雨天です。");
  while (caption.size() < 200) caption += sj(u8"あ");

  CallTimer timer;
  std::string corrected;
  for (auto _ : state) timer.Time([&] { corrected = Ftemp_mae_9i->ApplyCorrectionRules(caption); });
  if (corrected.find(sj(u8"晴天")) == std::string::npos) return state.SkipWithError("the rules did not fire");
  state.counters["median_us"] = timer.Median();
}
BENCHMARK(BM_ApplyCorrectionRules)->Iterations(200)->Unit(benchmark::kMicrosecond);

// === Back side into roll 2 (rule_upkeep.cpp) ===

// "裏面⇒ﾛｰﾙ2へコピー" with 10,000 back-side rules, its question answered Yes.
void BM_CopyBackSideToRollTwo(benchmark::State& state) {
  BenchProgram program;
  Ftemp_mae_9i->CheckBox42->SetChecked(true);
  Ftemp_mae_9i->Memo2->Lines().SetText(RuleLines(sj(u8"裏面語"), 10000, sj(u8"雨天,曇天,3,note")));
  Ftemp_mae_9i->LoadBackSideRules();
  Ftemp_mae_9i->Memo2->SetText("");

  CallTimer timer;
  for (auto _ : state) timer.Time([] { Ftemp_mae_9i->Button23->Click(); });
  if (Ftemp_mae_9i->RichEdit2->Lines().Count() != 10000) return state.SkipWithError("roll 2 is not the back side");
  state.counters["median_us"] = timer.Median();
}
BENCHMARK(BM_CopyBackSideToRollTwo)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
