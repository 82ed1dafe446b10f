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
#include "platform/forms/extended_controls.h"
#include "platform/forms/layout.h"
#include "platform/forms/standard_controls.h"
#include "platform/graphics/font_engine.h"
#include "platform/text/cp932.h"
#include "slide_editor/slide_editer.h"
#include "tests/support/app_fixture.h"

namespace {

using forms::Control;

struct Bounds {
  int left, top, right, bottom;
  bool Overlaps(const Bounds& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

Bounds BoundsOf(const Control& c) { return {c.Left(), c.Top(), c.Left() + c.Width(), c.Top() + c.Height()}; }

std::string Path(const Control& c) {
  std::string path = c.Name();
  for (const Control* p = c.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

// A control put past the screen on purpose, out of sight.
bool OutOfSight(const Control& c) { return c.Left() >= forms::Screen().Width || c.Top() >= forms::Screen().Height; }

bool Visible(const Control& c) { return c.Visible() && !OutOfSight(c); }

// A picture is a drawing surface: a window sizes it to itself and lays
// controls over it.
bool IsPicture(const Control& c) { return dynamic_cast<const forms::Image*>(&c) != nullptr; }

// Two controls a window places itself (its own computed layout) may share
// room by its design; the layout keeps whatever it places clear of others.
bool MayOverlap(const Control& a, const Control& b) {
  return IsPicture(a) || IsPicture(b) || dynamic_cast<const forms::TabSheet*>(&b) || (a.HasPlace() && b.HasPlace());
}

// The widest line of a caption and its lines' height, in the control's font.
struct TextExtent {
  int width = 0, height = 0;
};
TextExtent Measure(const Control& c) {
  TextExtent extent;
  const std::string& text = c.Caption();
  for (size_t start = 0; start <= text.size();) {
    size_t end = std::min(text.find('\n', start), text.size());
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    extent.width = std::max(extent.width, gfx::fonts::LayOut(c.Font(), line).width);
    extent.height += c.Font().Height();
    start = end + 1;
  }
  return extent;
}

bool ShowsCaption(const Control& c) {
  return dynamic_cast<const forms::Label*>(&c) || dynamic_cast<const forms::Button*>(&c) ||
         dynamic_cast<const forms::CheckBox*>(&c) || dynamic_cast<const forms::RadioButton*>(&c) ||
         dynamic_cast<const forms::GroupBox*>(&c) || dynamic_cast<const forms::RadioGroup*>(&c);
}

class LayoutCheck {
public:
  std::vector<std::string> faults;

  void Window(const Control& form) { Children(form); }

private:
  void Children(const Control& parent) {
    std::vector<const Control*> shown;
    for (const Control* c : parent.Controls())
      if (Visible(*c)) shown.push_back(c);
    const gfx::Rect client = forms::Layout::ClientRect(parent);
    const bool scrolls = forms::Layout::Scrolls(parent) || dynamic_cast<const forms::Form*>(&parent);
    const Bounds reach{client.Left, client.Top,
                       scrolls ? std::max(client.Right, parent.ContentWidth()) : client.Right,
                       scrolls ? std::max(client.Bottom, parent.ContentHeight()) : client.Bottom};
    for (size_t i = 0; i < shown.size(); ++i) {
      const Control& c = *shown[i];
      const Bounds b = BoundsOf(c);
      if (IsPicture(c)) continue;
      if (b.left < reach.left || b.top < reach.top || b.right > reach.right || b.bottom > reach.bottom)
        Fault(c, "lies outside its parent's client area");
      if (!dynamic_cast<const forms::TabSheet*>(&c))
        for (size_t j = i + 1; j < shown.size(); ++j)
          if (!MayOverlap(c, *shown[j]) && b.Overlaps(BoundsOf(*shown[j]))) Fault(c, "overlaps " + shown[j]->Name());
      Text(c);
      Children(c);
    }
  }

  void Text(const Control& c) {
    if (!ShowsCaption(c) || c.Caption().empty()) return;
    const TextExtent text = Measure(c);
    if (text.width > c.Width()) Fault(c, "is narrower than its caption");
    if (dynamic_cast<const forms::Button*>(&c) && c.Height() < text.height) Fault(c, "is lower than its caption");
    if (dynamic_cast<const forms::Label*>(&c) && c.Height() < text.height) Fault(c, "is lower than its text");
  }

  void Fault(const Control& c, const std::string& what) {
    faults.push_back(Path(c) + " " + what + " (" + std::to_string(c.Left()) + "," + std::to_string(c.Top()) + " " +
                     std::to_string(c.Width()) + "x" + std::to_string(c.Height()) + ")");
  }
};

class FormLayoutTest : public hanaso_test::AppFixture {
protected:
  FormLayoutTest() { Start(); }

  static void ExpectWhole(const forms::Form& form, const std::string& size) {
    LayoutCheck check;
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

}  // namespace
