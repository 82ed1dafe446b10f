#pragma once
// Loading a settings file into the text the reader applies.
#include <string>

#include "platform/text/strings.h"

// The file's first lines, as many as a settings text has, with a notice when
// it went on past them; false (the lines unchanged) when it cannot be read,
// after the notice of its size when its first line alone passes the limit,
// or unreadableNotice (none when empty) otherwise.
bool LoadSettingsText(text::Strings& lines, const std::string& path, const std::string& unreadableNotice = {});
