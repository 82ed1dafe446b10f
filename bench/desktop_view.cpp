// The desktop view on Qt's offscreen platform: from a key of the input
// method to its preedit painted, from Enter to the committed line painted on
// Image1 (one scroll tick), and the view's own cost of one scroll tick of a
// 1920 x 1080 display: syncing Image1 and painting its picture. The
// renderer's cost of a tick is bench_display_scroll's BM_ScrollTick. Also a
// resize of the main window until the whole window is painted again, and a
// roll of 10 MB in the template pre-roll: loaded, opened and pasted, to its
// first paint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_program.h"
#include "main_window/text_file.h"
#include "platform/forms/application.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_front_end.h"
#include "platform/qt/qt_peer_text_view.h"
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

void ReportMedianAndWorst(benchmark::State& state, CallTimer& timer) {
  ReportMedian(state, timer);
  state.counters["worst_ms"] = timer.Max() / 1000.0;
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

// Lines of 100 bytes with their line breaks, numbered from first, each
// "N行目：" (or the head given) filled up with a kana.
std::string NumberedLines(int first, int count, const std::string& head, const std::string& fill) {
  std::string text;
  for (int n = first; n < first + count; ++n) {
    std::string line = std::to_string(n) + head;
    while (line.size() < 98) line += fill;
    text += line + "\r\n";
  }
  return text;
}

// Lines of 100 bytes, "N行目：" filled up with "あ", from line 0.
std::string BigRoll(int lineCount) { return NumberedLines(0, lineCount, sj(u8"行目："), sj(u8"あ")); }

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

// A line of a text view as the view holds it, and how many it holds.
QString ViewLine(const qtview::TextView& view, int line) { return view.Line(line); }
int ViewLineCount(const qtview::TextView& view) { return view.LineCount(); }

// The part of a text view its rows show in: left of and above its scroll bars.
QRect RowsArea(QWidget& view) {
  QRect area = view.rect();
  for (QScrollBar* bar : view.findChildren<QScrollBar*>()) {
    if (bar->isHidden()) continue;
    if (bar->orientation() == Qt::Vertical) area.setRight(std::min(area.right(), bar->x() - 1));
    else area.setBottom(std::min(area.bottom(), bar->y() - 1));
  }
  return area;
}

QScrollBar& VerticalBar(QWidget& view) {
  for (QScrollBar* bar : view.findChildren<QScrollBar*>())
    if (bar->orientation() == Qt::Vertical) return *bar;
  throw std::logic_error("the view has no vertical scroll bar");
}

// What the screen shows of a roll's rows, and the range of its vertical bar.
struct RollShown {
  QImage screen;
  QRect rows;
  int rangeOfRows = 0;
};

RollShown ShownNow(QWidget& view) { return {OnScreen(view), RowsArea(view), VerticalBar(view).maximum()}; }

// Whether two rolls show the same rows where both show rows.
bool SameRows(const RollShown& a, const RollShown& b) {
  const QRect both = a.rows & b.rows;
  return !both.isEmpty() && a.screen.copy(both) == b.screen.copy(both);
}

// How a big roll comes to be shown: loaded from a file by "１" of
// "前ロールの読み込み" into the open window, or held by the roll when the
// window opens for the first time (the views of the window made then).
enum class BigRollShown { Loaded, WindowOpened };

// Roll 1 of the template pre-roll at 10 MB (100,000 lines of 100 bytes),
// timed from the click on "１" (the file picked, read off the loop) or from
// the window's first showing, to the roll painted on the screen. Checked
// after each run: the screen shows the roll's first lines as a roll of
// those lines alone shows them. Checked after the last: scrolled to the end
// as a user drags the bar there, the screen shows the roll's last lines as
// a roll of those lines alone scrolled to its end does, and the bar's range
// of rows is the roll's rows (within one) less the rows a view shows.
void BM_BigRollToFirstPaint(benchmark::State& state) {
  EnsureQtApplication();
  const int lineCount = static_cast<int>(state.range(0));
  const auto shownBy = static_cast<BigRollShown>(state.range(1));
  const std::string text = BigRoll(lineCount);
  CallTimer timer;
  for (auto _ : state) {
    ShownProgram program;
    forms::RichEdit& roll = *Ftemp_mae_9i->RichEdit1;
    if (shownBy == BigRollShown::Loaded) {
      const std::string file = (program.Folder() / "roll.txt").string();
      std::ofstream(file, std::ios::binary) << text;
      Ftemp_mae_9i->Show();
      program.Settle();
      program.Dialogs().Answers.push_back("ok:" + file);
      timer.Time([&] {
        Ftemp_mae_9i->Button36Click(nullptr);
        program.Loop().RunUntil([] { return !PickedFileInFlight(*Ftemp_mae_9i); });
        program.Settle();
      });
    } else {
      roll.SetText(text);
      timer.Time([&] {
        Ftemp_mae_9i->Show();
        program.Settle();
      });
    }
    QWidget& shown = program.Shown(roll);
    const RollShown big = ShownNow(shown);
    if (roll.Lines().Count() != lineCount) return state.SkipWithError("the roll does not hold the file's lines");
    // A roll of the lines a view shows and one more, the caret where it was.
    const int caret = roll.SelStart(), some = shown.height() / std::max(1, shown.fontMetrics().height()) + 1;
    roll.SetText(BigRoll(some));
    roll.SetSelStart(caret);
    program.Settle();
    if (roll.SelStart() != caret || !SameRows(big, ShownNow(shown)))
      return state.SkipWithError("the screen does not show the roll's first lines");
    if (state.iterations() + 1 < static_cast<benchmark::IterationCount>(state.max_iterations)) continue;
    // The last run: the roll again, scrolled to its end.
    auto scrolledToEnd = [&](const std::string& rollText) {
      roll.SetText(rollText);
      program.Settle();
      VerticalBar(shown).triggerAction(QAbstractSlider::SliderToMaximum);
      program.Settle();
      return ShownNow(shown);
    };
    const RollShown bigEnd = scrolledToEnd(text);
    const RollShown smallEnd = scrolledToEnd(NumberedLines(lineCount - some, some, sj(u8"行目："), sj(u8"あ")));
    if (!SameRows(bigEnd, smallEnd)) return state.SkipWithError("scrolled to the end, the last lines do not show");
    if (std::abs(bigEnd.rangeOfRows - smallEnd.rangeOfRows - (lineCount - some)) > 1)
      return state.SkipWithError("the scroll bar's range is not the roll's rows");
  }
  ReportMedianAndWorst(state, timer);
}

// A paste of 100,000 lines of 100 bytes (10 MB) with Ctrl+V into roll 1 of
// the template pre-roll, timed from the key to the roll painted on the
// screen: into an empty roll, or into the middle of a roll of as many lines.
// Checked after each: the roll and its view hold every line of the paste
// where it went, and the screen shows what a whole new paint of the view
// shows.
void BM_PasteToPaint(benchmark::State& state) {
  EnsureQtApplication();
  ShownProgram program;
  qtview::QtClipboard clipboard;
  sys::SetClipboard(&clipboard);
  forms::RichEdit& roll = *Ftemp_mae_9i->RichEdit1;
  roll.SetMaxLength(0);  // the cost of the paste, whatever limit the roll has
  Ftemp_mae_9i->Show();
  roll.SetFocus();
  const int lineCount = static_cast<int>(state.range(0));
  const bool intoBigRoll = state.range(1) != 0;
  const std::string pasted = NumberedLines(0, lineCount, sj(u8"貼付："), sj(u8"い"));
  const QString pastedShown = QString::fromStdString(text::ToUtf8(pasted));
  const QStringList pastedLines = pastedShown.split("\r\n");
  QGuiApplication::clipboard()->setText(pastedShown);
  const std::string before = intoBigRoll ? BigRoll(lineCount) : std::string();
  const int at = intoBigRoll ? lineCount / 2 : 0;
  QWidget& shown = program.Shown(roll);
  auto& view = dynamic_cast<qtview::TextView&>(shown);
  CallTimer timer;
  for (auto _ : state) {
    roll.SetText(before);
    roll.SetSelStart(roll.LineIndex(at));
    program.Settle();
    timer.Time([&] {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
      QCoreApplication::sendEvent(&shown, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
      QCoreApplication::sendEvent(&shown, &release);
      program.Settle();
    });
    const int expected = (intoBigRoll ? lineCount : 0) + lineCount;
    bool held = roll.Lines().Count() == expected && ViewLineCount(view) == roll.Lines().ShownCount();
    for (int n = 0; held && n < lineCount; ++n) held = ViewLine(view, at + n) == pastedLines[n];
    if (!held) return state.SkipWithError("the roll or its view does not hold the paste");
    if (OnScreen(shown) != shown.grab().toImage().convertToFormat(QImage::Format_RGB32))
      return state.SkipWithError("the screen does not show the roll as a whole paint would");
  }
  sys::SetClipboard(nullptr);
  ReportMedianAndWorst(state, timer);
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
BENCHMARK(BM_BigRollToFirstPaint)
    ->ArgNames({"lines", "window_opened"})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_PasteToPaint)
    ->ArgNames({"lines", "into_big_roll"})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_KeyToPreeditPainted)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_EnterToLinePainted)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_ViewCostPerScrollTick)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_ResizeMainWindowPainted)->Unit(benchmark::kMillisecond)->Iterations(100);
