// A job off the loop, its hand-over back on it.
#include "platform/loop/worker.h"

#include <mutex>
#include <utility>

#include "platform/loop/event_loop.h"

namespace evloop {

struct Worker::Job {
  std::mutex mutex;
  HandOver handOver;
  bool ended = false;   // the work gave its hand-over
  bool handed = false;  // the hand-over ran, or no longer runs

  void Ended(HandOver result) {
    const std::lock_guard lock(mutex);
    handOver = std::move(result);
    ended = true;
  }
  // The hand-over once the work ended, exactly once.
  HandOver Take() {
    const std::lock_guard lock(mutex);
    if (!ended || handed) return {};
    handed = true;
    return std::exchange(handOver, {});
  }
  void Drop() {
    const std::lock_guard lock(mutex);
    handed = true;
    handOver = {};
  }
  bool Handed() {
    const std::lock_guard lock(mutex);
    return handed;
  }
};

Worker::~Worker() {
  if (thread_.joinable()) thread_.join();
  if (job_) job_->Drop();
}

void Worker::Start(std::function<HandOver()> work) {
  Finish();
  auto job = std::make_shared<Job>();
  job_ = job;
  EventLoop& loop = Current();
  thread_ = std::thread([this, job, work = std::move(work), &loop] {
    job->Ended(work());
    loop.Post([this, job] {
      // A job taken here was neither finished nor dropped: this worker still
      // runs it, and its thread, which posted this last, is ending.
      const HandOver handOver = job->Take();
      if (!handOver) return;
      Release();
      handOver();
    });
  });
}

void Worker::Release() {
  thread_.join();
  job_.reset();
}

bool Worker::Busy() const { return job_ && !job_->Handed(); }

void Worker::Finish() {
  if (thread_.joinable()) thread_.join();
  if (!job_) return;
  if (const HandOver handOver = job_->Take()) handOver();
}

}  // namespace evloop
