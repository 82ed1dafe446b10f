#pragma once
// Pictures, backgrounds and videos that slide rolls and received pages name:
// their files are looked for inside the program folder only. The slide
// pre-roll window, the slide editor and the fixed-form slides all resolve
// names here.
#include <optional>
#include <string>

// The path to open for a name written relative to folder (CP932, ending in
// "/"), with "\" or "/" between its parts; nothing when no such file exists,
// and nothing for a name that is absolute ("/…", "\…", "C:…") or has a ".."
// part, so that no page reaches a file outside the folder.
std::optional<std::string> ResolveSlideFile(const std::string& folder, const std::string& name);

// ResolveSlideFile in the program folder.
std::optional<std::string> SlideFilePath(const std::string& name);

// The name's part after its last "\" or "/", as the file name boxes and
// labels show it.
std::string SlideFileLastPart(const std::string& name);
