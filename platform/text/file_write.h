#pragma once
// The file writing that WriteWholeFile and the work files share.
#include <functional>
#include <string>
#include <string_view>

namespace text {

// Writes all bytes to fd, going on after interrupted writes.
bool WriteAllBytes(int fd, std::string_view bytes);
// Replaces the file (CP932 name) by what fill writes into the descriptor it
// is given, as WriteWholeFile does: beside it first, then renamed over it.
// False when fill or the write fails; then the old file is as it was.
bool ReplaceFileWith(const std::string& fileName, const std::function<bool(int fd)>& fill);

}  // namespace text
