#include "main_window/caption_journal.h"

#include <utility>

CaptionJournal::CaptionJournal(std::string name, std::function<void()> onWriteFailed)
    : onWriteFailed_(std::move(onWriteFailed)), file_(std::move(name), LossReport()) {}

CaptionJournal::~CaptionJournal() {
  StopTimers();
  self_.reset();
  HandOverWaiting();
  file_.Wait(true);
}

// The report comes on the writer's thread: it goes to the loop the journal
// was made on, and finds the journal there only while it lives.
std::function<void()> CaptionJournal::LossReport() {
  evloop::EventLoop& loop = evloop::Current();
  return [&loop, journal = std::weak_ptr<CaptionJournal*>(self_)] {
    loop.Post([journal] {
      if (const std::shared_ptr<CaptionJournal*> self = journal.lock(); self && (*self)->onWriteFailed_)
        (*self)->onWriteFailed_();
    });
  };
}

// A timer of the shortest delay fires once the loop has served what is
// ready: the lines of every datagram a turn reads go in one write.
void CaptionJournal::Add(const std::string& line) {
  waitingBytes_ += line.size() + 2;
  waiting_.push_back(line);
  if (waitingBytes_ > kMaxWaitingBytes) HandOverWaiting();
  if (!loop_) loop_ = &evloop::Current();
  if (!turnEndTimer_) {
    turnEndTimer_ = loop_->StartTimer(kTurnEndDelay, [this] {
      loop_->StopTimer(*turnEndTimer_);
      turnEndTimer_.reset();
      HandOverWaiting();
    });
  }
  if (!syncTimer_) syncTimer_ = loop_->StartTimer(kSyncDelay, [this] { Sync(); });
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
  HandOverWaiting();
  file_.Sync();
}

void CaptionJournal::Flush() {
  StopTimers();
  HandOverWaiting();
  file_.Wait(true);
}

void CaptionJournal::HandOverWaiting() {
  if (waiting_.empty()) return;
  file_.Append(std::exchange(waiting_, {}));
  waitingBytes_ = 0;
}

void CaptionJournal::StopTimers() {
  for (std::optional<evloop::TimerId>* timer : {&turnEndTimer_, &syncTimer_}) {
    if (*timer) loop_->StopTimer(**timer);
    timer->reset();
  }
}
