// What the user does to a window or a splitter on the screen reaches the
// model as the user's action.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/forms/forms.h"
#include "platform/loop/event_loop.h"
#include "platform/qt/qt_front_end.h"

namespace {

// Delivers Qt events straight to the widget behind a control and checks what the model makes of
// them. Mouse builds an event and hands it to Send, which finds the widget, delivers the event and
// settles, so the model can be read right after either call.
class DesktopViewWindowEvents : public ::testing::Test {
protected:
  DesktopViewWindowEvents() { app.SetFrontEnd(&view); }
  ~DesktopViewWindowEvents() override { app.SetFrontEnd(nullptr); }

  void Settle() {
    loop.RunPending();
    QCoreApplication::processEvents();
    loop.RunPending();
  }
  // Needs a widget to send to, so the form is shown and settled first. sendEvent handles the event
  // before it returns and does not take it over, so the event may live on the caller's stack.
  void Send(const forms::Control& control, QEvent& event) {
    QCoreApplication::sendEvent(view.WidgetOf(control), &event);
    Settle();
  }
  // Only differences in y matter to a drag: a press at 1 and a move to 21 drag by 20. A move names
  // no changed button, but still lists the ones held.
  void Mouse(const forms::Control& control, QEvent::Type type, int y, Qt::MouseButtons buttons) {
    const QPointF at(5, y);
    QMouseEvent event(type, at, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    Send(control, event);
  }

  evloop::ManualLoop loop;
  forms::Application app{loop};
  qtview::QtFrontEnd view;
  forms::Form* form = app.Make<forms::Form>("Form1");
};

TEST_F(DesktopViewWindowEvents, TheWindowsActivationMakesItsFormActive) {
  forms::Form* other = app.Make<forms::Form>("Form2");
  std::vector<std::string> activated;
  for (forms::Form* f : {form, other})
    f->OnActivate = [&activated](forms::Component* sender) { activated.push_back(sender->Name()); };
  form->Show();
  other->Show();
  Settle();
  // Showing the two forms may have activated them already; only what the sent event causes is to
  // be counted.
  activated.clear();
  QEvent activate(QEvent::WindowActivate);
  Send(*form, activate);
  EXPECT_EQ(app.ActiveForm(), form);
  EXPECT_EQ(activated, std::vector<std::string>{"Form1"});
}

TEST_F(DesktopViewWindowEvents, DraggingASplitterSizesTheFieldAboveItInModelAndView) {
  auto* field = form->Make<forms::Memo>("Field");
  field->SetParent(form);
  field->SetAlign(forms::Align::Top);
  field->SetHeight(81);
  auto* splitter = form->Make<forms::Splitter>("Splitter");
  splitter->SetParent(form);
  splitter->SetAlign(forms::Align::Top);
  splitter->SetHeight(3);
  int moved = 0;
  splitter->OnMoved = [&](forms::Component*) {
    ++moved;
    // The second move drags 61 up from the press, which leaves less than 60 whether it is counted
    // from 81 or from 101, so this lower bound decides the final height.
    if (field->Height() < 60) field->SetHeight(60);
  };
  form->SetBounds(0, 0, 300, 300);
  form->Show();
  Settle();
  Mouse(*splitter, QEvent::MouseButtonPress, 1, Qt::LeftButton);
  Mouse(*splitter, QEvent::MouseMove, 21, Qt::LeftButton);
  EXPECT_EQ(field->Height(), 101);
  EXPECT_EQ(view.WidgetOf(*field)->height(), 101);
  Mouse(*splitter, QEvent::MouseMove, -60, Qt::LeftButton);
  Mouse(*splitter, QEvent::MouseButtonRelease, -60, Qt::NoButton);
  // A move with no button held comes after the release and must not drag: the count stays at the
  // two moves made while the button was down.
  Mouse(*splitter, QEvent::MouseMove, 100, Qt::NoButton);
  EXPECT_EQ(moved, 2);
  EXPECT_EQ(field->Height(), 60);
  EXPECT_EQ(view.WidgetOf(*field)->height(), 60);
}

}  // namespace
