#pragma once
// Every caption line the display is given, kept on disk as it comes: each is
// appended to a work file and written through at once, and the file is
// synced to the disk within a second, so that a crash, a kill or a power cut
// loses at most the last second of captions. A clean exit removes the file
// once the display's record is saved (or not wanted); a run that ends
// otherwise leaves it for the next start, which keeps it as a text file.
#include <optional>
#include <string>

#include "platform/loop/event_loop.h"
#include "platform/text/work_file.h"

class CaptionJournal {
public:
  static constexpr evloop::Millis kSyncDelay = 1000;

  // name: CP932, the first part of the work file's name.
  explicit CaptionJournal(std::string name);
  ~CaptionJournal();
  CaptionJournal(const CaptionJournal&) = delete;
  CaptionJournal& operator=(const CaptionJournal&) = delete;

  // Appends the line; false when the work file could not take it.
  bool Add(const std::string& line);
  // Removes the file: its lines are saved or no longer wanted. False when it
  // stays with its lines (WorkFile::Discard).
  bool Discard();
  // Syncs the lines added since the last sync to the disk now, as the timer
  // would within a second; nothing when none wait.
  void Sync();
  const text::WorkFile& File() const { return file_; }

private:
  void StopSyncTimer();

  text::WorkFile file_;
  // The loop whose timer syncs the lines added since the last sync.
  evloop::EventLoop* loop_ = nullptr;
  std::optional<evloop::TimerId> syncTimer_;
};
