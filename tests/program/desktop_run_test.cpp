// HanasoMain in this process on a desktop of the test's own: the run uses
// the desktop's loop, view, dialogs and clipboard, and puts back what they
// replaced. No own address is given, so nothing goes on the network.
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/forms/application.h"
#include "platform/forms/desktop.h"
#include "platform/forms/layout.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"
#include "main_window/message_log.h"
#include "main_window/talk2e.h"
#include "program/program.h"
#include "tests/platform/forms/screen_text.h"
#include "tests/platform/net/http_test_client.h"
#include "tests/platform/net/private_network.h"
#include "tests/platform/net/udp_test_support.h"
#include "web_and_logs/caption_server.h"

namespace {

// A screen that shows nothing and remembers what it was asked to show.
class RecordingView final : public forms::FrontEnd {
public:
  std::unique_ptr<forms::Peer> MakePeer(forms::Component& component) override {
    asked.push_back(component.Name());
    return nullptr;
  }
  void FocusChanged(forms::Control*) override {}
  std::vector<std::string> asked;
};

class HeldClipboard final : public sys::Clipboard {
public:
  void SetText(const std::string& cp932) override { text_ = cp932; }
  std::string Text() override { return text_; }

private:
  std::string text_;
};

class HeldBeeper final : public sys::Beeper {
public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

class TestDesktop final : public forms::Desktop {
public:
  evloop::EventLoop& Loop() override { return loop; }
  forms::FrontEnd& View() override { return view; }
  forms::DialogService& Dialogs() override { return dialogs; }
  sys::Clipboard& Clipboard() override { return clipboard; }
  sys::Beeper& Beeper() override { return beeper; }
  evloop::RealLoop loop;
  RecordingView view;
  forms::ScriptedDialogs dialogs;
  HeldClipboard clipboard;
  HeldBeeper beeper;
};

class DesktopViewRun : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("hanaso-desktop-run-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    setenv("HANASO_LOCK_DIR", folder_.c_str(), 1);
    setenv("HANASO_FAKE_IPV4", "", 1);
    SetProgramFileFolder(folder_.string());
  }
  void TearDown() override {
    SetProgramFileFolder("");
    unsetenv("HANASO_FAKE_IPV4");
    unsetenv("HANASO_LOCK_DIR");
    std::filesystem::remove_all(folder_);
  }
  // The caption server's port is the test's alone: no other test's socket
  // can take it between its pick and the program's bind.
  const std::unique_ptr<nettest::PrivateNetwork> network_ = nettest::EnterOwnLoopback();
  std::filesystem::path folder_;
};

TEST_F(DesktopViewRun, TheDesktopServesTheRunAndWhatItReplacedComesBack) {
  HeldClipboard before;
  sys::SetClipboard(&before);
  TestDesktop desktop;
  char name[] = "HanasoMain";
  char* argv[] = {name, nullptr};
  bool ran = false;
  const std::string screenBefore = forms::test::ScreenText(forms::Screen());
  const int code = RunHanasoMain(1, argv, [&](forms::Application& app) {
    ran = true;
    // The screens and the frame a window manager gives, as a view tells them.
    forms::Screen().Desktop = gfx::Rect{-1920, 0, 1920, 1080};
    forms::Layout::FrameFound({7, 31, 7, 7});
    EXPECT_EQ(&app.Loop(), &desktop.loop);
    EXPECT_EQ(app.FrontEnd(), &desktop.view);
    EXPECT_EQ(&app.Dialogs(), &desktop.dialogs);
    EXPECT_EQ(&sys::TheClipboard(), &desktop.clipboard);
    const int recordedBefore = sys::RecordedBeeps();
    sys::Beep();
    EXPECT_EQ(desktop.beeper.beeps, 1);
    EXPECT_EQ(sys::RecordedBeeps(), recordedBefore);
    app.Terminate(0);
  }, &desktop);
  EXPECT_EQ(code, 0);
  ASSERT_TRUE(ran);
  EXPECT_EQ(&sys::TheClipboard(), &before);
  EXPECT_EQ(forms::test::ScreenText(forms::Screen()), screenBefore) << "the desktop's screens leave with it";
  sys::SetClipboard(nullptr);
  const int recordedAfter = sys::RecordedBeeps();
  sys::Beep();
  EXPECT_EQ(sys::RecordedBeeps(), recordedAfter + 1) << "after the run, beeps are counted again";
  EXPECT_NE(std::find(desktop.view.asked.begin(), desktop.view.asked.end(), "Fsplash_9i"), desktop.view.asked.end())
      << "the splash window was shown on the desktop";
  ASSERT_FALSE(desktop.dialogs.Records.empty());
  EXPECT_NE(text::ToUtf8(desktop.dialogs.Records.front().Text).find("ＩＰアドレスの読込に失敗しました。"), std::string::npos)
      << "the start-up notice went to the desktop's dialogs";
}

TEST_F(DesktopViewRun, HttpPortOptionPutsTheCaptionServerOnThatPort) {
  const uint16_t port = nettest::FreePort(SOCK_STREAM);
  TestDesktop desktop;
  const std::string portText = std::to_string(port);
  std::vector<std::string> args = {"HanasoMain", "--http-port", portText};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  bool ran = false;
  const int code = RunHanasoMain(static_cast<int>(args.size()), argv.data(), [&](forms::Application& app) {
    ran = true;
    talk2e->CheckBox88->SetChecked(true);
    EXPECT_EQ(talk2e->CaptionServing->Http().BoundPort(), port);
    EXPECT_TRUE(talk2e->Label230->Caption().ends_with(":" + portText + "/")) << talk2e->Label230->Caption();
    EXPECT_EQ(http_test::Get(port, "/").Status, 200);
    talk2e->CheckBox88->SetChecked(false);
    app.Terminate(0);
  }, &desktop);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(ran);
}

// SIGTERM while browsers are served: the close stops the sending without a
// box that someone would have to click; the stop notice goes to the log.
TEST_F(DesktopViewRun, SigtermWhileSendingClosesWithoutAskingAnyone) {
  const uint16_t port = nettest::FreePort(SOCK_STREAM);
  TestDesktop desktop;
  std::vector<std::string> logged;
  MessageLogEcho() = [&](const std::string& entry) { logged.push_back(text::ToUtf8(entry)); };
  const std::string portText = std::to_string(port);
  std::vector<std::string> args = {"HanasoMain", "--http-port", portText};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  size_t dialogsBeforeClose = 0;
  const int code = RunHanasoMain(static_cast<int>(args.size()), argv.data(), [&](forms::Application&) {
    talk2e->CheckBox88->SetChecked(true);
    // Not an assertion: returning before the signal would leave the program running.
    EXPECT_EQ(http_test::Get(port, "/").Status, 200);
    dialogsBeforeClose = desktop.dialogs.Records.size();
    raise(SIGTERM);  // held by the program until its loop turns
  }, &desktop);
  MessageLogEcho() = nullptr;
  EXPECT_EQ(code, 0);
  for (size_t i = dialogsBeforeClose; i < desktop.dialogs.Records.size(); ++i)
    ADD_FAILURE() << "asked at close: " << text::ToUtf8(desktop.dialogs.Records[i].Text);
  const auto stopNotice = [](const std::string& entry) {
    return entry.find("「表示3」ページのiPhone、PSPへの字幕送信を停止しました。") != std::string::npos;
  };
  EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), stopNotice));
  EXPECT_EQ(http_test::Get(port, "/", "", "127.0.0.1", std::chrono::milliseconds(500)).Status, 0)
      << "the server has stopped";
}

}  // namespace
