// A window's size from "初期値に戻す" or from a settings line is only the
// least it takes, as its form description's is: a window whose controls need
// more room grows to them, whole on the screen, as when it opens; the size
// written back is the one given, so that saving what was read changes nothing.
#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "base/settings_text.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "platform/forms/forms.h"
#include "platform/forms/layout.h"
#include "settings/settings_fields.h"
#include "settings/settings_keys.h"
#include "tests/support/app_fixture.h"
#include "tests/support/layout_check.h"

namespace {

using ::testing::IsEmpty;

std::string SizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

// The parts of a window that scroll over content reaching past their client
// area, with the size of that content: a person sees such a part cut.
std::vector<std::string> Scrolling(const forms::Control& control) {
  std::vector<std::string> scrolling;
  const gfx::Rect client = forms::Layout::ClientRect(control);
  if (control.ContentWidth() > client.Right || control.ContentHeight() > client.Bottom)
    scrolling.push_back(control.Name() + " " + SizeText(control.ContentWidth(), control.ContentHeight()) + " in " +
                        SizeText(client.Right, client.Bottom));
  for (const forms::Control* child : control.Controls())
    if (child->Visible())
      for (std::string& part : Scrolling(*child)) scrolling.push_back(std::move(part));
  return scrolling;
}

std::vector<std::string> LayoutFaults(const forms::Form& window) {
  layout_check::LayoutCheck check;
  check.Window(window);
  return check.faults;
}

bool IsWindowSize(const settings::SettingsKey& key) {
  return std::string(key.control).empty() &&
         (key.field == settings::Field::Width || key.field == settings::Field::Height);
}

class WindowSizesTest : public hanaso_test::AppFixture {
protected:
  void SetUp() override { Start(); }

  // What the settings writer writes, by key number.
  std::map<int, std::string> Written() const {
    talk2e->Memo5->Lines().Clear();
    talk2e->WriteSettingsLines();
    std::map<int, std::string> values;
    for (const std::string& line : talk2e->Memo5->Lines().Lines()) {
      const size_t colon = line.find(':');
      const size_t next = line.find(':', colon + 1);
      if (colon == 5) values[std::stoi(line.substr(0, colon))] = line.substr(colon + 1, next - colon - 1);
    }
    return values;
  }

  // Every window whose width or height a key gives, with those keys, but the
  // main window, which keeps the size read.
  std::map<std::string, std::vector<int>> SizedWindows() const {
    std::map<std::string, std::vector<int>> windows;
    for (const settings::SettingsKey& key : settings::SettingsKeys())
      if (IsWindowSize(key) && &Window(key.window) != talk2e) windows[key.window].push_back(key.number);
    return windows;
  }

  forms::Form& Window(const std::string& name) const {
    return dynamic_cast<forms::Form&>(*settings::NamedComponent(*app, name.c_str(), ""));
  }
};

// As a person presses it: the message window shown, given the size the reset
// works out from the main window, half its reset height, at the screen's right edge.
TEST_F(WindowSizesTest, AfterTheResetTheMessageWindowShowsItsControlsWhole) {
  TF_msg_box& box = *F_msg_box;
  box.Show();
  talk2e->RadioButton18->SetChecked(true);
  forms::AsUser(*talk2e->Button67).Click();

  constexpr int kGiven = 480 / 2;
  EXPECT_EQ(Written().at(831), std::to_string(kGiven));
  EXPECT_EQ(Written().at(830), std::to_string(kGiven));
  EXPECT_GE(box.Width(), kGiven);
  EXPECT_GE(box.Height(), kGiven);
  EXPECT_THAT(Scrolling(box), IsEmpty());
  EXPECT_LE(box.CheckBox4->Top() + box.CheckBox4->Height(), box.Panel1->Height()) << "above the log, not under it";
  EXPECT_THAT(LayoutFaults(box), IsEmpty());
  EXPECT_EQ(box.Left() + box.Width(), forms::Screen().Width);
  EXPECT_EQ(box.Top(), 0);
}

// Every window a key sizes, given far less than its controls need by a
// settings file, takes what they need; the file saved again holds the sizes
// it gave, and reading the saved file gives the same windows each time.
TEST_F(WindowSizesTest, ASettingsFileGivesEveryWindowOnlyTheLeastOfItsSize) {
  constexpr int kTooSmall = 40;
  const std::map<std::string, std::vector<int>> windows = SizedWindows();
  ASSERT_GE(windows.size(), 15u);
  std::vector<std::string> lines;
  for (const auto& [name, keys] : windows)
    for (int key : keys)
      lines.push_back(std::to_string(100000 + key).substr(1) + ":" + std::to_string(kTooSmall) + ":x");
  ApplySettings(lines);

  for (const auto& [name, keys] : windows) {
    SCOPED_TRACE(name);
    forms::Form& window = Window(name);
    window.Show();
    EXPECT_LE(window.ContentWidth(), window.Width());
    EXPECT_LE(window.ContentHeight(), window.Height());
  }

  const std::map<int, std::string> written = Written();
  for (const auto& [name, keys] : windows)
    for (int key : keys) EXPECT_EQ(written.at(key), std::to_string(kTooSmall)) << key;
  const auto readSaved = [&] {
    talk2e->Memo5->Lines().Clear();
    talk2e->WriteSettingsLines();
    talk2e->ApplySettingsLines();
    std::map<std::string, std::string> sizes;
    for (const auto& [name, keys] : windows) sizes[name] = SizeText(Window(name).Width(), Window(name).Height());
    return sizes;
  };
  const std::map<std::string, std::string> first = readSaved();
  EXPECT_EQ(readSaved(), first);
  EXPECT_EQ(Written(), written);
}

// A size a person drags stays as dragged, and is the one saved.
TEST_F(WindowSizesTest, ASizeAPersonDragsStaysAndIsSaved) {
  TF_msg_box& box = *F_msg_box;
  box.Show();
  ApplySettings({"00830:40:x", "00831:40:x"});
  ASSERT_GT(box.Height(), 40);
  forms::AsUser(box).PlaceWindow(100, 100, 300, 90);
  EXPECT_EQ(SizeText(box.Width(), box.Height()), "300x90");
  EXPECT_EQ(Written().at(830), "90");
  EXPECT_EQ(Written().at(831), "300");
}

}  // namespace
