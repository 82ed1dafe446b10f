/*
 * Drives the numbered member slots of the main window through their controls and checks what each
 * change sets off: look-up by address, join and leave lines in the log, names and panes in the
 * eight-person monitor, the copy in the bridge list, and clearing. The tests fill slots with Fill
 * and then read the log or the controls of the other windows. SetUp has to start the program
 * first, since Slot reaches into the running talk2e. The last group runs one clearing scenario
 * over the four combinations of bridging and the keeper box.
 */
#include <gtest/gtest.h>

#include <string>

#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "side_channels/moni8_9i.h"
#include "tests/support/app_fixture.h"
#include "tests/support/bridge_on.h"

namespace {

using hanaso_test::Sj;

class MemberSlotsTest : public hanaso_test::AppFixture {
protected:
  void SetUp() override { Start(); }

  // Slots count from 1 here as in the log, Members from 0: Slot(3) is Members[2].
  const MemberSlot& Slot(int k) const { return talk2e->Members[static_cast<size_t>(k - 1)]; }

  void Fill(int k, const std::string& name, const std::string& address, bool bridged = false) {
    Slot(k).Name->SetText(name);
    Slot(k).Address->SetText(address);
    Slot(k).Bridge->SetChecked(bridged);
    // Ticked last, because ticking writes the join line from the name and address already in the
    // slot, as in 【ﾒﾝﾊﾞ#3】pc-c:192.168.1.23.
    Slot(k).Enable->SetChecked(true);
  }

  static std::string Leave(int k) {
    return reinterpret_cast<const char*>(u8"【ﾒﾝﾊﾞ#") + std::to_string(k) + reinterpret_cast<const char*>(u8"】離脱");
  }
};

TEST_F(MemberSlotsTest, LookUpIgnoresTheEnableBoxAndTakesTheFirstSlot) {
  Slot(2).Address->SetText("192.168.1.22");
  Slot(5).Address->SetText("192.168.1.22");
  Slot(7).Address->SetText("192.168.1.27");
  EXPECT_FALSE(Slot(2).Enable->Checked());
  EXPECT_EQ(talk2e->FindMemberSlot("192.168.1.22"), 2);
  EXPECT_EQ(talk2e->FindMemberSlot("192.168.1.27"), 7);
  // A leading zero makes it another address: 022 does not find 22, and 0 is the answer for no
  // slot.
  EXPECT_EQ(talk2e->FindMemberSlot("192.168.1.022"), 0);
  // This look-up counts from 0, so slot 2 comes back as 1. Since 0 is a real slot here, no match
  // is 8, one past the last index.
  EXPECT_EQ(Fip_list->MemberSlotByIp("192.168.1.22"), 1);
  EXPECT_EQ(Fip_list->MemberSlotByIp("192.168.1.27"), 6);
  EXPECT_EQ(Fip_list->MemberSlotByIp("192.168.1.99"), TFip_list::kNoMemberSlot);
  EXPECT_EQ(TFip_list::kNoMemberSlot, 8);
}

TEST_F(MemberSlotsTest, TickingAndUntickingASlotIsLogged) {
  Fill(3, "pc-c", "192.168.1.23");
  EXPECT_EQ(LogCount(u8"【ﾒﾝﾊﾞ#3】pc-c:192.168.1.23"), 1);
  Slot(3).Enable->SetChecked(false);
  EXPECT_EQ(LogCount(Leave(3)), 1);
  Fill(8, "pc-h", "192.168.1.28");
  EXPECT_EQ(LogCount(u8"【ﾒﾝﾊﾞ#8】pc-h:192.168.1.28"), 1);
}

TEST_F(MemberSlotsTest, TypingAnAddressUnticksTheSlotAtTheFirstInvalidTextAndNeverTicksItAgain) {
  Fill(4, "pc-d", "192.168.1.24");
  const std::string typed = "10.1.2.3";
  for (size_t length = 1; length <= typed.size(); ++length) {
    Slot(4).Address->SetText(typed.substr(0, length));
    EXPECT_FALSE(Slot(4).Enable->Checked()) << typed.substr(0, length);
  }
  EXPECT_EQ(LogCount(Leave(4)), 1);
  Fill(4, "pc-d", "192.168.1.24");
  // One valid address replaced by another in a single step keeps the tick; an empty address drops
  // it.
  Slot(4).Address->SetText("192.168.1.25");
  EXPECT_TRUE(Slot(4).Enable->Checked());
  Slot(4).Address->SetText("");
  EXPECT_FALSE(Slot(4).Enable->Checked());
}

TEST_F(MemberSlotsTest, NamesGoToTheEightPersonMonitorAndEmptyThePane) {
  // Listed in slot order, because the control numbers jump from Edit39 to Edit81 between slots 4
  // and 5.
  forms::Edit* const names[] = {Fmoni8_9i->Edit36, Fmoni8_9i->Edit37, Fmoni8_9i->Edit38, Fmoni8_9i->Edit39,
                                Fmoni8_9i->Edit81, Fmoni8_9i->Edit82, Fmoni8_9i->Edit83, Fmoni8_9i->Edit84};
  forms::RichEdit* const panes[] = {Fmoni8_9i->RichEdit1, Fmoni8_9i->RichEdit2, Fmoni8_9i->RichEdit3,
                                    Fmoni8_9i->RichEdit4, Fmoni8_9i->RichEdit5, Fmoni8_9i->RichEdit6,
                                    Fmoni8_9i->RichEdit7, Fmoni8_9i->RichEdit8};
  for (int k = 1; k <= 8; ++k) {
    panes[k - 1]->Lines().Add("old text");
    Slot(k).Name->SetText(Sj(u8"入力") + std::to_string(k));
  }
  // Checked only after the last name is set, so that a name landing in another slot's box would
  // show.
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(names[k - 1]->Text(), Sj(u8"入力") + std::to_string(k)) << k;
    EXPECT_EQ(panes[k - 1]->Lines().Count(), 0) << k;
  }
}

