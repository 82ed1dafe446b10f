// Choosing the input frame with a click, and moving and sizing frames with
// the mouse while the designer's "左クリックで入力枠を操作" is ticked.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "input/sub_input_9i.h"
#include "main_window/talk2e.h"
#include "tests/fixed_slides/fixed_form_mouse_fixture.h"

namespace hanaso_test {
namespace {

using forms::ssAlt;
using forms::ssCtrl;
using forms::ssDouble;
using forms::ssLeft;
using forms::ssRight;
using forms::ssShift;

using FixedFormMouse = FixedFormMouseFixture;

// Ctrl steps the width by 5, Alt the size by 1, and Shift turns both steps into shrinking. A
// shrink that would end below 1 is dropped, not clamped: width 6 goes to 1, but width 5 stays 5
// because the step would give 0. Growth ends at kMostLayoutExtent and kMostFrameFontSize, also
// when the field was given INT_MAX.
TEST_F(FixedFormMouse, APressStepsWidthByFiveAndSizeByOneThroughTheFields) {
  struct Case {
    const char* what;
    int width, size;
    forms::ShiftState shift;
    int wantWidth, wantSize;
  };
  const std::vector<Case> cases = {
      {"Ctrl+Alt", 100, 9, ssLeft | ssCtrl | ssAlt, 105, 10},
      {"Shift+Ctrl+Alt", 100, 9, ssLeft | ssShift | ssCtrl | ssAlt, 95, 8},
      {"narrowest and smallest that still shrink", 6, 2, ssLeft | ssShift | ssCtrl | ssAlt, 1, 1},
      {"width 5 and size 1 stay", 5, 1, ssLeft | ssShift | ssCtrl | ssAlt, 5, 1},
      {"no upper bound", 1000, 9, ssLeft | ssCtrl, 1005, 9},
      {"widest and largest the fields take", kMostLayoutExtent - 1, kMostFrameFontSize, ssLeft | ssCtrl | ssAlt,
       kMostLayoutExtent, kMostFrameFontSize},
      {"top of the integer range", INT_MAX, INT_MAX, ssLeft | ssCtrl | ssAlt, kMostLayoutExtent, kMostFrameFontSize},
      {"Alt alone", 100, 9, ssLeft | ssAlt, 100, 10},
      {"Shift alone only grabs", 100, 9, ssLeft | ssShift, 100, 9},
      {"without the left button", 100, 9, ssRight | ssCtrl | ssAlt, 100, 9},
  };
  MouseEditing(true);
  for (const Case& c : cases) {
    // Frame 1 serves each case in turn, so both fields are set anew and no result depends on the
    // case before.
    SetWidthAndSize(1, c.width, c.size);
    Down(1, c.shift);
    Up(1);
    EXPECT_EQ(FieldsOf(1).Width->Text(), std::to_string(c.wantWidth)) << c.what;
    EXPECT_EQ(FieldsOf(1).Size->Text(), std::to_string(c.wantSize)) << c.what;
    // The press and release come without a move between them, so left and top must still be 288,40
    // while width, font size and the height derived from that size follow the fields.
    EXPECT_EQ(Geometry(1), "288,40," + std::to_string(c.wantSize) + "," + std::to_string(c.wantWidth) + "," +
                               std::to_string(FrameEditHeight(c.wantSize)))
        << c.what;
  }
  EXPECT_EQ(app->ExceptionCount(), 0);
}

// The second press of a double click carries ssDouble as well, and it has to count as a full step:
// 89 + 5 + 5 = 99.
TEST_F(FixedFormMouse, ACtrlDoubleClickWidensTwice) {
  MouseEditing(true);
  SetWidthAndSize(5, 89, 9);
  Down(5, ssLeft | ssCtrl);
  Up(5);
  Down(5, ssLeft | ssCtrl | ssDouble);
  Up(5);
  EXPECT_EQ(FieldsOf(5).Width->Text(), "99");
  EXPECT_EQ(Frame(5).Width(), 99);
}

TEST_F(FixedFormMouse, AWidthThatIsNoIntegerReportsOnceAndSkipsTheFont) {
  MouseEditing(true);
  FieldsOf(1).Width->SetText("abc");
  // The count is taken after "abc" is in the field, so that only what the press itself raises is
  // measured.
  const int before = app->ExceptionCount();
  Down(1, ssLeft | ssCtrl | ssAlt, 17, 3);
  EXPECT_EQ(app->ExceptionCount(), before + 1);
  EXPECT_EQ(FieldsOf(1).Width->Text(), "abc");
  // The press asked for a size step too, but the failed width conversion ends it first, so the
  // size stays 9 instead of 10. The grab point is still the press position, 17 and 3.
  EXPECT_EQ(FieldsOf(1).Size->Text(), "9");
  EXPECT_EQ(Ftabletennis1->DragOriginX, 17);
  EXPECT_EQ(Ftabletennis1->DragOriginY, 3);
}

// A move compares the pointer with the grab point 10,5 and shifts the frame one pixel towards it
// on each axis that differs, however far away the pointer is. The frame runs ahead of its fields
// during the drag; the release brings them level.
TEST_F(FixedFormMouse, ADragCreepsOnePixelPerEventAndAxisAndTheReleaseWritesTheFields) {
  MouseEditing(true);
  Down(3, ssLeft, 10, 5);  // frame 3 at 24, 173
  struct Step {
    int x, y;
    const char* want;  // left,top after the event
  };
  // From 24,173 the second step adds one on both axes, the third has x back at the grab point and
  // moves down only, the fourth takes one off both, and the last equals the grab point and moves
  // nothing.
  const std::vector<Step> steps = {
      {300, 5, "25,173"},  // far right, level: across only
      {300, 90, "26,174"}, {10, 90, "26,175"}, {-400, -400, "25,174"}, {10, 5, "25,174"},
  };
  for (const Step& s : steps) {
    Move(3, ssLeft, s.x, s.y);
    EXPECT_EQ(std::to_string(Frame(3).Left()) + "," + std::to_string(Frame(3).Top()), s.want) << s.x << "," << s.y;
  }
  Move(3, ssShift, 300, 90);  // the button is up: no drag
  EXPECT_EQ(Frame(3).Left(), 25);
  // The fields still hold the position from before the drag, although the frame already stands at
  // 25,174.
  EXPECT_EQ(FieldTexts(3), "24,173,14,240");
  Up(3);
  EXPECT_EQ(FieldTexts(3), "25,174,14,240");
  EXPECT_EQ(Geometry(3), "25,174,14,240," + std::to_string(FrameEditHeight(14)));
}

TEST_F(FixedFormMouse, FrameTwoDraggedOffTheLeftEdgeWritesANegativeX) {
  MouseEditing(true);
  Down(2, ssLeft, 20, 8);  // frame 2 at 56
  // Sixty events at one pixel each take the frame from 56 to -4. The y of 8 equals the grab point,
  // so only the left edge moves.
  for (int i = 0; i < 60; ++i) Move(2, ssLeft, -100, 8);
  Up(2);
  ASSERT_EQ(FieldsOf(2).X->Name(), "Edit93");
  EXPECT_EQ(FieldsOf(2).X->Text(), "-4");
  EXPECT_EQ(Frame(2).Left(), -4);
}

TEST_F(FixedFormMouse, ARightClickGrabsNothingButItsReleaseWrites) {
  MouseEditing(true);
  Down(4, ssLeft, 7, 6);
  Up(4);
  // Setting the left edge directly leaves the X field at 56, so the later change to 70 can only
  // come from the release.
  Frame(4).SetLeft(70);  // the frame away from its fields, as in the middle of a drag
  Down(4, ssRight | ssCtrl, 40, 40, forms::MouseButton::Right);
  // The grab point is still that of the earlier left press, and Ctrl with the right button has not
  // widened the frame either.
  EXPECT_EQ(Ftabletennis1->DragOriginX, 7);
  EXPECT_EQ(Ftabletennis1->DragOriginY, 6);
  EXPECT_EQ(FieldTexts(4), "56,200,9,200");
  Up(4, forms::MouseButton::Right);
  EXPECT_EQ(FieldTexts(4), "70,200,9,200");
}

TEST_F(FixedFormMouse, WithEditingOffThePressDragAndReleaseChangeNothing) {
  MouseEditing(false);
  Down(6, ssLeft | ssCtrl | ssAlt, 10, 5);
  Move(6, ssLeft, 50, 50);
  // The frame and its X field are set apart on purpose: a release that wrote in spite of the
  // unticked box would turn 400 into 90.
  Frame(6).SetLeft(90);
  Up(6);
  EXPECT_EQ(FieldTexts(6), "400,176,9,65");
  EXPECT_EQ(Geometry(6), "90,176,9,65," + std::to_string(FrameEditHeight(9)));
  EXPECT_EQ(Ftabletennis1->DragOriginX, 0);
}

// A choice replaces the one before it: frame 3 is picked first, yet after the click on frame 12
// only that one is red. Its slot prefix is "c", and the committed text lands at index 12 of
// RichEdit1.
TEST_F(FixedFormMouse, WithRoutingOnAClickChoosesTheFrameForTheNextCommittedLine) {
  EXPECT_EQ(talk2e->LiveSlotPrefix, "u");
  Routing(true);
  Down(3, ssRight, 1, 1, forms::MouseButton::Right);  // any button chooses
  Down(12, ssLeft | ssCtrl);
  EXPECT_EQ(talk2e->LiveSlotPrefix, "c");
  for (int n = 1; n <= kFrameCount; ++n)
    EXPECT_EQ(Frame(n).Color(), n == 12 ? gfx::kRed : gfx::kWindowColour) << "frame " << n;
  talk2e->CommitText(Sj(u8"山田"), nullptr);
  EXPECT_EQ(Ftabletennis1->RichEdit1->Lines()[12], Sj(u8"山田"));
}

// Unticking the routing box stops new choices but does not undo the last one, so frame 12 keeps
// both its colour and the prefix.
TEST_F(FixedFormMouse, WithRoutingOffAClickKeepsKeyAndColours) {
  Routing(true);
  Down(12, ssLeft);
  Routing(false);
  Down(3, ssLeft);
  EXPECT_EQ(talk2e->LiveSlotPrefix, "c");
  EXPECT_EQ(Frame(12).Color(), gfx::kRed);
  EXPECT_EQ(Frame(3).Color(), gfx::kWindowColour);
}

TEST_F(FixedFormMouse, AChoiceBringsTheSubInputPageToTheFrontAndFocusesItsField) {
  Routing(true);
  Ftabletennis1->Show();
  Frame(7).SetFocus();
  Down(7, ssLeft);  // the sub-input window hidden: the focus stays
  EXPECT_EQ(app->FocusedControl(), &Frame(7));

  Fsub_input_9i->Show();
  // The other tab is made active first, so that the switch to TabSheet1 can be seen to come from
  // the click.
  Fsub_input_9i->PageControl1->SetActivePage(Fsub_input_9i->TabSheet2);
  Down(8, ssLeft);
  EXPECT_EQ(Fsub_input_9i->PageControl1->ActivePage(), Fsub_input_9i->TabSheet1);
  EXPECT_EQ(app->FocusedControl(), Fsub_input_9i->RichEdit1);
  EXPECT_EQ(app->ExceptionCount(), 0);
}

}  // namespace
}  // namespace hanaso_test
