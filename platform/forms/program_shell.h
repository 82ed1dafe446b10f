#pragma once
// What every program of the system does around its windows: headless runs
// answer their dialogs from the command line, a desktop serves the
// application while it stands, and SIGINT or SIGTERM close the program as a
// user would.
#include <functional>

#include "platform/forms/application.h"
#include "platform/forms/desktop.h"
#include "platform/forms/dialogs.h"
#include "platform/loop/event_loop.h"
#include "platform/system/system.h"

namespace forms {

// "--answers yes,no,..." anywhere on the command line; every dialog is
// written to standard error as it is answered.
void PrepareHeadlessDialogs(int argc, char** argv, ScriptedDialogs& dialogs);

// Prints a CP932 text as UTF-8 after a prefix, on standard error.
void PrintUtf8(const char* prefix, const std::string& cp932);

// The desktop's view, clipboard and beep serve the application while it stands;
// what they replaced comes back before the forms go, and so do the screens
// as they were described before (the frame its window manager gave is the
// desktop's, not the next run's in the same process).
class DesktopAttached {
public:
  DesktopAttached(Application& app, Desktop& desktop);
  ~DesktopAttached();
  DesktopAttached(const DesktopAttached&) = delete;
  DesktopAttached& operator=(const DesktopAttached&) = delete;

private:
  Application& app_;
  forms::FrontEnd* viewBefore_;
  sys::Clipboard& clipboardBefore_;
  ScreenInfo screenBefore_;
};

// SIGINT and SIGTERM run close. They are held from the start, but acted on
// only once Watch is called: on a desktop a window's creation may wait in a
// modal dialog, and the loop runs meanwhile.
class CloseOnSignal {
public:
  explicit CloseOnSignal(std::function<void()> close);
  ~CloseOnSignal();
  CloseOnSignal(const CloseOnSignal&) = delete;
  CloseOnSignal& operator=(const CloseOnSignal&) = delete;

  // A signal that came before is acted on at the loop's next turn.
  void Watch(evloop::EventLoop& loop);

private:
  std::function<void()> close_;
  int fd_ = -1;
  evloop::EventLoop* loop_ = nullptr;
  evloop::WatchId watch_ = 0;
};

}  // namespace forms
