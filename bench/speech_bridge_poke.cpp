// A recognised text poked into the Chrome bridge's item over the real
// conversation, as the bridge program pokes it, until its line stands in the
// caption display (DisplayBuffer): the route with neither roll 1 nor the caret ticked, no
// split. Prints the median per poke.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/bench_program.h"
#include "external/dll_main.h"
#include "platform/system/dde.h"
#include "platform/text/cp932.h"

namespace {

void BM_SpeechBridgePokeToDisplay(benchmark::State& state) {
  const std::filesystem::path dde =
      std::filesystem::temp_directory_path() / ("hanaso-bench-dde-" + std::to_string(getpid()));
  setenv("HANASO_DDE_DIR", dde.c_str(), 1);
  {
    BenchProgram program;
    sys::dde::Client bridge;
    if (!bridge.SetLink(F_DLL_main->OwnServiceName, "DdeServerConv1")) {
      state.SkipWithError("the Chrome bridge's conversation is not open");
      return;
    }
    const std::string sentence = sj(u8"今日の会議の議題は三つあります");
    CallTimer timer;
    int n = 0;
    for (auto _ : state) {
      const std::string text = sentence + std::to_string(++n);
      timer.Time([&] { bridge.PokeData("DdeServerItem1", text); });
      if (talk2e->RichEdit2->Text().find(text) == std::string::npos) {
        state.SkipWithError("the poked text is not in the display");
        break;
      }
      if (n % 1000 == 0) program.Lan().ClearSent();
    }
    state.counters["median_us"] = timer.Median();
  }
  std::filesystem::remove_all(dde);
}
BENCHMARK(BM_SpeechBridgePokeToDisplay)->Iterations(1000);

}  // namespace
