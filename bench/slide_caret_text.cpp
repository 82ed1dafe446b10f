// The slide editor's caret text as slides. One page of a caret text (a page
// line, five text lines with ruby and format symbols, a ruby line and a
// comment) converted and its first page drawn on a 1920x1080 main window and
// into the editor's preview, as the edit page's preview does; and a caret
// text of 10 000 lines, in pages of that shape, converted into the working
// roll.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_program.h"
#include "platform/text/cp932.h"
#include "slide_editor/slide_editer.h"

namespace {

std::vector<std::string> CaretPage(int number) {
  return {
      "/,00:00:" + std::to_string(10 + number % 50) + ":000",
      sj(u8"<-★場面") + std::to_string(number),
      sj(u8"^今日[きょう]は^良[よ]い^天気[てんき]です。,1"),
      sj(u8"よい　　　てんき,ルビ"),
      sj(u8"午後から^雨[あめ]が降るそうです。"),
      sj(u8"^傘[かさ]を持って出かけましょう。,3"),
      sj(u8"駅までは歩いて十分ほどです。"),
      sj(u8"^明日[あした]も晴れるでしょう。,2"),
  };
}

void SetDefaults(TF_slide_editer& editor) {
  editor.SetBuiltInFormats();
  editor.Edit22->SetText(sj(u8",clBlack,,0,0,1920,1080,,,"));
  editor.Edit23->SetText(sj(u8",60,60,60,clWhite,clBlack,2,,,,ＭＳ Ｐゴシック"));
  editor.Edit25->SetText(sj(u8",60,r1.5,60,clWhite,c,c,,,,"));
}

void BM_ConvertCaretTextAndShow(benchmark::State& state) {
  BenchProgram program;
  talk2e->SetBounds(0, 0, 1920, 1080);
  TF_slide_editer& editor = *F_slide_editer;
  SetDefaults(editor);
  editor.CheckBox11->SetChecked(true);
  std::vector<std::string> input = CaretPage(1);
  input.push_back(input.front());
  CallTimer timer;
  for (auto _ : state) {
    editor.RichEdit2->Lines().Clear();
    editor.RichEdit3->Lines().Assign(input);
    timer.Time([&editor] { editor.ConvertCaretTextAndShow(); });
  }
  if (editor.Label2->Caption() != "1") state.SkipWithError("the page was not shown");
  state.counters["median_ms"] = timer.Median() / 1000;
}
BENCHMARK(BM_ConvertCaretTextAndShow)->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_CaretToSlide10000Lines(benchmark::State& state) {
  BenchProgram program;
  TF_slide_editer& editor = *F_slide_editer;
  SetDefaults(editor);
  std::vector<std::string> caret;
  for (int page = 1; caret.size() < 10000; ++page)
    for (std::string& line : CaretPage(page)) caret.push_back(std::move(line));
  caret.resize(10000);
  CallTimer timer;
  for (auto _ : state) {
    editor.RichEdit2->Lines().Clear();
    editor.RichEdit3->Lines().Assign(caret);
    timer.Time([&editor] { editor.CaretToSlide(); });
  }
  state.counters["median_ms"] = timer.Median() / 1000;
  state.counters["roll_lines"] = editor.RichEdit2->Lines().Count();
}
BENCHMARK(BM_CaretToSlide10000Lines)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
