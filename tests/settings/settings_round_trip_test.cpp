// Saving every window's settings on page "保存" and loading them back with
// "読込": every control the registry names comes back as it was saved.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/settings_text.h"
#include "main_window/talk2e.h"
#include "platform/forms/forms.h"
#include "platform/graphics/bitmap.h"
#include "platform/text/cp932.h"
#include "settings/settings_keys.h"
#include "settings/settings_fields.h"
#include "tests/settings/settings_file_lines.h"
#include "tests/support/app_fixture.h"

namespace {

// The unused key, the timed contact that is always written off, and the
// main caption, which no user changes.
const std::set<int> kKeysThatNeverChange = {30, 709, 834};

// The sub-input window's lower field fills what the window leaves below the
// upper field: its height follows keys 00252 and 00253, which change together.
const std::set<int> kKeysThatFollowOthers = {254};

// The practice remote's flow speed raises numbers below 10 to 10.
const std::set<int> kFieldsOfTenAndMore = {576};

// The windows' text colour is not read back: the explanation colour sets it.
constexpr int kWindowsTextColour = 136;
constexpr int kExplanationColour = 144;

using hanaso_test::Sj;
using settings::Field;
using settings::SettingsKey;
using settings::ValueForm;

// Pads the number to five digits and keeps the colon in the prefix, so 136 looks for "00136:". The
// number must have at most five digits, since the padding length is unsigned. Gives an empty
// string when no line matches.
std::string LineOfKey(const std::vector<std::string>& lines, int number) {
  const std::string digits = std::to_string(number);
  const std::string prefix = std::string(5 - digits.size(), '0') + digits + ":";
  for (const std::string& line : lines)
    if (line.starts_with(prefix)) return line;
  return {};
}

// Takes the text between the first two colons: "00136:255:c" gives "255". With no second colon it
// runs to the end. A value that holds a colon itself would be cut, so this suits the colour keys
// it is used on.
std::string ValueOf(const std::string& line) {
  const size_t start = line.find(':') + 1;
  return line.substr(start, line.find(':', start) - start);
}

// Two states of every key, both away from the defaults: phase 0 is saved,
// phase 1 is what the load must undo.
class SettingsRoundTripTest : public hanaso_test::AppFixture {
protected:
  // PutText puts these file names into captions, so the sixteen letter pictures and two covers
  // must exist before anything is loaded.
  void SetUp() override {
    Start();
    for (int phase : {0, 1})
      for (int letter = 0; letter < 8; ++letter)
        ASSERT_TRUE(gfx::Bitmap(2, 2).SaveBmp(FolderSj() + PictureName(letter, phase)));
    // The cover picture's name stays only with a picture that loads.
    for (int phase : {0, 1}) ASSERT_TRUE(gfx::Bitmap(2, 2).SaveBmp(FolderSj() + CoverPictureName(phase)));
  }

  static std::string PictureName(int letter, int phase) {
    return "pic" + std::to_string(letter) + "_" + std::to_string(phase) + ".bmp";
  }

  std::vector<std::string> Written() {
    talk2e->Memo5->Lines().Clear();
    talk2e->WriteSettingsLines();
    return talk2e->Memo5->Lines().Lines();
  }

  // Keys are set in registry order, which decides the winner where one control undoes another.
  // Channel and team are set apart, as the file carries them in lines after those of the registry.
  void PutEveryKey(int phase) {
    for (const SettingsKey& key : settings::SettingsKeys()) PutKey(key, phase);
    talk2e->ComboBox2->SetItemIndex(phase == 0 ? 2 : 0);
    talk2e->TeamNumber = phase == 0 ? 3 : 1;
  }

