#pragma once
// Every caption line the display is given, kept on disk as it comes: the
// lines of one loop turn are gathered and written to a work file in one go at
// the turn's end, so that a crash or a kill loses none that an ended turn
// took; the file is synced to the disk within a second, so that a power
// cut loses at most the last second. A clean exit removes the file once the
// display's record is saved (or not wanted); a run that ends otherwise leaves
// it for the next start, which keeps it as a text file.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/event_loop.h"
#include "platform/text/work_file.h"

class CaptionJournal {
public:
  // The longest a line waits in memory: the end of the loop turn it came in.
  static constexpr evloop::Millis kTurnEndDelay = 1;
  // The longest a written line waits before it is synced to the disk.
  static constexpr evloop::Millis kSyncDelay = 1000;
  // Lines waiting beyond this many bytes are written at once, not at the
  // turn's end.
  static constexpr size_t kMaxWaitingBytes = size_t{64} << 10;

  // name: CP932, the first part of the work file's name.
  explicit CaptionJournal(std::string name);
  // Writes the lines still waiting: a run whose record was not saved leaves
  // them all for the next start.
  ~CaptionJournal();
  CaptionJournal(const CaptionJournal&) = delete;
  CaptionJournal& operator=(const CaptionJournal&) = delete;

  // Takes the line for the file, written at the end of the loop turn; false
  // when the file could not take the last lines written.
  bool Add(const std::string& line);
  // Removes the file: its lines are saved or no longer wanted. False when it
  // stays with its lines (WorkFile::Discard).
  bool Discard();
  // Writes the lines waiting and syncs the file to the disk now, as the
  // timer would within a second; nothing when none wait.
  void Sync();
  const text::WorkFile& File() const { return file_; }

private:
  void WriteWaiting();
  void StopTimers();

  text::WorkFile file_;
  std::vector<std::string> waiting_;
  size_t waitingBytes_ = 0;
  bool writeFailed_ = false;
  // The loop whose timers write the lines waiting at the turn's end and
  // sync the file within the second.
  evloop::EventLoop* loop_ = nullptr;
  std::optional<evloop::TimerId> turnEndTimer_;
  std::optional<evloop::TimerId> syncTimer_;
};
