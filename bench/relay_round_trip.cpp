// A display line through the relay companion and back: the copy the program
// hands the plug-in (encoded, with or without the address header), and the
// same packet handed back through the receive box to its port's row.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_program.h"
#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "tests/support/relay_tap.h"

namespace {

void BM_RelayRoundTrip(benchmark::State& state) {
  BenchProgram program;
  const hanaso_test::RelayTap relay;
  talk2e->CheckBox22->SetChecked(true);  // "入力をＬＡＮに流す。"
  F_DLL_main->CheckBox1->SetChecked(state.range(0) != 0);
  std::string received;
  F_DLL_main->RelayPorts[6711] = {[&](const std::string& text) { received = text; }, {}, {}};
  std::string line;
  while (line.size() < 700) line += sj(u8"字幕の一行　");
  CallTimer send, receive;
  for (auto _ : state) {
    relay.Reset();
    send.Time([&] { F_DLL_main->RelaySendPacket("2", "6711", line); });
    // The relay hands the packet on without its kind.
    const std::string packet = relay.Sent().at(0).substr(1);
    receive.Time([&] { relay.Data(packet); });
  }
  if (received != line) return state.SkipWithError("the line did not come back whole");
  state.counters["send_median_us"] = send.Median();
  state.counters["receive_median_us"] = receive.Median();
}
BENCHMARK(BM_RelayRoundTrip)->Arg(0)->Arg(1)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
