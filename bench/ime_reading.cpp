// F1 in a main input box filled to within the ruby's bytes of its limit:
// the reading converted to hiragana and inserted before the word.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_program.h"
#include "platform/text/cp932.h"

namespace {

void BM_InsertImeReadingFullBox(benchmark::State& state) {
  BenchProgram program;
  talk2e->CheckBox59->SetChecked(true);
  talk2e->RadioButton3->SetChecked(true);
  talk2e->RichEdit1->SetFocus();
  const std::string reading = sj(u8"ｶﾞｯｺｳ");
  const std::string ruby = sj(u8"`rがっこう`s");
  std::string full;
  const size_t room = static_cast<size_t>(talk2e->RichEdit1->MaxLength()) - ruby.size() - 4;
  while (full.size() + 2 <= room) full += sj(u8"あ");
  full += sj(u8"学校");
  const int wordStart = static_cast<int>(full.size()) - 4;

  CallTimer timer;
  for (auto _ : state) {
    talk2e->RichEdit1->SetText(full);
    talk2e->RichEdit1->SetSelStart(static_cast<int>(full.size()));
    talk2e->ImeReading = reading;
    talk2e->PrevReadingCaret = wordStart;
    timer.Time([&] { talk2e->InsertImeReading(); });
  }
  if (talk2e->RichEdit1->Text() != full.substr(0, wordStart) + ruby + sj(u8"学校"))
    state.SkipWithError("the ruby did not go in");
  state.counters["median_us"] = timer.Median();
  state.counters["box_bytes"] = static_cast<double>(talk2e->RichEdit1->Text().size());
}
BENCHMARK(BM_InsertImeReadingFullBox)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
