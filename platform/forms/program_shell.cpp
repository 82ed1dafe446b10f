/*
 * Ties a program to its surroundings: dialog answers from the command line, a desktop's services
 * for as long as an object lives, and termination signals turned into a call made from the event
 * loop.
 */
#include "platform/forms/program_shell.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/text/cp932.h"

namespace forms {

void PrintUtf8(const char* prefix, const std::string& cp932) {
  std::fprintf(stderr, "%s%s\n", prefix, text::ToUtf8(cp932).c_str());
}

void PrepareHeadlessDialogs(int argc, char** argv, ScriptedDialogs& dialogs) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--answers") == 0 && i + 1 < argc) dialogs.Answers = ScriptedDialogs::ParseList(argv[++i]);
  dialogs.OnRecord = [](const ScriptedDialogs::Record& r) {
    PrintUtf8(("[" + r.Kind + " -> " + r.Answer + "] ").c_str(), r.Text);
  };
}

DesktopAttached::DesktopAttached(Application& app, Desktop& desktop)
    : app_(app), viewBefore_(app.FrontEnd()), clipboardBefore_(sys::TheClipboard()), screenBefore_(Screen()) {
  sys::SetClipboard(&desktop.Clipboard());
  sys::SetBeeper(&desktop.Beeper());
  app.SetFrontEnd(&desktop.View());
}

DesktopAttached::~DesktopAttached() {
  app_.SetFrontEnd(viewBefore_);
  sys::SetClipboard(&clipboardBefore_);
  sys::SetBeeper(nullptr);
  Screen() = screenBefore_;
}

CloseOnSignal::CloseOnSignal(std::function<void()> close) : close_(std::move(close)) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  // Once blocked, the signals no longer end the process by default; they stay pending until read
  // through the descriptor.
  sigprocmask(SIG_BLOCK, &set, nullptr);
  fd_ = signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
}

CloseOnSignal::~CloseOnSignal() {
  if (loop_) loop_->Unwatch(watch_);
  if (fd_ >= 0) close(fd_);
}

void CloseOnSignal::Watch(evloop::EventLoop& loop) {
  if (fd_ < 0) return;
  loop_ = &loop;
  watch_ = loop.WatchReadable(fd_, [this] {
    signalfd_siginfo info;
    // Empties the non-blocking descriptor first, so signals waiting together lead to one close_
    // call.
    while (read(fd_, &info, sizeof info) == sizeof info) {
    }
    close_();
  });
}

}  // namespace forms
