// The inquiry port on the user-interface thread: a numbered command from its
// receive event to its answer, and a settings inquiry's receive event while
// the report it starts drains 50 ms pause by pause from the loop.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/bench_program.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "platform/forms/application.h"

namespace {

constexpr const char* kAsker = "192.168.1.50";

void Receive(const std::string& text) { Fip_list->IdUDPServer2UDPRead(Fip_list->IdUDPServer2, text, kAsker, 6715); }

// Codes 3 and 4 in turn, so that every command changes its box and runs the box's handler.
void BM_NumericCommand(benchmark::State& state) {
  BenchProgram program;
  const std::string on = std::string("3,,,") + kAsker, off = std::string("4,,,") + kAsker;
  CallTimer dispatch;
  bool tick = true;
  for (auto _ : state) {
    dispatch.Time([&] { Receive(tick ? on : off); });
    tick = !tick;
    program.Lan().ClearSent();
  }
  state.counters["median_us"] = dispatch.Median();
}
BENCHMARK(BM_NumericCommand)->Unit(benchmark::kMicrosecond);

// A PC in remote mode with eight members and eight search rows answers "Req";
// only the receive event is timed, the report drains between iterations.
void BM_SettingsInquiryReceive(benchmark::State& state) {
  BenchProgram program;
  auto& loop = dynamic_cast<evloop::ManualLoop&>(forms::App()->Loop());
  Fip_list->CheckBox48->SetChecked(true);
  for (size_t k = 0; k < 8; ++k) {
    talk2e->Members[k].Address->SetText("192.168.1." + std::to_string(20 + k));
    talk2e->Members[k].Enable->SetChecked(true);
    Fip_list->SearchRowAddresses[k]->SetText("203.0.113." + std::to_string(20 + k));
    Fip_list->SearchRowEnables[k]->SetChecked(true);
  }
  const std::string request = std::string("Req,asker,") + kAsker;
  CallTimer receive;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    receive.Time([&] { Receive(request); });
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    loop.Advance(1000);
    program.Lan().ClearSent();
  }
  state.counters["receive_median_us"] = receive.Median();
  state.counters["receive_max_us"] = receive.Max();
}
BENCHMARK(BM_SettingsInquiryReceive)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
