// The camera plug-ins' start buttons and what the plug-ins call back: which
// buttons stay, when the on-site camera may start, the close notices, the
// caption windows brought up and the home receiver's zoom report.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "external/dll_main.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "side_channels/karaoke.h"
#include "side_channels/moni8_9i.h"
#include "tests/external/webcam_test_support.h"

namespace hanaso_test {
namespace {

// One camera with its start button and the notice its plug-in sends on closing. Button is also the
// position in ButtonsShown(), so the three must keep the same order.
struct CameraCase {
  const char* Library;
  Plugin Camera;
  size_t Button;  // in CameraButtons()
  const char8_t* CloseNotice;
};

// A first click hands over "new", a click while the window is open "show", and after the close
// notice it is "new" again. TakeHanded forgets what it returns, so each comparison covers one
// click.
TEST_F(ExternalToolsWebcamTest, EachLoaderOpensItsCameraAloneUntilItsCloseNotice) {
  // The access code lets the on-site camera start on a plain LAN; without it the first row would
  // be refused.
  F_DLL_main->Edit1->SetText(Sj(u8"雪月虎"));
  const std::vector<CameraCase> cases = {
      {kOnSite, Plugin::kWebcam, 0, u8"webcamクローズ"},
      {kDisplayPc, Plugin::kWebcamLan, 1, u8"webcam_LANクローズ"},
      {kHomeReceiver, Plugin::kWebcamRcv, 2, u8"webcam_rcvクローズ"},
  };
  for (const CameraCase& c : cases) {
    SCOPED_TRACE(c.Library);
    Install(c.Library);
    forms::Button& button = *CameraButtons()[c.Button];
    // While one camera is open only its own button stays visible; the close notice brings back all
    // three.
    std::vector<bool> onlyOwn(3, false);
    onlyOwn[c.Button] = true;

    button.OnClick(&button);
    EXPECT_EQ(TakeHanded(c.Library), "show:new\nSetFuncMainApp:\n");
    EXPECT_TRUE(F_DLL_main->PluginOpen(c.Camera));
    EXPECT_EQ(ButtonsShown(), onlyOwn);

    button.OnClick(&button);
    EXPECT_EQ(TakeHanded(c.Library), "show:show\nSetFuncMainApp:\n");

    // The notice arrives on the test's own thread and takes effect at once, so the loop need not
    // run before the checks.
    CallBack(c.Library, Sj(c.CloseNotice));
    EXPECT_FALSE(F_DLL_main->PluginOpen(c.Camera));
    EXPECT_EQ(ButtonsShown(), std::vector<bool>(3, true));

    button.OnClick(&button);
    EXPECT_EQ(TakeHanded(c.Library), "show:new\nSetFuncMainApp:\n") << "a closed window opens anew";
    // Closing again leaves no camera open and all buttons visible for the next row.
    CallBack(c.Library, Sj(c.CloseNotice));
  }
  EXPECT_TRUE(dialogs.Records.empty());
}

// The rows depend on their order: an installed library stays in the folder, so the row without one
// has to come first.
struct LoadFailureCase {
  const char* Name;
  const char* Built;  // the library put in the folder as dll_webcam_rcv, or none
  const char8_t* Dialog;
};

TEST_F(ExternalToolsWebcamTest, ALoaderThatCannotOpenSaysWhyAndHidesNothing) {
  const std::vector<LoadFailureCase> cases = {
      {"no library", nullptr, u8"dll_webcam_rcv.dllがありません"},
      {"a library without the camera's functions", "dll_http", u8"関数dll_webcam_rcv_showが見つからない"},
  };
  for (const LoadFailureCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Another plug-in's library under the camera's name loads, but lacks the show function. The
    // dialog then names the function instead of the file.
    if (c.Built) Install(kHomeReceiver, c.Built);
    dialogs.Records.clear();
    F_DLL_main->Button3Click(nullptr);
    ASSERT_EQ(dialogs.Records.size(), 1u);
    EXPECT_EQ(dialogs.Records[0].Text, Sj(c.Dialog));
    EXPECT_FALSE(F_DLL_main->PluginOpen(Plugin::kWebcamRcv));
    EXPECT_EQ(ButtonsShown(), std::vector<bool>(3, true));
  }
}

// Room is the index chosen in ComboBox2 and counts only together with RemoteMode.
struct OnSiteModeCase {
  const char* Name;
  bool OnlineListShown;
  bool AccessCode;
  bool RemoteMode;
  int Room;
  bool Allowed;
};

// The shown online list or the access code is enough by itself. Remote mode needs a fitting room
// as well: 10 and 20 pass, 9 does not, and 10 without remote mode is refused.
TEST_F(ExternalToolsWebcamTest, TheOnSiteCameraStartsOnlyForRemoteInputAndARefusalIsALogLine) {
  Install(kOnSite);
  const std::vector<OnSiteModeCase> cases = {
      {"plain LAN", false, false, false, 0, false},
      {"online address list shown", true, false, false, 0, true},
      {"access code", false, true, false, 0, true},
      {"remote mode, first bridge room", false, false, true, 10, true},
      {"remote mode, management", false, false, true, 20, true},
      {"remote mode, a typists' room", false, false, true, 9, false},
      {"bridge room without remote mode", false, false, false, 10, false},
  };
  for (const OnSiteModeCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Fip_list->GroupBox15->SetVisible(c.OnlineListShown);
    F_DLL_main->Edit1->SetText(c.AccessCode ? Sj(u8"雪月虎") : "");
    Fip_list->CheckBox48->SetChecked(c.RemoteMode);
    Fip_list->ComboBox2->SetItemIndex(c.Room);
    // The log carries over from row to row, so the refusal is measured as a difference: one more
    // line when refused, none when allowed.
    const int refusals = LogCount(u8"WebCam機能は遠隔の時のみ使用できます。");

    F_DLL_main->Button2Click(nullptr);
    EXPECT_EQ(F_DLL_main->PluginOpen(Plugin::kWebcam), c.Allowed);
    EXPECT_EQ(TakeHanded(kOnSite).empty(), !c.Allowed);
    EXPECT_EQ(LogCount(u8"WebCam機能は遠隔の時のみ使用できます。"), refusals + (c.Allowed ? 0 : 1));
    EXPECT_TRUE(dialogs.Records.empty());
    // Closes the camera an allowed row has opened; otherwise the next row would find the open flag
    // already set.
    F_DLL_main->OnWebcamCommand(Sj(u8"webcamクローズ"));
  }
}

// A higher ZOrder is nearer the front. The main window is shown even if it was hidden and comes
// above the tools window, then the monitors that are visible come above it.
TEST_F(ExternalToolsWebcamTest, TheDisplayPcCameraBringsUpTheMainWindowThenTheVisibleMonitors) {
  talk2e->Hide();
  Fmoni8_9i->Hide();
  Fkaraoke->Show();
  F_DLL_main->Show();
  F_DLL_main->OnWebcamCommand(Sj(u8"webcam_LANの前面表示"));
  EXPECT_TRUE(talk2e->Visible());
  EXPECT_FALSE(Fmoni8_9i->Visible()) << "a hidden monitor stays hidden";
  EXPECT_GT(talk2e->ZOrder(), F_DLL_main->ZOrder());
  EXPECT_GT(Fkaraoke->ZOrder(), talk2e->ZOrder());

  // With both monitors visible the order from the back is main window, eight-line monitor, karaoke
  // window.
  Fmoni8_9i->Show();
  F_DLL_main->Show();
  F_DLL_main->OnWebcamCommand(Sj(u8"webcam_LANの前面表示"));
  EXPECT_GT(Fmoni8_9i->ZOrder(), talk2e->ZOrder());
  EXPECT_GT(Fkaraoke->ZOrder(), Fmoni8_9i->ZOrder());
}

// A report from the plug-in and the field text it should give.
struct ZoomCase {
  const char* Name;
  std::string Report;  // CP932
  std::string Zoom;    // CP932; "" for the field left as it was
};

// The own global address goes in as the third value, so 1,2,3,4 becomes 1,2,address,3,4. Up to
// eight commas are accepted and values past the fourth ignored; with nine the report is dropped.
// The head must match exactly.
TEST_F(ExternalToolsWebcamTest, TheReceiversZoomReportFillsTheZoomFieldWithTheOwnGlobalAddress) {
  Install(kHomeReceiver);
  // The plug-in can call back only after the program has opened it and handed over its function.
  F_DLL_main->Button3Click(nullptr);
  const std::string global = "203.0.113.7";
  Fip_list->Edit1->SetText(global);
  const std::string head = Sj(u8"webcam_rcvズーム位置");
  // A field keeps at most 99 bytes, so one of 100 loses a byte.
  const std::string hundred(100, '7');
  // 98 letters and a two-byte character make 100 bytes. A cut at 99 would leave half the
  // character, so it goes entirely and 98 letters remain.
  const std::string kanjiAcrossTheCut = std::string(98, 'a') + Sj(u8"あ");
  const std::vector<ZoomCase> cases = {
      {"four fields", head + ",1,2,3,4", "1,2," + global + ",3,4"},
      {"missing fields are empty", head + ",1", "1,," + global + ",,"},
      {"eight commas", head + ",1,2,3,4,5,6,7,8", "1,2," + global + ",3,4"},
      {"nine commas", head + ",1,2,3,4,5,6,7,8,9", ""},
      {"a 100-byte field", head + "," + hundred + ",2,3,4", hundred.substr(1) + ",2," + global + ",3,4"},
      {"a character across the cut", head + ",1,2,3," + kanjiAcrossTheCut, "1,2," + global + ",3," + std::string(98, 'a')},
      {"another report", Sj(u8"webcam_rcvズーム") + ",1,2,3,4", ""},
      {"a longer head", head + "x,1,2,3,4", ""},
  };
  for (const ZoomCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The marker text tells a field that was left alone from one that was emptied.
    Fip_list->Edit70->SetText("before");
    CallBack(kHomeReceiver, c.Report);
    EXPECT_EQ(Fip_list->Edit70->Text(), c.Zoom.empty() ? "before" : c.Zoom);
  }
}

TEST_F(ExternalToolsWebcamTest, ACallbackFromAnotherThreadRunsOnTheLoop) {
  Install(kHomeReceiver);
  F_DLL_main->Button3Click(nullptr);
  // The join guarantees that the callback has returned before the check, so a camera still open
  // means the notice was queued and not merely late.
  std::thread([&] { CallBack(kHomeReceiver, Sj(u8"webcam_rcvクローズ")); }).join();
  EXPECT_TRUE(F_DLL_main->PluginOpen(Plugin::kWebcamRcv)) << "not before the loop runs it";
  loop.RunPending();
  EXPECT_FALSE(F_DLL_main->PluginOpen(Plugin::kWebcamRcv));
}

}  // namespace
}  // namespace hanaso_test
