#pragma once
// Every caption line the display is given, kept on disk as it comes: the
// lines of a second are gathered and written to a work file in one go, and
// synced to the disk with it, so that a crash, a kill or a power cut loses at
// most the last second of captions. A clean exit removes the file once the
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
  // The longest a line waits in memory before it is written and synced.
  static constexpr evloop::Millis kSyncDelay = 1000;
  // Lines waiting beyond this many bytes are written at once.
  static constexpr size_t kMaxWaitingBytes = size_t{64} << 10;

  // name: CP932, the first part of the work file's name.
  explicit CaptionJournal(std::string name);
  // Writes the lines still waiting: a run whose record was not saved leaves
  // them all for the next start.
  ~CaptionJournal();
  CaptionJournal(const CaptionJournal&) = delete;
  CaptionJournal& operator=(const CaptionJournal&) = delete;

  // Takes the line for the file; false when the file could not take the
  // last lines written.
  bool Add(const std::string& line);
  // Removes the file: its lines are saved or no longer wanted.
  void Discard();
  // Writes the lines waiting and syncs them to the disk now, as the timer
  // would within a second; nothing when none wait.
  void Sync();
  const text::WorkFile& File() const { return file_; }

private:
  void WriteWaiting();
  void StopSyncTimer();

  text::WorkFile file_;
  std::vector<std::string> waiting_;
  size_t waitingBytes_ = 0;
  bool writeFailed_ = false;
  // The loop whose timer writes and syncs the lines waiting.
  evloop::EventLoop* loop_ = nullptr;
  std::optional<evloop::TimerId> syncTimer_;
};
