// The camera page as the operator uses it: the camera command each button
// sends with its answer address and route, the local handlers and what the
// web_LAN mode hides and shows.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "tests/peer_command/remote_op_test_support.h"

namespace hanaso_test {
namespace {


class PeerCommandCameraPage : public RemoteOpFixture {
protected:
  // A target row is chosen before each test, because the buttons send to the chosen row. The
  // record is then cleared, so commands caused by the setup do not count.
  void SetUp() override {
    RemoteOpFixture::SetUp();
    ChooseBridgeRow(0, kRowAddress, true);
    lan.ClearSent();
  }
  // Clicks as a user would and returns just the commands that went to the chosen row. Commands to
  // other addresses stay in the LAN record, where CommandsTo() can still find them until the next
  // press.
  std::vector<std::string> Press(forms::Button* button) {
    lan.ClearSent();
    forms::AsUser(*button).Click();
    return CommandsTo(kRowAddress);
  }
  // Comparing with a list of one text checks the number of commands along with the content, so a
  // command sent twice fails.
  static std::vector<std::string> One(const std::string& text) { return {text}; }
};

TEST_F(PeerCommandCameraPage, FinePictureGoesWithTheGlobalAddressOrInRemoteModeWithTheLanAddress) {
  const int first = LogLineCount();
  // A command is its code, two fields that are empty when not needed, and the address to answer
  // to, joined by commas: "39,,,address".
  EXPECT_EQ(Press(Fip_list->Button59), One("39,,," + Global()));
  EXPECT_TRUE(F_msg_box->Visible());
  EXPECT_EQ(LogLinesFrom(first).front(), Sj(u8"---「画質奇麗」チェツクon遠隔操作の送信---"));
  // The remote route takes the chosen row whether it is ticked or not.
  Fip_list->BridgeRowEnables[0]->SetChecked(false);
  // In remote mode the same code goes out with the LAN address for the answer instead of the
  // global one.
  Fip_list->CheckBox48->SetChecked(true);
  EXPECT_EQ(Press(Fip_list->Button59), One("39,,," + Lan()));
}

TEST_F(PeerCommandCameraPage, TheChoiceButtonsSendTheCodeOfTheChosenRadioButtonOrTheirFirstCode) {
  struct Case {
    const char* name;
    // Members are named by pointers to members, so the table does not need the form; they are
    // resolved with Fip_list->* when a case runs.
    forms::Button* TFip_list::*button;
    std::vector<forms::RadioButton* TFip_list::*> group;
    forms::RadioButton* TFip_list::*chosen;  // nullptr: none chosen
    int code;
  };
  using F = TFip_list;
  const std::vector<forms::RadioButton* F::*> positions = {&F::RadioButton20, &F::RadioButton21, &F::RadioButton22,
                                                           &F::RadioButton23};
  const std::vector<forms::RadioButton* F::*> steps = {&F::RadioButton24, &F::RadioButton25, &F::RadioButton26,
                                                       &F::RadioButton6};
  const std::vector<forms::RadioButton* F::*> resolutions = {&F::RadioButton1, &F::RadioButton2, &F::RadioButton3,
                                                             &F::RadioButton19, &F::RadioButton7};
  // The code cannot be worked out from the place in the group: the fourth position gives 16 + 3 =
  // 19, but the fourth step gives 51 and the fifth resolution 56. With nothing chosen the first
  // code of the group is sent.
  const std::vector<Case> cases = {
      {"position none", &F::Button52, positions, nullptr, 16},
      {"position F", &F::Button52, positions, &F::RadioButton23, 19},
      {"step none", &F::Button43, steps, nullptr, 20},
      {"step 50", &F::Button43, steps, &F::RadioButton6, 51},
      {"resolution none", &F::Button42, resolutions, nullptr, 23},
      {"resolution video", &F::Button42, resolutions, &F::RadioButton7, 56},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole group is unticked first, or the choice of the case before would still stand where
    // none is wanted.
    for (auto radio : c.group) (Fip_list->*radio)->SetChecked(false);
    if (c.chosen) (Fip_list->*c.chosen)->SetChecked(true);
    EXPECT_EQ(Press(Fip_list->*c.button), One(std::to_string(c.code) + ",,," + Global()));
  }
}

TEST_F(PeerCommandCameraPage, OneShotZoomSendsBothPositionsAndOnceCentresThem) {
  Fip_list->RadioGroup3->SetItemIndex(4);
  Fip_list->RadioGroup4->SetItemIndex(0);
  // The two fields that are empty in other commands carry the chosen index of RadioGroup3 and
  // RadioGroup4, here 4 and 0.
  EXPECT_EQ(Press(Fip_list->Button57), One("43,4,0," + Global()));
  // Button55 ignores the choice of 4 and 0, sends 2 and 2, and sets both groups to match, so the
  // page shows what was sent.
  EXPECT_EQ(Press(Fip_list->Button55), One("41,2,2," + Global()));
  EXPECT_EQ(Fip_list->RadioGroup3->ItemIndex(), 2);
  EXPECT_EQ(Fip_list->RadioGroup4->ItemIndex(), 2);
  // Both groups were just centred, so they are set to two different values to show that Button56
  // sends the choice and in which order.
  Fip_list->RadioGroup3->SetItemIndex(1);
  Fip_list->RadioGroup4->SetItemIndex(3);
  EXPECT_EQ(Press(Fip_list->Button56), One("42,1,3," + Global()));
}

TEST_F(PeerCommandCameraPage, TheRangeZoomSendsTheReportedRangeWhole) {
  // The range already has an address in its middle, so the button puts only the code in front and
  // adds no answer address at the end.
  Fip_list->Edit70->SetText("10,20," + Global() + ",30,40");
  const int first = LogLineCount();
  EXPECT_EQ(Press(Fip_list->Button65), One("47,10,20," + Global() + ",30,40"));
  const std::vector<std::string> log = LogLinesFrom(first);
  // Four lines are logged for one press; the second is the range as it was sent and the last
  // explains the answer.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[1], Fip_list->Edit70->Text());
  EXPECT_EQ(log[3], TFip_list::AnswerLegend());
}

TEST_F(PeerCommandCameraPage, ChosenMembersOnlyTakesTheInternetRouteEvenInRemoteMode) {
  Fip_list->CheckBox48->SetChecked(true);
  // CheckBox27 wins over the remote mode ticked above: the code becomes 45 and the answer address
  // the global one. Unticked, the same button sends 46 with the LAN address.
  Fip_list->CheckBox27->SetChecked(true);
  EXPECT_EQ(Press(Fip_list->Button61), One("45,,," + Global()));
  Fip_list->CheckBox27->SetChecked(false);
  EXPECT_EQ(Press(Fip_list->Button61), One("46,,," + Lan()));
}

TEST_F(PeerCommandCameraPage, PartnerAddressWithoutAPartnerMarksTheTargetAndSendsNothing) {
  // Slot 0 means that there is no partner, which the rest of the test relies on.
  ASSERT_EQ(talk2e->PartnerSlot, 0);
  EXPECT_TRUE(Press(Fip_list->Button66).empty());
  EXPECT_EQ(Fip_list->Edit71->Text(), Sj(u8"ﾊﾟｰﾄﾅｰ不在"));
  ASSERT_FALSE(dialogs.Records.empty());
  EXPECT_EQ(dialogs.Records.back().Text, Sj(u8"パートナーがいません。"));
}

TEST_F(PeerCommandCameraPage, PartnerAddressWithAPartnerSetsTheTargetAndSendsCodeFiftyToIt) {
  const std::string partner = "192.168.1.40";
  EnableMember(3, partner);
  // The slot must be the number of the member enabled above, since the partner's address is looked
  // up through it.
  talk2e->PartnerSlot = 3;
  forms::AsUser(*Fip_list->CheckBox28).Click();
  // The returned list is not used, because one press sends to both the partner and the chosen row,
  // and both are checked below.
  Press(Fip_list->Button66);
  EXPECT_EQ(Fip_list->Edit71->Text(), partner);
  EXPECT_EQ(CommandsTo(partner), One("50,,," + Global()));
  EXPECT_EQ(CommandsTo(kRowAddress), One("50,,," + Global()));
}

TEST_F(PeerCommandCameraPage, WebLanModeTakesTheLanAddressAndHidesWhatOnlyRemoteInputUses) {
  // The order matters: the expectation at the end picks entries 6 and 7, which are GroupBox24 and
  // GroupBox13.
  const std::vector<forms::Control*> remoteOnly = {
      Fip_list->GroupBox16, Fip_list->GroupBox1,  Fip_list->CheckBox7,  Fip_list->GroupBox23, Fip_list->GroupBox31,
      Fip_list->GroupBox22, Fip_list->GroupBox24, Fip_list->GroupBox13, Fip_list->GroupBox30};
  auto shown = [&] {
    std::vector<bool> visible;
    for (const forms::Control* control : remoteOnly) visible.push_back(control->Visible());
    return visible;
  };
  // Taken before the click, because the mode overwrites the address field and the old value is
  // needed to check that it comes back.
  const std::string global = Global();
  forms::AsUser(*Fip_list->CheckBox28).Click();
  EXPECT_EQ(Fip_list->Edit1->Text(), Lan());
  EXPECT_TRUE(Fip_list->RadioButton20->Checked());
  EXPECT_EQ(shown(), std::vector<bool>(remoteOnly.size(), false));
  EXPECT_TRUE(Fip_list->GroupBox14->Visible()) << "the camera groups stay while this PC has no webcam_LAN window";

  // The second click ends the mode again.
  forms::AsUser(*Fip_list->CheckBox28).Click();
  EXPECT_EQ(Fip_list->Edit1->Text(), global) << "the global address is brought back";
  std::vector<bool> expected(remoteOnly.size(), true);
  expected[6] = expected[7] = false;  // the zoom groups follow "A全体"
  EXPECT_EQ(shown(), expected);
}

// An address the user wrote while in web_LAN mode is theirs and stays.
TEST_F(PeerCommandCameraPage, AGlobalAddressWrittenInWebLanModeStaysWhenItEnds) {
  forms::AsUser(*Fip_list->CheckBox28).Click();
  // The field now differs from the LAN address that the mode put there, so bringing back the old
  // global address would lose the user's entry.
  Fip_list->Edit1->SetText("198.51.100.9");
  forms::AsUser(*Fip_list->CheckBox28).Click();
  EXPECT_EQ(Fip_list->Edit1->Text(), "198.51.100.9");
}

TEST_F(PeerCommandCameraPage, OpeningThePageWithoutATargetWarnsOnce) {
  struct Case {
    const char* name;
    bool rowChosen, webLan;
    bool warned;
  };
  const std::vector<Case> cases = {
      {"no target", false, false, true}, {"a chosen row", true, false, false}, {"web_LAN mode", false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Another page is shown first, so that choosing the camera page is a real change in each case.
    Fip_list->PageControl1->SetActivePage(Fip_list->TabSheet1);
    // The setup and the case before may have left a row chosen, which would count as a target.
    for (forms::RadioButton* choice : Fip_list->BridgeRowChoices) choice->SetChecked(false);
    if (c.rowChosen) Fip_list->BridgeRowChoices[5]->SetChecked(true);
    // A click toggles the box, so it is made only if the state is not yet the wanted one.
    if (Fip_list->CheckBox28->Checked() != c.webLan) forms::AsUser(*Fip_list->CheckBox28).Click();
    // Cleared last, so that only a dialog caused by opening the page is counted.
    dialogs.Records.clear();
    forms::AsUser(*Fip_list->PageControl1).ChoosePage(*Fip_list->TabSheet4);
    EXPECT_EQ(dialogs.Records.size(), c.warned ? 1u : 0u);
  }
}

TEST_F(PeerCommandCameraPage, TheDataRequestGoesToTheChosenMemberFromTheServerItsModeNames) {
  const std::string member = "203.0.113.40";
  EnableMember(2, member);
  // Button29 fills the captions of the member choices; until then the new member would not be
  // shown.
  forms::AsUser(*Fip_list->Button29).Click();
  // Member numbers start at 1 and the list at 0, so member 2 is entry 1.
  EXPECT_EQ(Fip_list->MemberChoices[1]->Caption(), member);
  Fip_list->MemberChoices[1]->SetChecked(true);
  lan.ClearSent();
  forms::AsUser(*Fip_list->Button30).Click();
  // Commands() looks at every destination, so a count of one also shows that the row chosen in the
  // setup gets nothing.
  ASSERT_EQ(Commands().size(), 1u);
  EXPECT_EQ(Commands()[0].Data, "38,,," + Global());
  EXPECT_EQ(Commands()[0].FromPort, 6750);
  // The tick changes two things together: the answer address becomes the LAN one, and the command
  // leaves from InquiryPort instead of 6750.
  Fip_list->CheckBox6->SetChecked(true);
  lan.ClearSent();
  forms::AsUser(*Fip_list->Button30).Click();
  ASSERT_EQ(Commands().size(), 1u);
  EXPECT_EQ(Commands()[0].Data, "38,,," + Lan());
  EXPECT_EQ(Commands()[0].FromPort, Fip_list->InquiryPort);
}

}  // namespace
}  // namespace hanaso_test
