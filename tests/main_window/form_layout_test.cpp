// Every window of the program, laid out at its designed size and on a full
// screen: nothing overlaps, nothing lies out of reach, every text fits.
// A window added later is checked here without new code.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "platform/forms/extended_controls.h"
#include "platform/forms/standard_controls.h"
#include "platform/text/cp932.h"
#include "slide_editor/slide_editer.h"
#include "tests/support/app_fixture.h"
#include "tests/support/layout_check.h"

namespace {

using forms::Control;
using layout_check::LayoutCheck;

class FormLayoutTest : public hanaso_test::AppFixture {
protected:
  FormLayoutTest() { Start(); }

  static void ExpectWhole(const forms::Form& form, const std::string& size, bool fieldsShowTheirText = false) {
    LayoutCheck check;
    check.fieldsShowTheirText = fieldsShowTheirText;
    check.Window(form);
    std::string list;
    for (const std::string& fault : check.faults) list += "\n  " + fault;
    EXPECT_TRUE(check.faults.empty()) << form.Name() << " at " << size << ":" << list;
  }
};

TEST_F(FormLayoutTest, EveryWindowIsWholeAtItsDesignedSizeAndOnAFullScreen) {
  const std::vector<forms::Form*> forms = app->Forms();
  ASSERT_GT(forms.size(), 20u);
  for (forms::Form* form : forms) {
    ExpectWhole(*form, std::to_string(form->Width()) + "x" + std::to_string(form->Height()));
    form->SetBounds(0, 0, 1920, 1080);
    ExpectWhole(*form, "1920x1080");
  }
}

void CollectPageControls(const Control& parent, std::vector<forms::PageControl*>& found) {
  for (Control* c : parent.Controls()) {
    if (auto* pages = dynamic_cast<forms::PageControl*>(c)) found.push_back(pages);
    CollectPageControls(*c, found);
  }
}

// The check above sees the pages that are open at start-up; every other page
// a person can open is whole too.
TEST_F(FormLayoutTest, EveryPageOfEveryWindowIsWholeAtItsDesignedSize) {
  for (forms::Form* form : app->Forms()) {
    std::vector<forms::PageControl*> pageControls;
    CollectPageControls(*form, pageControls);
    for (forms::PageControl* pages : pageControls)
      for (forms::TabSheet* page : pages->Pages()) {
        if (!page->TabVisible()) continue;
        pages->SetActivePage(page);
        ExpectWhole(*form, "its designed size, page " + page->Name());
      }
  }
}

// Groups that a window brings up on demand are whole too: the internet
// window's remote-operation and camera-request groups, shown by
// "IPアドレス操作", with the camera page open.
TEST_F(FormLayoutTest, TheInternetWindowIsWholeWithItsGroupsShownOnDemand) {
  Fip_list->Button5Click(Fip_list->Button5);
  for (forms::GroupBox* group : {Fip_list->GroupBox5, Fip_list->GroupBox21, Fip_list->GroupBox15}) group->Show();
  ExpectWhole(*Fip_list, "its designed size");
  Fip_list->PageControl1->SetActivePage(Fip_list->TabSheet4);
  ExpectWhole(*Fip_list, "its designed size, camera page");
}

// The bridge monitor's groups, which the management code shows, on their
// page beside the echo-back group.
TEST_F(FormLayoutTest, TheInternetWindowsBridgeMonitorPageIsWholeWithItsGroupsShown) {
  Fip_list->Edit29->SetText(hanaso_test::Sj(u8"雪月虎"));
  ASSERT_TRUE(Fip_list->BridgeMonitorReceiverGroup->Visible());
  Fip_list->GroupBox_echo->Show();
  Fip_list->PageControl1->SetActivePage(Fip_list->TabSheet3);
  ExpectWhole(*Fip_list, "its designed size, bridge monitor page");
}

// The display echo-back group, shown to bridge keepers, and the management
// group of the remote page, shown by the access code.
TEST_F(FormLayoutTest, TheInternetWindowIsWholeWithTheEchoBackAndManagementGroups) {
  for (forms::GroupBox* group : {Fip_list->GroupBox_echo, Fip_list->GroupBox53}) group->Show();
  for (forms::TabSheet* page : {Fip_list->TabSheet3, Fip_list->TabSheet6}) {
    Fip_list->PageControl1->SetActivePage(page);
    ExpectWhole(*Fip_list, "its designed size, page " + page->Name());
  }
}

// The reverse-C keeper's search button and address groups, and the option
// boxes of the online address list, on the communication page.
TEST_F(FormLayoutTest, TheInternetWindowIsWholeWithTheBridgeKeepersControlsShown) {
  for (forms::Control* shown : std::initializer_list<forms::Control*>{
           Fip_list->GroupBox5, Fip_list->GroupBox21, Fip_list->GroupBox15, Fip_list->GroupBox33, Fip_list->GroupBox55,
           Fip_list->GroupBox56, Fip_list->Button87})
    shown->Show();
  ExpectWhole(*Fip_list, "its designed size, reverse-C keeper");
}

// The team-input practice page with every practice control shown by its
// "全メニュー入り切り", and with the partner program's notices.
TEST_F(FormLayoutTest, TheExternalToolsPracticePageIsWholeWithEveryPracticeControlShown) {
  F_DLL_main->PageControl1->SetActivePage(F_DLL_main->TabSheet5);
  F_DLL_main->CheckBox36->SetChecked(true);
  for (forms::Control* shown : std::initializer_list<forms::Control*>{
           F_DLL_main->Label46, F_DLL_main->Label74, F_DLL_main->Label81, F_DLL_main->Label87, F_DLL_main->CheckBox34,
           F_DLL_main->Edit27, F_DLL_main->UpDown4, F_DLL_main->CheckBox33, F_DLL_main->Button56, F_DLL_main->Label88,
           F_DLL_main->Label89, F_DLL_main->Label90, F_DLL_main->Label91})
    shown->Show();
  ExpectWhole(*F_DLL_main, "its designed size, practice page");
}

// The slide editor's edit page in both of its arrangements: "時間あり配置"
// narrows the left column so that the timing group beside it shows.
TEST_F(FormLayoutTest, TheSlideEditorsEditPageIsWholeInBothArrangements) {
  F_slide_editer->PageControl1->SetActivePage(F_slide_editer->TabSheet3);
  F_slide_editer->Button10Click(F_slide_editer->Button10);
  ExpectWhole(*F_slide_editer, "its designed size, with the timing");
  F_slide_editer->Button9Click(F_slide_editer->Button9);
  ExpectWhole(*F_slide_editer, "its designed size, without the timing");
}

// The address fields of page "ﾊﾟｰﾄﾅ", the own and the members', each show
// the longest IPv4 address whole.
TEST_F(FormLayoutTest, ThePartnerPagesAddressFieldsShowAWholeAddress) {
  const std::string longest = "255.255.255.255";
  talk2e->Edit35->SetText(longest);
  for (MemberSlot& slot : talk2e->Members) slot.Address->SetText(longest);
  talk2e->PageControl1->SetActivePage(talk2e->partner);
  ExpectWhole(*talk2e, "its designed size, page ﾊﾟｰﾄﾅ", true);
}

}  // namespace
