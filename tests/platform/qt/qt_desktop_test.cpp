// A display that does not answer gives a reason, never Qt's abort; the
// probes run before any QApplication, so the test program's own one does
// not stand in the way.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/qt/qt_desktop.h"
#include "tests/program/x_screen.h"

namespace {

// Sets (or, with nullopt, removes) variables and puts them back after.
class EnvironmentScope {
public:
  explicit EnvironmentScope(const std::map<std::string, std::optional<std::string>>& values) {
    for (const auto& [name, value] : values) {
      const char* before = getenv(name.c_str());
      // Copied, because setenv may invalidate what getenv returned. A nullopt records that the
      // variable was not set, so that the destructor removes it instead of leaving it empty.
      before_[name] = before ? std::optional<std::string>(before) : std::nullopt;
      Put(name, value);
    }
  }
  ~EnvironmentScope() {
    for (const auto& [name, value] : before_) Put(name, value);
  }

private:
  static void Put(const std::string& name, const std::optional<std::string>& value) {
    if (value)
      setenv(name.c_str(), value->c_str(), 1);
    else
      unsetenv(name.c_str());
  }
  std::map<std::string, std::optional<std::string>> before_;
};

// One environment, where nullopt means the variable is unset, and the pieces of text the reason
// must contain.
struct NoDisplayCase {
  const char* what;
  std::optional<std::string> platform, display, wayland;
  std::vector<std::string> reasons;
};

TEST(DesktopViewOpen, ADisplayThatDoesNotAnswerGivesTheReasonInsteadOfAnAbort) {
  const std::string display = xtest::UnusedDisplay();
  // The process id makes it unlikely that a compositor has a socket of this name.
  const std::string noWayland = "hanaso-no-compositor-" + std::to_string(getpid());
  const std::string xFails = "cannot connect to the X display \"" + display + "\"";
  const std::string waylandFails = "cannot connect to the Wayland display \"" + noWayland + "\"";
  const NoDisplayCase cases[] = {
      {"neither named, X dead", std::nullopt, display, std::nullopt, {xFails, "WAYLAND_DISPLAY is not set"}},
      {"neither named, both dead", std::nullopt, display, noWayland, {xFails, waylandFails}},
      {"nothing set", std::nullopt, std::nullopt, std::nullopt, {"DISPLAY is not set", "WAYLAND_DISPLAY is not set"}},
      {"X named", "xcb", display, std::nullopt, {xFails}},
      {"Wayland named", "wayland", std::nullopt, noWayland, {waylandFails}},
      {"both named", "wayland;xcb", display, noWayland, {waylandFails, xFails}},
  };
  for (const NoDisplayCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Lasts for one round, so no case sees another's variables. WAYLAND_SOCKET is removed because
    // the Wayland client library prefers it to WAYLAND_DISPLAY. XDG_RUNTIME_DIR is set because a
    // plain display name is looked up in that folder, and without it the connection would fail for
    // another cause.
    const EnvironmentScope scope({{"QT_QPA_PLATFORM", c.platform},
                                  {"DISPLAY", c.display},
                                  {"WAYLAND_DISPLAY", c.wayland},
                                  {"WAYLAND_SOCKET", std::nullopt},
                                  {"XDG_RUNTIME_DIR", std::filesystem::temp_directory_path().string()}});
    std::string whyNot;
    EXPECT_EQ(qtview::OpenDesktop("HanasoMain", whyNot), nullptr);
    // Looks for each reason anywhere in the text, so neither their order nor the words between
    // them matter. With no platform named, both X and Wayland must be accounted for.
    for (const std::string& reason : c.reasons) EXPECT_NE(whyNot.find(reason), std::string::npos) << whyNot;
  }
}

}  // namespace
