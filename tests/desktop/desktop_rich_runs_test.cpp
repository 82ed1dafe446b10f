// A rich edit's styles, line alignment, block caret and scrolling as the
// desktop shows them.
#include <gtest/gtest.h>

#include <algorithm>

#include <QFontMetrics>
#include <QImage>
#include <QWheelEvent>

#include "tests/desktop/desktop_fixture.h"
#include "web_and_logs/log_viewer1.h"

namespace hanaso_test {
namespace {

class DesktopRichRuns : public DesktopViewTest {
protected:
  // A rich edit of the tests' own on the display panel, focused.
  forms::RichEdit& Rich(std::string_view text) {
    auto* rich = talk2e->Make<forms::RichEdit>("TestRich");
    rich->SetParent(talk2e->Panel6);
    rich->SetBounds(8, 8, 300, 100);
    rich->SetText(text);
    rich->SetFocus();
    Settle();
    return *rich;
  }

  // The control's widget with the focus: the caret shows in the focused
  // widget of the active window.
  QWidget& WithFocus(const forms::Control& control) {
    QWidget& shown = *Shown(control);
    shown.window()->show();
    shown.activateWindow();
    shown.setFocus();
    Settle();
    return shown;
  }

  static bool Dark(QColor c) { return c.lightness() < 96; }
  // Dark pixels of the rectangle.
  static int DarkPixels(const QImage& shot, QRect area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) count += Dark(shot.pixelColor(x, y));
    return count;
  }
  // The leftmost column of a row with a dark pixel; -1 when none.
  static int FirstInk(const QImage& shot, int top, int height, int from, int to) {
    for (int x = from; x < to; ++x)
      for (int y = top; y < top + height; ++y)
        if (Dark(shot.pixelColor(x, y))) return x;
    return -1;
  }
};

TEST_F(DesktopRichRuns, ABoldRunPaintsMoreInkThanTheSameTextPlain) {
  forms::RichEdit& rich = Rich("HHHH\r\nHHHH");
  rich.SetSelStart(6);
  rich.SetSelLength(4);
  rich.SetSelStyle(gfx::fsBold, true);
  rich.SetSelStart(0);
  Settle();
  QWidget* shown = Shown(rich);
  const int row = QFontMetrics(shown->font()).height();
  const QImage shot = shown->grab().toImage();
  const int plain = DarkPixels(shot, QRect(2, 2, 150, row));
  const int bold = DarkPixels(shot, QRect(2, 2 + row, 150, row));
  EXPECT_GT(plain, 0);
  EXPECT_GT(bold, plain + plain / 10);
}

TEST_F(DesktopRichRuns, AlignedLinesStartWhereTheirRoomPutsThem) {
  forms::RichEdit& rich = Rich("HH\r\nHH\r\nHH");
  rich.SetSelStart(4);
  rich.SetParagraphAlignment(forms::RichEdit::Alignment::Center);
  rich.SetSelStart(8);
  rich.SetParagraphAlignment(forms::RichEdit::Alignment::Right);
  rich.SetSelStart(0);
  Settle();
  QWidget* shown = Shown(rich);
  const int row = QFontMetrics(shown->font()).height();
  const QImage shot = shown->grab().toImage();
  const int left = FirstInk(shot, 2, row, 1, shown->width() - 1);
  const int centre = FirstInk(shot, 2 + row, row, 1, shown->width() - 1);
  const int right = FirstInk(shot, 2 + 2 * row, row, 1, shown->width() - 1);
  EXPECT_LT(left, 12);
  EXPECT_GT(centre, shown->width() / 2 - 3 * row);
  EXPECT_LT(centre, shown->width() / 2);
  EXPECT_GT(right, shown->width() - 3 * row);
}

TEST_F(DesktopRichRuns, ABlockCaretIsAFilledRectangleOfItsSize) {
  forms::RichEdit& rich = Rich("");
  QWidget* shown = &WithFocus(rich);
  ASSERT_TRUE(shown->hasFocus());
  const QRect block(2, 2, 8, 16);
  EXPECT_LT(DarkPixels(shown->grab().toImage(), block), block.width() * block.height() / 4) << "the thin caret";
  rich.SetCaretShape({8, 16});
  Settle();
  const QImage shot = shown->grab().toImage();
  EXPECT_EQ(DarkPixels(shot, block), block.width() * block.height());
  EXPECT_EQ(DarkPixels(shot, QRect(block.right() + 1, 2, 4, 16)), 0) << "nothing right of the block";
}

// A block caret taller than its row, moved by key down the lines: the screen
// keeps no trace of where it was and shows all of where it went.
TEST_F(DesktopRichRuns, ATallBlockCaretMovesWithoutATrail) {
  forms::RichEdit& rich = Rich("HH\r\nHH\r\nHH\r\nHH");
  QWidget& shown = WithFocus(rich);
  rich.SetCaretShape({8, 3 * QFontMetrics(shown.font()).height()});
  Settle();
  ASSERT_TRUE(shown.hasFocus());
  for (int line = 1; line < 4; ++line) {
    PressKey(rich, Qt::Key_Down);
    ASSERT_EQ(rich.SelStart(), rich.LineIndex(line));
    EXPECT_EQ(OnScreen(shown), PaintedAfresh(shown)) << "on line " << line;
  }
  for (int line = 2; line >= 0; --line) {
    PressKey(rich, Qt::Key_Up);
    EXPECT_EQ(OnScreen(shown), PaintedAfresh(shown)) << "back on line " << line;
  }
}

TEST_F(DesktopRichRuns, AUsersWheelMovesTheTopLineAndRunsVScroll) {
  forms::RichEdit& rich = Rich("");
  for (int n = 0; n < 30; ++n) rich.Lines().Add(std::to_string(n));
  int scrolls = 0;
  rich.OnVScroll = [&scrolls](forms::Component*) { ++scrolls; };
  Settle();
  QWidget* shown = Shown(rich);
  QWheelEvent wheel(QPointF(20, 20), shown->mapToGlobal(QPointF(20, 20)), {}, QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  Send(rich, wheel);
  EXPECT_EQ(rich.TopLine(), 3);
  EXPECT_EQ(scrolls, 1);
}

// Edits that put lines in, take them out or change one within: the screen
// shows the lines' colours and alignments moved with them, as a view made
// afresh from the same document paints them.
TEST_F(DesktopRichRuns, StylesMoveWithTheirLinesThroughEdits) {
  forms::RichEdit& rich = Rich("aaaa\r\nbbbb\r\ncccc\r\ndddd\r\neeee\r\nffff");
  auto* afresh = talk2e->Make<forms::RichEdit>("TestRichAfresh");
  afresh->SetParent(talk2e->Panel6);
  afresh->SetBounds(8, 120, 300, 100);
  const auto showsAsAfresh = [&] {
    afresh->LoadRichDocument(rich.RichDocument());
    Settle();
    return OnScreen(*Shown(rich)) == PaintedAfresh(*Shown(*afresh));
  };
  Settle();
  auto style = [&](int start, int length, auto apply) {
    rich.SetSelStart(start);
    rich.SetSelLength(length);
    apply();
  };
  style(7, 2, [&] { rich.SetSelColor(gfx::kRed); });
  style(18, 4, [&] { rich.SetSelStyle(gfx::fsBold, true); });
  style(12, 0, [&] { rich.SetParagraphAlignment(forms::RichEdit::Alignment::Center); });
  style(24, 0, [&] { rich.SetParagraphAlignment(forms::RichEdit::Alignment::Right); });
  rich.SetSelStart(0);
  EXPECT_TRUE(showsAsAfresh()) << "styled";
  struct Edit {
    const char* name;
    int start, length;
    const char* text;
  };
  const std::vector<Edit> edits = {
      {"a line put in before the coloured one", 0, 0, "new\r\n"},
      {"a key typed in the coloured line", 13, 0, "x"},
      {"two lines joined above the aligned ones", 16, 2, ""},
      {"the first line gone", 0, 5, ""},
      {"a line broken in the bold one", 14, 0, "\r\n"},
  };
  for (const Edit& edit : edits) {
    style(edit.start, edit.length, [&] { rich.SetSelText(edit.text); });
    rich.SetSelStart(0);
    EXPECT_TRUE(showsAsAfresh()) << edit.name;
  }
}

// The note as a reader meets it: F2 makes the selected line bold, Ctrl+B
// brings the viewer with the block caret as high as the note's font, and a
// wheel turn over the note arms the timer that puts the caret back.
TEST_F(DesktopRichRuns, TheNoteShowsItsBoldLineAndTheBlockCaretAfterCtrlB) {
  forms::RichEdit& note = *Flog_viewer1->RichEdit8;
  note.SetText("\r\nHHHH\r\nHHHH");
  Flog_viewer1->Show();
  Settle();
  note.SetSelStart(2);
  note.SetSelLength(4);
  note.SetFocus();
  Settle();
  PressKey(note, Qt::Key_F2);
  ASSERT_TRUE(note.AttributesAt(3).Bold) << "F2 reached the note";
  note.SetSelStart(0);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier, "\x02");
  Send(note, press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_B, Qt::ControlModifier, "\x02");
  Send(note, release);

  QWidget* shown = Shown(note);
  ASSERT_NE(shown, nullptr);
  shown->window()->show();
  shown->activateWindow();
  shown->setFocus();
  Settle();
  const int height = note.Font().Height();
  ASSERT_EQ(note.CaretShape(), (forms::RichEdit::CaretBlock{height, height}));
  const int row = QFontMetrics(shown->font()).height();
  const QImage shot = shown->grab().toImage();
  const QRect block(2, 2, height, height);
  EXPECT_GE(DarkPixels(shot, block), block.width() * block.height() * 9 / 10) << "the block caret";
  // The quote colour is red: ink is what is not near the white background.
  const auto inked = [&shot](QRect area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) {
        const QColor c = shot.pixelColor(x, y);
        count += std::min({c.red(), c.green(), c.blue()}) < 224;
      }
    return count;
  };
  const int bold = inked(QRect(2, 2 + row, 150, row));
  const int plain = inked(QRect(2, 2 + 2 * row, 150, row));
  EXPECT_GT(plain, 0);
  EXPECT_GT(bold, plain + plain / 10);

  QWheelEvent wheel(QPointF(20, 20), shown->mapToGlobal(QPointF(20, 20)), {}, QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  Flog_viewer1->Timer3->SetInterval(0);
  Send(note, wheel);
  EXPECT_EQ(Flog_viewer1->Timer3->Interval(), 1000);
}

}  // namespace
}  // namespace hanaso_test
