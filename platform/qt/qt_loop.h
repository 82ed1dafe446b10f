#pragma once
// The message loop of a desktop run: Qt owns the thread, so timers, socket
// watchers and posted tasks ride on Qt's event dispatcher. Needs a
// QCoreApplication (or QApplication) made before it.
#include <memory>

#include "platform/loop/event_loop.h"

namespace qtview {

class QtLoop final : public evloop::EventLoop {
public:
  QtLoop();
  ~QtLoop() override;
  evloop::Millis Now() const override;
  text::DateTime LocalTime() const override;
  evloop::TimerId StartTimer(evloop::Millis interval, std::function<void()> callback) override;
  void StopTimer(evloop::TimerId id) override;
  evloop::WatchId WatchReadable(int fd, std::function<void()> callback) override;
  void Unwatch(evloop::WatchId id) override;
  void Post(std::function<void()> task) override;
  void Pause(evloop::Millis ms) override;
  // Runs Qt's event loop until Quit. What a callback throws ends this run and
  // is thrown from here, as the poll loop lets it out of its Run.
  int Run() override;
  void Quit(int code = 0) override;
  bool QuitRequested() const override;

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qtview
