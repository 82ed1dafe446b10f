// Note taking through the screen: the right button stops the display, a
// Shift-drag marks a passage with its frame, F1 in the position field quotes
// it into the note, and Shift holds the pointer inside the window.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <string>
#include <vector>

#include "main_window/text_file.h"
#include "platform/forms/mouse_cursor.h"
#include "tests/desktop/desktop_fixture.h"
#include "web_and_logs/log_viewer1.h"

namespace {

using hanaso_test::DesktopViewTest;
using hanaso_test::Sj;

// The fixture loads a saved log of 120 lines into the display, and the tests then drive it with
// raw events: mouse events go to Image1, key events to Edit26. The first test stops the display,
// drags over two rows and quotes them into the note, with screen grabs showing the frame come and
// go. The second stops the display through its check box and follows the pointer's clip while
// Shift is down.
class DesktopTakeNoteTest : public DesktopViewTest {
protected:
  DesktopTakeNoteTest() {
    talk2e->CheckBox67->SetChecked(false);
    talk2e->Edit8->SetText("5");
    // Two different values in turn make the text change at least once, whatever the field held
    // before.
    talk2e->Edit8->SetText("6");
    std::string log;
    for (int i = 0; i < 120; ++i) log += "line" + std::to_string(i) + "\r\n";
    WriteFile("saved.txt", log);
    // The dialog's answer must be waiting before the click that asks for it; the loop then runs
    // until the picked file is no longer in flight.
    dialogs.Answers = {"ok:" + FolderSj() + "saved.txt"};
    talk2e->Button17->Click();
    loop.RunUntil([] { return !PickedFileInFlight(*talk2e); });
    talk2e->CheckBox81->SetChecked(true);
    Settle();
  }
  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
             Qt::KeyboardModifiers modifiers) {
    QWidget* display = Shown(*talk2e->Image1);
    QMouseEvent event(type, QPointF(at), QPointF(display->mapToGlobal(at)), button, held, modifiers);
    Send(*talk2e->Image1, event);
  }
  void Key(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(type, key, modifiers);
    Send(*talk2e->Edit26, event);
  }
  // Half a pitch below the row's top keeps the point clear of both neighbours: with a pitch of 20,
  // row 3 gives 70.
  static int RowMiddle(int row) { return row * talk2e->Scroll.LinePitch + talk2e->Scroll.LinePitch / 2; }
  static int ReachedAtEndOf(const std::string& upTo) { return talk2e->Image1->Canvas().TextWidth(upTo) + 10; }
};

TEST_F(DesktopTakeNoteTest, AShiftDragOverTheStoppedDisplayDrawsTheFrameAndF1QuotesIt) {
  ASSERT_NE(Shown(*talk2e->Image1), nullptr);
  Mouse(QEvent::MouseButtonPress, {20, 20}, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
  ASSERT_TRUE(talk2e->CheckBox82->Checked());
  talk2e->Edit26->SetText("100");
  forms::RichEdit& note = *Flog_viewer1->RichEdit8;
  // A line already in the note shows that the quote is added after it rather than replacing it.
  note.Lines().Assign({"first"});
  Flog_viewer1->CheckBox3->SetChecked(true);
  Settle();

  // This grab serves twice, to show that the frame appeared and that it is gone after F1, so
  // nothing else on the display may change in between.
  const QImage before = Shown(*talk2e->Image1)->grab().toImage();
  const QPoint from(ReachedAtEndOf("li"), RowMiddle(3)), to(ReachedAtEndOf("line"), RowMiddle(4));
  Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
  // A move has no button of its own; the left button counts only as held.
  Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
  Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
  EXPECT_TRUE(talk2e->NoteMarkShown);
  EXPECT_NE(Shown(*talk2e->Image1)->grab().toImage(), before) << "the frame is on the screen";

  Key(QEvent::KeyPress, Qt::Key_F1);
  Key(QEvent::KeyRelease, Qt::Key_F1);
  // The heading carries the position, 100. Row 3 shows line97 and row 4 line98; the character
  // reached at each end is included, so a start at the end of "li" gives "ine97" and an end at
  // "line" gives "line".
  EXPECT_EQ(note.Lines().Lines(), (std::vector<std::string>{"first", Sj(u8"【100】"), "ine97", "line"}));
  EXPECT_TRUE(Flog_viewer1->Visible());
  EXPECT_EQ(Shown(*talk2e->Image1)->grab().toImage(), before) << "the frame went with the quote";
}

TEST_F(DesktopTakeNoteTest, ShiftInThePositionFieldHoldsThePointerUntilReleased) {
  talk2e->CheckBox82->SetChecked(true);
  Settle();
  Key(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
  ASSERT_TRUE(forms::Mouse().Clip().has_value());
  EXPECT_EQ(forms::Mouse().Clip()->Width(), talk2e->ClientWidth());
  // The release carries no Shift modifier, as the key is already up.
  Key(QEvent::KeyRelease, Qt::Key_Shift);
  EXPECT_FALSE(forms::Mouse().Clip().has_value());
}

}  // namespace
