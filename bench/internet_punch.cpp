// One "全パンチ" cycle of eight members on the user-interface thread: the
// call that queues the probes, and the loop's turns that send them 50 ms
// apart, on the manual loop and the simulated LAN.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/bench_program.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "platform/forms/application.h"

namespace {

void BM_AllPortPunchOfEightMembers(benchmark::State& state) {
  BenchProgram program;
  auto& loop = dynamic_cast<evloop::ManualLoop&>(forms::App()->Loop());
  for (int k = 1; k <= 8; ++k) {
    MemberSlot& slot = talk2e->Members[static_cast<size_t>(k - 1)];
    slot.Address->SetText("203.0.113." + std::to_string(k));
    slot.Enable->SetChecked(true);
  }
  Fip_list->CheckBox45->SetChecked(true);
  CallTimer queueing, sending;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    queueing.Time([] { talk2e->PunchAllMembers(); });
    sending.Time([&] { loop.Advance(1000); });
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (Fip_list->ProbePacing.Pending() != 0) return state.SkipWithError("probes still waiting after a second");
  }
  state.counters["queue_us"] = queueing.Median();
  state.counters["send_us"] = sending.Median();
  state.counters["refused"] = static_cast<double>(Fip_list->ProbePacing.Refused());
}
BENCHMARK(BM_AllPortPunchOfEightMembers)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
