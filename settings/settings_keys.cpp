// The settings registry: the table in write order, lookups by number, the
// switches' literals and the components the rows name.
#include "settings/settings_keys.h"

#include <algorithm>
#include <sstream>
#include <unordered_map>

#include "platform/forms/forms.h"
#include "platform/text/cp932.h"
#include "settings/settings_key_rows.h"

namespace settings {

namespace {

// Joins the registry's three key ranges into one table and answers lookups on it. The table is
// built at the first call of SettingsKeys and not changed afterwards, so the row pointers from
// FindSettingsKey stay valid. Components are not remembered: a row's names are looked up under the
// given owner at each call.
std::vector<SettingsKey> AllRows() {
  std::vector<SettingsKey> rows;
  // The order of this list is the write order across the ranges.
  for (const auto* part : {&KeyRowsToKey278(), &KeyRowsToKey799(), &KeyRowsToKey1003()})
    rows.insert(rows.end(), part->begin(), part->end());
  return rows;
}

struct LiteralPair {
  const char8_t* first;
  const char8_t* second;
};

// The reader takes a switch as on only when its value equals the first literal exactly, so after a
// respelling here, files saved earlier would load that switch as off.
LiteralPair PairOf(Literals literals) {
  switch (literals) {
    case Literals::OnOff: return {u8"on", u8"off"};
    case Literals::TrueFalse: return {u8"true", u8"false"};
    case Literals::Bold: return {u8"fsbold", u8"!fsbold"};
    case Literals::Italic: return {u8"fsItalic", u8"!fsItalic"};
    case Literals::Underline: return {u8"fsUnderline", u8"!fsUnderline"};
    case Literals::Moni8Shown: return {u8"８人モニター表示", u8"８人モニター非表示"};
    case Literals::FkeyMemoShown: return {u8"Ｆキーメモ表示", u8"Ｆキーメモ非表示"};
    case Literals::IpListShown: return {u8"アドレスリスト表示", u8"アドレスリスト非表示"};
    case Literals::None: break;
  }
  return {u8"", u8""};
}

std::vector<std::string> Words(const char* text) {
  std::vector<std::string> words;
  // nullptr gives no words; a string built from it would be undefined behaviour.
  std::istringstream in(text ? text : "");
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace

std::span<const SettingsKey> SettingsKeys() {
  static const std::vector<SettingsKey> rows = AllRows();
  return rows;
}

const SettingsKey* FindSettingsKey(int number) {
  static const std::unordered_map<int, const SettingsKey*> byNumber = [] {
    std::unordered_map<int, const SettingsKey*> map;
    // If a number occurred twice, emplace would keep the earlier row.
    for (const SettingsKey& key : SettingsKeys()) map.emplace(key.number, &key);
    return map;
  }();
  const auto found = byNumber.find(number);
  return found == byNumber.end() ? nullptr : found->second;
}

const std::string& FirstLiteral(Literals literals) { return sj(PairOf(literals).first); }
const std::string& SecondLiteral(Literals literals) { return sj(PairOf(literals).second); }

forms::Component* NamedComponent(const forms::Component& windowsOwner, const char* window, const char* control) {
  forms::Component* found = windowsOwner.FindComponent(window);
  if (!found || *control == '\0') return found;
  return found->FindComponent(control);
}

// Not for radio groups: their several button names would be looked up as one name. KeyRadioButtons
// splits them.
forms::Component* KeyComponent(const forms::Component& windowsOwner, const SettingsKey& key) {
  return NamedComponent(windowsOwner, key.window, key.control);
}

bool IsWindowBounds(const SettingsKey& key) {
  const bool bounds =
      key.field == Field::Width || key.field == Field::Height || key.field == Field::Top || key.field == Field::Left;
  return bounds && *key.control == '\0';
}

std::vector<std::string> KeyRadioValues(const SettingsKey& key) { return Words(key.radioValues); }

std::vector<forms::RadioButton*> KeyRadioButtons(const forms::Component& windowsOwner, const SettingsKey& key) {
  std::vector<forms::RadioButton*> buttons;
  const forms::Component* window = windowsOwner.FindComponent(key.window);
  if (!window) return buttons;
  // A button that is missing or of another class stays in the list as nullptr, so positions still
  // match KeyRadioValues: the third value belongs to the third name even when the second button is
  // absent.
  for (const std::string& name : Words(key.control))
    buttons.push_back(dynamic_cast<forms::RadioButton*>(window->FindComponent(name)));
  return buttons;
}

}  // namespace settings
