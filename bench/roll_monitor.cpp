// The pre-roll monitor link: one key release in a roll with "斑全員に送信"
// and twice the lines, sent to eight members over loopback on the real
// loop and sockets, until the handler is back in the editor; and line
// numbers put on a roll of 10,000 lines.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_program.h"
#include "bench/real_program.h"
#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "platform/forms/as_user.h"
#include "platform/text/cp932.h"
#include "preroll/temp_mae_9i.h"
#include "tests/support/relay_tap.h"

namespace {

std::vector<std::string> NumberedLines(int count) {
  std::vector<std::string> lines;
  for (int k = 0; k < count; ++k) lines.push_back(sj(u8"前ロールの行　") + std::to_string(k));
  return lines;
}

void BM_KeyReleaseToEightMembers(benchmark::State& state) {
  RealProgram program("127.0.0.1");
  // The last channel, away from the first channel's ports that other runs may hold.
  talk2e->ComboBox2->SetItemIndex(talk2e->ComboBox2->Items().Count() - 1);
  if (!Ftemp_mae_9i->IdUDPServer1->Active() || !Ftemp_mae_9i->IdUDPServer2->Active())
    return state.SkipWithError("a monitor port is taken");
  for (size_t k = 0; k < talk2e->Members.size(); ++k) {
    talk2e->Members[k].Address->SetText("127.0.0." + std::to_string(k + 2));
    talk2e->Members[k].Enable->SetChecked(true);
  }
  talk2e->CheckBox48->SetChecked(true);
  Ftemp_mae_9i->CheckBox9->SetChecked(true);
  forms::RichEdit& roll = *Ftemp_mae_9i->RichEdit2;
  roll.Lines().Assign(NumberedLines(100));
  Ftemp_mae_9i->RadioButton5->SetChecked(true);  // keys reach only a roll that is shown
  roll.SetSelStart(roll.LineIndex(50));
  // One refresh first, counted through the relay companion's copies: sixteen datagrams.
  size_t copies = 0;
  {
    const hanaso_test::RelayTap relay;
    forms::AsUser(roll).KeyUp(forms::vk::Down);
    copies = relay.Packets().size();
  }
  if (copies != 16) return state.SkipWithError("the key release refreshed no monitor");
  CallTimer timer;
  for (auto _ : state) timer.Time([&] { forms::AsUser(roll).KeyUp(forms::vk::Down); });
  state.counters["median_us"] = timer.Median();
}
BENCHMARK(BM_KeyReleaseToEightMembers)->Iterations(500)->Unit(benchmark::kMicrosecond);

void BM_NumberATenThousandLineRoll(benchmark::State& state) {
  BenchProgram program;
  const std::vector<std::string> lines = NumberedLines(10000);
  forms::RichEdit& roll = *Ftemp_mae_9i->RichEdit1;
  Ftemp_mae_9i->RadioButton6->SetChecked(true);
  CallTimer timer;
  for (auto _ : state) {
    roll.Lines().Assign(lines);
    timer.Time([] { Ftemp_mae_9i->Button97Click(nullptr); });
  }
  if (roll.Lines()[9999] != "[10000]" + lines[9999]) return state.SkipWithError("the roll was not numbered");
  state.counters["median_us"] = timer.Median();
}
BENCHMARK(BM_NumberATenThousandLineRoll)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
