// The slide editor's caret text as slides. One page of a caret text (a page
// line, a comment, text lines with ruby and format symbols and a ruby line)
// converted and its first page drawn on a 1920x1080 main window and
// into the editor's preview, as the edit page's preview does; and a caret
// text of 10 000 lines, in pages of that shape, converted into the working
// roll. On the edit page: a keystroke in the edit frame to the page converted
// and drawn, and the contents list of a caret text of 20 000 lines rebuilt.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_program.h"
#include "platform/forms/as_user.h"
#include "platform/text/cp932.h"
#include "slide_editor/slide_editer.h"

namespace {

// Ten caret lines: a timed page line, a comment, text lines with ruby and
// format symbols and a ruby line of their own.
std::vector<std::string> CaretPage(int number) {
  return {
      "/,00:" + std::to_string(10 + number / 60 % 50) + ":" + std::to_string(10 + number % 50) + ":000",
      sj(u8"<-★場面") + std::to_string(number),
      sj(u8"^今日[きょう]は晴れ。,1"),
      sj(u8"よい,ルビ"),
      sj(u8"午後は^雨[あめ]。"),
      sj(u8"^傘[かさ]を持つ。,3"),
      sj(u8"駅まで十分。"),
      sj(u8"バスもある。,2"),
      sj(u8"^明日[あした]も晴れ。"),
      sj(u8"以上です。"),
  };
}

// The caret text of that many lines, in pages of CaretPage's shape.
std::vector<std::string> CaretText(size_t lines) {
  std::vector<std::string> caret;
  for (int page = 1; caret.size() < lines; ++page)
    for (std::string& line : CaretPage(page)) caret.push_back(std::move(line));
  caret.resize(lines);
  return caret;
}

// The built-in defaults with the page on the whole screen: the page drawn.
void SetScreenDefaults(TF_slide_editer& editor) {
  editor.SetBuiltInFormats();
  editor.Edit22->SetText(sj(u8",clBlack,,0,0,1920,1080,,,"));
  editor.Edit23->SetText(sj(u8",60,60,60,clWhite,clBlack,2,,,,ＭＳ Ｐゴシック"));
  editor.Edit25->SetText(sj(u8",60,r1.5,60,clWhite,c,c,,,,"));
}

// The editor's creation defaults: short enough for the roll of a long text
// to fit the roll control, which refuses a roll of more than 655 360 characters.
void SetShortDefaults(TF_slide_editer& editor) {
  editor.Edit22->SetText(",,,,,,,,,0,0,0,0,,,,");
  editor.Edit23->SetText(",,20,,,c,c,,,,");
  editor.Edit25->SetText(",,r1,,,c,c,,,,");
  editor.Edit43->SetText(",o0,o-20,18,,c,c,,,,");
}

// The editor drawing at 1920 x 1080, on the main window and into its
// preview as the window's creation sizes it.
TF_slide_editer& EditorDrawingAtFullScreen() {
  talk2e->SetBounds(0, 0, 1920, 1080);
  TF_slide_editer& editor = *F_slide_editer;
  SetScreenDefaults(editor);
  editor.CheckBox11->SetChecked(true);
  editor.Image1->Picture().SetSize(1920 + 20, 1080 + 20);
  return editor;
}

void BM_ConvertCaretTextAndShow(benchmark::State& state) {
  BenchProgram program;
  TF_slide_editer& editor = EditorDrawingAtFullScreen();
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
  int white = 0;
  for (int x = 0; x < 1920; ++x) white += talk2e->Image2->Picture().Pixel(x, 130) == gfx::kWhite;
  if (white == 0) state.SkipWithError("the page's lines were not drawn");
}
BENCHMARK(BM_ConvertCaretTextAndShow)->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_CaretToSlide10000Lines(benchmark::State& state) {
  BenchProgram program;
  TF_slide_editer& editor = *F_slide_editer;
  SetShortDefaults(editor);
  const std::vector<std::string> caret = CaretText(10000);
  CallTimer timer;
  for (auto _ : state) {
    editor.RichEdit2->Lines().Clear();
    editor.RichEdit3->Lines().Assign(caret);
    timer.Time([&editor] { editor.CaretToSlide(); });
  }
  if (editor.RichEdit2->Lines().Count() == 0) state.SkipWithError("the text was refused");
  state.counters["median_ms"] = timer.Median() / 1000;
  state.counters["roll_lines"] = editor.RichEdit2->Lines().Count();
}
BENCHMARK(BM_CaretToSlide10000Lines)->Iterations(10)->Unit(benchmark::kMillisecond);

// The working text listed and its first page in the frame, as a load leaves it.
void LoadCaretText(TF_slide_editer& editor, std::vector<std::string> caret) {
  editor.PageControl1->SetActivePage(editor.TabSheet3);
  editor.RichEdit7->Lines().Assign(std::move(caret));
  editor.CaretTextLoaded = true;
  editor.RichEdit8->Lines().Clear();
  editor.BuildCaretContents();
  editor.RichEdit8->SetSelStart(0);
  editor.LoadPageAtContentsCursor();
}

// One character typed at the end of the frame's last line: the frame's
// change handling converts the page and draws it at 1920 x 1080.
void BM_EditFrameKeystroke(benchmark::State& state) {
  BenchProgram program;
  TF_slide_editer& editor = EditorDrawingAtFullScreen();
  LoadCaretText(editor, CaretText(40));
  forms::AsUser(*editor.RichEdit4).Focus();
  editor.RichEdit2->Lines().Clear();
  CallTimer timer;
  for (auto _ : state) {
    editor.RichEdit4->SetSelStart(editor.RichEdit4->TextLength());
    timer.Time([&editor] { forms::AsUser(*editor.RichEdit4).Type("a"); });
  }
  if (editor.RichEdit2->Lines().Count() == 0) state.SkipWithError("the page was not converted");
  state.counters["median_ms"] = timer.Median() / 1000;
}
BENCHMARK(BM_EditFrameKeystroke)->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_CaretContents20000Lines(benchmark::State& state) {
  BenchProgram program;
  TF_slide_editer& editor = *F_slide_editer;
  editor.RichEdit7->Lines().Assign(CaretText(20000));
  CallTimer timer;
  for (auto _ : state) {
    editor.RichEdit8->Lines().Clear();
    timer.Time([&editor] { editor.BuildCaretContents(); });
  }
  if (editor.RichEdit8->Lines().Count() != 2001) state.SkipWithError("not one entry per page and the end entry");
  state.counters["median_ms"] = timer.Median() / 1000;
}
BENCHMARK(BM_CaretContents20000Lines)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
