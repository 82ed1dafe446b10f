/*
 * Turns a file name from a slide page into a path under a folder, or into nothing. The name is
 * first brought to "/" separators, then checked, and the disk is asked last.
 */
#include "slide_player/slide_files.h"

#include <algorithm>
#include <string_view>

#include "base/file_names.h"
#include "main_window/talk2e.h"
#include "platform/text/strings.h"

namespace {

bool HasDriveLetter(const std::string& name) {
  const auto isAsciiLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  // "C:a.bmp" has no leading slash, so the letter and colon are tested instead.
  return name.size() >= 2 && isAsciiLetter(name[0]) && name[1] == ':';
}

// Names with "/" only: a "\" that ends a double-byte character stays as it is.
bool ClimbsUp(std::string_view name) {
  for (size_t start = 0; start <= name.size();) {
    const size_t end = std::min(name.find('/', start), name.size());
    // Whole parts are compared: "a/../b" is refused, "a..b" is not.
    if (name.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::optional<std::string> ResolveSlideFile(const std::string& folder, const std::string& name) {
  const std::string relative = WithSlashes(name);
  // The empty test comes first because front() needs a character.
  if (relative.empty() || relative.front() == '/' || HasDriveLetter(relative) || ClimbsUp(relative))
    return std::nullopt;
  std::string path = folder + relative;
  if (!text::FileExists(path)) return std::nullopt;
  return path;
}

std::optional<std::string> SlideFilePath(const std::string& name) {
  return ResolveSlideFile(talk2e->ProgramFolder, name);
}

std::string SlideFileLastPart(const std::string& name) { return BareName(WithSlashes(name)); }
