#include "platform/loop/loop_parts.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <ctime>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace evloop {

TimerId TimerQueue::Start(Millis now, Millis interval, std::function<void()> callback) {
  if (interval <= 0) throw std::invalid_argument("timer interval must be positive");
  const TimerId id = next_++;
  timers_.emplace(id, Timer{interval, now + interval, std::make_shared<std::function<void()>>(std::move(callback))});
  return id;
}

void TimerQueue::Stop(TimerId id) { timers_.erase(id); }

std::optional<TimerQueue::Due> TimerQueue::Earliest() const {
  std::optional<Due> first;
  // Ids grow with every start, and the map walks them in order, so a strict
  // comparison keeps the earliest-started timer among equals.
  for (const auto& [id, timer] : timers_) {
    if (timer.running) continue;
    if (!first || timer.due < first->at) first = Due{timer.due, id};
  }
  return first;
}

void TimerQueue::Fire(TimerId id, Millis now) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  Timer& timer = it->second;
  timer.due += timer.interval;
  if (timer.due <= now) timer.due = now + timer.interval;
  const auto callback = timer.callback;
  timer.running = true;
  // The timer may be stopped, and its id then gone, by the callback.
  struct Done {
    std::map<TimerId, Timer>& timers;
    TimerId id;
    ~Done() {
      if (auto it = timers.find(id); it != timers.end()) it->second.running = false;
    }
  } done{timers_, id};
  (*callback)();
}

namespace {

// The most ready fds one wait takes. Beyond it the system hands the others
// to the next wait before these again, so a flood on some cannot starve
// the rest.
constexpr int kMostReadyPerWait = 64;

// Adds fd to the epoll set, to be reported while readable; 0 or the error.
int JoinEpollSet(int epollFd, int fd) {
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.fd = fd;
  return epoll_ctl(epollFd, EPOLL_CTL_ADD, fd, &event) == 0 ? 0 : errno;
}

}  // namespace

ReadySources::ReadySources()
    : wakeFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), epollFd_(epoll_create1(EPOLL_CLOEXEC)) {
  const int failure = wakeFd_ < 0 || epollFd_ < 0 ? errno : JoinEpollSet(epollFd_, wakeFd_);
  if (failure == 0) return;
  for (const int fd : {wakeFd_, epollFd_})
    if (fd >= 0) close(fd);
  throw std::system_error(failure, std::generic_category(), "the loop's epoll set");
}

ReadySources::~ReadySources() {
  close(epollFd_);
  close(wakeFd_);
}

// An fd is in the epoll set once, whatever number of watchers it has. A
// regular file cannot join the set (EPERM) and is always readable; an fd
// that is no fd at all is never readable, as poll() has them.
WatchId ReadySources::Watch(int fd, std::function<void()> callback) {
  const WatchId id = next_++;
  if (JoinEpollSet(epollFd_, fd) == EPERM) alwaysReady_.push_back(id);
  watchers_.emplace(id, Watcher{fd, std::make_shared<std::function<void()>>(std::move(callback))});
  watchersOfFd_[fd].push_back(id);
  return id;
}

void ReadySources::Unwatch(WatchId id) {
  const auto it = watchers_.find(id);
  if (it == watchers_.end()) return;
  const int fd = it->second.fd;
  watchers_.erase(it);
  std::erase(alwaysReady_, id);
  const auto ofFd = watchersOfFd_.find(fd);
  std::erase(ofFd->second, id);
  if (!ofFd->second.empty()) return;
  watchersOfFd_.erase(ofFd);
  // Fails harmlessly where the fd was closed first, or never joined the set.
  epoll_ctl(epollFd_, EPOLL_CTL_DEL, fd, nullptr);
}

void ReadySources::Post(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  Wake();
}

void ReadySources::Wake() {
  const uint64_t one = 1;
  // A full counter already means "awake"; nothing else can go wrong here.
  [[maybe_unused]] auto written = write(wakeFd_, &one, sizeof one);
}

bool ReadySources::HasTasks() {
  std::lock_guard lock(mutex_);
  return !tasks_.empty();
}

void ReadySources::DrainWake() {
  uint64_t count;
  [[maybe_unused]] auto got = read(wakeFd_, &count, sizeof count);
}

std::function<void()> ReadySources::PopTask() {
  std::lock_guard lock(mutex_);
  if (tasks_.empty()) return {};
  auto task = std::move(tasks_.front());
  tasks_.pop_front();
  return task;
}

bool ReadySources::RunPostedTasks() {
  size_t count;
  {
    std::lock_guard lock(mutex_);
    count = tasks_.size();
  }
  // Only the tasks already there: a task that posts itself again must not
  // starve the sockets.
  for (size_t i = 0; i < count; ++i) {
    auto task = PopTask();
    if (!task) break;
    task();
  }
  return count > 0;
}

std::vector<WatchId> ReadySources::ReadyWatchers(std::span<const epoll_event> events) {
  std::vector<WatchId> ready = alwaysReady_;
  for (const epoll_event& event : events) {
    if (event.data.fd == wakeFd_) {
      DrainWake();
      continue;
    }
    if (const auto ofFd = watchersOfFd_.find(event.data.fd); ofFd != watchersOfFd_.end())
      ready.insert(ready.end(), ofFd->second.begin(), ofFd->second.end());
  }
  std::sort(ready.begin(), ready.end());
  return ready;
}

bool ReadySources::Serve(int timeoutMs) {
  if (!alwaysReady_.empty() || HasTasks()) timeoutMs = 0;
  std::array<epoll_event, kMostReadyPerWait> events;
  const int count = epoll_wait(epollFd_, events.data(), kMostReadyPerWait, timeoutMs);
  if (count < 0) return false;  // EINTR: the caller loops
  const std::vector<WatchId> ready = ReadyWatchers(std::span(events.data(), static_cast<size_t>(count)));
  bool ran = RunPostedTasks();
  for (const WatchId id : ready) {
    // An earlier callback may have removed this watcher.
    auto it = watchers_.find(id);
    if (it == watchers_.end()) continue;
    const auto callback = it->second.callback;
    (*callback)();
    ran = true;
  }
  return ran;
}

namespace {

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

text::DateTime DateTimeOfEpochMillis(int64_t ms) {
  const int64_t seconds = FloorDiv(ms, 1000);
  const time_t t = static_cast<time_t>(seconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  return text::DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                        tm.tm_min,         tm.tm_sec,     static_cast<int>(ms - seconds * 1000)};
}

int64_t EpochMillisOf(const text::DateTime& t) {
  std::tm tm{};
  tm.tm_year = t.Year - 1900;
  tm.tm_mon = t.Month - 1;
  tm.tm_mday = t.Day;
  tm.tm_hour = t.Hour;
  tm.tm_min = t.Minute;
  tm.tm_sec = t.Second;
  return static_cast<int64_t>(timegm(&tm)) * 1000 + t.Millisecond;
}

}  // namespace evloop
