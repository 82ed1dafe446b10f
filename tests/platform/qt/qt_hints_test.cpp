// What a control says of its own look reaches the screen: an edit's hint
// shows greyed while its text is empty, and a track bar draws tick marks
// only while its tick style asks for them.
#include <QApplication>
#include <QSlider>

#include <gtest/gtest.h>

#include "platform/forms/forms.h"
#include "platform/loop/event_loop.h"
#include "platform/qt/qt_front_end.h"
#include "platform/qt/qt_peer_text_view.h"

namespace {

// Shows an edit and a track bar through the Qt front end and reads the resulting widgets. Each
// test changes the model, lets Settle carry the change over and only then looks at the widget. The
// fields are in order of dependence: the application is built on the loop, the form on the
// application and the controls on the form.
class DesktopViewHints : public ::testing::Test {
protected:
  DesktopViewHints() {
    app.SetFrontEnd(&view);
    form->SetBounds(0, 0, 300, 200);
    for (forms::Control* control : {static_cast<forms::Control*>(edit), static_cast<forms::Control*>(bar)})
      control->SetParent(form);
    edit->SetBounds(10, 10, 200, 24);
    bar->SetBounds(10, 50, 200, 40);
  }
  // The view is declared after the application and so dies before it; detaching it here keeps the
  // application from pointing at a front end that is gone.
  ~DesktopViewHints() override { app.SetFrontEnd(nullptr); }

  // The loop runs again after Qt's events, so that work which those events put on it is also done
  // before a test looks.
  void Settle() {
    loop.RunPending();
    QCoreApplication::processEvents();
    loop.RunPending();
  }

  evloop::ManualLoop loop;
  forms::Application app{loop};
  qtview::QtFrontEnd view;
  forms::Form* form = app.Make<forms::Form>("Form1");
  forms::Edit* edit = form->Make<forms::Edit>("Edit1");
  forms::TrackBar* bar = form->Make<forms::TrackBar>("TrackBar1");
};

TEST_F(DesktopViewHints, AnEditsHintShowsWhileItIsEmptyAndIsNoPartOfItsText) {
  edit->SetTextHint("type here");
  form->Show();
  Settle();
  auto* shown = dynamic_cast<qtview::TextView*>(view.WidgetOf(*edit));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Placeholder(), "type here");
  EXPECT_TRUE(shown->ShowsPlaceholder());
  EXPECT_EQ(edit->Text(), "");
  edit->SetText("x");
  Settle();
  EXPECT_FALSE(shown->ShowsPlaceholder());
  // With the hint gone, an empty text alone must not count as showing a placeholder.
  edit->SetTextHint("");
  edit->SetText("");
  Settle();
  EXPECT_FALSE(shown->ShowsPlaceholder());
}

TEST_F(DesktopViewHints, ATrackBarDrawsTickMarksUnlessItsStyleIsNone) {
  form->Show();
  Settle();
  auto* slider = qobject_cast<QSlider*>(view.WidgetOf(*bar));
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->tickPosition(), QSlider::TicksBelow);
  bar->SetTickStyle(forms::TickStyle::None);
  Settle();
  EXPECT_EQ(slider->tickPosition(), QSlider::NoTicks);
  bar->SetOrientation(forms::Orientation::Vertical);
  Settle();
  EXPECT_EQ(slider->tickPosition(), QSlider::NoTicks) << "turning the bar keeps its style";
  bar->SetTickStyle(forms::TickStyle::Auto);
  Settle();
  // Qt gives TicksRight the same value as TicksBelow, so turning the bar needs no other setting.
  EXPECT_EQ(slider->tickPosition(), QSlider::TicksRight);
}

}  // namespace