  void PutKey(const SettingsKey& key, int phase) {
    if (key.form == ValueForm::FixedLine || key.form == ValueForm::SanitizedText) return;
    if (key.form == ValueForm::RadioGroup) {
      const std::vector<forms::RadioButton*> buttons = settings::KeyRadioButtons(*app, key);
      // Phase 0 ticks the last button and phase 1 the second, so a group of three goes from index
      // 2 to 1. Both avoid the first button, and a group needs at least three for the phases to
      // differ.
      buttons[phase == 0 ? buttons.size() - 1 : 1]->SetChecked(true);
      return;
    }
    if (PutMainWindowField(key.field, phase)) return;
    forms::Component& component = *settings::KeyComponent(*app, key);
    switch (key.form) {
      case ValueForm::Switch: return settings::SetSwitchOf(component, key.field, phase == 0);
      case ValueForm::Integer: return PutInteger(component, key, phase);
      case ValueForm::ColourSigned:
      case ValueForm::ColourUnsigned:
        // Doubling the number leaves room for the phase: key 10 gets offsets 20 and 21, key 11
        // gets 22 and 23. No two keys share a colour, so a value that lands on the wrong key
        // shows.
        return settings::SetKeyColour(component, key.field, 0x102030 + key.number * 2 + phase);
      case ValueForm::FreeText: return settings::SetTextOf(component, "a" + std::to_string(phase) + "\r\nb");
      case ValueForm::WebAddress: return settings::SetTextOf(component, phase == 0 ? "http://a.jp:8080/x" : "b.html");
      default: return PutText(component, key, phase);
    }
  }

  static bool PutMainWindowField(Field field, int phase) {
    switch (field) {
      case Field::ManualScrollStep: talk2e->Edit9->SetText(phase == 0 ? "3" : "4"); return true;
      case Field::InputLayout:
        (phase == 0 ? talk2e->RadioButton5 : talk2e->RadioButton4)->SetChecked(true);
        return true;
      case Field::WordProcessorScreen: talk2e->WordProcessorStage = 1 - phase; return true;
      case Field::SlideMarkerHeight: talk2e->SlideMarkerHeight = 5 + phase; return true;
      case Field::ButtonBaseHeight: talk2e->InputButtonHeight = 30 + phase; return true;
      default: return false;
    }
  }

  static void PutInteger(forms::Component& component, const SettingsKey& key, int phase) {
    // Stays within 100 to 150, as the remainder is at most 49; key 254 gives 104 and then 105.
    const int value = 100 + key.number % 50 + phase;
    if (key.field == Field::Position) {
      auto& range = dynamic_cast<forms::RangeControl&>(component);
      // Counts from the control's own minimum, because a position of 100 or more may lie outside
      // its range.
      if (auto* upDown = dynamic_cast<forms::UpDown*>(&range)) return upDown->SetPosition(range.Min() + 1 + phase);
      return dynamic_cast<forms::TrackBar&>(range).SetPosition(range.Min() + 1 + phase);
    }
    if (key.field == Field::FontSize) {
      gfx::Font font = settings::FontOf(component);
      font.Size = 12 + key.number % 7 + phase;
      return settings::SetFontOf(component, font);
    }
    // Windows are picked out before the general control values are used, since they need the small
    // moves of PutWindowBounds.
    if (auto* window = dynamic_cast<forms::Form*>(&component)) return PutWindowBounds(*window, key.field, phase);
    auto& control = dynamic_cast<forms::Control&>(component);
    switch (key.field) {
      case Field::Height: return control.SetHeight(value);
      case Field::Width: return control.SetWidth(value + 200);
      case Field::Top: return control.SetTop(value);
      case Field::Left: return control.SetLeft(value);
      default: FAIL() << "integer field of " << key.number;
    }
  }

  // Places and sizes a window takes whole on the screen: one given less than
  // its controls need grows to them, and one past the screen's edge moves in.
  static void PutWindowBounds(forms::Form& window, Field field, int phase) {
    switch (field) {
      // Phase 0 keeps the window's own size and phase 1 adds one to it; top and left become 0 and
      // then 1.
      case Field::Height: return window.SetHeight(window.Height() + phase);
      case Field::Width: return window.SetWidth(window.Width() + phase);
      case Field::Top: return window.SetTop(phase);
      case Field::Left: return window.SetLeft(phase);
      default: FAIL() << "integer field of a window";
    }
  }

  void PutText(forms::Component& component, const SettingsKey& key, int phase) {
    if (key.field == Field::FontName) {
      gfx::Font font = settings::FontOf(component);
      font.Name = phase == 0 ? "IPAMincho" : "IPAGothic";
      return settings::SetFontOf(component, font);
    }
    if (key.field == Field::Caption) return dynamic_cast<forms::Control&>(component).SetCaption(CaptionOf(key, phase));
    // Without the 10, key 576 would get 3 and 4, both raised to 10, and the phases would not
    // differ; with it they are 13 and 14.
    const int least = kFieldsOfTenAndMore.contains(key.number) ? 10 : 0;
    settings::SetTextOf(component, std::to_string(least + 3 + phase));
  }

