// How long each receiver and loader holds the loop with its largest accepted
// input of each shape (the amplification test's table): the longest single
// step, whether the click or datagram itself or a timer, slice or hand-over
// from a worker it left.
// A figure past 30 ms is a load the close request would wait for.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_program.h"
#include "main_window/talk2e.h"
#include "tests/amplification/input_routes.h"

namespace {

constexpr evloop::Millis kSettleMs = 3000;
constexpr evloop::Millis kStepMs = 5;

void HoldOfRoute(benchmark::State& state, size_t index, amplification::Shape shape) {
  const amplification::Route& route = amplification::Routes()[index];
  for (auto _ : state) {
    state.PauseTiming();
    BenchProgram program;
    talk2e->RadioButton18->SetChecked(true);
    amplification::Program reach{program.Loop(), program.Lan(), program.Dialogs(), program.Folder()};
    if (route.prepare) route.prepare(reach);
    const std::string input = amplification::Input(route, shape);
    amplification::WriteFile(reach, route, input);
    CallTimer delivery, steps;
    delivery.Time([&] { route.deliver(reach, input); });
    amplification::UntilRead(route, [&] { steps.Time([&] { reach.loop.RunPending(); }); });
    for (evloop::Millis at = 0; at < kSettleMs; at += kStepMs) steps.Time([&] { reach.loop.Advance(kStepMs); });
    state.counters["delivery_ms"] = delivery.Max() / 1000;
    state.counters["longest_later_step_ms"] = steps.Max() / 1000;
    state.ResumeTiming();
  }
}

const bool registered = [] {
  for (size_t index = 0; index < amplification::Routes().size(); ++index)
    for (const amplification::Shape shape : amplification::ShapesOf(amplification::Routes()[index]))
      benchmark::RegisterBenchmark(
          (std::string(amplification::Routes()[index].name) + "/" + amplification::ShapeName(shape)).c_str(),
          HoldOfRoute, index, shape)
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
