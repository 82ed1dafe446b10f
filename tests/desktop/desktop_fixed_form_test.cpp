// The fixed-form slide window on the desktop: a frame dragged and widened
// with the mouse through the view, the shift state as the screen gives it.
#include <gtest/gtest.h>

#include <QMouseEvent>

#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"
#include "tests/desktop/desktop_fixture.h"

namespace {

class DesktopFixedForm : public hanaso_test::DesktopViewTest {
protected:
  // Runs before SetUp, so the base class must have created both windows in its own constructor.
  // The slide window has to be shown and settled before Shown() is asked for the view of a frame.
  DesktopFixedForm() {
    Ftabletennis2->CheckBox1->SetChecked(true);
    Ftabletennis1->Show();
    Settle();
  }

  // The position is relative to the frame's own widget. As Qt has it, "held" is the state after
  // the event: it includes the button on a press and leaves it out on a release.
  void Mouse(const forms::Control& frame, QEvent::Type type, QPoint at, Qt::MouseButton button,
             Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* widget = Shown(frame);
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, modifiers);
    Send(frame, event);
  }
};

TEST_F(DesktopFixedForm, ADragThroughTheViewMovesTheFrameAndTheReleaseWritesItsFields) {
  forms::Edit& frame = Ftabletennis1->FrameEdit(3);  // at 24, 173
  QWidget* widget = Shown(frame);
  ASSERT_NE(widget, nullptr);
  ASSERT_TRUE(widget->isVisible());

  Mouse(frame, QEvent::MouseButtonPress, {10, 5}, Qt::LeftButton, Qt::LeftButton);
  // Each move event shifts the frame one pixel towards the pointer, however far away that is.
  // Three moves to the right and up take it from 24, 173 to 27, 170, and the release adds no step.
  for (int i = 0; i < 3; ++i) Mouse(frame, QEvent::MouseMove, {40, 2}, Qt::NoButton, Qt::LeftButton);
  Mouse(frame, QEvent::MouseButtonRelease, {40, 2}, Qt::LeftButton, Qt::NoButton);

  EXPECT_EQ(frame.Left(), 27);
  EXPECT_EQ(frame.Top(), 170);
  EXPECT_EQ(widget->pos(), QPoint(27, 170)) << "the view follows the model";
  EXPECT_EQ(Ftabletennis2->FieldsOf(3).X->Text(), "27");
  EXPECT_EQ(Ftabletennis2->FieldsOf(3).Y->Text(), "170");
}

TEST_F(DesktopFixedForm, ACtrlAltDoubleClickThroughTheViewStepsTwice) {
  forms::Edit& frame = Ftabletennis1->FrameEdit(1);  // width 73, size 9
  const Qt::KeyboardModifiers keys = Qt::ControlModifier | Qt::AltModifier;
  Mouse(frame, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton, keys);
  Mouse(frame, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton, keys);
  // Qt sends a double click in place of the second press, so it has to step like a press. Two
  // steps of 5 in width and 1 in size turn 73 and 9 into 83 and 11.
  Mouse(frame, QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton, Qt::LeftButton, keys);
  Mouse(frame, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton, keys);

  EXPECT_EQ(frame.Width(), 83);
  EXPECT_EQ(frame.Font().Size, 11);
  EXPECT_EQ(Shown(frame)->width(), 83) << "the view follows the model";
  // Shift reverses the step, and it is taken on the press: no release follows before the checks.
  Mouse(frame, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton, keys | Qt::ShiftModifier);
  EXPECT_EQ(frame.Width(), 78);
  EXPECT_EQ(frame.Font().Size, 10);
}

}  // namespace
