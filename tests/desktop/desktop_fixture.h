#pragma once
// The whole program on the manual loop with the desktop view attached, on
// Qt's offscreen platform.
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QStringList>

#include "main_window/talk2e.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_front_end.h"
#include "platform/qt/qt_peer_text_view.h"
#include "test_folders.h"
#include "tests/support/app_fixture.h"

namespace hanaso_test {

inline QString Q(const char8_t* utf8) { return QString::fromUtf8(utf8); }

// Qt's application on the offscreen platform, made once for the program
// and kept to its end: one full-HD screen, windows framed as a window
// manager frames them.
inline void EnsureQtApplication() {
  static int argc = 1;
  static char name[] = "test_desktop";
  static char* argv[] = {name, nullptr};
  if (QApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" HANASO_FIXTURES "/offscreen-full-hd.json");
  qtview::MakeApplication(argc, argv);
}

// Every line a text view holds.
inline QStringList LinesOf(const qtview::TextView& view) {
  QStringList lines;
  for (int line = 0; line < view.LineCount(); ++line) lines.push_back(view.Line(line));
  return lines;
}

// What the screen shows of a widget: its window's picture as painted so far.
inline QImage OnScreen(QWidget& widget) {
  const QPoint at = widget.mapTo(widget.window(), QPoint());
  const QPixmap shown = widget.screen()->grabWindow(widget.window()->winId(), at.x(), at.y(), widget.width(),
                                                    widget.height());
  return shown.toImage().convertToFormat(QImage::Format_RGB32);
}

// The widget painted whole, afresh.
inline QImage PaintedAfresh(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class DesktopViewTest : public hanaso_test::AppFixture {
protected:
  static void SetUpTestSuite() { EnsureQtApplication(); }

  // allFunctions: the level that shows every option is chosen at the start,
  // before the windows are on the screen; otherwise the program starts at
  // the level it chooses itself.
  explicit DesktopViewTest(bool allFunctions = true) {
    ShowAllFunctions = allFunctions;
    Start();
    app->SetFrontEnd(&view);
    Settle();
  }
  ~DesktopViewTest() override { app->SetFrontEnd(nullptr); }

  // Runs the model's pending work (the peers' syncs among it) and Qt's.
  void Settle() {
    loop.RunPending();
    QCoreApplication::processEvents();
    loop.RunPending();
  }

  template <class Widget = QWidget>
  Widget* Shown(const forms::Control& control) const {
    return dynamic_cast<Widget*>(view.WidgetOf(control));
  }
  QStringList ShownLines(const forms::Control& control) const { return LinesOf(*Shown<qtview::TextView>(control)); }

  void Send(const forms::Control& control, QEvent& event) {
    QCoreApplication::sendEvent(Shown(control), &event);
    Settle();
  }
  // The input method shows a preedit, its caret at the end.
  void Preedit(const forms::Control& control, const QString& text,
               QList<QInputMethodEvent::Attribute> attributes = {}) {
    attributes.append({QInputMethodEvent::Cursor, static_cast<int>(text.size()), 1, QVariant()});
    QInputMethodEvent event(text, attributes);
    Send(control, event);
  }
  void Commit(const forms::Control& control, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    Send(control, event);
  }
  // A key pressed and released.
  void PressKey(const forms::Control& control, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    Send(control, press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    Send(control, release);
  }
  // The main input box, empty and focused.
  forms::RichEdit& Input() {
    talk2e->RichEdit1->SetText("");
    talk2e->RichEdit1->SetFocus();
    Settle();
    return *talk2e->RichEdit1;
  }

  // A memo of the tests' own on the display panel, over the display picture.
  forms::Memo& TestMemo() {
    if (!testMemo_) {
      testMemo_ = talk2e->Make<forms::Memo>("TestMemo");
      testMemo_->SetParent(talk2e->Panel6);
      testMemo_->SetBounds(8, 8, 200, 80);
      Settle();
    }
    return *testMemo_;
  }

  qtview::QtFrontEnd view;

private:
  forms::Memo* testMemo_ = nullptr;
};

}  // namespace hanaso_test
