// SIGTERM on the desktop, while a modal message box of the partner program
// is open: the program ends as when a user closes the box.
#ifdef HANASO_DESKTOP
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QWidget>

#include "partner/partner_program.h"
#include "platform/forms/desktop.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_front_end.h"
#include "platform/qt/qt_loop.h"
#include "tests/partner/partner_process.h"
#include "tests/platform/forms/screen_text.h"
#include "tests/partner/partner_qt_application.h"
#include "tests/support/machine_lacks.h"

namespace partner_test {
namespace {

// The desktop's parts on the test's own application.
class TestDesktop final : public forms::Desktop {
public:
  evloop::EventLoop& Loop() override { return loop_; }
  forms::FrontEnd& View() override { return view_; }
  forms::DialogService& Dialogs() override { return dialogs_; }
  sys::Clipboard& Clipboard() override { return clipboard_; }
  sys::Beeper& Beeper() override { return beeper_; }

private:
  qtview::QtLoop loop_;
  qtview::QtFrontEnd view_;
  qtview::QtDialogs dialogs_;
  qtview::QtClipboard clipboard_;
  qtview::QtBeeper beeper_;
};

using PartnerProgramSignalTest = PartnerProcessFixture;

constexpr uint16_t kPartnerPort = 6725;

// A UDP port taken on every address, as another program would hold it.
class HeldPort {
public:
  explicit HeldPort(uint16_t port) {
    if (port == 0) return;
    fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  ~HeldPort() {
    if (fd_ >= 0) close(fd_);
  }
  HeldPort(const HeldPort&) = delete;
  HeldPort& operator=(const HeldPort&) = delete;

private:
  int fd_ = -1;
};

// Where the box comes from: the window's creation when the partner's UDP
// port is taken, or its first timer when started without the main
// program's name.
struct BoxCase {
  const char* name;
  bool portTaken;
};

// SIGTERM comes while a modal box waits for an answer. The program binds
// its ports, so the test runs only in a network namespace of its own.
TEST_F(PartnerProgramSignalTest, SigtermEndsTheProgramWhileABoxIsShown) {
  for (const BoxCase& c : {BoxCase{"start error", false}, BoxCase{"port in use", true}}) {
    SCOPED_TRACE(c.name);
    if (!network_) HANASO_SKIP_FOR_LACK() << "needs root for a network namespace of its own";
    const HeldPort held(c.portTaken ? kPartnerPort : 0);
    EnsureQtApplication();
    TestDesktop desktop;
    evloop::EventLoop& loop = desktop.Loop();
    bool signalled = false, stuck = false;
    // Started before the program, so that they also run in a box its
    // window's creation shows.
    const evloop::TimerId watch = loop.StartTimer(20, [&] {
      if (signalled || !QApplication::activeModalWidget()) return;
      signalled = true;
      // To this thread, where the program holds the signal for its loop.
      pthread_kill(pthread_self(), SIGTERM);
    });
    // A box still open long after the signal: the program would wait for a
    // user; the test answers it and fails.
    const evloop::TimerId rescue = loop.StartTimer(20000, [&] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        stuck = true;
        box->close();
      }
    });
    const std::string screenBefore = forms::test::ScreenText(forms::Screen());
    char program[] = "Hanaso_Vuzevoz8";
    char name[] = "Hanaso";
    char* withName[] = {program, name, nullptr};
    char* withoutName[] = {program, nullptr};
    const int code = c.portTaken ? RunPartnerProgram(2, withName, {}, &desktop)
                                 : RunPartnerProgram(1, withoutName, {}, &desktop);
    loop.StopTimer(watch);
    loop.StopTimer(rescue);
    EXPECT_TRUE(signalled) << "no box was shown";
    EXPECT_FALSE(stuck) << "the box outlived SIGTERM";
    EXPECT_EQ(code, 0);
    // The frame the window manager gave the run's window is the desktop's:
    // the program's next run, headless, has none.
    EXPECT_EQ(forms::test::ScreenText(forms::Screen()), screenBefore);
  }
}

}  // namespace
}  // namespace partner_test
#endif
