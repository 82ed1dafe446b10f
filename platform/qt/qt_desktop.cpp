#include "platform/qt/qt_desktop.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/forms/busy_cursor.h"
#include "platform/forms/form.h"
#include "platform/forms/mouse_cursor.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_front_end.h"
#include "platform/qt/qt_loop.h"
#include "platform/qt/qt_peer_style.h"
#include "platform/system/environment.h"

namespace qtview {
namespace {

// Why the X display cannot be used, or nothing when it can.
std::optional<std::string> WhyNoX() {
  const std::string display = sys::EnvironmentOrEmpty("DISPLAY");
  if (display.empty()) return "DISPLAY is not set";
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  const bool failed = xcb_connection_has_error(connection) != 0;
  xcb_disconnect(connection);
  if (failed) return "cannot connect to the X display \"" + display + "\"";
  return std::nullopt;
}

// Why no Wayland compositor answers, or nothing when one does.
std::optional<std::string> WhyNoWayland() {
  if (!sys::EnvironmentOrEmpty("WAYLAND_SOCKET").empty()) return std::nullopt;
  const std::string name = sys::EnvironmentOrEmpty("WAYLAND_DISPLAY");
  if (name.empty()) return "WAYLAND_DISPLAY is not set";
  const std::string runtimeDir = sys::EnvironmentOrEmpty("XDG_RUNTIME_DIR");
  if (name.front() != '/' && runtimeDir.empty()) return "XDG_RUNTIME_DIR is not set for WAYLAND_DISPLAY";
  const std::string path = name.front() == '/' ? name : runtimeDir + "/" + name;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return "the Wayland socket path is too long";
  path.copy(address.sun_path, path.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const bool connected = fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  if (fd >= 0) close(fd);
  if (!connected) return "cannot connect to the Wayland display \"" + name + "\"";
  return std::nullopt;
}

std::vector<std::string> PlatformNames(const std::string& list) {
  std::vector<std::string> names;
  std::string_view rest = list;
  while (!rest.empty()) {
    const size_t end = rest.find(';');
    const std::string_view entry = rest.substr(0, end);
    names.emplace_back(entry.substr(0, entry.find(':')));  // "wayland:option" names "wayland"
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  return names;
}

// The platforms named in QT_QPA_PLATFORM: fine when one of them opens or
// needs no display.
std::optional<std::string> WhyNoNamedPlatform(const std::string& list) {
  std::string why;
  for (const std::string& name : PlatformNames(list)) {
    const std::optional<std::string> failed = name == "xcb"              ? WhyNoX()
                                              : name.starts_with("wayland") ? WhyNoWayland()
                                                                            : std::nullopt;
    if (!failed) return std::nullopt;
    why += (why.empty() ? "" : "; ") + *failed;
  }
  if (why.empty()) return "QT_QPA_PLATFORM names no platform";
  return why;
}

// With no platform named, Qt picks X or Wayland itself; when only one of
// them answers, Qt is told to take that one rather than fail on the other.
std::optional<std::string> WhyNoDisplay() {
  const std::string named = sys::EnvironmentOrEmpty("QT_QPA_PLATFORM");
  if (!named.empty()) return WhyNoNamedPlatform(named);
  const std::optional<std::string> noX = WhyNoX();
  const std::optional<std::string> noWayland = WhyNoWayland();
  if (noX && noWayland) return *noX + "; " + *noWayland;
  if (noX) setenv("QT_QPA_PLATFORM", "wayland", 1);
  if (noWayland) setenv("QT_QPA_PLATFORM", "xcb", 1);
  return std::nullopt;
}

// Threads Qt starts inherit the signal mask of the thread that starts them;
// made with every signal blocked, they leave SIGTERM and SIGINT to the
// program's own thread, which turns them into closing the main window.
class SignalsBlocked {
public:
  SignalsBlocked() {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &before_);
  }
  ~SignalsBlocked() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

private:
  sigset_t before_;
};

// Brings the pointer back inside the area the windows hold it in, as soon as
// it moves out.
class PointerFence final : public QObject {
protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const std::optional<gfx::Rect>& area = forms::Mouse().Clip();
    if (event->type() != QEvent::MouseMove || !area) return false;
    const QPoint at = QCursor::pos();
    const QPoint kept(std::clamp(at.x(), area->Left, std::max(area->Left, area->Right - 1)),
                      std::clamp(at.y(), area->Top, std::max(area->Top, area->Bottom - 1)));
    if (kept != at) QCursor::setPos(kept);
    return false;
  }
};

// A window manager's frame as most draw it, until the first window framed
// shows the real one (the form peers tell it).
constexpr forms::FrameMargins kFrameBeforeAnyShows{4, 30, 4, 4};

// The screens, their work areas and the frame the windows will have.
void TellScreens() {
  forms::ScreenInfo& info = forms::Screen();
  if (const QScreen* primary = QGuiApplication::primaryScreen()) {
    info.Width = primary->geometry().width();
    info.Height = primary->geometry().height();
    const QRect all = primary->virtualGeometry();
    info.Desktop = gfx::Rect{all.left(), all.top(), all.left() + all.width(), all.top() + all.height()};
  }
  info.WorkAreas.clear();
  QList<QScreen*> screens = QGuiApplication::screens();
  // The primary first: a window that no screen holds falls back to it.
  std::stable_partition(screens.begin(), screens.end(),
                        [](const QScreen* s) { return s == QGuiApplication::primaryScreen(); });
  for (const QScreen* screen : screens) {
    const QRect area = screen->availableGeometry();
    info.WorkAreas.push_back({area.left(), area.top(), area.left() + area.width(), area.top() + area.height()});
  }
  info.Frame = kFrameBeforeAnyShows;
}

class QtDesktop final : public forms::Desktop {
public:
  // Qt sees only the program's path: the command line is the program's.
  explicit QtDesktop(const std::string& programPath)
      : programPath_(programPath), argv_{programPath_.data(), nullptr}, application_(MakeApplication(argc_, argv_.data())) {
    // Closing windows is the forms' business; the loop ends when the program says so.
    QApplication::setQuitOnLastWindowClosed(false);
    if (!InstallJapaneseTexts())
      std::fprintf(stderr, "Qt's Japanese texts are missing: the desktop's dialogs speak English "
                           "(Debian package qt6-translations-l10n)\n");
    TellScreens();
    forms::Override().OnChange = [](int cursor) {
      while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
      if (cursor != forms::cursor::Default) QApplication::setOverrideCursor(qtview::ToQCursor(cursor));
    };
    // Only X11 lets a program place the pointer.
    if (QGuiApplication::platformName() == "xcb") {
      forms::Mouse().OnMove = [](gfx::Point pos) { QCursor::setPos(pos.X, pos.Y); };
      application_->installEventFilter(&fence_);
    }
  }
  ~QtDesktop() override {
    forms::Mouse().OnMove = nullptr;
    forms::Override().OnChange = nullptr;
  }
  evloop::EventLoop& Loop() override { return loop_; }
  forms::FrontEnd& View() override { return view_; }
  forms::DialogService& Dialogs() override { return dialogs_; }
  sys::Clipboard& Clipboard() override { return clipboard_; }
  sys::Beeper& Beeper() override { return beeper_; }

private:
  std::string programPath_;
  int argc_ = 1;
  std::array<char*, 2> argv_;
  std::unique_ptr<QApplication> application_;
  PointerFence fence_;
  QtLoop loop_;
  QtFrontEnd view_;
  QtDialogs dialogs_;
  QtClipboard clipboard_;
  QtBeeper beeper_;
};

}  // namespace

QApplication* MakeApplication(int& argc, char** argv) {
  const SignalsBlocked whileQtStarts;
#ifdef HANASO_WEBENGINE
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#endif
  return new QApplication(argc, argv);
}

std::unique_ptr<forms::Desktop> OpenDesktop(const std::string& programPath, std::string& whyNot) {
  if (const std::optional<std::string> why = WhyNoDisplay()) {
    whyNot = *why;
    return nullptr;
  }
  return std::make_unique<QtDesktop>(programPath);
}

std::unique_ptr<forms::Desktop> OpenDesktopUnlessHeadless(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--headless") == 0) return nullptr;
  std::string whyNot;
  std::unique_ptr<forms::Desktop> desktop = OpenDesktop(argv[0], whyNot);
  if (!desktop) {
    const std::string_view path = argv[0];
    const std::string_view name = path.substr(path.find_last_of('/') + 1);
    std::fprintf(stderr, "%.*s: no display opened (%s); running headless\n", static_cast<int>(name.size()), name.data(),
                 whyNot.c_str());
  }
  return desktop;
}

}  // namespace qtview
