/*
 * Checks how the main window opens, raises and sets up the program's other windows, through Ctrl
 * short cuts, buttons, check boxes, size fields and page changes. The tests act as a user would
 * where they can, then read the state of the forms themselves. Which window came forward is judged
 * by FrontMost, which compares the Z-order of the visible forms, so several tests first put
 * another window in front to make the change observable.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "correction/kakunin.h"
#include "external/dll_main.h"
#include "external/renshu.h"
#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"
#include "input/fkey_memo_9i.h"
#include "input/sub_input_9i.h"
#include "main_window/cover_1st.h"
#include "main_window/cover_2nd.h"
#include "main_window/sub_disp.h"
#include "main_window/talk2e.h"
#include "main_window/wa_stop_moni.h"
#include "preroll/genkou_mae.h"
#include "preroll/temp_mae_9i.h"
#include "side_channels/moni8_9i.h"
#include "side_channels/oshirase_9i.h"
#include "side_channels/pad_input.h"
#include "side_channels/renraku_9i.h"
#include "slide_editor/slide_editer.h"
#include "slide_player/slide_mae_9s.h"
#include "tests/main_window/typist_input_support.h"
#include "web_and_logs/log_viewer1.h"

namespace {

using forms::AsUser;
using forms::ssCtrl;
using hanaso_test::Sj;
using hanaso_test::TypistFixture;

class WindowLauncherTest : public TypistFixture {
protected:
  // The visible form in front of all others.
  static forms::Form* FrontMost() {
    forms::Form* front = nullptr;
    for (forms::Form* form : forms::App()->Forms())
      if (form->Visible() && (!front || form->ZOrder() > front->ZOrder())) front = form;
    // Null when no form is visible; between equal Z-orders the form listed first wins.
    return front;
  }
  // Ctrl and a key, pressed in a control of some window.
  static void CtrlKey(forms::Control& in, char key) { AsUser(in).Press(static_cast<uint16_t>(key), ssCtrl); }
  // Enter in a field, as the user confirms it.
  static void EnterIn(forms::Edit& field, const std::string& text) {
    // The text is set whole, not typed, and Return follows it so that the handler reads the
    // finished value.
    field.SetText(text);
    AsUser(field).Press(forms::vk::Return);
  }
};

TEST_F(WindowLauncherTest, ShortCutsOpenTheirWindowsFromAnyWindow) {
  ASSERT_TRUE(talk2e->CheckBox77->Checked()) << "opening windows is the design state";
  struct Case {
    char key;
    forms::Form* window;
  };
  // The keys are pressed in the memo window's field, so each short cut has to be found from a form
  // other than the main window.
  for (const Case& c : {Case{'R', Frenraku_9i}, Case{'P', Fkakunin}, Case{'0', F_DLL_main}, Case{'8', Fmoni8_9i},
                        Case{'T', Ftabletennis1}, Case{'B', Flog_viewer1}}) {
    // Starting minimized shows that the short cut restores the window as well as raising it.
    c.window->SetWindowState(forms::WindowState::Minimized);
    CtrlKey(*Ffkey_memo_9i->Edit45, c.key);
    EXPECT_TRUE(c.window->Visible()) << c.key;
    EXPECT_EQ(FrontMost(), c.window) << c.key;
    EXPECT_EQ(c.window->WindowState(), forms::WindowState::Normal) << c.key;
  }
  EXPECT_EQ(Ffkey_memo_9i->Edit45->Text(), "") << "the memo's field never saw the keys";
}

TEST_F(WindowLauncherTest, DisabledShortCutsLeaveOnlyCtrlDWhichBringsTheMainWindowForward) {
  talk2e->CheckBox78->SetChecked(true);
  Ffkey_memo_9i->Show();
  CtrlKey(*Ffkey_memo_9i->Edit45, 'R');
  CtrlKey(*Ffkey_memo_9i->Edit45, 'I');
  EXPECT_FALSE(Frenraku_9i->Visible());
  EXPECT_FALSE(Fsub_input_9i->Visible());
  EXPECT_EQ(FrontMost(), Ffkey_memo_9i);

  CtrlKey(*Ffkey_memo_9i->Edit45, 'D');
  EXPECT_EQ(FrontMost(), talk2e);
}

TEST_F(WindowLauncherTest, WithoutOpeningWindowsAShortCutOnlyBringsAVisibleWindowForward) {
  talk2e->CheckBox77->SetChecked(false);
  Ffkey_memo_9i->Show();
  CtrlKey(*Ffkey_memo_9i->Edit45, 'R');
  EXPECT_FALSE(Frenraku_9i->Visible());
  EXPECT_EQ(FrontMost(), Ffkey_memo_9i);

  CtrlKey(*Ffkey_memo_9i->Edit45, 'I');
  EXPECT_FALSE(Fsub_input_9i->Visible());
  EXPECT_EQ(FrontMost(), talk2e) << "Ctrl+I falls back on the main window";

  Fsub_input_9i->Show();
  // Showing the input window may already have put it in front, so the memo is raised again;
  // otherwise the next key would prove nothing.
  Ffkey_memo_9i->BringToFront();
  CtrlKey(*Ffkey_memo_9i->Edit45, 'I');
  EXPECT_EQ(FrontMost(), Fsub_input_9i);
  CtrlKey(*Fsub_input_9i->RichEdit1, 'F');
  EXPECT_EQ(FrontMost(), Ffkey_memo_9i);
}

// Ctrl+E leads to the editor when pressed in the main window, and to the main window when pressed
// in the editor or in the memo.
TEST_F(WindowLauncherTest, CtrlETogglesBetweenTheMainWindowAndTheSlideEditor) {
  CtrlKey(*talk2e->RichEdit1, 'E');
  EXPECT_TRUE(F_slide_editer->Visible());
  EXPECT_EQ(FrontMost(), F_slide_editer);
  // The short cut took the key, so nothing of it reached the input box.
  EXPECT_EQ(Input(), "");

  CtrlKey(*F_slide_editer->PageControl1, 'E');
  EXPECT_EQ(FrontMost(), talk2e);
  CtrlKey(*talk2e->RichEdit1, 'E');
  EXPECT_EQ(FrontMost(), F_slide_editer);

  Ffkey_memo_9i->Show();
  CtrlKey(*Ffkey_memo_9i->Edit45, 'E');
  EXPECT_EQ(FrontMost(), talk2e) << "from any other window too";
}

TEST_F(WindowLauncherTest, AWindowThatClearsAShortCutKeepsTheKeyForItself) {
  // A short cut of 0 binds no key, so Ctrl+R no longer opens the window until the binding is set
  // again below.
  talk2e->hkeyrenraku1->SetShortCut(0);
  CtrlKey(*Ffkey_memo_9i->Edit45, 'R');
  EXPECT_FALSE(Frenraku_9i->Visible());
  talk2e->hkeyrenraku1->SetShortCut(forms::MakeShortCut('R', ssCtrl));
  CtrlKey(*Ffkey_memo_9i->Edit45, 'R');
  EXPECT_TRUE(Frenraku_9i->Visible());
}

TEST_F(WindowLauncherTest, WindowFixingTakesTheBorderOfExactlyTwentyFiveWindows) {
  // A border that differs from the usual one, to show further down which style the window gets
  // when the fixing ends.
  Fmoni8_9i->SetBorderStyle(forms::BorderStyle::Single);
  // The styles are noted before the box is ticked, since a window counts as taken only if its
  // style differs from what it was. One that had no border to begin with would not be counted.
  std::vector<std::pair<forms::Form*, forms::BorderStyle>> before;
  for (forms::Form* form : forms::App()->Forms()) before.emplace_back(form, form->BorderStyle());

  talk2e->CheckBox111->SetChecked(true);
  int taken = 0;
  for (const auto& [form, border] : before) {
    if (form->BorderStyle() == border) continue;
    EXPECT_EQ(form->BorderStyle(), forms::BorderStyle::None) << form->Name();
    ++taken;
  }
  EXPECT_EQ(taken, 25);
  // The count alone could hide one window swapped for another, so four that must keep their border
  // are named.
  for (forms::Form* untouched : std::initializer_list<forms::Form*>{Fsub_disp, Fcover_1st, Fcover_2nd, F_renshu})
    EXPECT_NE(untouched->BorderStyle(), forms::BorderStyle::None) << untouched->Name();

  talk2e->CheckBox111->SetChecked(false);
  // It was Single before the fixing and comes back Sizeable: ending the fixing sets that style and
  // does not bring back the earlier one.
  EXPECT_EQ(Fmoni8_9i->BorderStyle(), forms::BorderStyle::Sizeable);
  EXPECT_EQ(F_DLL_main->BorderStyle(), forms::BorderStyle::Sizeable);
  EXPECT_EQ(talk2e->BorderStyle(), forms::BorderStyle::Sizeable);
}

TEST_F(WindowLauncherTest, ShowButtonsShowTheirWindowsInFrontWithWhatEachSetsUp) {
  struct Case {
    forms::Button* button;
    forms::Form* window;
  };
  // These three lines set the opposite of what the buttons should leave behind: another page in
  // front, a line in the monitor's memo and the sending box off. The checks after the loop can
  // then only pass if the clicks changed them.
  talk2e->PageControl1->SetActivePage(talk2e->TabSheet7);
  Fwa_stop_moni->Memo2->Lines().Add("held");
  talk2e->CheckBox12->SetChecked(false);
  for (const Case& c : {Case{talk2e->Button97, Foshirase_9i}, Case{talk2e->Button45, Fmoni8_9i},
                        Case{talk2e->Button86, Frenraku_9i}, Case{talk2e->Button91, Fgenkou_mae},
                        Case{talk2e->Button10, Fsub_input_9i}, Case{talk2e->Button52, Ffkey_memo_9i},
                        Case{talk2e->Button_9s_74, Fpad_input}, Case{talk2e->Button5, Fwa_stop_moni},
                        Case{talk2e->Button23, Fkakunin}, Case{talk2e->Button46, Flog_viewer1}}) {
    c.window->SetWindowState(forms::WindowState::Minimized);
    AsUser(*c.button).Click();
    EXPECT_TRUE(c.window->Visible()) << c.button->Name();
    EXPECT_EQ(FrontMost(), c.window) << c.button->Name();
    EXPECT_EQ(c.window->WindowState(), forms::WindowState::Normal) << c.button->Name();
  }
  EXPECT_TRUE(talk2e->CheckBox12->Checked()) << "the eight-person monitor sends";
  EXPECT_EQ(talk2e->PageControl1->ActivePage(), talk2e->TabSheet1);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ((std::array{Fsub_input_9i->Left(), Fsub_input_9i->Top(), Fsub_input_9i->Width(), Fsub_input_9i->Height()}),
            (std::array{0, 0, 491, 247}));
  EXPECT_EQ(Fsub_input_9i->PageControl1->ActivePage(), Fsub_input_9i->TabSheet1);
  // The memo window is placed relative to the main window: with the main window at 100, 50 it
  // would open at 125, 130.
  EXPECT_EQ(Ffkey_memo_9i->Left(), talk2e->Left() + 25);
  EXPECT_EQ(Ffkey_memo_9i->Top(), talk2e->Top() + 80);
  EXPECT_EQ(Fpad_input->Image1->Width(), talk2e->Image1->Width());
  EXPECT_EQ(Fwa_stop_moni->Memo2->Lines().Count(), 0);
  EXPECT_FALSE(talk2e->CheckBox21->Checked());
  EXPECT_FALSE(talk2e->CheckBox21->Visible());
  // Buttons clicked later in the loop have moved the focus on, so this one is clicked again before
  // the focus is checked.
  AsUser(*talk2e->Button86).Click();
  EXPECT_TRUE(Frenraku_9i->RichEdit1->Focused()) << "the contact chat is ready for a message";
}

TEST_F(WindowLauncherTest, InFrontBoxesSetTheirWindowsStyleBothWays) {
  struct Case {
    forms::CheckBox* box;
    forms::Form* window;
  };
  // Each box is clicked twice and the style compared with the box's state after each click, so the
  // case holds whichever way the box starts out.
  for (const Case& c : {Case{talk2e->CheckBox10, Ftemp_mae_9i}, Case{talk2e->CheckBox14, Fmoni8_9i},
                        Case{talk2e->CheckBox29, F_slide_mae_9s}, Case{talk2e->CheckBox113, Ffkey_memo_9i}}) {
    AsUser(*c.box).Click();
    EXPECT_EQ(c.window->FormStyle(), c.box->Checked() ? forms::FormStyle::StayOnTop : forms::FormStyle::Normal)
        << c.box->Name();
    AsUser(*c.box).Click();
    EXPECT_EQ(c.window->FormStyle(), c.box->Checked() ? forms::FormStyle::StayOnTop : forms::FormStyle::Normal)
        << c.box->Name();
  }
  // The height is set before the click because clicking the box is what passes it on to the name
  // boxes.
  Fmoni8_9i->RichEdit1->SetHeight(37);
  AsUser(*talk2e->CheckBox14).Click();
  EXPECT_EQ(Fmoni8_9i->Edit84->Height(), 37) << "the name boxes take pane 1's height";
  talk2e->CheckBox129->SetChecked(true);
  EXPECT_TRUE(talk2e->CheckBox_9s_19->Checked());
  // The box in the other window follows this one in both directions, off as well as on.
  talk2e->CheckBox16->SetChecked(false);
  EXPECT_FALSE(Foshirase_9i->CheckBox12->Checked());
  talk2e->CheckBox16->SetChecked(true);
  EXPECT_TRUE(Foshirase_9i->CheckBox12->Checked());
}

// The rule is that CheckBox31 cannot stay ticked while CheckBox30 is off. Ticking it too early is
// undone at once with a notice, and switching CheckBox30 off later takes the tick away as well.
TEST_F(WindowLauncherTest, TheLeadingCorrectorNeedsThePaletteLink) {
  talk2e->CheckBox30->SetChecked(false);
  talk2e->CheckBox31->SetChecked(true);
  EXPECT_FALSE(talk2e->CheckBox31->Checked());
  EXPECT_EQ(LogCount(u8"「パレット連動」のチェックが入っていません。"), 1);

  talk2e->CheckBox30->SetChecked(true);
  talk2e->CheckBox31->SetChecked(true);
  EXPECT_TRUE(talk2e->CheckBox31->Checked());
  talk2e->CheckBox30->SetChecked(false);
  EXPECT_FALSE(talk2e->CheckBox31->Checked());
}

TEST_F(WindowLauncherTest, SizeFieldsTakeAWholeNumberFromOneUpOnEnter) {
  EnterIn(*talk2e->Edit18, "800");
  EnterIn(*talk2e->Edit19, "600");
  EXPECT_EQ(talk2e->Width(), 800);
  EXPECT_EQ(talk2e->Height(), 600);
  // Not a number, zero, negative and empty: none may change the size set above.
  for (const char* bad : {"abc", "0", "-5", ""}) {
    EnterIn(*talk2e->Edit18, bad);
    EnterIn(*talk2e->Edit19, bad);
  }
  EXPECT_EQ(talk2e->Width(), 800);
  EXPECT_EQ(talk2e->Height(), 600);
  // The 800 in the text singles out the notices of the width field, as those of the height field
  // would name 600. Of its four bad entries "abc", "0" and "-5" are reported.
  EXPECT_EQ(LogCount(u8"前の値（800）のままです。"), 3) << "one notice per refused Enter, none for an empty field";
}

TEST_F(WindowLauncherTest, MonitorRowsFollowBetweenFieldAndUpDown) {
  AsUser(*talk2e->UpDown4).ClickArrow(+1);
  EXPECT_EQ(talk2e->Edit20->Text(), "2");
  talk2e->Edit20->SetText("5");
  EXPECT_EQ(talk2e->UpDown4->Position(), 5);
  // Emptying the field is a normal step while retyping a number, so it neither moves the arrows
  // nor logs anything. The notice for "abc" then names 5, the last valid value, and not the empty
  // text in between.
  talk2e->Edit20->SetText("");
  talk2e->Edit20->SetText("abc");
  EXPECT_EQ(talk2e->UpDown4->Position(), 5);
  EXPECT_EQ(LogCount(u8"前の値（5）のままです。"), 1) << "an emptied field waits silently";
}

TEST_F(WindowLauncherTest, TheInputPageGivesTheFocusToTheInputBoxOrTheKeyCatcher) {
  // The page is moved away first, so that choosing the input page below is a real change of page.
  talk2e->PageControl1->SetActivePage(talk2e->TabSheet7);
  AsUser(*talk2e->PageControl1).ChoosePage(*talk2e->TabSheet1);
  EXPECT_TRUE(talk2e->RichEdit1->Focused());

  talk2e->RadioButton13->SetChecked(true);  // display only: no input box
  talk2e->PageControl1->SetActivePage(talk2e->TabSheet7);
  AsUser(*talk2e->PageControl1).ChoosePage(*talk2e->TabSheet1);
  EXPECT_TRUE(talk2e->Edit77->Focused());

  talk2e->RadioButton4->SetChecked(true);  // two typists: the monitor line above the input box
  // The focus is parked in another control, so that the click has to move it. The click lands on
  // the monitor line, yet the input box receives the focus.
  talk2e->Memo1->SetFocus();
  AsUser(*talk2e->RichEdit27).MouseDown(forms::MouseButton::Left, 0, 5, 5);
  EXPECT_TRUE(talk2e->RichEdit1->Focused());
}

// Coming back to the main window or clicking its input box takes the own
// input process rows off the display.
TEST_F(WindowLauncherTest, ActivatingTheMainWindowOrClickingTheInputBoxEndsTheProcessRows) {
  Set(talk2e->CheckBox83);
  // The two ways back: the window's activation handler, called directly with the form as its
  // sender, and a user's click in the input box.
  for (const auto& comeBack : {std::function<void()>([] { talk2e->OnActivate(talk2e); }),
                               std::function<void()>([] { AsUser(*talk2e->RichEdit1).Click(); })}) {
    Type(u8"あいう");
    Press('A');
    // The rows must be showing in each round, or the check after coming back would pass without
    // anything having been taken off.
    ASSERT_TRUE(talk2e->Parallel.Typists[0].ProcessShown);
    comeBack();
    EXPECT_FALSE(talk2e->Parallel.Typists[0].ProcessShown);
  }
}

TEST_F(WindowLauncherTest, TheSlideEditorButtonOpensTheEditorOnItsGuideAndLayout) {
  // The layout file has to exist before the click, which is when the editor loads it. Its two
  // lines are what Memo5 is expected to hold, and its name appears in Label195.
  WriteFile(reinterpret_cast<const char*>(u8"自動読込表示設定ＳＥ.dp1"), Sj(u8"レイアウト") + "\r\nx\r\n");
  AsUser(*talk2e->Button44).Click();
  TF_slide_editer& editor = *F_slide_editer;
  EXPECT_EQ(FrontMost(), &editor);
  EXPECT_EQ(editor.PageControl1->ActivePage(), editor.TabSheet1);
  EXPECT_EQ(editor.PageControl3->ActivePage(), editor.TabSheet11);
  EXPECT_EQ(editor.OpenDialog1->InitialDir, talk2e->ProgramFolder);
  // Stops the test here if the guide is shorter, because the next check reads its eighth line by
  // index.
  ASSERT_EQ(editor.RichEdit1->Lines().Count(), 8);
  EXPECT_EQ(editor.RichEdit1->Lines()[7], Sj(u8"前面、背面を切り替えます。。,20,r1,30,clBlack,c,c,,,,"));
  EXPECT_EQ(editor.Memo5->Lines().Count(), 2);
  EXPECT_EQ(editor.Label195->Caption(), Sj(u8"自動読込表示設定ＳＥ.dp1"));
  // Opening the editor also switches the main window to display only, which hides its pages and
  // takes its border.
  EXPECT_TRUE(talk2e->RadioButton13->Checked());
  EXPECT_FALSE(talk2e->PageControl1->Visible()) << "the main window shows the slide screen";
  EXPECT_EQ(talk2e->BorderStyle(), forms::BorderStyle::None);
  EXPECT_TRUE(talk2e->SlideEditorOpened);
}

TEST_F(WindowLauncherTest, TheSlidePreRollButtonTakesTheScreenOnlyWhenTheRollShowsItself) {
  // With the roll's own CheckBox11 off, the button just brings the roll's window forward and the
  // main window keeps its pages.
  F_slide_mae_9s->CheckBox11->SetChecked(false);
  talk2e->CheckBox67->SetChecked(true);
  AsUser(*talk2e->Button_9s_10).Click();
  EXPECT_EQ(FrontMost(), F_slide_mae_9s);
  EXPECT_TRUE(talk2e->PageControl1->Visible());
  // The state of CheckBox67, ticked above, has been remembered by the click.
  EXPECT_TRUE(talk2e->SavedAutoFitLines);
  EXPECT_EQ(F_slide_mae_9s->Timer1->Interval(), 300);

  // The same button with the box on: now the main window gives up its pages and the second surface
  // becomes active.
  F_slide_mae_9s->CheckBox11->SetChecked(true);
  AsUser(*talk2e->Button_9s_10).Click();
  EXPECT_FALSE(talk2e->PageControl1->Visible());
  EXPECT_TRUE(talk2e->SecondSurfaceActive);
}

}  // namespace
