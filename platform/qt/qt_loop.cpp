#include "platform/qt/qt_loop.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QEventLoop>
#include <QMetaObject>
#include <QObject>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <limits>
#include <map>
#include <utility>

#include "platform/loop/loop_parts.h"

namespace qtview {

using evloop::Millis;

// Qt's timers take an int of milliseconds.
constexpr Millis kLongestWait = std::numeric_limits<int>::max();

// The loop's timers keep the poll loop's table, so both fire in the same
// order and skip the same missed ticks; one single-shot Qt timer is armed for
// whichever is due first.
struct QtLoop::Impl {
  explicit Impl(QtLoop& loop) : loop(loop) {
    due.setSingleShot(true);
    due.setTimerType(Qt::PreciseTimer);
    QObject::connect(&due, &QTimer::timeout, &context, [this] { FireDueTimers(); });
  }

  // Runs a callback; what it throws ends the current Run, which throws it on.
  // Nothing may unwind through Qt's event dispatch.
  void Dispatch(const std::function<void()>& callback) {
    try {
      callback();
    } catch (...) {
      if (!thrown) thrown = std::current_exception();
      events.exit();
    }
  }

  void ArmDueTimer() {
    const auto next = timers.Earliest();
    if (!next) {
      due.stop();
      return;
    }
    due.start(static_cast<int>(std::clamp<Millis>(next->at - loop.Now(), 0, kLongestWait)));
  }

  void FireDueTimers() {
    const Millis now = loop.Now();
    while (auto next = timers.Earliest()) {
      if (next->at > now || thrown) break;
      Dispatch([&] { timers.Fire(next->id, now); });
    }
    ArmDueTimer();
  }

  // A modal dialog runs a loop of its own inside the one that is told to
  // end: it is closed as a user would close it, so that the program ends
  // (on SIGTERM, say) without waiting for someone to answer it.
  void Exit() {
    events.exit(exitCode);
    while (QWidget* modal = QApplication::activeModalWidget()) {
      if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
      else
        modal->close();
      if (QApplication::activeModalWidget() == modal) break;
    }
  }

  QtLoop& loop;
  // Owns the socket notifiers; posted tasks are delivered to it, on its thread.
  QObject context;
  QEventLoop events;
  QTimer due;
  evloop::TimerQueue timers;
  std::map<evloop::WatchId, QSocketNotifier*> watchers;
  evloop::WatchId nextWatch = 1;
  std::exception_ptr thrown;
  std::atomic<bool> quit{false};
  std::atomic<int> exitCode{0};
};

QtLoop::QtLoop() : impl_(std::make_unique<Impl>(*this)) {}
QtLoop::~QtLoop() = default;

Millis QtLoop::Now() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

text::DateTime QtLoop::LocalTime() const {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate date = now.date();
  const QTime time = now.time();
  return text::DateTime{date.year(),   date.month(),  date.day(), time.hour(),
                        time.minute(), time.second(), time.msec()};
}

evloop::TimerId QtLoop::StartTimer(Millis interval, std::function<void()> callback) {
  // Armed for the other timers before the callback runs: a modal box it
  // opens runs Qt's loop inside this one, and they go on firing there.
  const evloop::TimerId id = impl_->timers.Start(Now(), interval, [impl = impl_.get(), callback = std::move(callback)] {
    impl->ArmDueTimer();
    callback();
  });
  impl_->ArmDueTimer();
  return id;
}

void QtLoop::StopTimer(evloop::TimerId id) {
  impl_->timers.Stop(id);
  impl_->ArmDueTimer();
}

evloop::WatchId QtLoop::WatchReadable(int fd, std::function<void()> callback) {
  const evloop::WatchId id = impl_->nextWatch++;
  auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, &impl_->context);
  QObject::connect(notifier, &QSocketNotifier::activated, &impl_->context,
                   [impl = impl_.get(), callback = std::move(callback)] { impl->Dispatch(callback); });
  impl_->watchers.emplace(id, notifier);
  return id;
}

// The notifier may be the one whose callback is running: it stops at once
// and goes when Qt is back in its loop (or with the loop).
void QtLoop::Unwatch(evloop::WatchId id) {
  const auto it = impl_->watchers.find(id);
  if (it == impl_->watchers.end()) return;
  it->second->setEnabled(false);
  it->second->deleteLater();
  impl_->watchers.erase(it);
}

void QtLoop::Post(std::function<void()> task) {
  QMetaObject::invokeMethod(
      &impl_->context, [impl = impl_.get(), task = std::move(task)] { impl->Dispatch(task); }, Qt::QueuedConnection);
}

void QtLoop::Pause(Millis ms) { QThread::msleep(static_cast<unsigned long>(std::max<Millis>(ms, 0))); }

// A callback that threw while no run was going is thrown by the next one.
int QtLoop::Run() {
  if (!impl_->quit && !impl_->thrown) impl_->events.exec();
  if (auto thrown = std::exchange(impl_->thrown, nullptr)) std::rethrow_exception(thrown);
  return impl_->exitCode;
}

// From another thread the exit goes through the loop's own queue.
void QtLoop::Quit(int code) {
  impl_->exitCode = code;
  impl_->quit = true;
  if (QThread::currentThread() == impl_->context.thread())
    impl_->Exit();
  else
    QMetaObject::invokeMethod(&impl_->context, [impl = impl_.get()] { impl->Exit(); }, Qt::QueuedConnection);
}

bool QtLoop::QuitRequested() const { return impl_->quit; }

}  // namespace qtview
