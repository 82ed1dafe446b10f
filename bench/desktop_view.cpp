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
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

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

// Sustained typing in the middle of roll 1 of the template pre-roll
// holding 100 bytes a line (10 MB in 100,000 lines), as a typist meets it:
// 500 keys into one line, which grows past the view's right edge, or 500
// keys over line ends (lines broken and joined, the rows below moving).
// Each keystroke is timed from its press to the roll painted on the screen;
// after it, untimed, the screen is compared with a whole new paint of the
// roll, so that a stale row or scroll bar fails the bench. Reported: the
// worst median of each hundred keys and the 99th percentile of all of them.
enum class Typing { IntoOneLine, OverLineEnds };

struct Stroke {
  Qt::Key key;
  const char* text;
};

// The keys of one pass over line ends: a line broken, joined again and
// broken once more, with letters between.
Stroke StrokeAt(Typing typing, int n) {
  if (typing == Typing::IntoOneLine) return {Qt::Key_A, "a"};
  switch (n % 10) {
    case 7: case 9: return {Qt::Key_Return, "\r"};
    case 8: return {Qt::Key_Backspace, "\b"};
    default: return {Qt::Key_A, "a"};
  }
}

std::string BigRoll(int lineCount) {
  std::string text;
  for (int n = 0; n < lineCount; ++n) {
    std::string line = std::to_string(n) + sj(u8"行目：");
    while (line.size() < 98) line += sj(u8"あ");
    text += line + "\r\n";
  }
  return text;
}

// Milliseconds of each key, by hundreds.
class KeyTimes {
public:
  void Add(double micros) { millis_.push_back(micros / 1000.0); }
  double WorstHundredMedian() const {
    double worst = 0;
    for (size_t from = 0; from < millis_.size(); from += 100) {
      std::vector<double> hundred(millis_.begin() + static_cast<long>(from),
                                  millis_.begin() + static_cast<long>(std::min(millis_.size(), from + 100)));
      worst = std::max(worst, Quantile(hundred, 0.5));
    }
    return worst;
  }
  double Percentile99() const { return Quantile(millis_, 0.99); }

private:
  static double Quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    const auto at = values.begin() + static_cast<long>(q * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
  }
  std::vector<double> millis_;
};

void BM_SustainedTypingInBigRoll(benchmark::State& state) {
  EnsureQtApplication();
  ShownProgram program;
  forms::RichEdit& roll = *Ftemp_mae_9i->RichEdit1;
  roll.SetMaxLength(0);  // the cost of the edit, whatever limit the roll has
  const int lineCount = static_cast<int>(state.range(0)), middle = lineCount / 2;
  const auto typing = static_cast<Typing>(state.range(1));
  roll.SetText(BigRoll(lineCount));
  Ftemp_mae_9i->Show();
  roll.SetFocus();
  roll.SetSelStart(roll.LineIndex(middle) + 2);  // among the line's digits
  program.Settle();
  QWidget& shown = program.Shown(roll);
  const std::string before = roll.Lines()[middle];
  KeyTimes times;
  int n = 0;
  for (auto _ : state) {
    const Stroke stroke = StrokeAt(typing, n++);
    const auto start = std::chrono::steady_clock::now();
    QKeyEvent press(QEvent::KeyPress, stroke.key, Qt::NoModifier, stroke.text);
    QCoreApplication::sendEvent(&shown, &press);
    QKeyEvent release(QEvent::KeyRelease, stroke.key, Qt::NoModifier, stroke.text);
    QCoreApplication::sendEvent(&shown, &release);
    program.Settle();
    times.Add(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    if (OnScreen(shown) != shown.grab().toImage().convertToFormat(QImage::Format_RGB32)) {
      state.SkipWithError("the screen does not show the roll as a whole paint would");
      break;
    }
  }
  if (state.error_occurred()) return;
  // Into one line: the line holds every key. Over line ends: each pass of
  // ten keys breaks off a line of seven letters, the rest of the line after it.
  const std::string head = before.substr(0, 2), rest = before.substr(2);
  const int passes = n / 10;
  const bool held = typing == Typing::IntoOneLine
                        ? roll.Lines()[middle] == head + std::string(static_cast<size_t>(n), 'a') + rest
                        : roll.Lines().Count() == lineCount + passes &&
                              roll.Lines()[middle] == head + std::string(7, 'a') &&
                              roll.Lines()[middle + passes - 1] == std::string(7, 'a') &&
                              roll.Lines()[middle + passes] == rest;
  if (!held) return state.SkipWithError("the roll does not hold the typed keys");
  state.counters["worst_hundred_median_ms"] = times.WorstHundredMedian();
  state.counters["p99_ms"] = times.Percentile99();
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

BENCHMARK(BM_SustainedTypingInBigRoll)
    ->ArgNames({"lines", "over_line_ends"})
    ->Args({1000, 0})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(500);
BENCHMARK(BM_KeyToPreeditPainted)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_EnterToLinePainted)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_ViewCostPerScrollTick)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_ResizeMainWindowPainted)->Unit(benchmark::kMillisecond)->Iterations(100);
