#pragma once
// X displays for tests: one with no server, an X server of the test's own,
// and a look at its screen: the top-level windows a program maps, and
// closing one as a window manager would.
#include <sys/types.h>
#include <xcb/xcb.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace xtest {

// A display number with no X server: neither its socket nor its lock file exists.
inline std::string UnusedDisplay() {
  for (int n = 99;; ++n) {
    const std::string number = std::to_string(n);
    if (!std::filesystem::exists("/tmp/.X11-unix/X" + number) && !std::filesystem::exists("/tmp/.X" + number + "-lock"))
      return ":" + number;
  }
}

// Xvfb on a display number it finds free itself, reachable only through its
// local socket. Not Started() when there is no Xvfb.
class OwnXServer {
public:
  OwnXServer();
  ~OwnXServer();
  OwnXServer(const OwnXServer&) = delete;
  OwnXServer& operator=(const OwnXServer&) = delete;
  bool Started() const { return !display_.empty(); }
  // ":N"
  const std::string& Display() const { return display_; }
  // What a program shown on this server needs in its environment: the
  // display, and in the sanitizer build full stacks for the leak check. Qt's
  // shared GL context is made through Mesa's driver, which keeps a small block
  // and is unloaded before the check; only a stack unwound without frame
  // pointers reaches libGLX_mesa, the frame its suppression names.
  std::vector<std::string> ProgramEnvironment() const;

private:
  pid_t pid_ = -1;
  std::string display_;
};

struct TopWindow {
  xcb_window_t id = 0;
  std::string name;  // UTF-8
  bool dialog = false;
};

class XScreen {
public:
  explicit XScreen(const std::string& display);
  ~XScreen();
  XScreen(const XScreen&) = delete;
  XScreen& operator=(const XScreen&) = delete;
  bool Connected() const { return connection_ && !xcb_connection_has_error(connection_); }

  // The first viewable top-level window that matches, looked for again at
  // every window mapped until the deadline.
  std::optional<TopWindow> WaitForWindow(const std::function<bool(const TopWindow&)>& matches, int seconds);
  // Asks the window to close (WM_DELETE_WINDOW), as the close button of a
  // window manager does.
  void Close(xcb_window_t window);

private:
  std::vector<TopWindow> ViewableTopWindows();
  xcb_atom_t Atom(const char* name);
  std::string Name(xcb_window_t window);
  bool IsDialog(xcb_window_t window);

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
};

}  // namespace xtest
