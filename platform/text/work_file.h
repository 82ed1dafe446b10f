#pragma once
// Lines that a bounded list gave up but a later save still needs, kept on
// disk instead of in memory: appended and written through as they leave the
// list, and joined with the lines the list still holds when it is saved.
//
// The file is made at the first Append, in the work folder or, when that
// cannot take it, in the temporary folder, as "<name>.<process id>.<n>.work".
// While it is open the process holds a lock on it, so that a file that a run
// left behind when it ended without removing it (a crash) can be told from
// one in use by a copy of the program that still runs (Leftovers).
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/text/strings.h"

namespace text {

class WorkFile {
public:
  // name: CP932, the first part of the file's name.
  explicit WorkFile(std::string name);
  // Closes the file and keeps it: only Discard removes it, so that the lines
  // of a save that failed are still on disk for the next run.
  ~WorkFile();
  WorkFile(const WorkFile&) = delete;
  WorkFile& operator=(const WorkFile&) = delete;

  // The folder (CP932, ending in "/") where work files are made; "" leaves
  // only the temporary folder.
  static void SetFolder(std::string folder);
  // The temporary folder, ending in "/" (TMPDIR, else /tmp).
  static std::string TemporaryFolder();

  // What a work file asks of the disk.
  enum class Step { Write, Sync };
  // For tests and benchmarks: runs before every write and sync of a work
  // file, on the thread that makes it (a test holds it there, a benchmark
  // plays a slow disk). Set while no work file is written.
  static void SetStepHook(std::function<void(Step)> hook);

  // Appends the lines, each followed by CR LF, and writes them through.
  // False when no folder takes the file or the write fails; then the file
  // is as it was before and the lines are not in it.
  bool Append(std::span<const std::string> lines);
  // Has the system write the lines appended so far to the disk itself, so
  // that they outlive a power cut too; false when it could not.
  bool Sync() const;
  // Moves the first count lines of lines to the end of the file, as one
  // change of lines. They leave lines even when the file cannot take them,
  // so that memory stays bounded; the result says whether the file did.
  bool MoveOut(Strings& lines, int count);
  // Keeps lines within maxLines: past it, the oldest move out until nine
  // tenths of maxLines stay, so that moves are rare. False only when lines
  // moved and the file did not take them.
  bool KeepWithin(Strings& lines, int maxLines);
  const std::string& Name() const { return name_; }
  // Lines in the file.
  int64_t LineCount() const { return lines_; }
  // The file's name (CP932); "" while there is none.
  const std::string& Path() const { return path_; }

  // Replaces fileName by the lines of this file followed by held's, every
  // line followed by CR LF (as Strings::SaveToFile writes), through a
  // temporary file renamed over it. False when it could not be written; then
  // the old file is as it was.
  bool SaveJoined(const Strings& held, const std::string& fileName) const;
  // Removes the file: its lines are saved or no longer wanted. A file that
  // its folder no longer lets go (a folder made read-only meanwhile) is
  // emptied instead, so that no later start takes its lines for unsaved
  // ones. False when it stays with its lines.
  bool Discard();

  // Work files of this name in folder (CP932, ending in "/") that no
  // running process holds: files left by a run that ended without removing
  // them. CP932 paths, oldest name first.
  static std::vector<std::string> Leftovers(const std::string& folder, const std::string& name);

private:
  bool Open();

  std::string name_;
  std::string path_;
  int fd_ = -1;
  int64_t bytes_ = 0;
  int64_t lines_ = 0;
};

}  // namespace text
