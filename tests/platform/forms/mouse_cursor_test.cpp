#include <gtest/gtest.h>

#include <vector>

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

}  // namespace
}  // namespace forms::test
