#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/forms/busy_cursor.h"
#include "platform/forms/control.h"
#include "platform/forms/mouse_cursor.h"

namespace forms::test {
namespace {

TEST(MouseCursorTest, APlaceSetReachesTheDesktopAndStays) {
  std::vector<gfx::Point> moved;
  Mouse().OnMove = [&](gfx::Point pos) { moved.push_back(pos); };
  Mouse().SetPos({120, 45});
  Mouse().OnMove = nullptr;
  Mouse().SetPos({7, 8});

  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].X, 120);
  EXPECT_EQ(moved[0].Y, 45);
  EXPECT_EQ(Mouse().Pos().X, 7) << "without a desktop the place is still kept";
  EXPECT_EQ(Mouse().Pos().Y, 8);
}

// The hourglass shows while the outermost busy step runs, and goes once it
// ends; the desktop hears each change once.
TEST(MouseCursorTest, TheHourglassShowsWhileABusyStepRunsNestedOrNot) {
  std::vector<int> shown;
  Override().OnChange = [&](int cursor) { shown.push_back(cursor); };
  {
    const BusyCursor loading;
    EXPECT_EQ(Override().Shape(), cursor::HourGlass);
    {
      const BusyCursor inner;
      EXPECT_EQ(Override().Shape(), cursor::HourGlass);
    }
    EXPECT_EQ(Override().Shape(), cursor::HourGlass) << "the outer step still runs";
  }
  EXPECT_EQ(Override().Shape(), cursor::Default);
  Override().OnChange = nullptr;
  EXPECT_EQ(shown, (std::vector<int>{cursor::HourGlass, cursor::Default}));
}

// Steps that finish off the loop end in any order: the hourglass stays
// while any of them runs, also when the first to begin ends first.
TEST(MouseCursorTest, TheHourglassGoesWhenTheLastOfOverlappingStepsEnds) {
  std::vector<int> shown;
  Override().OnChange = [&](int cursor) { shown.push_back(cursor); };
  auto first = std::make_unique<BusyCursor>();
  auto second = std::make_unique<BusyCursor>();
  first.reset();
  EXPECT_EQ(Override().Shape(), cursor::HourGlass) << "the second step still runs";
  second.reset();
  EXPECT_EQ(Override().Shape(), cursor::Default);
  Override().OnChange = nullptr;
  EXPECT_EQ(shown, (std::vector<int>{cursor::HourGlass, cursor::Default}));
}

}  // namespace
}  // namespace forms::test