TEST_F(MemberSlotsTest, InRemoteModeWithAutomaticSettingTheBridgeListFollowsTheSlots) {
  Fill(2, "pc-b", "192.168.1.22");
  EXPECT_EQ(Fip_list->Edit31->Text(), "") << "not copied outside remote mode";
  Fip_list->CheckBox48->SetChecked(true);
  Slot(2).Name->SetText("pc-b2");
  EXPECT_EQ(Fip_list->Edit39->Text(), "") << "not copied without the automatic setting";
  Fip_list->CheckBox57->SetChecked(true);
  // The name was typed before the automatic setting was ticked, yet it arrives together with the
  // new address.
  Slot(2).Address->SetText("192.168.100.22");
  EXPECT_EQ(Fip_list->Edit31->Text(), "192.168.100.22");
  EXPECT_EQ(Fip_list->Edit39->Text(), "pc-b2");
  // Slot k has its address in Edit(29+k) and its name in Edit(37+k): slot 8 uses Edit37 and
  // Edit45, slot 2 Edit31 and Edit39.
  Slot(8).Name->SetText("pc-h");
  EXPECT_EQ(Fip_list->Edit45->Text(), "pc-h");
  EXPECT_EQ(Fip_list->Edit37->Text(), "");
}

// Two inputs and two expected results. The bridged slot survives only with bridging on and no
// keeper; its Bridge tick is lost only with bridging on as keeper.
struct ClearCase {
  const char* name;
  bool bridging, keeper;
  bool bridgedSlotKept, bridgeFlagKept;
};

class ClearMemberSlotsTest : public MemberSlotsTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearMemberSlotsTest, EmptiesTheSlotsAndLogsOnlyThoseInUse) {
  const ClearCase& c = GetParam();
  if (c.bridging) hanaso_test::TurnBridgeOn();
  Fip_list->CheckBox89->SetChecked(c.keeper);
  Fill(1, "pc-a", "192.168.1.21");
  Fill(3, "pc-c", "10.0.0.3", true);
  Fill(6, "pc-f", "192.168.1.26");
  // Slot 6 still holds its name and address but is out of use. Clearing must empty it without a
  // second leave line.
  Slot(6).Enable->SetChecked(false);
  talk2e->ClearMemberSlots();
  for (int k = 1; k <= 8; ++k) {
    const bool kept = k == 3 && c.bridgedSlotKept;
    EXPECT_EQ(Slot(k).Enable->Checked(), kept) << k;
    EXPECT_EQ(Slot(k).Address->Text(), kept ? "10.0.0.3" : "") << k;
    EXPECT_EQ(Slot(k).Name->Text(), kept ? "pc-c" : "") << k;
  }
  EXPECT_EQ(Slot(3).Bridge->Checked(), c.bridgeFlagKept);
  EXPECT_EQ(LogCount(Leave(1)), 1);
  EXPECT_EQ(LogCount(Leave(3)), c.bridgedSlotKept ? 0 : 1);
  EXPECT_EQ(LogCount(Leave(6)), 1) << "the earlier untick only";
  for (int k : {2, 4, 5, 7, 8}) EXPECT_EQ(LogCount(Leave(k)), 0) << k;
}

INSTANTIATE_TEST_SUITE_P(Bridging, ClearMemberSlotsTest,
                         ::testing::Values(ClearCase{"Off", false, false, false, true},
                                           ClearCase{"OnWithoutKeeper", true, false, true, true},
                                           ClearCase{"OnAsKeeper", true, true, false, false},
                                           ClearCase{"KeeperWithoutBridging", false, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
