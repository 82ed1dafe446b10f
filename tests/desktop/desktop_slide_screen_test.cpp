// The slide screen on the desktop: a page that comes over the slide port is
// what the main window shows.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <string>

#include "slide_player/slide_mae_9s.h"
#include "tests/desktop/desktop_fixture.h"

namespace {

using hanaso_test::DesktopViewTest;

class DesktopSlideScreenTest : public DesktopViewTest {
protected:
  void Slide(const std::string& text) {
    const auto port = static_cast<uint16_t>(F_slide_mae_9s->SlidePort);
    lan.Inject("192.168.1.21", port, kOwnIP, port, text);
    Settle();
  }
};

TEST_F(DesktopSlideScreenTest, AReceivedPageIsPaintedOnTheSlideScreen) {
  F_slide_mae_9s->CheckBox11->SetChecked(false);
  F_slide_mae_9s->EnterSlideMode();
  Settle();
  QWidget* screen = Shown(*talk2e->Image2);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->isVisible());
  ASSERT_FALSE(Shown(*talk2e->PageControl1)->isVisible());

  Slide("-page," + std::to_string(gfx::RGB(0, 0, 255)));
  Slide("$set$");

  EXPECT_EQ(screen->grab().toImage().pixelColor(2, 2), QColor(0, 0, 255)) << "the page's erase colour";
}

}  // namespace
