#pragma once
// Lines that a bounded list gave up but a later save still needs, kept on
// disk instead of in memory: handed to the writer as they leave the list,
// and joined with the lines the list still holds when it is saved.
//
// One writer thread makes every write, sync and removal of every work file,
// in the order they were asked for, so that the thread that hands it lines
// (the user-interface loop) never waits for the disk. It waits only where it
// asks to (Wait, Discard, a save joined on its own thread) and when the
// writer is more than kMaxWaitingBytes behind: a disk slower than the lines
// then slows the taking of lines to the disk's pace, and no line is dropped
// nor memory spent without bound. A run killed loses what the writer had
// not written yet: normally nothing, at most those bytes.
//
// The file is made at the first write, in the work folder or, when that
// cannot take it, in the temporary folder, as "<name>.<process id>.<n>.work".
// While it is open the process holds a lock on it, so that a file that a run
// left behind when it ended without removing it (a crash) can be told from
// one in use by a copy of the program that still runs (Leftovers).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/text/strings.h"

namespace text {

class WorkFile {
public:
  // Bytes of lines given to the writer and not yet written, at most.
  static constexpr size_t kMaxWaitingBytes = size_t{8} << 20;

  // name: CP932, the first part of the file's name. onLost runs on the
  // writer's thread whenever lines given could not be written (no folder
  // takes the file, or the disk is full): they are then lost.
  explicit WorkFile(std::string name, std::function<void()> onLost = {});
  // Waits until the writer has done every task it was given (this file's
  // and those of files discarded in the background), then closes the file
  // and keeps it: only Discard removes it, so that the lines of a save that
  // failed are still on disk for the next run.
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
  // file, on the writer's thread (a test holds it there, a benchmark plays
  // a slow disk).
  static void SetStepHook(std::function<void(Step)> hook);
  // For tests: the bytes of lines given to the writer and not yet written,
  // and the threads waiting in Append for the writer to make room.
  static size_t WaitingBytes();
  static int WaitingForRoom();
  // For tests: waits until the writer has done every task given so far, so
  // that what it held of them is freed.
  static void WaitUntilWritten();

  // Gives the lines to the writer, which appends each followed by CR LF and
  // writes them through; a write that stops halfway is taken back.
  void Append(std::vector<std::string> lines);
  void Append(std::span<const std::string> lines) { Append(std::vector<std::string>(lines.begin(), lines.end())); }
  // Asks the writer to have the system put the lines given so far on the
  // disk itself, so that they outlive a power cut too.
  void Sync();
  // Waits until the writer has written the lines given so far, and synced
  // them when synced; false when any line given since the file was made
  // could not be written.
  bool Wait(bool synced = false) const;
  // Moves the first count lines of lines to the file, as one change of
  // lines: they leave lines whether or not the file takes them, so that
  // memory stays bounded.
  void MoveOut(Strings& lines, int count);
  // Keeps lines within maxLines: past it, the oldest move out until nine
  // tenths of maxLines stay, so that moves are rare.
  void KeepWithin(Strings& lines, int maxLines);
  const std::string& Name() const { return name_; }
  // Lines given to the file and not known to be lost.
  int64_t LineCount() const;
  // The file's name (CP932); "" while there is none. Waits for the writer
  // when it has lines to write and no file yet.
  std::string Path() const;

  // Replaces fileName by the lines of this file followed by held's, every
  // line followed by CR LF (as Strings::SaveToFile writes), through a
  // temporary file renamed over it, once the writer has written them. False
  // when it could not be written; then the old file is as it was.
  bool SaveJoined(const Strings& held, const std::string& fileName) const;
  // Removes the file once the writer has written what it was given, and
  // waits for it: its lines are saved or no longer wanted. A file that its
  // folder no longer lets go (a folder made read-only meanwhile) is emptied
  // instead, so that no later start takes its lines for unsaved ones. False
  // when it stays with its lines.
  bool Discard();
  // The same without waiting: the lines given from now on go to a new file.
  void DiscardInBackground();

  // Work files of this name in folder (CP932, ending in "/") that no
  // running process holds: files left by a run that ended without removing
  // them. CP932 paths, oldest name first.
  static std::vector<std::string> Leftovers(const std::string& folder, const std::string& name);

  // One file as the writer keeps it: from the first lines given to it to
  // its discard.
  struct Channel;

private:
  friend class WorkFileView;

  std::string name_;
  std::function<void()> onLost_;
  // The file the lines go to, from the first lines given to its discard.
  std::shared_ptr<Channel> channel_;
};

}  // namespace text
