// What a user does in the view, as the model receives it: keys as virtual
// key codes, shift states and typed characters; the mouse with button,
// shift state and pixels; the keyboard focus taken by a click.
#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <string>
#include <vector>

#include "input/fkey_memo_9i.h"
#include "platform/qt/qt_peer_keys.h"
#include "side_channels/renraku_9i.h"
#include "tests/desktop/desktop_fixture.h"

namespace {

using hanaso_test::DesktopViewTest;
using hanaso_test::Q;
using hanaso_test::Sj;

// Hand-made Qt events are run through the view and the outcome is compared with what the model
// should have received. The key table calls the translation function directly and needs just Qt's
// application, while the other tests attach the whole program and deliver each event to a
// control's widget through Send. Send also runs the pending work of the model and of Qt, so
// handlers' records, focus and window visibility can be read straight after it.
struct KeyCase {
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  QString text;  // what Qt reports the key types
  // Zero when the key has no virtual key code, as for the character that arrives with Key_unknown.
  uint16_t key;
  forms::ShiftState shift;
  // Held in the model's own encoding, so a Japanese character is written with Sj here and with Q
  // in text. Empty when the stroke types nothing.
  std::string typed;
};

// Key events belong to Qt's keyboard device, which lives with the application.
class DesktopViewKeys : public ::testing::Test {
protected:
  static void SetUpTestSuite() { hanaso_test::EnsureQtApplication(); }
};

TEST_F(DesktopViewKeys, QtKeysBecomeVirtualKeysShiftStatesAndTypedCharacters) {
  // The typed characters can't simply be copied from Qt's text. Ctrl+Shift+V arrives with no text
  // but must type 0x16, the low five bits of 'V' (0x56); Backtab must become Tab with shift;
  // Delete and Alt+X carry text but must type nothing. The key code depends on the keypad modifier
  // too: 5 on the keypad is 101, while 7 on the main row is the code of its own character.
  const std::vector<KeyCase> cases = {
      {Qt::Key_Return, Qt::NoModifier, "\r", 13, 0, "\r"},
      {Qt::Key_Enter, Qt::KeypadModifier, "\r", 13, 0, "\r"},
      {Qt::Key_Backspace, Qt::NoModifier, "\b", 8, 0, "\b"},
      {Qt::Key_Escape, Qt::NoModifier, "\x1b", 27, 0, "\x1b"},
      {Qt::Key_Tab, Qt::NoModifier, "\t", 9, 0, "\t"},
      {Qt::Key_Backtab, Qt::ShiftModifier, "", 9, forms::ssShift, "\t"},
      {Qt::Key_A, Qt::NoModifier, "a", 'A', 0, "a"},
      {Qt::Key_A, Qt::ShiftModifier, "A", 'A', forms::ssShift, "A"},
      {Qt::Key_C, Qt::ControlModifier, "\x03", 'C', forms::ssCtrl, "\x03"},
      {Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier, "", 'V', forms::ssCtrl | forms::ssShift, "\x16"},
      {Qt::Key_X, Qt::AltModifier, "x", 'X', forms::ssAlt, ""},
      {Qt::Key_7, Qt::NoModifier, "7", '7', 0, "7"},
      {Qt::Key_5, Qt::KeypadModifier, "5", 101, 0, "5"},
      {Qt::Key_F5, Qt::NoModifier, "", 116, 0, ""},
      {Qt::Key_F12, Qt::NoModifier, "", 123, 0, ""},
      {Qt::Key_Left, Qt::ShiftModifier, "", 37, forms::ssShift, ""},
      {Qt::Key_Delete, Qt::NoModifier, "\x7f", 46, 0, ""},
      {Qt::Key_Minus, Qt::NoModifier, "-", 189, 0, "-"},
      {Qt::Key_unknown, Qt::NoModifier, Q(u8"ー"), 0, 0, Sj(u8"ー")},
  };
  for (const KeyCase& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.qtKey, c.modifiers, c.text);
    const qtview::KeyStroke stroke = qtview::KeyStrokeOf(event);
    // Serves as the label of a failing case, since the three expectations are the same for the
    // whole table.
    const std::string name = QKeySequence(c.qtKey | c.modifiers).toString().toStdString();
    EXPECT_EQ(stroke.key, c.key) << name;
    EXPECT_EQ(stroke.shift, c.shift) << name;
    EXPECT_EQ(stroke.typed, c.typed) << name;
  }
}

// One mouse event and the single line the recording handlers must write for it.
struct MouseCase {
  QEvent::Type type;
  QPoint at;
  Qt::MouseButton button;
  Qt::MouseButtons held;  // after the event
  Qt::KeyboardModifiers modifiers;
  std::string seen;
};

