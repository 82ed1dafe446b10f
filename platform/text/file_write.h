#pragma once
// The file writing that WriteWholeFile and the work files share.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace text {

// Writes all bytes to fd, going on after interrupted writes.
bool WriteAllBytes(int fd, std::string_view bytes);
// Replaces the file (CP932 name) by what fill writes into the descriptor it
// is given, as WriteWholeFile does: beside it first, then renamed over it.
// False when fill or the write fails; then the old file is as it was. The
// file beside it, ".<name>.<process id>.<n>.tmp", is held locked while it
// is written.
bool ReplaceFileWith(const std::string& fileName, const std::function<bool(int fd)>& fill);

struct RemovedTemporaries {
  int Files = 0;
  int64_t Bytes = 0;
};
// Removes from folder (CP932, ending in "/") the files that ReplaceFileWith
// left beside a file when its process ended before the rename (a kill, a
// crash, a power cut): regular files of its hidden name that no one holds
// locked, made by a process that is gone or by this one, which therefore
// calls this before it writes a file there. Only the temporaries of files
// whose bare name (CP932) passes ours go.
RemovedTemporaries RemoveStaleTemporaries(const std::string& folder,
                                          const std::function<bool(const std::string& name)>& ours);

}  // namespace text
