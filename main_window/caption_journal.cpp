#include "main_window/caption_journal.h"

#include <span>
#include <utility>

CaptionJournal::CaptionJournal(std::string name) : file_(std::move(name)) {}

CaptionJournal::~CaptionJournal() { StopSyncTimer(); }

bool CaptionJournal::Add(const std::string& line) {
  if (!file_.Append(std::span<const std::string>(&line, 1))) return false;
  if (!syncTimer_) {
    loop_ = &evloop::Current();
    syncTimer_ = loop_->StartTimer(kSyncDelay, [this] { Sync(); });
  }
  return true;
}

bool CaptionJournal::Discard() {
  StopSyncTimer();
  return file_.Discard();
}

void CaptionJournal::Sync() {
  if (!syncTimer_) return;
  StopSyncTimer();
  file_.Sync();
}

void CaptionJournal::StopSyncTimer() {
  if (syncTimer_) loop_->StopTimer(*syncTimer_);
  syncTimer_.reset();
}
