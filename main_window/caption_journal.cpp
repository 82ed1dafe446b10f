#include "main_window/caption_journal.h"

#include <utility>

CaptionJournal::CaptionJournal(std::string name) : file_(std::move(name)) {}

CaptionJournal::~CaptionJournal() {
  StopTimers();
  if (!waiting_.empty()) {
    WriteWaiting();
    file_.Sync();
  }
}

// A timer of the shortest delay fires once the loop has served what is
// ready: the lines of every datagram a turn reads go in one write.
bool CaptionJournal::Add(const std::string& line) {
  waitingBytes_ += line.size() + 2;
  waiting_.push_back(line);
  if (waitingBytes_ > kMaxWaitingBytes) WriteWaiting();
  if (!loop_) loop_ = &evloop::Current();
  if (!turnEndTimer_) {
    turnEndTimer_ = loop_->StartTimer(kTurnEndDelay, [this] {
      loop_->StopTimer(*turnEndTimer_);
      turnEndTimer_.reset();
      WriteWaiting();
    });
  }
  if (!syncTimer_) syncTimer_ = loop_->StartTimer(kSyncDelay, [this] { Sync(); });
  return !writeFailed_;
}

bool CaptionJournal::Discard() {
  StopTimers();
  waiting_.clear();
  waitingBytes_ = 0;
  return file_.Discard();
}

void CaptionJournal::Sync() {
  if (!syncTimer_) return;
  StopTimers();
  WriteWaiting();
  file_.Sync();
}

// The lines that could not be written are gone, as a line the disk refused
// always was; the next lines try again.
void CaptionJournal::WriteWaiting() {
  if (waiting_.empty()) return;
  writeFailed_ = !file_.Append(waiting_);
  waiting_.clear();
  waitingBytes_ = 0;
}

void CaptionJournal::StopTimers() {
  for (std::optional<evloop::TimerId>* timer : {&turnEndTimer_, &syncTimer_}) {
    if (*timer) loop_->StopTimer(**timer);
    timer->reset();
  }
}
