// The correction monitor window: its font and background from the palette's
// dialogs, and its restore after minimising.
#include <gtest/gtest.h>

#include "correction/kakunin.h"
#include "correction/shusei_moni.h"
#include "main_window/talk2e.h"
#include "tests/support/app_fixture.h"

namespace hanaso_test {
namespace {

class PaletteMonitorWindow : public AppFixture {
protected:
  // Starts the program before each test body, which reaches the windows through their global
  // pointers.
  void SetUp() override { Start(); }
};

TEST_F(PaletteMonitorWindow, FontAndBackgroundComeFromThePalettesDialogsAndLeaveThePanes) {
  // Taken before the dialogs run, to show at the end that the pane kept its own font and colour
  // although its window's font dialog was used.
  const gfx::Font paneFont = Fkakunin->RichEdit1->Font();
  const gfx::Color paneColour = Fkakunin->RichEdit1->Color();
  Fkakunin->FontDialog1->Font.Size = 21;
  // Answers are taken in order: the first click accepts the font preset in the dialog, the second
  // picks colour 255.
  dialogs.Answers = {"ok", "ok:255"};
  Fshusei_moni->Button1->Click();
  Fshusei_moni->Button2->Click();
  EXPECT_EQ(Fshusei_moni->RichEdit1->Font().Size, 21);
  EXPECT_EQ(Fshusei_moni->RichEdit1->Color(), 255);
  dialogs.Answers = {"cancel", "cancel"};
  // A size other than 21, so that a cancelled dialog applied by mistake would show.
  Fkakunin->FontDialog1->Font.Size = 30;
  Fshusei_moni->Button1->Click();
  Fshusei_moni->Button2->Click();
  EXPECT_EQ(Fshusei_moni->RichEdit1->Font().Size, 21);
  EXPECT_EQ(Fshusei_moni->RichEdit1->Color(), 255);
  EXPECT_EQ(Fkakunin->RichEdit1->Font(), paneFont);
  EXPECT_EQ(Fkakunin->RichEdit1->Color(), paneColour);
}

TEST_F(PaletteMonitorWindow, AMinimisedMonitorRestoresItselfOnlyWhileTheOptionIsOn) {
  talk2e->Button35->Click();
  // Off comes first: the window stays minimised, then the second pass minimises it again and
  // expects it back to normal.
  for (bool restore : {false, true}) {
    talk2e->CheckBox115->SetChecked(restore);
    Fshusei_moni->SetWindowState(forms::WindowState::Minimized);
    // Called directly, so the check does not depend on the state change raising the event.
    Fshusei_moni->FormResize(Fshusei_moni);
    EXPECT_EQ(Fshusei_moni->WindowState(),
              restore ? forms::WindowState::Normal : forms::WindowState::Minimized);
  }
}

}  // namespace
}  // namespace hanaso_test
