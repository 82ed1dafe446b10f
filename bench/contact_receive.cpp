// One contact datagram from a member to its history line: the contact
// port's gates, deciphering, the anti-drop digit, the team filter, the record
// line, the stamped history line and the reception flash, on the manual loop.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_program.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "side_channels/renraku_9i.h"

namespace {

constexpr const char* kMember = "192.168.1.21";

void BM_ContactDatagramToItsHistoryLine(benchmark::State& state) {
  BenchProgram program;
  talk2e->Members[0].Address->SetText(kMember);
  talk2e->Members[0].Enable->SetChecked(true);
  talk2e->Edit1->SetText("key");
  talk2e->CheckBox42->SetChecked(true);
  talk2e->CheckBox99->SetChecked(true);
  talk2e->CheckBox32->SetChecked(true);
  Frenraku_9i->CheckBox6->SetChecked(true);
  Frenraku_9i->CheckBox9->SetChecked(true);
  const std::string message = sj(u8"'山田です。次の交代まであと５分です。");
  CallTimer timer;
  int sent = 0;
  for (auto _ : state) {
    const std::string datagram = talk2e->EncipherText(std::to_string(++sent % 10) + message);
    const int before = Frenraku_9i->RichEdit2->Lines().Count();
    timer.Time([&] { Frenraku_9i->IdUDPServer1UDPRead(Frenraku_9i->IdUDPServer1, datagram, kMember, 6727); });
    if (Frenraku_9i->RichEdit2->Lines().Count() != before + 1) return state.SkipWithError("no history line");
  }
  state.counters["median_us"] = timer.Median();
}
BENCHMARK(BM_ContactDatagramToItsHistoryLine)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
