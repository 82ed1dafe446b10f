#pragma once
// One job at a time off the user-interface thread: the work runs on a thread
// of its own and gives back what is to be done with its result, which runs on
// the loop's thread, posted when the work ends or at once by Finish.
#include <functional>
#include <memory>
#include <thread>

namespace evloop {

class Worker {
public:
  // What the work gives back, run on the loop's thread. It must not throw.
  using HandOver = std::function<void()>;

  Worker() = default;
  // Waits for the job in flight; its hand-over no longer runs.
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  // Starts work on a thread of its own; the work must not throw. A job still
  // in flight is finished first (Finish).
  void Start(std::function<HandOver()> work);
  // From Start until the job's hand-over ran.
  bool Busy() const;
  // Waits for the job in flight and runs its hand-over now, unless it ran.
  void Finish();

private:
  struct Job;
  // Joins the thread of a job whose hand-over is taken, and lets the job go.
  void Release();
  std::shared_ptr<Job> job_;
  std::thread thread_;
};

}  // namespace evloop
