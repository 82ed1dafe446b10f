// What the program hands the camera plug-ins: the member list, the
// addresses of peer commands and the camera page, remote commands routed to
// the display PC's camera, and the picture cover's click.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "internet/ip_list.h"
#include "main_window/cover_1st.h"
#include "main_window/talk2e.h"
#include "tests/external/webcam_test_support.h"

namespace hanaso_test {
namespace {

// Arrange prepares the slots and modes for one row; List is what the camera should then be told.
struct MemberListCase {
  const char* Name;
  std::function<void()> Arrange;
  std::string List;  // what the camera is handed, without "sndip:" and the line end
};

// The list has 16 fields and so 15 commas: eight addresses, then eight names. Slot 2 fills fields
// 2 and 10, as in the bridged row. A slot that is not listed keeps its empty places, so positions
// never shift.
TEST_F(ExternalToolsWebcamTest, AMemberIsListedOnlyWhenBridgedOrInRemoteOrBridgeMode) {
  Install(kOnSite);
  OpenOnSiteCamera();
  const std::vector<MemberListCase> cases = {
      {"all slots empty", [] {}, std::string(15, ',')},
      {"enabled, neither bridged nor in a mode", [] { Fill(2, "pc2", "192.168.1.22", false); }, std::string(15, ',')},
      {"bridged", [] { Fill(2, "pc2", "192.168.1.22", true); }, ",192.168.1.22,,,,,,,,pc2,,,,,,"},
      {"bridged but not enabled",
       [] {
         // Fill ticks the enable box, so it has to be unticked afterwards. Being bridged does not
         // list a member that is not enabled.
         Fill(8, "pc8", "192.168.1.28", true);
         Slot(8).Enable->SetChecked(false);
       },
       std::string(15, ',')},
      {"remote mode",
       [] {
         // Remote mode lists enabled members without the bridge tick; slots 1 and 8 show both ends
         // of each half of the list.
         Fill(1, "pc1", "192.168.1.21", false);
         Fill(8, "pc8", "192.168.1.28", false);
         Fip_list->CheckBox48->SetChecked(true);
       },
       "192.168.1.21,,,,,,,192.168.1.28,pc1,,,,,,,pc8"},
      {"home-input and bridge groups shown",
       [] {
         // Both groups have to be visible for this mode; the next row shows the bridge group alone
         // and gets an empty list.
         Fill(3, "pc3", "192.168.1.23", false);
         Fip_list->GroupBox5->Show();
         Fip_list->GroupBox21->Show();
       },
       ",,192.168.1.23,,,,,,,,pc3,,,,,"},
      {"only the bridge group shown",
       [] {
         Fill(3, "pc3", "192.168.1.23", false);
         Fip_list->GroupBox21->Show();
       },
       std::string(15, ',')},
  };
  for (const MemberListCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Arrange();
    EXPECT_EQ(AskedMemberList(), "sndip:" + c.List + "\n");
    // Modes and ticks are reset after each row, but names and addresses stay in the slots. Slot 2
    // therefore still holds pc2 in the remote mode row and is left out only because its box is
    // unticked.
    Fip_list->CheckBox48->SetChecked(false);
    Fip_list->GroupBox5->Hide();
    Fip_list->GroupBox21->Hide();
    for (const MemberSlot& slot : talk2e->Members) {
      slot.Enable->SetChecked(false);
      slot.Bridge->SetChecked(false);
    }
  }
}

TEST_F(ExternalToolsWebcamTest, TheOpenOnSiteCameraGetsTheListAtEachMemberChange) {
  Install(kOnSite);
  // Filled before the camera opens; OpenOnSiteCamera discards what was handed over on opening, so
  // that only later changes are read.
  Fill(1, "pc1", "192.168.1.21", true);
  OpenOnSiteCamera();
  // Fill changes four controls, and more than one list may result. Only the last has to be
  // complete, which is why the end of the text is compared.
  Fill(3, "pc3", "192.168.1.23", true);
  const std::string handed = TakeHanded(kOnSite);
  ASSERT_FALSE(handed.empty());
  EXPECT_TRUE(handed.ends_with("sndip:192.168.1.21,,192.168.1.23,,,,,,pc1,,pc3,,,,,\n")) << handed;
  Slot(1).Address->SetText("192.168.1.");  // invalid: the box is unticked and the list follows
  EXPECT_TRUE(TakeHanded(kOnSite).ends_with("sndip:,,192.168.1.23,,,,,,,,pc3,,,,,\n"));
  // A valid address does not tick the box again. The change still sends one list, with slot 1 left
  // empty.
  Slot(1).Address->SetText("192.168.1.31");
  EXPECT_FALSE(Slot(1).Enable->Checked());
  EXPECT_EQ(TakeHanded(kOnSite), "sndip:,,192.168.1.23,,,,,,,,pc3,,,,,\n");

  F_DLL_main->OnWebcamCommand(Sj(u8"webcamクローズ"));
  // The open flag was cleared by the close notice, so this change must hand over nothing although
  // the library is still loaded.
  Slot(3).Enable->SetChecked(false);
  EXPECT_EQ(TakeHanded(kOnSite), "") << "a closed camera is not told";
}

// The member list is sent by a method without a parameter, which does not fit this pointer type;
// null stands for it.
struct AddressCase {
  const char8_t* Missing;
  void (TF_DLL_main::*Send)(const std::string&);  // null: the member list
};

// No library is installed here. Each address is sent twice, and the missing function must be named
// once only, separately for each of the four.
TEST_F(ExternalToolsWebcamTest, AnAddressForACameraNotLoadedIsLoggedOnceWithoutADialog) {
  const std::vector<AddressCase> cases = {
      {u8"関数dll_webcam_sndipが見つからない", nullptr},
      {u8"関数dll_webcam_sndleaderipが見つからない", &TF_DLL_main::SendWebcamLeaderIp},
      {u8"関数dll_webcam_rcv_sndipが見つからない", &TF_DLL_main::SendWebcamRcvIp},
      {u8"関数dll_webcam_LAN_sndpartneripが見つからない", &TF_DLL_main::SendWebcamLanPartnerIp},
  };
  for (const AddressCase& c : cases) {
    SCOPED_TRACE(reinterpret_cast<const char*>(c.Missing));
    for (int k = 0; k < 2; ++k) {
      if (c.Send)
        (F_DLL_main->*c.Send)("192.168.1.40");
      else
        F_DLL_main->SendWebcamIpList();
    }
    EXPECT_EQ(LogCount(c.Missing), 1);
  }
  EXPECT_TRUE(dialogs.Records.empty()) << "peer commands run them: nobody may be there to close a dialog";
}

TEST_F(ExternalToolsWebcamTest, RoutedCommandsReachTheDisplayPcCameraWhateverItsWindow) {
  // CheckBox28 sends the routed commands to the display PC's camera; unticked, they go to the
  // on-site one.
  Fip_list->CheckBox28->SetChecked(true);
  F_DLL_main->RouteWebcamShowCommand("13");
  EXPECT_TRUE(dialogs.Records.empty()) << "never loaded: peer commands run it, nobody may be there to close a box";
  EXPECT_TRUE(LogContains(u8"関数dll_webcam_LAN_showが見つからない"));

  Install(kDisplayPc);
  F_DLL_main->Button6Click(nullptr);
  // Opened and closed again, the library stays loaded while the open flag is off. This is the
  // state in which the two kinds of command differ: a show command passes, an operate command is
  // refused with a log line.
  CallBack(kDisplayPc, Sj(u8"webcam_LANクローズ"));
  TakeHanded(kDisplayPc);
  F_DLL_main->RouteWebcamShowCommand("13");
  EXPECT_EQ(TakeHanded(kDisplayPc), "show:13\n") << "a show command does not look at the open flag";
  F_DLL_main->RouteWebcamOperateCommand("43,1,3");
  EXPECT_EQ(TakeHanded(kDisplayPc), "");
  EXPECT_TRUE(LogContains(u8"dll_webcam_LAN.dllが起動されていません。"));

  // With the window open again the same operate command gets through. The texts of the opening are
  // taken first, so that only the command is compared.
  F_DLL_main->Button6Click(nullptr);
  TakeHanded(kDisplayPc);
  F_DLL_main->RouteWebcamOperateCommand("43,1,3");
  EXPECT_EQ(TakeHanded(kDisplayPc), "sousa:43,1,3\n");
  EXPECT_TRUE(LogContains(u8"webcam_LAN.DLLへ43,1,3コマンドを出した。"));

  // The display camera is still open but must get nothing now. The command looks for the on-site
  // library, which was not installed, and ends as a log line.
  Fip_list->CheckBox28->SetChecked(false);
  F_DLL_main->RouteWebcamOperateCommand("43,1,3");
  EXPECT_EQ(TakeHanded(kDisplayPc), "");
  EXPECT_TRUE(LogContains(u8"dll_webcam.dllがありません"));
  EXPECT_TRUE(dialogs.Records.empty());
}

TEST_F(ExternalToolsWebcamTest, TheCoverClickBringsUpTheDisplayPcCameraOnlyWhileItIsOpen) {
  Install(kDisplayPc);
  // Clicked before the camera was ever opened: this must raise no dialog, which the last check
  // covers.
  Fcover_1st->Image1Click(nullptr);
  F_DLL_main->Button6Click(nullptr);
  TakeHanded(kDisplayPc);
  // While the camera is open the click hands it "show", as a second click on its own button would;
  // after the close notice it hands over nothing.
  Fcover_1st->Image1Click(nullptr);
  EXPECT_EQ(TakeHanded(kDisplayPc), "show:show\n");
  CallBack(kDisplayPc, Sj(u8"webcam_LANクローズ"));
  Fcover_1st->Image1Click(nullptr);
  EXPECT_EQ(TakeHanded(kDisplayPc), "");
  EXPECT_TRUE(dialogs.Records.empty());
}

TEST_F(ExternalToolsWebcamTest, TheCameraPageTreatsThisPcAsTheDisplayPcWhileItsCameraIsOpen) {
  Install(kDisplayPc);
  const std::string partner = "192.168.1.40";
  Fill(3, "pc3", partner, false);
  // Slots count from 1 here, so this is the member filled above, whose address the camera should
  // get.
  talk2e->PartnerSlot = 3;
  F_DLL_main->Button6Click(nullptr);
  TakeHanded(kDisplayPc);

  // Ticking the box sets what the page shows, according to whether the display camera is open at
  // that moment.
  Fip_list->CheckBox28->SetChecked(true);
  EXPECT_FALSE(Fip_list->Button67->Visible()) << "this PC is the display PC itself";
  EXPECT_FALSE(Fip_list->GroupBox30->Visible()) << "no home receiver here";
  // With the camera open here, the partner's address goes straight to the local plug-in.
  Fip_list->Button66Click(nullptr);
  EXPECT_EQ(TakeHanded(kDisplayPc), "sndpartnerip:" + partner + "\n");
  Fip_list->CheckBox28->SetChecked(false);

  CallBack(kDisplayPc, Sj(u8"webcam_LANクローズ"));
  // The box was unticked and is ticked again only after the camera has closed, so that the page is
  // worked out anew and Button67 returns.
  Fip_list->CheckBox28->SetChecked(true);
  EXPECT_TRUE(Fip_list->Button67->Visible());
  Fip_list->Button66Click(nullptr);
  EXPECT_EQ(TakeHanded(kDisplayPc), "") << "the remote command goes out instead";
}

}  // namespace
}  // namespace hanaso_test