TEST_F(DesktopViewTest, TheMouseReachesTheControlWithButtonShiftStateAndPixels) {
  forms::Image& image = *talk2e->Image1;
  std::vector<std::string> seen;
  auto buttonName = [](forms::MouseButton b) {
    return b == forms::MouseButton::Left ? "L" : b == forms::MouseButton::Right ? "R" : "M";
  };
  // The handlers turn each call into one line of text, so button, shift state and pixels are
  // compared together. A move has no button argument and shows a held button just in its shift
  // state.
  image.OnMouseDown = [&](forms::Component*, forms::MouseButton b, forms::ShiftState s, int x, int y) {
    seen.push_back(std::string("down ") + buttonName(b) + " " + std::to_string(s) + " " + std::to_string(x) + "," +
                   std::to_string(y));
  };
  image.OnMouseMove = [&](forms::Component*, forms::ShiftState s, int x, int y) {
    seen.push_back("move " + std::to_string(s) + " " + std::to_string(x) + "," + std::to_string(y));
  };
  image.OnMouseUp = [&](forms::Component*, forms::MouseButton b, forms::ShiftState s, int x, int y) {
    seen.push_back(std::string("up ") + buttonName(b) + " " + std::to_string(s) + " " + std::to_string(x) + "," +
                   std::to_string(y));
  };
  // The number in each line is the shift state, a sum of modifier and held buttons: shift 1 and
  // left 8 give 9, control 4 and left 8 give 12, alt 2 and right 16 give 18. The release gives 0
  // because its button is no longer among those held.
  const std::vector<MouseCase> cases = {
      {QEvent::MouseButtonPress, {5, 7}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier, "down L 9 5,7"},
      {QEvent::MouseMove, {6, 8}, Qt::NoButton, Qt::LeftButton, Qt::ControlModifier, "move 12 6,8"},
      {QEvent::MouseButtonRelease, {9, 3}, Qt::LeftButton, Qt::NoButton, Qt::NoModifier, "up L 0 9,3"},
      {QEvent::MouseButtonPress, {1, 2}, Qt::RightButton, Qt::RightButton, Qt::AltModifier, "down R 18 1,2"},
  };
  for (const MouseCase& c : cases) {
    // Emptied for each case, so the comparison also fails if one event reaches a handler twice or
    // reaches a second handler.
    seen.clear();
    QMouseEvent event(c.type, QPointF(c.at), QPointF(c.at), c.button, c.held, c.modifiers);
    Send(image, event);
    EXPECT_EQ(seen, std::vector<std::string>{c.seen}) << c.seen;
  }
}

TEST_F(DesktopViewTest, AClickIntoATextBoxMovesTheModelsFocusAndTheViewFollowingTheModelDoesNot) {
  forms::Memo& memo = TestMemo();
  struct Case {
    Qt::FocusReason reason;
    forms::Control* focusedAfter;
  };
  // The same focus event is sent twice and differs in its reason alone. With the mouse as reason
  // the model's focus moves to the memo; with the other reason it must stay on the main input box.
  for (const Case& c : {Case{Qt::OtherFocusReason, talk2e->RichEdit1}, Case{Qt::MouseFocusReason, &memo}}) {
    // Puts the model's focus back on the main input box before each case, so the result doesn't
    // depend on the case before.
    Input();
    QFocusEvent focusIn(QEvent::FocusIn, c.reason);
    Send(memo, focusIn);
    EXPECT_EQ(app->FocusedControl(), c.focusedAfter) << c.reason;
  }
}

TEST_F(DesktopViewTest, KeyUpRunsWhenTheKeyIsReleasedAndNotForItsRepeats) {
  forms::Memo& memo = TestMemo();
  std::vector<std::string> seen;
  memo.OnKeyDown = [&](forms::Component*, uint16_t& key, forms::ShiftState) { seen.push_back("down " + std::to_string(key)); };
  memo.OnKeyUp = [&](forms::Component*, uint16_t& key, forms::ShiftState) { seen.push_back("up " + std::to_string(key)); };
  QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  // The last argument marks the event as an auto-repeat, which is all that sets it apart from the
  // first press.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a", true);
  QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a", true);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
  Send(memo, press);
  EXPECT_EQ(seen, std::vector<std::string>{"down 65"});
  // While a key is held, Qt can report each repeat as a release followed by a press, so the events
  // are sent in that order. The repeated release must add nothing, the repeated press adds a
  // second "down 65", and the real release adds the one "up 65".
  Send(memo, repeatRelease);
  Send(memo, repeat);
  Send(memo, release);
  EXPECT_EQ(seen, (std::vector<std::string>{"down 65", "down 65", "up 65"}));
}

// A shortcut of the main menu works from a key typed into any window's view.
TEST_F(DesktopViewTest, AMainMenuShortCutTypedInTheViewOfAnotherWindowOpensItsWindow) {
  Ffkey_memo_9i->Show();
  Settle();
  forms::Edit& field = *Ffkey_memo_9i->Edit45;
  // Control with R carries the control character 0x12 as its text, as a real keyboard event would,
  // so the field has something it could wrongly take in.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_R, Qt::ControlModifier, "\x12");
  Send(field, press);
  EXPECT_TRUE(Frenraku_9i->Visible());
  // The shortcut uses the key up: it opens the window and leaves no character in the field that
  // had received it.
  EXPECT_EQ(field.Text(), "");
}

}  // namespace
