// The partner window laid out at its designed size and on a full screen,
// every page: nothing overlaps, nothing lies out of reach, every text fits.
#include <gtest/gtest.h>

#include <string>

#include "tests/partner/partner_fixture.h"
#include "tests/support/layout_check.h"

namespace partner_test {
namespace {

class PartnerProgramFormLayoutTest : public PartnerFixture {
protected:
  void ExpectWhole(const std::string& size) {
    for (forms::TabSheet* page : Window().PageControl1->Pages()) {
      Window().PageControl1->SetActivePage(page);
      layout_check::LayoutCheck check;
      check.Window(Window());
      std::string list;
      for (const std::string& fault : check.faults) list += "\n  " + fault;
      EXPECT_TRUE(check.faults.empty()) << "at " << size << ", page " << page->Name() << ":" << list;
    }
  }
};

TEST_F(PartnerProgramFormLayoutTest, EveryPageIsWholeAtTheDesignedSizeAndOnAFullScreen) {
  Start();
  ASSERT_EQ(Window().Width(), 1881);
  ExpectWhole("1881x753");
  Window().SetBounds(0, 0, 1920, 1080);
  ExpectWhole("1920x1080");
}

// The groups that modes and the measurement show: the link page in partner
// mode, and the correction field with its hint while the speed is measured.
TEST_F(PartnerProgramFormLayoutTest, TheGroupsShownByTheLinkModeAndTheMeasurementAreWhole) {
  Start();
  Window().RadioButton54->SetChecked(true);
  Window().CheckBox26->SetChecked(false);
  for (forms::GroupBox* group : {Window().GroupBox19, Window().GroupBox20, Window().GroupBox14, Window().GroupBox21})
    ASSERT_TRUE(group->Visible()) << group->Name();
  Window().CheckBox13->SetChecked(true);
  ASSERT_TRUE(Window().Label17->Visible());
  ExpectWhole("1881x753, partner mode, measuring");
}

}  // namespace
}  // namespace partner_test
