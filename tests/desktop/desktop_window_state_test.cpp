// A window minimised on the screen, as a person does with its title bar or
// the task bar, comes back by each way the program offers: its shortcut,
// its show button, and the option that restores minimised windows at once.
#include <QWidget>

#include <functional>
#include <string>

#include "platform/forms/as_user.h"
#include "main_window/msg_box.h"
#include "side_channels/karaoke.h"
#include "side_channels/moni8_9i.h"
#include "tests/desktop/desktop_fixture.h"

namespace hanaso_test {
namespace {

class DesktopWindowStateTest : public DesktopViewTest {
protected:
  // Shows the window and minimises it as the window manager does.
  void MinimiseOnScreen(forms::Form& window) {
    window.Show();
    Settle();
    Shown(window)->showMinimized();
    Settle();
  }
  bool Iconic(const forms::Form& window) const { return Shown(window)->windowState() & Qt::WindowMinimized; }
  void CtrlKey(char key) {
    forms::AsUser(*talk2e->RichEdit1).Press(static_cast<uint16_t>(key), forms::ssCtrl);
    Settle();
  }
};

TEST_F(DesktopWindowStateTest, AWindowMinimisedOnTheScreenComesBackByItsShortcutOrItsButton) {
  struct Case {
    const char* way;
    forms::Form* window;
    std::function<void()> bringBack;
  };
  const Case cases[] = {
      {"メッセージウィンド", F_msg_box, [this] { forms::AsUser(*talk2e->Button15).Click(); }},
      {"Ctrl+8", Fmoni8_9i, [this] { CtrlKey('8'); }},
      {"Ctrl+K", Fkaraoke, [this] { CtrlKey('K'); }},
  };
  ASSERT_TRUE(talk2e->CheckBox77->Checked()) << "shortcuts open their windows";
  ASSERT_FALSE(talk2e->CheckBox115->Checked());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    MinimiseOnScreen(*c.window);
    ASSERT_TRUE(Iconic(*c.window));
    EXPECT_EQ(c.window->WindowState(), forms::WindowState::Minimized) << "the model follows the screen";
    c.bringBack();
    Settle();
    EXPECT_FALSE(Iconic(*c.window)) << "back on the screen";
    EXPECT_TRUE(Shown(*c.window)->isVisible());
    EXPECT_EQ(c.window->WindowState(), forms::WindowState::Normal);
    c.window->Hide();
    Settle();
  }
}

// "ウィンドを最小化しても自動的に戻る": a window minimised on the screen is
// back at once, without anything pressed.
TEST_F(DesktopWindowStateTest, WithRestoreTickedAWindowMinimisedOnTheScreenComesBackAtOnce) {
  talk2e->CheckBox115->SetChecked(true);
  for (forms::Form* window : {static_cast<forms::Form*>(F_msg_box), static_cast<forms::Form*>(Fmoni8_9i),
                              static_cast<forms::Form*>(Fkaraoke)}) {
    SCOPED_TRACE(window->Name());
    MinimiseOnScreen(*window);
    EXPECT_FALSE(Iconic(*window));
    EXPECT_EQ(window->WindowState(), forms::WindowState::Normal);
    window->Hide();
    Settle();
  }
}

}  // namespace
}  // namespace hanaso_test
