#pragma once
// The lines of a work file as they stood when the view was taken, for a save
// that runs off the user-interface thread. The view holds the file open, so
// its lines stay readable though the work file grows or is discarded
// meanwhile; lines appended later are not in it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/work_file.h"

namespace text {

class WorkFileView {
public:
  // No lines.
  WorkFileView() = default;
  explicit WorkFileView(const WorkFile& file);

  // Replaces fileName by the viewed lines followed by held, through a
  // temporary file renamed over it, as WorkFile::SaveJoined does; false when
  // it could not be written, and then the old file is as it was.
  bool SaveJoined(std::string_view held, const std::string& fileName) const;
  // The first maxLines of the viewed lines, read no further than they reach;
  // nothing when they cannot be read.
  std::optional<std::vector<std::string>> ReadLines(size_t maxLines = SIZE_MAX) const;
  int64_t LineCount() const { return lines_; }

private:
  struct Descriptor;
  std::shared_ptr<const Descriptor> file_;
  bool unreadable_ = false;
  int64_t bytes_ = 0;
  int64_t lines_ = 0;
};

}  // namespace text
