// The screen modes as a person meets them on the desktop: the keys go to
// whatever widget holds the keyboard focus, not to a chosen control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "main_window/talk2e.h"
#include "tests/desktop/desktop_fixture.h"

namespace {

class DesktopScreenModes : public hanaso_test::DesktopViewTest {
protected:
  DesktopScreenModes() {
    talk2e->RadioButton13->SetChecked(true);  // "表示用": no input panel, F1 to F3 on the key field
    Settle();
  }

  // The window manager activates the window it shows again after its border changed.
  void ActivateMainWindow() {
    QWidget* window = Shown(*talk2e);
    QApplication::setActiveWindow(window);
    Settle();
  }

  // A key pressed and released where the keyboard focus is; false when no widget holds it.
  bool PressFocusedKey(int key) {
    ActivateMainWindow();
    QWidget* focused = QApplication::focusWidget();
    if (!focused) return false;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(focused, &press);
    Settle();
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    if (QWidget* stillFocused = QApplication::focusWidget()) QCoreApplication::sendEvent(stillFocused, &release);
    Settle();
    return true;
  }

  void ClickFramelessSurface() {
    QWidget* surface = Shown(*talk2e->Image2);
    const QPointF at(40, 40);
    QMouseEvent press(QEvent::MouseButtonPress, at, surface->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, surface->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &release);
    Settle();
  }

  bool Framed() const { return talk2e->PageControl1->Visible(); }
};

TEST_F(DesktopScreenModes, F1TogglesTheFramelessScreenOnAndOffThreeTimesInARow) {
  for (int round = 1; round <= 3; ++round) {
    ASSERT_TRUE(PressFocusedKey(Qt::Key_F1)) << "round " << round << ": no widget holds the keys";
    EXPECT_FALSE(Framed()) << "round " << round << ": F1 takes the frame away";
    EXPECT_FALSE(Shown(*talk2e->PageControl1)->isVisible());
    ASSERT_TRUE(PressFocusedKey(Qt::Key_F1)) << "round " << round << ": no widget holds the keys";
    EXPECT_TRUE(Framed()) << "round " << round << ": F1 brings the frame back";
    EXPECT_TRUE(Shown(*talk2e->PageControl1)->isVisible());
  }
}

TEST_F(DesktopScreenModes, F2AndF3ReachTheFramelessScreen) {
  talk2e->CheckBox67->SetChecked(true);  // F3 fits the rows only with the automatic fit
  ASSERT_TRUE(PressFocusedKey(Qt::Key_F1));
  ASSERT_FALSE(Framed());
  talk2e->Scroll.BottomLine = 3;
  ASSERT_TRUE(PressFocusedKey(Qt::Key_F2));
  EXPECT_EQ(talk2e->Scroll.BottomLine, talk2e->RichEdit2->Lines().Count()) << "F2 shows the newest lines";
  talk2e->Scroll.VisibleLines = 1;
  ASSERT_TRUE(PressFocusedKey(Qt::Key_F3));
  EXPECT_GT(talk2e->Scroll.VisibleLines, 1) << "F3 fits the rows to the frameless screen";
}

TEST_F(DesktopScreenModes, InTheDisplayOnlyEditionF1WorksAgainAfterAClickBringsTheFrameBack) {
  talk2e->CheckBox127->SetChecked(true);
  ASSERT_TRUE(PressFocusedKey(Qt::Key_F1));
  ASSERT_FALSE(Framed());
  ClickFramelessSurface();
  ASSERT_TRUE(Framed()) << "the click brings the frame back";
  ASSERT_TRUE(PressFocusedKey(Qt::Key_F1)) << "no widget holds the keys";
  EXPECT_FALSE(Framed()) << "F1 takes the frame away again";
  ASSERT_TRUE(PressFocusedKey(Qt::Key_F1)) << "no widget holds the keys";
  EXPECT_TRUE(Framed()) << "and brings it back";
}

}  // namespace