  std::string CaptionOf(const SettingsKey& key, int phase) {
    if (key.number >= 409 && key.number <= 416) return std::to_string(0x203040 + key.number + phase);
    // Maps nine keys onto eight pictures: 421 gives 421 - 417 = 4, 422 gives 5 - 1 = 4 as well,
    // and 425 ends at 7.
    if (key.number >= 417 && key.number <= 425) return PictureName(key.number - 417 - (key.number > 421), phase);
    return CoverPictureName(phase);
  }
  static std::string CoverPictureName(int phase) { return "cover" + std::to_string(phase) + ".bmp"; }

  // Boxes that exclude each other: the later tick unticks the earlier box,
  // or hides a window shown earlier.
  std::set<int> TicksThatDidNotHold() {
    // Meant for the state after phase 0, in which PutKey turns switches on, so one that reads off
    // was undone by a later key.
    std::set<int> keys;
    for (const SettingsKey& key : settings::SettingsKeys()) {
      if (key.form != ValueForm::Switch) continue;
      forms::Component& component = *settings::KeyComponent(*app, key);
      if (key.field == Field::Checked && !dynamic_cast<forms::CheckBox&>(component).Checked()) keys.insert(key.number);
      if (key.field == Field::Visible && !dynamic_cast<forms::Control&>(component).Visible()) keys.insert(key.number);
    }
    return keys;
  }

};

TEST_F(SettingsRoundTripTest, LoadRestoresEveryControlThatSaveWrote) {
  PutEveryKey(0);
  const std::vector<std::string> saved = Written();
  // Queued before the click, because the click asks for a file name and takes its answer from
  // here.
  dialogs.Answers.push_back("ok:" + FolderSj() + "all.dp9");
  talk2e->Button21->Click();

  const std::vector<std::string> file = hanaso_test::CrLfLines(FolderPath() / "all.dp9");
  // One header, 607 registry lines and three lines for channel, team and PC name, which the save
  // adds after what Written returns.
  ASSERT_EQ(file.size(), 1u + 607u + 3u);
  EXPECT_EQ(file[0], SettingsHeader());
  EXPECT_EQ(std::vector<std::string>(file.begin(), file.begin() + 608), saved);
  EXPECT_TRUE(file[608].starts_with("00801:2:"));
  EXPECT_TRUE(file[609].starts_with("00802:3:"));
  EXPECT_TRUE(file[610].starts_with("00166:"));

  // Has to run before PutEveryKey(1), which turns the switches off. A key listed here was already
  // off when saved, so the second state cannot differ from it.
  const std::set<int> unheld = TicksThatDidNotHold();
  PutEveryKey(1);
  const std::vector<std::string> changed = Written();
  ASSERT_EQ(changed.size(), saved.size());
  // Starts past the header, so line i belongs to registry entry i - 1. If a key had the same value
  // in both states, its match after loading would prove nothing.
  for (size_t i = 1; i < saved.size(); ++i) {
    const SettingsKey& key = settings::SettingsKeys()[i - 1];
    if (kKeysThatNeverChange.contains(key.number) || kKeysThatFollowOthers.contains(key.number) ||
        unheld.contains(key.number))
      continue;
    EXPECT_NE(changed[i], saved[i]) << "not changed: " << text::ToUtf8(saved[i]);
  }

  dialogs.Answers.push_back("ok:" + FolderSj() + "all.dp9");
  talk2e->Button20->Click();
  const std::vector<std::string> loaded = Written();
  ASSERT_EQ(loaded.size(), saved.size());
  for (size_t i = 0; i < saved.size(); ++i) {
    if (i > 0 && settings::SettingsKeys()[i - 1].number == kWindowsTextColour) continue;
    EXPECT_EQ(text::ToUtf8(loaded[i]), text::ToUtf8(saved[i]));
  }
  // Numbers and comments of the two lines differ, so only their values are compared.
  EXPECT_EQ(ValueOf(LineOfKey(loaded, kWindowsTextColour)), ValueOf(LineOfKey(saved, kExplanationColour)));
  // Channel and team stood at 0 and 1 before the load, so 2 and 3 can only come from the file.
  EXPECT_EQ(talk2e->ComboBox2->ItemIndex(), 2);
  EXPECT_EQ(talk2e->TeamNumber, 3);
  EXPECT_EQ(talk2e->Label67->Caption(), "all.dp9");
  EXPECT_TRUE(talk2e->StartupComplete);
}

}  // namespace
