#pragma once
// The rows of the settings registry, one function per range of keys, and the
// short names the row files use.
#include <vector>

#include "settings/settings_keys.h"

namespace settings {

using F = ValueForm;
using D = Field;
using L = Literals;
using R = ResetKind;

const std::vector<SettingsKey>& KeyRowsToKey278();
const std::vector<SettingsKey>& KeyRowsToKey799();
const std::vector<SettingsKey>& KeyRowsToKey1003();

}  // namespace settings
