#pragma once
// The lines of a work file as they stood when the view was taken, for a save
// that runs off the user-interface thread. The view holds the file open, so
// its lines stay readable though the work file grows or is discarded
// meanwhile; lines given later are not in it. Taking a view costs the loop
// no wait: its reads wait for the writer to have written the lines it holds.
#include <cstddef>
#include <cstdint>
#include <future>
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
  // nothing when they cannot be read. Lines the writer has written already
  // are read without waiting for it.
  std::optional<std::vector<std::string>> ReadLines(size_t maxLines = SIZE_MAX) const;
  int64_t LineCount() const { return lines_; }

private:
  // The file's bytes when the view was taken, once the writer has come to
  // them (0 when it made no file).
  int64_t Bytes() const;
  // The first maxLines lines of the file's first bytes.
  std::optional<std::vector<std::string>> ReadLinesWithin(int64_t bytes, size_t maxLines) const;

  std::shared_ptr<WorkFile::Channel> channel_;
  std::shared_future<int64_t> bytes_;
  int64_t lines_ = 0;
};

}  // namespace text
