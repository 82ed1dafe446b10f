// A mouse click on a radio button and a click on an up-down arrow reach the
// model in the order the windows' handlers expect: the release after the
// tick, the box written before the arrow's click.
#include <QApplication>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolButton>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/forms/forms.h"
#include "platform/loop/event_loop.h"
#include "platform/qt/qt_front_end.h"
#include "platform/qt/qt_peer_text_view.h"

namespace {

using Log = std::vector<std::string>;

// Sends clicks to the widgets and lets the model's handlers write what they see into one log, so
// that a test compares the whole sequence at once. A test places its controls, sets the handlers,
// shows the form and settles before it asks the view for widgets. SendMouse settles after each
// event, so a press is fully handled before its release is sent.
class DesktopViewUserEvents : public ::testing::Test {
protected:
  DesktopViewUserEvents() {
    app.SetFrontEnd(&view);
    form->SetBounds(0, 0, 300, 200);
  }
  ~DesktopViewUserEvents() override { app.SetFrontEnd(nullptr); }

  // Every placed control is 24 high, so tops 30 apart, such as 10, 40 and 70, leave a gap of 6
  // between neighbours.
  template <class T>
  T* Placed(const char* name, int top) {
    T* control = form->Make<T>(name);
    control->SetParent(form);
    control->SetBounds(10, top, 120, 24);
    return control;
  }
  void Settle() {
    loop.RunPending();
    QCoreApplication::processEvents();
    loop.RunPending();
  }
  void SendMouse(QWidget& widget, QEvent::Type type, Qt::MouseButton button) {
    // Close to the left edge, because a QRadioButton takes clicks on its mark and label and not on
    // its whole rectangle; the middle of a wide one could miss.
    const QPointF at(6, widget.height() / 2);
    // Qt passes the button that changed and, apart from it, the buttons held after the change: the
    // same button for a press, none for a release.
    QMouseEvent event(type, at, widget.mapToGlobal(at), button,
                      type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
    Settle();
  }

  evloop::ManualLoop loop;
  forms::Application app{loop};
  qtview::QtFrontEnd view;
  forms::Form* form = app.Make<forms::Form>("Form1");
  Log log;
};

TEST_F(DesktopViewUserEvents, AMouseClickOnARadioButtonTicksItBeforeItsReleaseAndAKeyOnlyTicksIt) {
  auto* first = Placed<forms::RadioButton>("RadioButton1", 10);
  auto* second = Placed<forms::RadioButton>("RadioButton2", 40);
  auto* next = Placed<forms::Button>("Button1", 70);
  first->SetChecked(true);
  second->OnEnter = [&](forms::Component*) { log.push_back("enter"); };
  // Reads the state at the moment of the call, so a click reported before the tick would be logged
  // as "clear".
  second->OnClick = [&](forms::Component*) { log.push_back(second->Checked() ? "ticked" : "clear"); };
  second->OnMouseUp = [&](forms::Component*, forms::MouseButton, forms::ShiftState, int, int) {
    log.push_back("up");
    next->SetFocus();
  };
  form->Show();
  Settle();
  auto* shown = qobject_cast<QRadioButton*>(view.WidgetOf(*second));
  ASSERT_NE(shown, nullptr);

  SendMouse(*shown, QEvent::MouseButtonPress, Qt::LeftButton);
  SendMouse(*shown, QEvent::MouseButtonRelease, Qt::LeftButton);
  EXPECT_EQ(log, (Log{"enter", "ticked", "up"}));
  EXPECT_TRUE(second->Checked());
  EXPECT_FALSE(first->Checked());
  EXPECT_TRUE(shown->isChecked());
  EXPECT_FALSE(qobject_cast<QRadioButton*>(view.WidgetOf(*first))->isChecked());
  EXPECT_EQ(app.FocusedControl(), next) << "the release moved the focus on";

  // Ticking the first button unticks the second, so the next click is a real change again. What
  // this logs is wiped before that click.
  first->SetChecked(true);
  Settle();
  log.clear();
  // Calls the button directly, without a mouse event and without moving the focus, which is why
  // neither "up" nor "enter" is expected.
  shown->click();  // as Space does
  Settle();
  EXPECT_EQ(log, Log{"ticked"}) << "a key's click neither enters nor releases";
  EXPECT_TRUE(shown->isChecked());
}

TEST_F(DesktopViewUserEvents, AnUpDownArrowWritesItsBoxBeforeItsClick) {
  auto* box = Placed<forms::Edit>("Edit1", 10);
  auto* upDown = Placed<forms::UpDown>("UpDown1", 40);
  upDown->SetAssociate(box);
  upDown->SetIncrement(10);
  // The arrow counts from the text of its box: 20 with an increment of 10 must give 30. The
  // handlers are set later, so this text is not logged.
  box->SetText("20");
  upDown->OnChanging = [&](forms::Component*, bool&) { log.push_back("changing"); };
  box->OnChange = [&](forms::Component*) { log.push_back("change " + box->Text()); };
  upDown->OnClick = [&](forms::Component*) { log.push_back("click " + std::to_string(upDown->Position())); };
  form->Show();
  Settle();
  const QList<QToolButton*> arrows = view.WidgetOf(*upDown)->findChildren<QToolButton*>();
  ASSERT_EQ(arrows.size(), 2);
  // The direction is checked before the click, since the down arrow would lead to 10.
  ASSERT_EQ(arrows[0]->arrowType(), Qt::UpArrow);

  arrows[0]->click();
  Settle();
  EXPECT_EQ(log, (Log{"changing", "change 30", "click 30"}));
  const auto* shown = static_cast<qtview::TextView*>(view.WidgetOf(*box));
  EXPECT_EQ(shown->LineCount(), 1);
  EXPECT_EQ(shown->Line(0), "30");
}

}  // namespace
