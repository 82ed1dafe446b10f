#include "platform/loop/loop_parts.h"

#include <sys/eventfd.h>
#include <unistd.h>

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

ReadySources::ReadySources() : wakeFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (wakeFd_ < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
}

ReadySources::~ReadySources() { close(wakeFd_); }

WatchId ReadySources::Watch(int fd, std::function<void()> callback) {
  const WatchId id = next_++;
  watchers_.emplace(id, Watcher{fd, std::make_shared<std::function<void()>>(std::move(callback))});
  pollListStale_ = true;
  return id;
}

void ReadySources::Unwatch(WatchId id) {
  if (watchers_.erase(id) > 0) pollListStale_ = true;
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

void ReadySources::BuildPollList() {
  pollList_.assign(1, pollfd{wakeFd_, POLLIN, 0});
  pollIds_.clear();
  for (const auto& [id, watcher] : watchers_) {
    pollList_.push_back({watcher.fd, POLLIN, 0});
    pollIds_.push_back(id);
  }
  pollListStale_ = false;
}

std::vector<WatchId> ReadySources::ReadyWatchers() const {
  std::vector<WatchId> ready;
  for (size_t i = 1; i < pollList_.size(); ++i)
    if (pollList_[i].revents & (POLLIN | POLLERR | POLLHUP)) ready.push_back(pollIds_[i - 1]);
  return ready;
}

bool ReadySources::Serve(int timeoutMs) {
  if (pollListStale_) BuildPollList();
  if (HasTasks()) timeoutMs = 0;
  if (poll(pollList_.data(), pollList_.size(), timeoutMs) < 0) return false;  // EINTR: the caller loops
  if (pollList_[0].revents & POLLIN) DrainWake();
  const std::vector<WatchId> ready = ReadyWatchers();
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
