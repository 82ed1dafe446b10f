// The camera codes of the remote commands through the camera plug-ins'
// wrappers: which plug-in a code reaches, what is logged when the plug-in is
// missing or not started, and code 50's web_LAN target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window/notice_rate.h"
#include "tests/peer_command/numeric_test_support.h"

namespace hanaso_test {
namespace {

class PeerCommandNumericCameraTest : public NumericCommandFixture {};

TEST_F(PeerCommandNumericCameraTest, AnOperateCommandReachesTheOpenOnSiteCameraAndIsLogged) {
  OpenOnSiteCamera();
  Send(Command(42, "1,3"));
  EXPECT_EQ(HandedToCamera(), std::string("sousa:42,1,3,") + kOperator + "\n");
  EXPECT_TRUE(LogContains(u8"webcam.DLLへ42,1,3,203.0.113.50コマンドを出した。"));
}

TEST_F(PeerCommandNumericCameraTest, WithoutThePlugInItIsNamedMissingAndTheAnswerGoesAllTheSame) {
  Send(Command(42, "1,3"));
  EXPECT_TRUE(LogContains(u8"dll_webcam.dllがありません"));
  EXPECT_EQ(AnswersToOperator(), std::vector<std::string>{AnswerLine(u8"☆【「2倍」の応答】")});
  EXPECT_TRUE(dialogs.Records.empty()) << "a remote command's failure is only logged";
}

TEST_F(PeerCommandNumericCameraTest, AnOnSiteCameraNotStartedIsToldNothing) {
  OpenOnSiteCamera();
  F_DLL_main->OnWebcamCommand(Sj(u8"webcamクローズ"));
  Send(Command(8));
  EXPECT_EQ(HandedToCamera(), "");
  EXPECT_TRUE(LogContains(u8"dll_webcam.dllが起動されていません。"));
}

// Nobody may be at a display PC to close a box: a camera command for a
// display-PC camera library this PC never loaded is logged once and dropped.
TEST_F(PeerCommandNumericCameraTest, ACommandForTheUnloadedDisplayPcCameraIsLoggedOnceWithoutABox) {
  Fip_list->CheckBox28->SetChecked(true);
  for (const int code : {48, 49, 13, 41, 48}) {
    SCOPED_TRACE(code);
    Send(Command(code));
    EXPECT_TRUE(dialogs.Records.empty());
  }
  loop.Advance(NoticeRate::kPeriod);
  EXPECT_EQ(LogCount(u8"関数dll_webcam_LAN_showが見つからない"), 1);
  EXPECT_EQ(AnswersToOperator().size(), 5u) << "each command is still answered";
}

struct RouteCase {
  int Code;
  std::string Fields12;
  bool OnSite;  // reaches the on-site camera even while the LAN one is remote-controlled
};

TEST_F(PeerCommandNumericCameraTest, WithTheLanCameraRemoteControlledOnlyTheRoutedCodesGoToIt) {
  OpenOnSiteCamera();
  OpenDisplayPcCamera();
  Fip_list->CheckBox28->SetChecked(true);
  const std::vector<RouteCase> cases = {
      {6, ",", true},    {12, ",", true},  {39, ",", true},  {40, ",", true},  {46, ",", true},
      {13, ",", false},  {14, ",", false}, {16, ",", false}, {37, ",", false}, {41, ",", false},
      {51, ",", false},  {56, ",", false}, {43, "1,3", false},
  };
  for (const RouteCase& c : cases) {
    SCOPED_TRACE(c.Code);
    ForgetHandedToCamera();
    Send(Command(c.Code, c.Fields12));
    EXPECT_EQ(HandedToCamera().empty(), !c.OnSite);
    EXPECT_EQ(TakeHandedToDisplayPcCamera().empty(), c.OnSite);
  }
}

struct WebLanTargetCase {
  const char* Name;
  int PartnerSlot;
  const char* PartnerAddress;
  const char8_t* Target;
};

TEST_F(PeerCommandNumericCameraTest, TheWebLanTargetFromAfarIsThePartnerAndNoDialogWaitsWithoutOne) {
  const std::vector<WebLanTargetCase> cases = {
      {"no partner", 0, "", u8"ﾊﾟｰﾄﾅｰ不在"},
      {"partner with an address", 2, "192.168.1.22", u8"192.168.1.22"},
      {"partner with a bad address", 3, "192.168.1.300", u8"前の宛先"},
  };
  for (const WebLanTargetCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Fip_list->Edit71->SetText(Sj(u8"前の宛先"));
    talk2e->PartnerSlot = c.PartnerSlot;
    if (c.PartnerSlot > 0) talk2e->Members[static_cast<size_t>(c.PartnerSlot - 1)].Address->SetText(c.PartnerAddress);
    const int noticesBefore = LogCount(u8"パートナーがいません。");
    Send(Command(50));
    EXPECT_EQ(Fip_list->Edit71->Text(), Sj(c.Target));
    EXPECT_EQ(LogCount(u8"パートナーがいません。"), noticesBefore + (c.PartnerSlot == 0 ? 1 : 0));
    EXPECT_TRUE(dialogs.Records.empty()) << "nobody may be at this PC to close a dialog";
  }
}

}  // namespace
}  // namespace hanaso_test
