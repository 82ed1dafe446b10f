// Which components share a key's value, by key.
#include "settings/shared_key_targets.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace settings {

namespace {

using Names = std::vector<std::pair<const char*, const char*>>;

// One rule: each of the keys reaches all of the targets, and they all take it in the same way. A
// key that needs two ways stands in two rows.
struct SharedRow {
  std::vector<int> keys;
  Takes takes;
  // Pairs of window name and control name. They point at string literals, which live as long as
  // the program, so the pointers handed out by SharedTargetsOf stay valid.
  Names targets;
};

const Names kMonitorCopy = {{"talk2e", "RichEdit11"}};
const Names kSubInputFields = {{"Fsub_input_9i", "RichEdit1"}, {"Fsub_input_9i", "RichEdit2"}, {"Fsub_input_9i", "Memo1"}};
const Names kTemplateRolls = {{"Ftemp_mae_9i", "RichEdit2"}, {"Ftemp_mae_9i", "RichEdit3"}};
// Used by two rows: keys 570 to 572 hand over the whole font, key 573 only its own field.
const Names kManuscriptRolls = {{"Fgenkou_mae", "RichEdit9"}, {"Fgenkou_mae", "RichEdit12"}, {"Fgenkou_mae", "RichEdit15"}};
const Names kSlideSlots = {{"F_slide_mae", "RichEdit3"}, {"F_slide_mae", "RichEdit4"}, {"F_slide_mae", "RichEdit7"}};

// Joins the lists in argument order, which is also the order in which the targets are set: a
// dialog listed first comes before the sub-input fields.
Names Joined(std::initializer_list<Names> parts) {
  Names joined;
  for (const Names& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

// Built once, on the first call, by copying the lists above. Those are set up during static
// initialisation, so the first call must not come from another file's static initialiser that
// could run earlier.
const std::vector<SharedRow>& SharedRows() {
  static const std::vector<SharedRow> rows{
      {{13, 14, 24, 28, 29}, Takes::SameField, kMonitorCopy},
      {{16, 26, 27}, Takes::SameField, Joined({{{"talk2e", "FontDialog2"}}, kSubInputFields})},
      {{23}, Takes::SameField, Joined({{{"talk2e", "ColorDialog2"}}, kSubInputFields})},
      {{27}, Takes::Colour, {{"talk2e", "ColorDialog9"}}},
      {{36}, Takes::CompositionColours, {{"talk2e", "RichEdit2"}}},
      // A plain memo keeps no composition colours: the sub-input window's Memo1 takes none.
      {{37},
       Takes::CompositionColours,
       {{"talk2e", "RichEdit2"}, {"Fsub_input_9i", "RichEdit1"}, {"Fsub_input_9i", "RichEdit2"}}},
      {{108, 109, 110},
       Takes::SameField,
       {{"talk2e", "Image1"}, {"talk2e", "Image2"}, {"Fsub_disp", "Image2"}, {"talk2e", "FontDialog1"}}},
      // The monitor's style (keys 132 to 134) is the monitor's alone, not the input font dialog's.
      {{129, 130, 131}, Takes::SameField, {{"talk2e", "FontDialog2"}}},
      {{147, 148, 149, 150, 153, 154, 155}, Takes::SameField, {{"Frenraku_9i", "RichEdit2"}}},
      {{227, 228, 229, 233}, Takes::SameField, kTemplateRolls},
      {{230, 231, 232}, Takes::WholeStyle, kTemplateRolls},
      {{570, 571, 572}, Takes::WholeFont, kManuscriptRolls},
      {{573}, Takes::SameField, kManuscriptRolls},
      {{751, 752, 753}, Takes::WholeFont, kSlideSlots},
      {{754, 755, 756}, Takes::WholeStyle, kSlideSlots},
      {{781, 782, 783, 784},
       Takes::SameField,
       {{"Fkakunin", "RichEdit2"}, {"Fkakunin", "RichEdit3"}, {"Fkakunin", "RichEdit4"}, {"Fkakunin", "RichEdit5"},
        {"Fkakunin", "RichEdit6"}}},
      {{796, 797, 798}, Takes::SameField, {{"Ftemp_moni_9i", "RichEdit1"}}},
      {{851, 852, 853}, Takes::WholeStyle, {{"Ftemp_moni_9i", "RichEdit1"}}},
      {{884, 885}, Takes::SameField, {{"F_msg_box", "FontDialog1"}}},
      {{886}, Takes::SameField, {{"F_msg_box", "ColorDialog1"}}},
  };
  return rows;
}

}  // namespace

// Gathers targets row by row, in table order; a key found in no row gives an empty list.
std::vector<SharedTarget> SharedTargetsOf(int key) {
  std::vector<SharedTarget> targets;
  for (const SharedRow& row : SharedRows()) {
    // The scan goes on after a match because a key may stand in several rows. Key 27 gets
    // FontDialog2 and the three sub-input fields with SameField, then ColorDialog9 with Colour,
    // five targets in all.
    if (std::ranges::find(row.keys, key) == row.keys.end()) continue;
    for (const auto& [window, control] : row.targets) targets.push_back({window, control, row.takes});
  }
  return targets;
}

}  // namespace settings
