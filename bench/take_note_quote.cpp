// F1 on the stopped display: three display lines quoted under their
// reference into a note of 10,000 lines (one formatted run each), the
// quotes formatted ("ノートの引用に色"), at the note's end or at a caret in
// its middle.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_program.h"
#include "platform/text/cp932.h"
#include "platform/text/rtf.h"
#include "web_and_logs/log_viewer1.h"

namespace {

// Times one F1 press in Edit26 that quotes display lines into a long formatted note. The note is
// built and loaded once per run, not per press, so whatever a press adds is still there for the
// next, and the line and run counters give its final size.
constexpr int kNoteLines = 10000;

rtf::Document LongNote() {
  rtf::Document note;
  int position = 0;
  for (int n = 0; n < kNoteLines; ++n) {
    const std::string reference = sj(u8"【") + std::to_string(n) + sj(u8"】");
    std::string line = reference + sj(u8"今日の講義では、字幕の") + std::to_string(n) + sj(u8"行目を引用します。");
    note.Runs.push_back(
        {.Start = position, .Length = static_cast<int>(reference.size()), .Color = 255, .Bold = true});
    position += static_cast<int>(line.size()) + 2;
    note.Lines.push_back(std::move(line));
  }
  return rtf::Normalized(note);
}

void BM_QuoteThreeLinesIntoLongNote(benchmark::State& state) {
  BenchProgram program;
  const bool atTheEnd = state.range(0) != 0;
  std::vector<std::string> captions;
  for (int i = 0; i < 200; ++i) captions.push_back(sj(u8"字幕の行です、番号") + std::to_string(i));
  talk2e->Display->Assign(captions);
  talk2e->CheckBox81->SetChecked(true);
  talk2e->CheckBox82->SetChecked(true);
  talk2e->Edit26->SetText("100");
  forms::RichEdit& note = *Flog_viewer1->RichEdit8;
  note.LoadRichDocument(LongNote());
  note.SetSelStart(note.LineIndex(kNoteLines / 2));
  Flog_viewer1->CheckBox3->SetChecked(atTheEnd);
  Flog_viewer1->CheckBox7->SetChecked(true);

  CallTimer timer;
  for (auto _ : state) {
    uint16_t key = forms::vk::F1;
    timer.Time([&] { talk2e->Edit26KeyDown(talk2e->Edit26, key, 0); });
  }
  // Microseconds to milliseconds: 2500 becomes 2.5.
  state.counters["median_ms"] = timer.Median() / 1000.0;
  state.counters["note_lines"] = note.Lines().Count();
  state.counters["note_runs"] = static_cast<double>(note.AttributeRuns().size());
}
// The fixed count gives both caret positions equally many presses, so their notes grow alike.
BENCHMARK(BM_QuoteThreeLinesIntoLongNote)->Arg(0)->Arg(1)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
