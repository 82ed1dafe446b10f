// Per displayed line, the copies to the voice-call plug-in and to frame A of
// the two caption bridges, with the test plug-ins loaded and open: the
// route ShowReceivedLine takes for every line, with and without the sender's
// address in front. Prints the median per line.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <string>

#include "bench/bench_program.h"
#include "external/dll_main.h"
#include "platform/text/cp932.h"

namespace {

constexpr int kLinesBetweenResets = 1000;

// The program with the three plug-ins open from the tests' plug-in folder;
// the bench holds a handle of its own to empty their records between runs.
class ProgramWithPlugins : public BenchProgram {
public:
  ProgramWithPlugins() {
    talk2e->ProgramFolder = HANASO_TEST_PLUGINS;
    F_DLL_main->Button1Click(nullptr);
    F_DLL_main->Button5Click(nullptr);
    F_DLL_main->Button7Click(nullptr);
    for (const char* name : {"quosk", "dll_ttc", "dll_col"})
      handles_.push_back(dlopen((std::string(HANASO_TEST_PLUGINS) + name + ".so").c_str(), RTLD_NOW));
  }
  ~ProgramWithPlugins() {
    for (void* handle : handles_)
      if (handle) dlclose(handle);
  }
  bool Ready() const {
    for (void* handle : handles_)
      if (!handle) return false;
    return F_DLL_main->PluginOpen(Plugin::kQuosk) && F_DLL_main->PluginOpen(Plugin::kTtc) &&
           F_DLL_main->PluginOpen(Plugin::kCol);
  }
  void ResetRecords() const {
    for (void* handle : handles_) reinterpret_cast<void (*)()>(dlsym(handle, "test_reset"))();
  }

private:
  std::vector<void*> handles_;
};

void BM_PluginCopiesPerLine(benchmark::State& state) {
  ProgramWithPlugins program;
  if (!program.Ready()) {
    state.SkipWithError("the test plug-ins are not built");
    return;
  }
  F_DLL_main->CheckBox1->SetChecked(state.range(0) != 0);
  const std::string line = sj(u8"今日の会議の議題は三つあります。まず予算");
  CallTimer timer;
  int n = 0;
  for (auto _ : state) {
    timer.Time([&] { talk2e->OnReceivedLineToPlugins("192.168.1.21", line, false); });
    if (++n % kLinesBetweenResets == 0) program.ResetRecords();
  }
  state.counters["median_us"] = timer.Median();
}
BENCHMARK(BM_PluginCopiesPerLine)->Arg(0)->Arg(1)->ArgName("with_address")->Iterations(20000);

}  // namespace
