// The karaoke remote as a person uses it: arrow keys on the picture slider.
#include <gtest/gtest.h>

#include <QSlider>

#include "main_window/talk2e.h"
#include "side_channels/karaoke.h"
#include "tests/desktop/desktop_fixture.h"

namespace {

class DesktopKaraoke : public hanaso_test::DesktopViewTest {};

TEST_F(DesktopKaraoke, RightArrowOnTheSliderMovesItByTheStepField) {
  TFkaraoke& karaoke = *Fkaraoke;
  karaoke.Show();
  karaoke.TrackBar1->SetPosition(20);
  Settle();
  ASSERT_NE(Shown(*karaoke.TrackBar1), nullptr);
  PressKey(*karaoke.TrackBar1, Qt::Key_Right);
  Settle();
  EXPECT_EQ(karaoke.TrackBar1->Position(), 24);
  auto* slider = Shown<QSlider>(*karaoke.TrackBar1);
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->value(), 24) << "the view follows the model, the key moved it once";
}

}  // namespace
