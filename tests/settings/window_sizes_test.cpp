// A window's size from "初期値に戻す" or from a settings line is only the
// least it takes, as its form description's is: a window whose controls need
// more room grows to them, whole on the screen, as when it opens; the size
// written back is the one given, so that saving what was read changes nothing.
#include <gmock/gmock.h>

#include <map>
#include <optional>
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

// A control whose content reaches past its client area, with the size of
// that content: it scrolls, and a person sees it cut.
std::optional<std::string> Overflow(const forms::Control& control) {
  const gfx::Rect client = forms::Layout::ClientRect(control);
  if (control.ContentWidth() <= client.Right && control.ContentHeight() <= client.Bottom) return std::nullopt;
  return control.Name() + " " + SizeText(control.ContentWidth(), control.ContentHeight()) + " in " +
         SizeText(client.Right, client.Bottom);
}

// The parts of a window that scroll.
std::vector<std::string> Scrolling(const forms::Control& control) {
  std::vector<std::string> scrolling;
  if (std::optional<std::string> overflow = Overflow(control)) scrolling.push_back(std::move(*overflow));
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
  return settings::IsWindowBounds(key) && (key.field == settings::Field::Width || key.field == settings::Field::Height);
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

  // Every window whose width or height a key gives, with those keys.
  std::map<std::string, std::vector<int>> SizedWindows() const {
    std::map<std::string, std::vector<int>> windows;
    for (const settings::SettingsKey& key : settings::SettingsKeys())
      if (IsWindowSize(key)) windows[key.window].push_back(key.number);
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

// The main window too takes the reset size only as its least, whatever size
// it had: it holds every one of its pages whole, and the display keys stay
// as the reset gives them.
TEST_F(WindowSizesTest, AfterTheResetTheMainWindowShowsItsPagesWhole) {
  std::vector<std::string> sizes;
  for (const gfx::Rect& before : {gfx::Rect{100, 50, 500, 300}, gfx::Rect{100, 50, 1200, 900}}) {
    SCOPED_TRACE(SizeText(before.Right, before.Bottom));
    talk2e->SetBounds(before.Left, before.Top, before.Right, before.Bottom);
    talk2e->RadioButton18->SetChecked(true);
    forms::AsUser(*talk2e->Button67).Click();

    const std::map<int, std::string> written = Written();
    EXPECT_EQ(written.at(0), "480");
    EXPECT_EQ(written.at(1), "640");
    EXPECT_GE(talk2e->Height(), 480);
    EXPECT_GE(talk2e->Width(), 640);
    EXPECT_EQ(talk2e->Left(), 0);
    EXPECT_EQ(talk2e->Top(), 0);
    std::vector<std::string> pagesCut;
    for (const forms::TabSheet* page : talk2e->PageControl1->Pages())
      if (std::optional<std::string> overflow = Overflow(*page)) pagesCut.push_back(std::move(*overflow));
    EXPECT_THAT(pagesCut, IsEmpty());
    EXPECT_THAT(Scrolling(*talk2e), IsEmpty()) << "the input panel holds the input box below the monitor line";
    // It walks every page, in front or not.
    EXPECT_THAT(LayoutFaults(*talk2e), IsEmpty());
    for (const int key : {4, 5, 31})
      EXPECT_EQ(written.at(key), reinterpret_cast<const char*>(settings::FindSettingsKey(key)->reset)) << key;
    sizes.push_back(SizeText(talk2e->Width(), talk2e->Height()));
  }
  EXPECT_EQ(sizes.front(), sizes.back()) << "whatever size it had before";
}

// A partner's block that gives the main window less room than its content
// needs grows it, but leaves the display's line count, pitch and ticks as
// the block gives them, though the display fits its lines to a person's
// resize: before the size or after it, or with keys after it that make the
// content need more.
TEST_F(WindowSizesTest, APartnersBlockGrowsTheMainWindowAndKeepsTheLinesItGives) {
  const std::vector<std::string> lines = {"00004:3:x", "00005:17:x", "00031:7:x"};
  const std::vector<std::string> size = {"00000:100:x", "00001:100:x"};
  const std::vector<std::string> cases[] = {
      {lines[0], lines[1], lines[2], size[0], size[1]},
      {size[0], size[1], lines[0], lines[1], lines[2], "00012:300:x"},
  };
  for (const std::vector<std::string>& block : cases) {
    SCOPED_TRACE(block.front());
    talk2e->SetBounds(0, 0, 640, 480);
    talk2e->CheckBox_9s_44->SetChecked(true);
    std::vector<std::string> text{SettingsHeader()};
    text.insert(text.end(), block.begin(), block.end());
    talk2e->Memo5->Lines().Assign(text);
    talk2e->ApplyPartnerSettingsLines();

    EXPECT_THAT(Scrolling(*talk2e), IsEmpty());
    EXPECT_EQ(talk2e->Edit8->Text(), "3");
    EXPECT_EQ(talk2e->Edit12->Text(), "17");
    EXPECT_EQ(talk2e->Edit10->Text(), "7");
  }
}

// The input panel's height from a file is only its least as well: given less
// than the monitor line and the input box below it need, it grows to hold
// them, and the boxes keep the places and heights their keys give.
TEST_F(WindowSizesTest, TheInputPanelHoldsTheBoxesItsKeysPlace) {
  ApplySettings({"00011:2:x", "00012:30:x", "00014:23:x", "00017:40:x", "00018:26:x"});
  ASSERT_TRUE(talk2e->Panel1->Visible());
  EXPECT_THAT(Scrolling(*talk2e->Panel1), IsEmpty());
  EXPECT_EQ(talk2e->Panel1->Height(), 26 + 40);
  EXPECT_EQ(talk2e->RichEdit1->Height(), 40);
  EXPECT_EQ(talk2e->RichEdit27->Height(), 23);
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
