#pragma once
// Every caption line the display is given, kept on disk as it comes: the
// lines of one loop turn are gathered and handed to the work files' writer
// in one go at the turn's end, which writes them at once, so that a crash or
// a kill loses none that an ended turn took once the writer had its turn;
// the writer is asked to sync the file within half a second, so that a power
// cut loses at most the last second, a slow disk's sync included. The loop
// never waits for the disk. Lines the file does not take are reported on the
// loop once the writer knows. A clean exit removes the file once the
// display's record is saved (or not wanted); a run that ends otherwise
// leaves it for the next start, which keeps it as a text file.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/event_loop.h"
#include "platform/text/work_file.h"

class CaptionJournal {
public:
  // The longest a line waits in memory: the end of the loop turn it came in.
  static constexpr evloop::Millis kTurnEndDelay = 1;
  // The longest a line handed to the writer waits before the writer is asked
  // to sync it, so that a sync that takes long still ends within the second.
  static constexpr evloop::Millis kSyncDelay = 500;
  // Lines waiting beyond this many bytes are handed over at once, not at the
  // turn's end.
  static constexpr size_t kMaxWaitingBytes = size_t{64} << 10;

  // name: CP932, the first part of the work file's name. onWriteFailed runs
  // on the loop whenever the file did not take lines handed to it, which are
  // then lost.
  CaptionJournal(std::string name, std::function<void()> onWriteFailed);
  // Hands over the lines still waiting and waits until they are on disk: a
  // run whose record was not saved leaves them all for the next start. Its
  // owner is going: a failure then goes unreported.
  ~CaptionJournal();
  CaptionJournal(const CaptionJournal&) = delete;
  CaptionJournal& operator=(const CaptionJournal&) = delete;

  // Takes the line for the file, handed over at the end of the loop turn.
  void Add(const std::string& line);
  // Removes the file once its lines are written, and waits for it: they are
  // saved or no longer wanted. False when it stays with its lines
  // (WorkFile::Discard).
  bool Discard();
  // Hands the lines waiting to the writer and asks it to sync the file now,
  // as the timer would within half a second; nothing when none wait.
  void Sync();
  // Hands over the lines waiting and waits until every line taken is on disk.
  void Flush();
  const text::WorkFile& File() const { return file_; }

private:
  void HandOverWaiting();
  void StopTimers();
  // What the writer's report of a loss runs on the loop, while the journal lives.
  std::function<void()> LossReport();

  std::function<void()> onWriteFailed_;
  std::shared_ptr<CaptionJournal*> self_ = std::make_shared<CaptionJournal*>(this);
  text::WorkFile file_;
  std::vector<std::string> waiting_;
  size_t waitingBytes_ = 0;
  // The loop whose timers hand over the lines waiting at the turn's end and
  // ask for the sync within the half second.
  evloop::EventLoop* loop_ = nullptr;
  std::optional<evloop::TimerId> turnEndTimer_;
  std::optional<evloop::TimerId> syncTimer_;
};
