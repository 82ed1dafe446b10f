// SIGTERM on the desktop, while a modal message box of the partner program
// is open: the program ends as when a user closes the box.
#ifdef HANASO_DESKTOP
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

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
#include "tests/partner/partner_qt_application.h"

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

// Started without the main program's name, the program shows its start
// error in a modal box; SIGTERM comes while the box waits for an answer.
TEST_F(PartnerProgramSignalTest, SigtermEndsTheProgramWhileItsStartErrorIsShown) {
  EnsureQtApplication();
  TestDesktop desktop;
  bool signalled = false, stuck = false;
  char program[] = "Hanaso_Vuzevoz8";
  char* argv[] = {program, nullptr};
  const int code = RunPartnerProgram(
      1, argv,
      [&](forms::Application&) {
        evloop::EventLoop& loop = desktop.Loop();
        loop.StartTimer(20, [&] {
          if (signalled || !QApplication::activeModalWidget()) return;
          signalled = true;
          // To this thread, where the program holds the signal for its loop.
          pthread_kill(pthread_self(), SIGTERM);
        });
        // A box still open long after the signal: the program would wait
        // for a user; the test answers it and fails.
        loop.StartTimer(20000, [&] {
          if (QWidget* box = QApplication::activeModalWidget()) {
            stuck = true;
            box->close();
          }
        });
      },
      &desktop);
  EXPECT_TRUE(signalled) << "the start error's box was never shown";
  EXPECT_FALSE(stuck) << "the box outlived SIGTERM";
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace partner_test
#endif
