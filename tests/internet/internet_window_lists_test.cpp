// The internet window's address check and its search and bridge lists, as a
// user fills them from the online list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "internet/ip_list.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "platform/forms/as_user.h"
#include "tests/support/app_fixture.h"

namespace {

using hanaso_test::Sj;

// The message log holds a notice's lines apart, each ended by CR LF.
class InternetWindowListsTest : public hanaso_test::AppFixture {
protected:
  InternetWindowListsTest() { Start(); }

  // Counts lines, not notices, so a notice of three lines adds three. Comparing the count before
  // and after a call shows whether anything was posted.
  int LogLines() const { return F_msg_box->RichEdit1->Lines().Count(); }
  // Replaces the whole online list, so selected counts within entries alone. The selection comes
  // last because the row has to exist first; -1 leaves nothing selected.
  void Online(const std::vector<std::string>& entries, int selected) {
    Fip_list->ListBox1->Items().Clear();
    for (const std::string& entry : entries) Fip_list->ListBox1->Items().Add(entry);
    Fip_list->ListBox1->SetItemIndex(selected);
  }
  std::vector<std::string> SearchAddresses() const {
    std::vector<std::string> rows;
    for (size_t row = 0; row < 8; ++row)
      rows.push_back((Fip_list->SearchRowEnables[row]->Checked() ? "+" : "-") +
                     Fip_list->SearchRowAddresses[row]->Text());
    return rows;
  }
};

// The expected results are 0 for an accepted address, 1 for a malformed one, 2 for a blank one, 3
// for a private one and 4 for a first number of 224 or more. Only the private ranges differ
// between the two settings.
struct AddressCase {
  std::string address;
  int refusingPrivate;  // CheckBox7 ticked, as designed
  int allowingPrivate;
};

TEST_F(InternetWindowListsTest, TheAddressCheckClassifiesEveryEdgeAndTellsWhichFieldIsWrong) {
  const std::vector<AddressCase> cases = {
      {"", 2, 2},
      {"203.0.113.7", 0, 0},
      {"1.2.3", 1, 1},
      {"1.2.3.4.5", 1, 1},
      {"1..2.3", 1, 1},
      {".1.2.3", 1, 1},
      {"1.2.3.", 1, 1},
      {"1.2.3.4 ", 1, 1},
      {"1.2.3.-4", 1, 1},
      {"127.0.0.1", 1, 1},
      {"0.1.2.3", 1, 1},
      {"256.1.1.1", 1, 1},
      {"1.2.3.256", 1, 1},
      {"99999999999999999999999.1.1.1", 1, 1},
      {"1.2.3." + std::string(294, '1'), 1, 1},
      {"223.255.255.255", 0, 0},
      {"224.0.0.1", 4, 4},
      {"255.255.255.255", 4, 4},
      {"10.0.0.1", 3, 0},
      {"172.16.0.1", 3, 0},
      {"172.31.255.255", 3, 0},
      {"192.168.1.1", 3, 0},
      {"172.15.0.1", 0, 0},
      {"172.32.0.1", 0, 0},
      {"192.169.0.1", 0, 0},
  };
  // Asserted before the loop, which sets the box itself and would hide a changed default.
  ASSERT_TRUE(Fip_list->CheckBox7->Checked());
  for (const bool refusing : {true, false}) {
    Fip_list->CheckBox7->SetChecked(refusing);
    for (const AddressCase& c : cases) {
      // The address is cut to 40 characters so that the 300-character row doesn't flood the
      // failure output.
      SCOPED_TRACE(c.address.substr(0, 40) + (refusing ? " refusing private" : " allowing private"));
      const int before = LogLines();
      EXPECT_EQ(Fip_list->CheckInternetAddress(c.address, "null"), refusing ? c.refusingPrivate : c.allowingPrivate);
      EXPECT_EQ(LogLines(), before) << "the label null keeps every notice back";
    }
  }
}

// The private address is refused only because CheckBox7 is still ticked from the design; with the
// box cleared, the last row would post nothing.
TEST_F(InternetWindowListsTest, EachRefusalPostsItsOwnNoticeNamingTheLabel) {
  const std::vector<std::pair<std::string, std::u8string>> cases = {
      {"", u8"欄Ｘが空白です。"},
      {"1.2.3", u8"欄Ｘが正しくありません。"},
      {"224.0.0.6", u8"欄Ｘに\r\nクラスＤのＩＰアドレス（２２４．０．１．６など）が\r\n入力されています。"},
      {"10.1.2.3", u8"欄Ｘに\r\nローカルＩＰアドレス（１９２．１６８．１．１など）が\r\n入力されています。"},
  };
  for (const auto& [address, notice] : cases) {
    // The window works in Shift-JIS, so the label is converted before it is passed. It appears in
    // each expected notice, which ties the match to this call.
    Fip_list->CheckInternetAddress(address, Sj(u8"欄Ｘ"));
    EXPECT_TRUE(LogContains(notice)) << address;
  }
}

// A result of 0 means the entry was split, 1 that it has too many commas and 2 that it has none.
struct EntryCase {
  std::string entry;
  int result;
  std::string name, address;  // after the call
};

// The rows share the two parsed fields and run in order. The failing rows come first, so they must
// still show the values seeded here; placed after a success they would show that entry's fields.
// Tabs and line breaks around a field are dropped, and a lone comma succeeds with two empty
// fields, so this step doesn't judge the address.
TEST_F(InternetWindowListsTest, AnOnlineEntrySplitsAtItsOneCommaAndKeepsTheLastFieldsOnError) {
  Fip_list->ParsedName = "kept";
  Fip_list->ParsedAddress = "1.1.1.1";
  const std::vector<EntryCase> cases = {
      {"a,b,c", 1, "kept", "1.1.1.1"},
      {"abc", 2, "kept", "1.1.1.1"},
      {Sj(u8"山田") + ",203.0.113.7", 0, Sj(u8"山田"), "203.0.113.7"},
      {"\tpc\r\n,198.51.100.9\n", 0, "pc", "198.51.100.9"},
      {",", 0, "", ""},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(Fip_list->ParseListEntry(c.entry), c.result);
    EXPECT_EQ(Fip_list->ParsedName, c.name);
    EXPECT_EQ(Fip_list->ParsedAddress, c.address);
  }
  // Counting exactly one of each shows that the three successful entries posted neither notice.
  EXPECT_EQ(LogCount(u8"カンマの数が多すぎる。"), 1);
  EXPECT_EQ(LogCount(u8"カンマの数が少なすぎる。"), 1);
}

TEST_F(InternetWindowListsTest, TheSearchListTakesEntriesIntoFreeRowsOnceEachUntilItIsFull) {
  Online({}, -1);
  Fip_list->Button13->Click();
  EXPECT_TRUE(LogContains(u8"ＩＰリストを選択してください。"));

  // Each pass replaces the online list with one entry, and the entry lands in the next free row:
  // pc1 in row index 0, pc8 in row index 7.
  for (int k = 1; k <= 8; ++k) {
    Online({"pc" + std::to_string(k) + ",203.0.113." + std::to_string(k)}, 0);
    Fip_list->Button13->Click();
  }
  EXPECT_EQ(Fip_list->SearchRowNames[7]->Text(), "pc8");
  EXPECT_EQ(SearchAddresses()[7], "+203.0.113.8");

  // Taken while all eight rows are ticked; the three refusals that follow must leave the list
  // exactly like this.
  const std::vector<std::string> full = SearchAddresses();
  Online({"again,203.0.113.3"}, 0);
  Fip_list->Button13->Click();
  EXPECT_TRUE(LogContains(u8"指定したアドレスは、既に「探索するＩＰアドレス」にセットされています。"));
  Online({"ninth,203.0.113.9"}, 0);
  Fip_list->Button13->Click();
  EXPECT_TRUE(LogContains(u8"「探索するＩＰアドレスに空きがありません"));
  Online({"two,commas,203.0.113.9"}, 0);
  Fip_list->Button13->Click();
  EXPECT_TRUE(LogContains(u8"カンマの数が多すぎる。"));
  EXPECT_EQ(SearchAddresses(), full);

  // An unticked row is reused; a private address never gets in.
  Fip_list->SearchRowEnables[2]->SetChecked(false);
  Online({"home,192.168.0.5", "again,203.0.113.3"}, 0);
  Fip_list->Button13->Click();
  EXPECT_TRUE(LogContains(u8"ＩＰアドレス・リストに\r\nローカルＩＰアドレス"));
  EXPECT_EQ(SearchAddresses()[2], "-203.0.113.3");
  Fip_list->ListBox1->SetItemIndex(1);
  Fip_list->Button13->Click();
  EXPECT_EQ(SearchAddresses()[2], "+203.0.113.3") << "a duplicate only of a ticked row";

  // Clearing empties names and addresses and removes the ticks, which leaves "-" for each of the
  // eight rows.
  Fip_list->Button16->Click();
  EXPECT_EQ(SearchAddresses(), std::vector<std::string>(8, "-"));
  EXPECT_EQ(Fip_list->SearchRowNames[0]->Text(), "");
}

TEST_F(InternetWindowListsTest, TickingARowChecksItsAddressAndUnticksItWhenWrong) {
  Fip_list->SearchRowEnables[0]->SetChecked(true);
  EXPECT_FALSE(Fip_list->SearchRowEnables[0]->Checked());
  EXPECT_TRUE(LogContains(u8"探索するＩＰアドレスが空白です。"));
  // The address goes in before the tick because ticking is what runs the check. Both lists use the
  // same notices and differ in the label put in front.
  Fip_list->BridgeRowAddresses[3]->SetText("224.1.1.1");
  Fip_list->BridgeRowEnables[3]->SetChecked(true);
  EXPECT_FALSE(Fip_list->BridgeRowEnables[3]->Checked());
  EXPECT_TRUE(LogContains(u8"ブリッジするＩＰアドレスに\r\nクラスＤ"));
}

// NotInBridgeList returns 0 when a ticked row holds the address and 1 otherwise, so 0 means found.
// The filled entry goes to the first row, whose address is in Edit30 and whose name is in Edit38.
TEST_F(InternetWindowListsTest, TheBridgeListIsFilledAndFiltersByItsTickedRowsOnly) {
  Online({"keeper,198.51.100.20"}, 0);
  Fip_list->Button23->Click();
  EXPECT_EQ(Fip_list->Edit30->Text(), "198.51.100.20");
  EXPECT_EQ(Fip_list->Edit38->Text(), "keeper");
  EXPECT_EQ(Fip_list->NotInBridgeList("198.51.100.20"), 0);
  EXPECT_EQ(Fip_list->NotInSearchList("198.51.100.20"), 1) << "the lists are apart";
  // The same online entry is still selected, so the second click offers an address that the first
  // row already holds.
  Fip_list->Button23->Click();
  EXPECT_TRUE(LogContains(u8"既に「ブリッジ先のＩＰアドレス」にセットされています。"));

  // The last row is used so that a search stopping one row short would fail once it is ticked.
  Fip_list->BridgeRowAddresses[7]->SetText("198.51.100.28");
  EXPECT_EQ(Fip_list->NotInBridgeList("198.51.100.28"), 1) << "unticked row";
  Fip_list->BridgeRowEnables[7]->SetChecked(true);
  EXPECT_EQ(Fip_list->NotInBridgeList("198.51.100.28"), 0) << "ticked row 8";
  // The button also empties the last row, typed in by hand rather than filled from the online
  // list; Edit37 is that row's address.
  Fip_list->Button24->Click();
  EXPECT_EQ(Fip_list->NotInBridgeList("198.51.100.20"), 1);
  EXPECT_EQ(Fip_list->Edit37->Text(), "");
}

TEST_F(InternetWindowListsTest, TheRemoteTargetComesFromTheOnlineListOrTheChosenBridgeRow) {
  Online({"far,203.0.113.50"}, 0);
  Fip_list->Button9->Click();
  EXPECT_EQ(Fip_list->Edit52->Text(), "far");
  EXPECT_EQ(Fip_list->Edit53->Text(), "203.0.113.50");

  Fip_list->ListBox2->Items().Add("remote,10.0.0.9");
  Fip_list->ListBox2->SetItemIndex(0);
  Fip_list->PageControl1->SetActivePage(Fip_list->TabSheet6);
  Fip_list->Button77->Click();
  EXPECT_EQ(Fip_list->PageControl1->ActivePage(), Fip_list->TabSheet1);
  EXPECT_EQ(Fip_list->Edit53->Text(), "203.0.113.50") << "a private address is refused";
}

// The check at ticking time would refuse a wrong address, so the row is ticked with a good one and
// shortened to three numbers afterwards. The probe therefore has to check again, and its notice
// counts rows from one: row index 1 is the second.
TEST_F(InternetWindowListsTest, TheSearchProbeSkipsRowsWhoseAddressTurnedWrongNamingTheirNumber) {
  Fip_list->SearchRowAddresses[1]->SetText("203.0.113.2");
  Fip_list->SearchRowEnables[1]->SetChecked(true);
  Fip_list->SearchRowAddresses[1]->SetText("203.0.113");
  Fip_list->ProbeSearchList();
  EXPECT_TRUE(LogContains(u8"探索するＩＰアドレスの２番目が正しくありません。"));
}

TEST_F(InternetWindowListsTest, TheAccessCodeOfEitherPageShowsTheManagementGroup) {
  // The group has to start hidden, or the later checks for a visible group would prove nothing.
  ASSERT_FALSE(Fip_list->GroupBox53->Visible());
  Fip_list->Edit29->SetText(Sj(u8"雪月"));
  EXPECT_FALSE(Fip_list->GroupBox53->Visible());
  Fip_list->Edit73->SetText(Sj(u8"雪月虎"));
  EXPECT_TRUE(Fip_list->GroupBox53->Visible());
  Fip_list->Edit73->SetText("");
  EXPECT_TRUE(Fip_list->GroupBox53->Visible()) << "nothing hides it again";
}

// Partner and member state are both set beforehand, so each cleared value below is a change made
// by LeaveMembers and not a default.
TEST_F(InternetWindowListsTest, LeavingTheMembersReleasesThePartnerAndEmptiesTheSlots) {
  talk2e->Members[0].Address->SetText("203.0.113.7");
  talk2e->Members[0].Enable->SetChecked(true);
  talk2e->CheckBox7->SetChecked(true);
  talk2e->PartnerSlot = 1;
  talk2e->PartnerLinkFlag = true;
  EXPECT_EQ(Fip_list->LeaveMembers(), 0);
  EXPECT_FALSE(talk2e->CheckBox7->Checked());
  EXPECT_EQ(talk2e->PartnerSlot, 0);
  EXPECT_FALSE(talk2e->PartnerLinkFlag);
  EXPECT_EQ(talk2e->Members[0].Address->Text(), "");
  EXPECT_FALSE(talk2e->Members[0].Enable->Checked());
}

// A drag of -1000 goes far past the panel's start, yet a size of 2 is kept, and the second
// splitter keeps its own height of 4, so there is still something to take hold of.
TEST_F(InternetWindowListsTest, ASplitterDraggedToTheEndLeavesItsPanelASliverToDragBack) {
  forms::AsUser(*Fip_list->Splitter1).DragSplitter(-1000);
  EXPECT_EQ(Fip_list->Panel1->Width(), 2);
  forms::AsUser(*Fip_list->Splitter3).DragSplitter(-1000);
  EXPECT_EQ(Fip_list->Panel4->Height(), 2);
  EXPECT_EQ(Fip_list->Splitter3->Height(), 4);
}

TEST_F(InternetWindowListsTest, TheExplanationPageIsSavedWhereTheUserChose) {
  // The expected lines are copied before the extra one is added, then extended by hand, so the
  // comparison covers the built-in help as well as the new line.
  std::vector<std::string> page = Fip_list->RichEdit1->Lines().Lines();
  ASSERT_FALSE(page.empty()) << "the page opens with its help";
  Fip_list->RichEdit1->Lines().Add(Sj(u8"説明の行"));
  page.push_back(Sj(u8"説明の行"));
  const std::string file = FolderSj() + "page.txt";
  // The answer has to be queued before the click, because the click opens the save dialog and
  // takes it from here.
  dialogs.Answers = {"ok:" + file};
  Fip_list->Button17->Click();
  ASSERT_EQ(dialogs.Records.back().Kind, "save");
  EXPECT_EQ(talk2e->SaveDialog1->FileName, file);
  text::Strings saved;
  ASSERT_TRUE(saved.LoadFromFile(file));
  EXPECT_EQ(saved.Lines(), page);
}

TEST_F(InternetWindowListsTest, TheLayoutButtonsBringBackPanelsAndGroups) {
  Fip_list->Button82->Click();
  EXPECT_EQ(Fip_list->Panel1->Width(), 50);
  EXPECT_EQ(Fip_list->Panel7->Width(), 210);
  // Button5 hides itself when clicked, so it is shown first to make that change visible.
  Fip_list->Button5->Show();
  Fip_list->Button5->Click();
  EXPECT_FALSE(Fip_list->Button5->Visible());
  EXPECT_TRUE(Fip_list->GroupBox2->Visible() && Fip_list->GroupBox9->Visible() && Fip_list->GroupBox10->Visible());
}

// The remote page's buttons that bring up the communication page's remote
// operation: its groups, and the bridge list as a list of targets only.
class RemoteOperationFrameTest : public InternetWindowListsTest {
protected:
  // The bridge controls are shown up front so that finding them hidden later proves the frame hid
  // them.
  RemoteOperationFrameTest() {
    Fip_list->GroupBox34->Show();  // as joining the management room shows it
    Fip_list->PageControl1->SetActivePage(Fip_list->TabSheet6);
    for (forms::Control* control : BridgeControls()) control->Show();
  }
  // What the frame shows on the reverse-C keeper only, and what it always hides.
  static std::vector<forms::Control*> KeeperControls() {
    return {Fip_list->CheckBox40, Fip_list->CheckBox25, Fip_list->Button87};
  }
  // Lists what has to disappear for the bridge rows to serve as plain targets: single controls and
  // the tick box of every row. The name and address fields are not among them.
  static std::vector<forms::Control*> BridgeControls() {
    std::vector<forms::Control*> controls = {Fip_list->Button25, Fip_list->Button2,  Fip_list->CheckBox43,
                                             Fip_list->Label3,   Fip_list->Button27, Fip_list->Button10};
    controls.insert(controls.end(), Fip_list->BridgeRowEnables.begin(), Fip_list->BridgeRowEnables.end());
    return controls;
  }
  // The keeper argument must match CheckBox89. It decides whether the keeper controls are visible
  // and whether GroupBox6 starts at 45 or at 10; everything else is expected alike in both cases.
  static void ExpectFrameShown(bool keeper) {
    const std::vector<forms::Control*> shown = {Fip_list->GroupBox9,  Fip_list->GroupBox21, Fip_list->GroupBox2,
                                                Fip_list->GroupBox39, Fip_list->Button80,  Fip_list->Button82,
                                                Fip_list->GroupBox48};
    for (forms::Control* control : shown) EXPECT_TRUE(control->Visible()) << control->Name();
    EXPECT_EQ(Fip_list->Button9->Caption(), Sj(u8"下のﾎﾞﾀﾝ指定の名前・IPｾｯﾄ"));
    for (forms::Control* control : KeeperControls()) EXPECT_EQ(control->Visible(), keeper) << control->Name();
    for (forms::Control* control : BridgeControls()) EXPECT_FALSE(control->Visible()) << control->Name();
    EXPECT_EQ(Fip_list->GroupBox6->Top(), keeper ? 45 : 10);
  }
};

TEST_F(RemoteOperationFrameTest, TheFrameShowsTheRemoteGroupsAndTrimsTheBridgeListByTheKeeperBox) {
  for (const bool keeper : {false, true}) {
    SCOPED_TRACE(keeper ? "reverse-C keeper" : "no keeper");
    Fip_list->CheckBox89->SetChecked(keeper);
    // The keeper controls start in the opposite state to the expected one, so the click has to
    // change them in both passes. The bridge controls are shown again because the first pass hid
    // them.
    for (forms::Control* control : KeeperControls()) control->SetVisible(!keeper);
    for (forms::Control* control : BridgeControls()) control->Show();
    forms::AsUser(*Fip_list->Button79).Click();
    ExpectFrameShown(keeper);
    EXPECT_EQ(Fip_list->PageControl1->ActivePage(), Fip_list->TabSheet6) << "the page stays";
  }
}

TEST_F(RemoteOperationFrameTest, TheMembersGoIntoTheBridgeRowsUntickedOnTheCommunicationPage) {
  for (size_t slot = 0; slot < 8; ++slot) {
    talk2e->Members[slot].Name->SetText("pc" + std::to_string(slot + 1));
    talk2e->Members[slot].Address->SetText(slot == 7 ? "" : "192.168.1." + std::to_string(21 + slot));
  }
  // Old values in the last row show that a member's blank address overwrites what was there
  // instead of being passed over.
  Fip_list->BridgeRowNames[7]->SetText("old");
  Fip_list->BridgeRowAddresses[7]->SetText("203.0.113.9");
  forms::AsUser(*Fip_list->Button75).Click();
  ExpectFrameShown(false);
  EXPECT_EQ(Fip_list->PageControl1->ActivePage(), Fip_list->TabSheet1);
  for (size_t row = 0; row < 8; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Fip_list->BridgeRowNames[row]->Text(), "pc" + std::to_string(row + 1));
    EXPECT_EQ(Fip_list->BridgeRowAddresses[row]->Text(), row == 7 ? "" : "192.168.1." + std::to_string(21 + row));
    EXPECT_FALSE(Fip_list->BridgeRowEnables[row]->Checked());
  }
}

TEST_F(InternetWindowListsTest, AMinimisedWindowComesBackWhenTheMainWindowAsks) {
  talk2e->CheckBox115->SetChecked(true);
  Fip_list->SetWindowState(forms::WindowState::Minimized);
  // The resize handler is called directly while the window is minimised; with CheckBox115 ticked
  // it sets the state back to normal.
  Fip_list->OnResize(Fip_list);
  EXPECT_EQ(Fip_list->WindowState(), forms::WindowState::Normal);
}

}  // namespace
