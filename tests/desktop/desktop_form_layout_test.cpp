// Every window as the desktop view shows it at its opening size, every
// page and the groups shown on demand, checked as a person looks at them
// (view_layout_check.h) on a full-HD screen. A window added later is checked
// without new code.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <initializer_list>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "internet/ip_list.h"
#include "platform/forms/application.h"
#include "slide_editor/slide_editer.h"
#include "tests/desktop/desktop_fixture.h"
#include "tests/desktop/form_pages.h"
#include "tests/desktop/view_layout_check.h"

namespace hanaso_test {
namespace {

using view_check::ExpectWholeAsShown;

class DesktopFormLayoutTest : public DesktopViewTest {
protected:
  // Shows the form as it opens, checks what the view shows and hides it again.
  void ExpectWholeOnScreen(forms::Form& form, const std::string& shown) {
    form.Show();
    Settle();
    ExpectWholeAsShown(view, form, shown);
    form.Hide();
    Settle();
  }
};

TEST_F(DesktopFormLayoutTest, EveryWindowShowsEveryControlWholeAtItsOpeningSize) {
  ASSERT_EQ(forms::Screen().Width, 1920);
  ASSERT_EQ(forms::Screen().Height, 1080);
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1920, 1080));
  const std::vector<forms::Form*> forms = app->Forms();
  ASSERT_GT(forms.size(), 20u);
  for (forms::Form* form : forms) ExpectWholeOnScreen(*form, "as it opens");
}

// Every page a person can open, each brought to the front as a tab click would.
TEST_F(DesktopFormLayoutTest, EveryPageOfEveryWindowShowsEveryControlWhole) {
  for (forms::Form* form : app->Forms()) {
    std::vector<forms::PageControl*> pageControls;
    CollectPageControls(*form, pageControls);
    for (forms::PageControl* pages : pageControls) {
      forms::TabSheet* const first = pages->ActivePage();
      const PagesInFront enclosing = ShowEnclosingPages(*pages);
      for (forms::TabSheet* page : pages->Pages()) {
        if (!page->TabVisible()) continue;
        pages->SetActivePage(page);
        ExpectWholeOnScreen(*form, "with page " + page->Name());
      }
      pages->SetActivePage(first);
      RestorePages(enclosing);
    }
  }
}

// Groups that a window brings up on demand are whole too: the internet
// window's remote-operation and camera-request groups, shown by
// "IPアドレス操作".
TEST_F(DesktopFormLayoutTest, TheInternetWindowIsWholeWithItsGroupsShownOnDemand) {
  Fip_list->Button5Click(Fip_list->Button5);
  for (forms::GroupBox* group : {Fip_list->GroupBox5, Fip_list->GroupBox21, Fip_list->GroupBox15}) group->Show();
  ExpectWholeOnScreen(*Fip_list, "with its operation groups");
  Fip_list->PageControl1->SetActivePage(Fip_list->TabSheet4);
  ExpectWholeOnScreen(*Fip_list, "with its operation groups, camera page");
}

// The bridge monitor's groups, as the management code shows them, beside the
// echo-back group, and the management group of the remote page.
TEST_F(DesktopFormLayoutTest, TheInternetWindowsMonitorAndRemotePagesAreWholeWithTheirGroupsShown) {
  Fip_list->Edit29->SetText(Sj(u8"雪月虎"));
  ASSERT_TRUE(Fip_list->BridgeMonitorReceiverGroup->Visible());
  for (forms::GroupBox* group : {Fip_list->GroupBox_echo, Fip_list->GroupBox53}) group->Show();
  for (forms::TabSheet* page : {Fip_list->TabSheet3, Fip_list->TabSheet6}) {
    Fip_list->PageControl1->SetActivePage(page);
    ExpectWholeOnScreen(*Fip_list, "with page " + page->Name());
  }
}

// The communication page as the reverse-C bridge keeper has it.
TEST_F(DesktopFormLayoutTest, TheInternetWindowIsWholeWithTheBridgeKeepersControlsShown) {
  for (forms::Control* shown : std::initializer_list<forms::Control*>{
           Fip_list->GroupBox5, Fip_list->GroupBox21, Fip_list->GroupBox15, Fip_list->GroupBox33, Fip_list->GroupBox55,
           Fip_list->GroupBox56, Fip_list->Button87})
    shown->Show();
  ExpectWholeOnScreen(*Fip_list, "of the reverse-C keeper");
}

// The team-input practice page with every practice control shown by its
// "全メニュー入り切り".
TEST_F(DesktopFormLayoutTest, TheExternalToolsPracticePageIsWholeWithEveryPracticeControlShown) {
  F_DLL_main->PageControl1->SetActivePage(F_DLL_main->TabSheet5);
  F_DLL_main->CheckBox36->SetChecked(true);
  ExpectWholeOnScreen(*F_DLL_main, "with every practice control");
}

// The slide editor's edit page in each of its two arrangements, pressed as a
// user would: without the timing controls the left column and the preview
// are wider and the timing group is out of view; with them the timing group
// stands beside the left column.
TEST_F(DesktopFormLayoutTest, TheSlideEditorsEditPageIsWholeInEitherArrangement) {
  TF_slide_editer& editor = *F_slide_editer;
  editor.Show();
  editor.PageControl1->SetActivePage(editor.TabSheet3);
  const auto arrange = [&](forms::Button& button) {
    forms::AsUser(button).Click();
    Settle();
    return std::pair{editor.GroupBox46->Width(), view.WidgetOf(*editor.FlowTimingGroup)->isVisible()};
  };
  const auto [previewWithout, timingShownWithout] = arrange(*editor.Button9);  // "時間なし配置"
  ExpectWholeOnScreen(editor, "without timing");
  editor.Show();
  const auto [previewWith, timingShownWith] = arrange(*editor.Button10);  // "時間あり配置"
  ExpectWholeOnScreen(editor, "with timing");
  EXPECT_GT(previewWithout, previewWith);
  EXPECT_FALSE(timingShownWithout);
  EXPECT_TRUE(timingShownWith);
}

}  // namespace
}  // namespace hanaso_test
