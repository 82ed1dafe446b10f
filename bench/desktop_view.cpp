// The desktop view on Qt's offscreen platform: from a key of the input
// method to its preedit painted, from Enter to the committed line painted on
// Image1 (one scroll tick), and the view's own cost of one scroll tick of a
// 1920 x 1080 display: syncing Image1 and painting its picture. The
// renderer's cost of a tick is bench_display_scroll's BM_ScrollTick. Also a
// resize of the main window until the whole window is painted again.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

#include "bench/bench_program.h"
#include "platform/forms/application.h"
#include "platform/qt/qt_front_end.h"
#include "platform/text/cp932.h"
#include "preroll/temp_mae_9i.h"

namespace {

void EnsureQtApplication() {
  static int argc = 1;
  static char name[] = "bench_desktop_view";
  static char* argv[] = {name, nullptr};
  if (QApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
}

// The started program shown through the view, typing into the main input box.
class ShownProgram : public BenchProgram {
public:
  ShownProgram() : loop_(dynamic_cast<evloop::ManualLoop&>(evloop::Current())) {
    forms::App()->SetFrontEnd(&view_);
    talk2e->RichEdit1->SetFocus();
    Settle();
  }
  ~ShownProgram() { forms::App()->SetFrontEnd(nullptr); }

  void Settle() {
    loop_.RunPending();
    QCoreApplication::processEvents();
    loop_.RunPending();
  }
  QWidget& Shown(const forms::Control& control) const { return *view_.WidgetOf(control); }
  QWidget& Input() const { return Shown(*talk2e->RichEdit1); }
  void Send(QEvent& event) { QCoreApplication::sendEvent(&Input(), &event); }
  evloop::ManualLoop& Loop() { return loop_; }

private:
  evloop::ManualLoop& loop_;
  qtview::QtFrontEnd view_;
};

// What the screen shows of a widget: its window's picture as painted so far.
QImage OnScreen(QWidget& widget) {
  const QPoint at = widget.mapTo(widget.window(), QPoint());
  const QPixmap shown = widget.screen()->grabWindow(widget.window()->winId(), at.x(), at.y(), widget.width(),
                                                    widget.height());
  return shown.toImage().convertToFormat(QImage::Format_RGB32);
}

void ReportMedian(benchmark::State& state, CallTimer& timer) {
  state.counters["median_ms"] = timer.Median() / 1000.0;
}

void BM_KeyToPreeditPainted(benchmark::State& state) {
  EnsureQtApplication();
  ShownProgram program;
  QImage painted(program.Input().size(), QImage::Format_RGB32);
  CallTimer timer;
  int step = 0;
  for (auto _ : state) {
    const QString preedit = QString::fromUtf8(++step % 2 ? u8"かん" : u8"かんじ");
    timer.Time([&] {
      QInputMethodEvent event(preedit, {{QInputMethodEvent::Cursor, static_cast<int>(preedit.size()), 1, QVariant()}});
      program.Send(event);
      program.Settle();
      program.Input().render(&painted);
    });
  }
  ReportMedian(state, timer);
}

void BM_EnterToLinePainted(benchmark::State& state) {
  EnsureQtApplication();
  ShownProgram program;
  QWidget& display = program.Shown(*talk2e->Image1);
  QImage painted(display.size(), QImage::Format_RGB32);
  CallTimer timer;
  for (auto _ : state) {
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8(u8"字幕の一行です"));
    program.Send(commit);
    program.Settle();
    timer.Time([&] {
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
      program.Send(enter);
      program.Loop().Advance(std::max(1, talk2e->Scroll.TickInterval));
      program.Settle();
      display.render(&painted);
    });
  }
  ReportMedian(state, timer);
}

// Per tick the renderer draws into Image1 and reports it; the view syncs
// and paints the whole 1920 x 1080 picture.
void BM_ViewCostPerScrollTick(benchmark::State& state) {
  EnsureQtApplication();
  ShownProgram program;
  forms::Image& image = *talk2e->Image1;
  image.Picture().SetSize(1920, 1080);
  QWidget& display = program.Shown(image);
  display.resize(1920, 1080);
  QImage painted(1920, 1080, QImage::Format_RGB32);
  CallTimer timer;
  int row = 0;
  for (auto _ : state) {
    image.Canvas().FillRect({0, row, 1920, row + 1});
    row = (row + 1) % 1080;
    timer.Time([&] {
      image.Invalidate();
      program.Settle();
      display.render(&painted);
    });
  }
  ReportMedian(state, timer);
}

// A key typed in the middle of roll 1 of the template pre-roll holding
// 100 bytes a line (10 MB in 100,000 lines): from the key to the roll
// painted on the screen, which repaints what the view marks changed. The
// same figure at every size shows the cost is the line's.
void BM_KeystrokeMidBigRollPainted(benchmark::State& state) {
  EnsureQtApplication();
  ShownProgram program;
  forms::RichEdit& roll = *Ftemp_mae_9i->RichEdit1;
  roll.SetMaxLength(0);  // the cost of the edit, whatever limit the roll has
  const int lineCount = static_cast<int>(state.range(0)), middle = lineCount / 2;
  std::string text;
  for (int n = 0; n < lineCount; ++n) {
    std::string line = std::to_string(n) + sj(u8"行目：");
    while (line.size() < 98) line += sj(u8"あ");
    text += line + "\r\n";
  }
  roll.SetText(text);
  Ftemp_mae_9i->Show();
  roll.SetFocus();
  roll.SetSelStart(roll.LineIndex(middle) + 4);
  program.Settle();
  QWidget& shown = program.Shown(roll);
  CallTimer timer;
  for (auto _ : state) {
    timer.Time([&] {
      QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
      QCoreApplication::sendEvent(&shown, &key);
      program.Settle();
    });
  }
  if (roll.Lines()[middle].find(std::string(state.iterations(), 'a')) == std::string::npos)
    return state.SkipWithError("the typed characters are not in the line");
  if (OnScreen(shown) != shown.grab().toImage().convertToFormat(QImage::Format_RGB32))
    return state.SkipWithError("the screen does not show the roll as a whole paint would");
  ReportMedian(state, timer);
}

// A resize of the main window between its designed size and 1920 x 1080 as
// the screen shows it: the layout and the display's redraw in the model, the
// peers placed and the whole window painted. The model's part alone is
// bench_form_layout's BM_ResizeMainWindowWithDisplayRedrawn.
void BM_ResizeMainWindowPainted(benchmark::State& state) {
  EnsureQtApplication();
  ShownProgram program;
  QWidget& window = program.Shown(*talk2e);
  const QSize designed(talk2e->Width(), talk2e->Height()), large(1920, 1080);
  QImage painted(large, QImage::Format_RGB32);
  CallTimer timer;
  QSize size = designed;
  for (auto _ : state) {
    size = size == large ? designed : large;
    timer.Time([&] {
      talk2e->SetBounds(talk2e->Left(), talk2e->Top(), size.width(), size.height());
      program.Settle();
      window.render(&painted);
    });
  }
  if (window.size() != size) return state.SkipWithError("the window does not show the model's size");
  ReportMedian(state, timer);
}

}  // namespace

BENCHMARK(BM_KeystrokeMidBigRollPainted)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);
BENCHMARK(BM_KeyToPreeditPainted)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_EnterToLinePainted)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_ViewCostPerScrollTick)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_ResizeMainWindowPainted)->Unit(benchmark::kMillisecond)->Iterations(100);
