#pragma once
// The visibility table of the usage levels: which control of which window a
// level shows. Ttalk2e::ApplyPresetLevel applies it.
#include <span>

#include "platform/forms/forms.h"

namespace usage_presets {

enum class PresetWindow { Main, TemplatePreroll };

struct VisibilityEntry {
  int from;  // the lowest level that shows the control
  PresetWindow window;
  const char* name;
};

std::span<const VisibilityEntry> VisibilityTable();
// The control an entry names, or null while its window lacks it.
forms::Control* Resolve(const VisibilityEntry& entry);

}  // namespace usage_presets
