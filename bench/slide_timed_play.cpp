// Timed play of the slide pre-roll window on the real loop, relative mode:
// 200 pages stamped 100 ms apart, each drawn on the main window when its
// page timer fires. The lateness of each page is its show time less its due
// time (the start on the loop's monotonic clock plus its time code's
// distance from the first page): median and worst, and the drift as the
// median of the last 50 pages less that of the first 50.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/real_program.h"
#include "bench/sender_process.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "slide_player/slide_mae_9s.h"

namespace {

constexpr int kPages = 200;
constexpr int kApartMs = 100;

double MonotonicMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

std::vector<std::string> TimedRoll() {
  std::vector<std::string> roll;
  for (int page = 0; page < kPages; ++page) {
    const int ms = page * kApartMs;
    roll.push_back("-p" + std::to_string(page + 1) + std::string(13, ',') +
                   TF_slide_mae_9s::FormatTimeCode(0, static_cast<uint16_t>(ms / 60000),
                                                   static_cast<uint16_t>(ms / 1000 % 60),
                                                   static_cast<uint16_t>(ms % 1000)));
    roll.push_back(sj(u8"本日の会議は十時から始めます。,40,") + std::to_string(40 + page % 10 * 40) + ",36,clWhite,0,2");
  }
  return roll;
}

double Median(std::vector<double> values) { return Percentile(std::move(values), 0.5); }

void BM_RelativeTimedPlayLateness(benchmark::State& state) {
  RealProgram program;
  TF_slide_mae_9s& slides = *F_slide_mae_9s;
  slides.CheckBox1->SetChecked(false);
  slides.CheckBox11->SetChecked(true);
  for (auto _ : state) {
    slides.RichEdit2->Lines().Assign(TimedRoll());
    slides.BuildSlideContents();
    slides.RichEdit3->SetSelStart(0);
    std::vector<double> shownAt;
    const auto showPage = slides.Timer2->OnTimer;
    slides.Timer2->OnTimer = [&](forms::Component* sender) {
      shownAt.push_back(MonotonicMs());
      showPage(sender);
    };
    slides.Button32Click(slides.Button32);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPages * kApartMs + 5000);
    while (slides.Timer2->Interval() != 0 && std::chrono::steady_clock::now() < giveUp) program.Loop().RunOnce(50);
    slides.Timer2->OnTimer = showPage;
    if (shownAt.size() != kPages - 1) return state.SkipWithError("play stopped early");
    std::vector<double> lateness;
    for (size_t i = 0; i < shownAt.size(); ++i)
      lateness.push_back(shownAt[i] - static_cast<double>(slides.StartMonotonicMs + (i + 1) * kApartMs));
    state.counters["median_ms"] = Median(lateness);
    state.counters["p99_ms"] = Percentile(lateness, 0.99);
    state.counters["worst_ms"] = Percentile(lateness, 1.0);
    state.counters["worst_page"] = static_cast<double>(std::max_element(lateness.begin(), lateness.end()) - lateness.begin() + 2);
    state.counters["drift_ms"] = Median(std::vector<double>(lateness.end() - 50, lateness.end())) -
                                 Median(std::vector<double>(lateness.begin(), lateness.begin() + 50));
  }
}
BENCHMARK(BM_RelativeTimedPlayLateness)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
