// The telop ticker as a person sees it: a frameless strip over the top of
// the main window, its text moving between ticks.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "main_window/talk2e.h"
#include "side_channels/oshirase_9i.h"
#include "tests/desktop/desktop_fixture.h"

namespace {

using hanaso_test::Sj;

class DesktopTelopTicker : public hanaso_test::DesktopViewTest {};

bool HasInk(const QImage& shot) {
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (shot.pixelColor(x, y) != Qt::white) return true;
  return false;
}

TEST_F(DesktopTelopTicker, TheTickerIsAFramelessStripOverTheMainWindowsTopWhoseTextMoves) {
  talk2e->SetBounds(40, 60, 700, 500);
  TFoshirase_9i& telop = *Foshirase_9i;
  telop.Edit1->SetText(Sj(u8"■お知らせ■"));
  telop.Show();
  telop.StartTelopDisplay();
  Settle();
  QWidget* window = Shown(telop);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(window->geometry(), QRect(40, 60, 700, 54));
  EXPECT_FALSE(Shown(*telop.PageControl1)->isVisible());

  loop.Advance(20 * 50);
  Settle();
  QWidget* ticker = Shown(*telop.Image2);
  const QImage before = ticker->grab().toImage();
  ASSERT_TRUE(HasInk(before)) << "the text has come in from the right";
  loop.Advance(50);
  Settle();
  const QImage after = ticker->grab().toImage();
  EXPECT_NE(after, before) << "the tick moved the text";
  // Three pixels to the left: what stood at x now stands at x - 3.
  EXPECT_EQ(after.copy(0, 0, after.width() - 3, after.height()),
            before.copy(3, 0, before.width() - 3, before.height()));
}

}  // namespace
