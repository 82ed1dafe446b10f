/*
 * Checks and reshapes names and paths, stepping by whole CP932 characters wherever a backslash
 * matters.
 */
#include "base/file_names.h"

#include <algorithm>
#include <cctype>

#include "platform/text/cp932.h"

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The second byte of a double-byte character can equal "\", so only characters of one byte are
  // compared with the separators.
  for (size_t at = 0; at < name.size(); at += text::CharLength(name, at)) {
    if (text::CharLength(name, at) != 1) continue;
    if (name[at] == '/' || name[at] == '\\' || name[at] == ':') return false;
  }
  // This refuses ".." anywhere, so "a..b" fails too.
  return name.find("..") == std::string_view::npos;
}

bool IsWebAddress(std::string_view text) {
  const auto startsWith = [text](std::string_view scheme) {
    // Only the text is lowered, so the schemes passed in must be lower case.
    return text.size() >= scheme.size() &&
           std::ranges::equal(text.substr(0, scheme.size()), scheme,
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  };
  return startsWith("http://") || startsWith("https://");
}

// "/" is never the second byte of a double-byte character.
std::string BareName(const std::string& path) {
  const size_t slash = path.rfind('/');
  // A path that ends in "/" gives an empty name.
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string WithSlashes(std::string path) {
  for (size_t at = 0; at < path.size(); at += text::CharLength(path, at))
    if (path[at] == '\\' && text::CharLength(path, at) == 1) path[at] = '/';
  return path;
}
