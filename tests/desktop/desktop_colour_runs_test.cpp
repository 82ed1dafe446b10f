// The colours a rich edit gives parts of its text, as the desktop paints them.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>

#include "tests/desktop/desktop_fixture.h"

namespace hanaso_test {
namespace {

class DesktopColourRuns : public DesktopViewTest {
protected:
  // Pixels of one row, between two x positions, that are plainly red.
  static int RedPixels(const QImage& shot, int row, int rowHeight, int from, int to) {
    int count = 0;
    for (int x = from; x < to; ++x)
      for (int y = 2 + row * rowHeight; y < 2 + (row + 1) * rowHeight; ++y) {
        const QColor c = shot.pixelColor(x, y);
        count += c.red() > 150 && c.green() < 100 && c.blue() < 100;
      }
    return count;
  }
};

TEST_F(DesktopColourRuns, ARunAcrossALineBreakIsPaintedOnBothLinesAndNowhereElse) {
  forms::RichEdit& box = Input();
  box.SetHeight(100);
  box.SetText(Sj(u8"漢字漢字\r\n漢字漢字"));
  // From the second character of line 0 to the first of line 1, the line break between.
  box.SetSelStart(4);
  box.SetSelLength(8);
  box.SetSelColor(gfx::RGB(255, 0, 0));
  box.SetSelStart(0);
  Settle();

  QWidget* shown = Shown(box);
  ASSERT_GE(shown->height(), 2 * QFontMetrics(shown->font()).height() + 4);
  const QImage shot = shown->grab().toImage();
  const QFontMetrics metrics(shown->font());
  const int row = metrics.height();
  const auto x = [&](const char8_t* before) { return 2 + metrics.horizontalAdvance(Q(before)); };
  EXPECT_EQ(RedPixels(shot, 0, row, x(u8""), x(u8"漢字")), 0);
  EXPECT_GT(RedPixels(shot, 0, row, x(u8"漢字"), x(u8"漢字漢字")), 0);
  EXPECT_GT(RedPixels(shot, 1, row, x(u8""), x(u8"漢")), 0);
  EXPECT_EQ(RedPixels(shot, 1, row, x(u8"漢"), x(u8"漢字漢字")), 0);

  // An edit before the run moves it, and the view follows.
  box.SetSelStart(0);
  box.SetSelText(Sj(u8"字"));
  Settle();
  const QImage moved = shown->grab().toImage();
  EXPECT_EQ(RedPixels(moved, 0, row, x(u8""), x(u8"字漢字")), 0);
  EXPECT_GT(RedPixels(moved, 0, row, x(u8"字漢字"), x(u8"字漢字漢字")), 0);
}

}  // namespace
}  // namespace hanaso_test
