#include "main_window/caption_journal.h"

#include <utility>

CaptionJournal::CaptionJournal(std::string name) : file_(std::move(name)) {}

CaptionJournal::~CaptionJournal() {
  StopSyncTimer();
  if (!waiting_.empty()) {
    WriteWaiting();
    file_.Sync();
  }
}

bool CaptionJournal::Add(const std::string& line) {
  waitingBytes_ += line.size() + 2;
  waiting_.push_back(line);
  if (waitingBytes_ > kMaxWaitingBytes) WriteWaiting();
  if (!syncTimer_) {
    loop_ = &evloop::Current();
    syncTimer_ = loop_->StartTimer(kSyncDelay, [this] { Sync(); });
  }
  return !writeFailed_;
}

void CaptionJournal::Discard() {
  StopSyncTimer();
  waiting_.clear();
  waitingBytes_ = 0;
  file_.Discard();
}

void CaptionJournal::Sync() {
  if (!syncTimer_) return;
  StopSyncTimer();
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

void CaptionJournal::StopSyncTimer() {
  if (syncTimer_) loop_->StopTimer(*syncTimer_);
  syncTimer_.reset();
}
