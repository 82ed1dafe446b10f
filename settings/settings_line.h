#pragma once
// One line of a settings text as the reader takes it, and the checks the
// reader makes on what a line hands it.
#include <optional>
#include <string>
#include <string_view>

#include "base/file_names.h"

namespace settings {

// No line the writer writes comes near this; a longer one is not read.
constexpr size_t kMaxSettingsLineBytes = 64 * 1024;

enum class LineFault { None, Unreadable, NoKey };

struct KeyLine {
  LineFault fault = LineFault::None;
  int key = 0;
  // From the key's colon to the line's last colon, or to the end when there
  // is no other colon: a value may itself hold colons ("*host:8080/a").
  std::string value;
};

// A line too long or holding control bytes is unreadable; a key field that
// is not a decimal number has no key.
KeyLine ReadKeyLine(std::string_view line);

// The free texts keep their line breaks as "$改行$"; this gives them back.
std::string WithLineBreaks(const std::string& value);

// A file name a settings line may give: a plain name inside the program
// folder.
using ::IsPlainFileName;

}  // namespace settings
