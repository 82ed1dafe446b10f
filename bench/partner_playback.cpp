// Timed playback on the real loop: a log of one row every 100 ms played at
// speed 100, and how late its last row goes out against its due time (the
// start plus one tick per row). The length of the log in seconds is the
// benchmark's argument: --seconds=N (600 by default, ten minutes).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "partner/partner.h"
#include "partner/partner_program.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/loop/event_loop.h"
#include "platform/net/sim_lan.h"

namespace {

constexpr int kStartMs = 9 * 3600000;
constexpr int kRowMs = 100;

std::string RowText(int i) { return "r" + std::to_string(i); }

// The header, then rows 1 to count 100 ms apart, each showing its number as
// [表示t]; no utterance, so that playback stops by itself after the last row.
std::vector<std::string> PlaybackLog(int count) {
  std::vector<std::string> lines{CoordinationLogHeader()};
  for (int i = 1; i <= count; ++i) {
    std::string cells[33];
    cells[0] = TFpartner::MsToLogTime(kStartMs + kRowMs * i);
    cells[kTraineeDisplay] = RowText(i);
    std::string line = cells[0];
    for (int k = 1; k < 33; ++k) line += "," + cells[k];
    lines.push_back(line);
  }
  return lines;
}

void BM_PlayLogOnTheRealLoop(benchmark::State& state) {
  const int seconds = static_cast<int>(state.range(0));
  const int rows = seconds * 1000 / kRowMs;
  evloop::RealLoop loop;
  // The window's UDP port on a simulated LAN, never on the machine's network.
  net::SimLan lan;
  net::SetBackend(&lan);
  forms::ScriptedDialogs dialogs;
  auto app = std::make_unique<forms::Application>(loop);
  app->SetDialogs(&dialogs);
  CreatePartnerWindow(*app, {"HanasoMain"});
  TFpartner& w = *Fpartner;
  w.PartnerFolder = "/nonexistent/";
  w.RichEdit9->Lines().Assign(PlaybackLog(rows));
  w.sub_hairetsu_henkan();
  w.CheckBox_d4->SetChecked(true);
  const std::string lastText = "30" + RowText(rows);
  double lateMs = 0;
  for (auto _ : state) {
    evloop::Millis emittedAt = -1;
    // The send box empties as a send would; with no main program the pokes go nowhere.
    w.Edit302->OnChange = [&](forms::Component*) {
      if (w.Edit302->Text() == lastText) emittedAt = loop.Now();
      w.Edit302->SetText("");
    };
    const evloop::Millis start = loop.Now();
    w.CheckBox6->SetChecked(true);
    if (!w.CheckBox6->Checked()) return state.SkipWithError("playback did not start");
    const evloop::Millis giveUp = start + static_cast<evloop::Millis>(rows) * kRowMs + 10000;
    while (emittedAt < 0 && loop.Now() < giveUp) loop.RunOnce(50);
    w.CheckBox6->SetChecked(false);
    if (emittedAt < 0) return state.SkipWithError("the last row was not emitted");
    lateMs = static_cast<double>(emittedAt - (start + static_cast<evloop::Millis>(rows) * kRowMs));
  }
  state.counters["rows"] = rows;
  state.counters["last row late ms"] = lateMs;
  app.reset();
  Fpartner = nullptr;
  net::SetBackend(nullptr);
}

}  // namespace

// Takes --seconds=N before handing the other flags to the benchmark library.
int main(int argc, char** argv) {
  int seconds = 600;
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--seconds=", 10) == 0)
      seconds = std::max(1, std::atoi(argv[i] + 10));
    else
      rest.push_back(argv[i]);
  }
  int restCount = static_cast<int>(rest.size());
  benchmark::RegisterBenchmark("BM_PlayLogOnTheRealLoop", BM_PlayLogOnTheRealLoop)
      ->Arg(seconds)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::Initialize(&restCount, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
