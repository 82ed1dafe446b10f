// Work files: lines kept on disk until a save joins them with a list, and
// the writer thread that writes every one of them.
#include "platform/text/work_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/text/cp932.h"
#include "platform/text/file_write.h"
#include "platform/text/numbers.h"
#include "platform/text/work_file_view.h"

namespace text {

namespace {

constexpr const char* kSuffix = ".work";
constexpr int kNamesPerFolder = 100;

std::string& FolderSetting() {
  static std::string folder;
  return folder;
}


// "<name>.<process id>.<n>.work"
bool IsWorkFileName(std::string_view file, std::string_view name) {
  if (!file.starts_with(name) || !file.ends_with(kSuffix)) return false;
  file.remove_prefix(name.size());
  file.remove_suffix(std::char_traits<char>::length(kSuffix));
  if (!file.starts_with('.')) return false;
  file.remove_prefix(1);
  const size_t dot = file.find('.');
  return dot != std::string_view::npos && AllDigits(file.substr(0, dot)) && AllDigits(file.substr(dot + 1));
}

// A file with lines that no process holds locked. An empty one is passed
// over: it may be one that its run has just made and not locked yet.
bool IsAbandoned(const std::filesystem::path& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  const bool abandoned = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
                         flock(fd, LOCK_EX | LOCK_NB) == 0;
  close(fd);
  return abandoned;
}

// Copies the first bytes of from (read at their offsets) into to.
bool CopyBytes(int from, int64_t bytes, int to) {
  std::string chunk(1 << 16, '\0');
  for (int64_t done = 0; done < bytes;) {
    const size_t want = static_cast<size_t>(std::min<int64_t>(bytes - done, static_cast<int64_t>(chunk.size())));
    const ssize_t got = pread(from, chunk.data(), want, done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0 || !WriteAllBytes(to, std::string_view(chunk.data(), static_cast<size_t>(got)))) return false;
    done += got;
  }
  return true;
}

// Replaces fileName by the first bytes of from (none without it) and held.
bool SaveBytesJoined(int from, int64_t bytes, std::string_view held, const std::string& fileName) {
  return ReplaceFileWith(fileName, [&](int out) {
    return (from < 0 || CopyBytes(from, bytes, out)) && WriteAllBytes(out, held);
  });
}

}  // namespace

struct WorkFile::Channel {
  Channel(std::string name, std::function<void()> onLost) : name(std::move(name)), onLost(std::move(onLost)) {}
  ~Channel() {
    if (fd >= 0) close(fd);
  }
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  const std::string name;
  const std::function<void()> onLost;
  // Set by the writer, read under its lock or once a task after it is done.
  int fd = -1;
  std::string path;
  int64_t bytes = 0;
  // Tasks given and done, lines given and lost: under the writer's lock.
  uint64_t given = 0;
  uint64_t done = 0;
  int64_t givenLines = 0;
  int64_t lostLines = 0;
};

namespace {

using Channel = WorkFile::Channel;

// One thing the writer does to a file.
struct WriterTask {
  enum class Kind { Write, Sync, Discard, Mark };
  Kind kind = Kind::Write;
  std::shared_ptr<Channel> channel;
  std::vector<std::string> lines;
  // What the lines take while they wait.
  size_t bytes = 0;
  // A discard's outcome (1: gone), or the file's bytes at a mark.
  std::shared_ptr<std::promise<int64_t>> result;
};

// The one thread that writes every work file, started with the first task
// and never ended: a task given is done even while the program exits.
class WorkFileWriter {
public:
  static WorkFileWriter& Instance() {
    static WorkFileWriter& writer = *new WorkFileWriter;
    return writer;
  }

  // Queues the task, once the tasks waiting leave room for its lines.
  void Give(WriterTask task) {
    std::unique_lock lock(mutex_);
    const auto roomFor = [&] { return waitingBytes_ == 0 || waitingBytes_ + task.bytes <= WorkFile::kMaxWaitingBytes; };
    if (!roomFor()) {
      ++waitingForRoom_;
      progress_.wait(lock, roomFor);
      --waitingForRoom_;
    }
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    waitingBytes_ += task.bytes;
    ++task.channel->given;
    task.channel->givenLines += static_cast<int64_t>(task.lines.size());
    tasks_.push_back(std::move(task));
    work_.notify_one();
  }
  // Until every task given for the channel is done.
  void WaitFor(const Channel& channel) {
    std::unique_lock lock(mutex_);
    progress_.wait(lock, [&] { return channel.done == channel.given; });
  }
  // Until every task given is done.
  void WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    progress_.wait(lock, [&] { return tasks_.empty() && !busy_; });
  }
  void SetStepHook(std::function<void(WorkFile::Step)> hook) {
    const std::lock_guard lock(mutex_);
    hook_ = std::move(hook);
  }
  std::mutex& Mutex() { return mutex_; }
  size_t WaitingBytes() {
    const std::lock_guard lock(mutex_);
    return waitingBytes_;
  }
  int WaitingForRoom() {
    const std::lock_guard lock(mutex_);
    return waitingForRoom_;
  }

private:
  WorkFileWriter() = default;

  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      work_.wait(lock, [&] { return !tasks_.empty(); });
      WriterTask task = std::move(tasks_.front());
      tasks_.pop_front();
      busy_ = true;
      const std::function<void(WorkFile::Step)> hook = hook_;
      lock.unlock();
      Take(task, hook);
      // The lines are freed here too, not on the thread that gave them.
      std::vector<std::string>().swap(task.lines);
      lock.lock();
      waitingBytes_ -= task.bytes;
      ++task.channel->done;
      // A waiter that wakes holds the last hold on the file, so that its
      // close (and lock) is over when it goes on.
      task.channel.reset();
      busy_ = false;
      progress_.notify_all();
    }
  }

  void Take(WriterTask& task, const std::function<void(WorkFile::Step)>& hook) {
    Channel& channel = *task.channel;
    switch (task.kind) {
      case WriterTask::Kind::Write:
        if (!Write(channel, task.lines, hook)) Lost(channel, task.lines.size());
        return;
      case WriterTask::Kind::Sync:
        if (channel.fd < 0) return;
        if (hook) hook(WorkFile::Step::Sync);
        fdatasync(channel.fd);
        return;
      case WriterTask::Kind::Discard: {
        const bool gone = channel.fd < 0 || unlink(ToSystemPath(channel.path).c_str()) == 0 || errno == ENOENT ||
                          ftruncate(channel.fd, 0) == 0;
        if (task.result) task.result->set_value(gone ? 1 : 0);
        return;
      }
      case WriterTask::Kind::Mark:
        task.result->set_value(channel.bytes);
        return;
    }
  }

  // Written through to the system at once, so that the lines outlive a
  // crash of the program; a write that stops halfway is taken back.
  bool Write(Channel& channel, const std::vector<std::string>& lines, const std::function<void(WorkFile::Step)>& hook) {
    if (channel.fd < 0 && !Open(channel)) return false;
    size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 2;
    std::string bytes;
    bytes.reserve(size);
    for (const std::string& line : lines) bytes.append(line).append("\r\n");
    if (hook) hook(WorkFile::Step::Write);
    if (!WriteAllBytes(channel.fd, bytes)) {
      [[maybe_unused]] const int undone = ftruncate(channel.fd, channel.bytes);
      return false;
    }
    const std::lock_guard lock(mutex_);
    channel.bytes += static_cast<int64_t>(bytes.size());
    return true;
  }

  bool Open(Channel& channel) {
    std::vector<std::string> folders{WorkFile::TemporaryFolder()};
    if (!FolderSetting().empty()) folders.insert(folders.begin(), FolderSetting());
    const std::string stem = channel.name + "." + std::to_string(getpid()) + ".";
    for (const std::string& folder : folders) {
      for (int n = 0; n < kNamesPerFolder; ++n) {
        const std::string path = folder + stem + std::to_string(n) + kSuffix;
        const int fd = open(ToSystemPath(path).c_str(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) break;  // this folder takes no file: the next one
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
          close(fd);
          continue;
        }
        const std::lock_guard lock(mutex_);
        channel.fd = fd;
        channel.path = path;
        return true;
      }
    }
    return false;
  }

  void Lost(Channel& channel, size_t lines) {
    {
      const std::lock_guard lock(mutex_);
      channel.lostLines += static_cast<int64_t>(lines);
    }
    if (channel.onLost) channel.onLost();
  }

  std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable progress_;
  std::deque<WriterTask> tasks_;
  size_t waitingBytes_ = 0;
  int waitingForRoom_ = 0;
  bool busy_ = false;
  std::function<void(WorkFile::Step)> hook_;
  std::thread thread_;
};

// The first lines of the file's first bytes, at most maxLines, read no
// further than they reach.
std::optional<std::vector<std::string>> ReadWorkFileLines(int fd, int64_t bytes, size_t maxLines) {
  if (fd < 0 || bytes <= 0) return std::vector<std::string>{};
  const auto total = static_cast<size_t>(bytes);
  std::string read;
  if (maxLines == SIZE_MAX) read.reserve(total);
  std::string chunk(size_t{1} << 16, '\0');
  // Every line of the file is ended by CR LF.
  for (size_t lineEnds = 0; read.size() < total && lineEnds < maxLines;) {
    const ssize_t got =
        pread(fd, chunk.data(), std::min(chunk.size(), total - read.size()), static_cast<off_t>(read.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return std::nullopt;
    lineEnds += static_cast<size_t>(std::count(chunk.begin(), chunk.begin() + got, '\n'));
    read.append(chunk, 0, static_cast<size_t>(got));
  }
  Strings lines;
  lines.SetText(read);
  std::vector<std::string> first = lines.Lines();
  if (first.size() > maxLines) first.resize(maxLines);
  return first;
}

}  // namespace

WorkFileView::WorkFileView(const WorkFile& file) : lines_(file.LineCount()) {
  if (!file.channel_) return;
  channel_ = file.channel_;
  auto mark = std::make_shared<std::promise<int64_t>>();
  bytes_ = mark->get_future().share();
  WorkFileWriter::Instance().Give({.kind = WriterTask::Kind::Mark, .channel = channel_, .result = std::move(mark)});
}

int64_t WorkFileView::Bytes() const { return channel_ ? bytes_.get() : 0; }

bool WorkFileView::SaveJoined(std::string_view held, const std::string& fileName) const {
  const int64_t bytes = Bytes();
  return SaveBytesJoined(channel_ ? channel_->fd : -1, bytes, held, fileName);
}

std::optional<std::vector<std::string>> WorkFileView::ReadLines(size_t maxLines) const {
  if (!channel_) return std::vector<std::string>{};
  // The first lines of a view that holds as many may be written already:
  // those on disk now are the same, whatever was written after them.
  if (maxLines < SIZE_MAX && lines_ >= static_cast<int64_t>(maxLines)) {
    int fd = -1;
    int64_t written = 0;
    {
      const std::lock_guard lock(WorkFileWriter::Instance().Mutex());
      fd = channel_->fd;
      written = channel_->bytes;
    }
    std::optional<std::vector<std::string>> first = ReadWorkFileLines(fd, written, maxLines);
    if (first && first->size() == maxLines) return first;
  }
  const int64_t bytes = Bytes();
  return ReadWorkFileLines(channel_->fd, bytes, maxLines);
}

WorkFile::WorkFile(std::string name, std::function<void()> onLost)
    : name_(std::move(name)), onLost_(std::move(onLost)) {}

// Files discarded in the background may still have tasks waiting, whose
// loss a notice would report: all of them are done before their owner goes.
WorkFile::~WorkFile() {
  if (channel_) WorkFileWriter::Instance().WaitFor(*channel_);
  WorkFileWriter::Instance().WaitUntilIdle();
}

void WorkFile::SetFolder(std::string folder) { FolderSetting() = std::move(folder); }

void WorkFile::SetStepHook(std::function<void(Step)> hook) { WorkFileWriter::Instance().SetStepHook(std::move(hook)); }

size_t WorkFile::WaitingBytes() { return WorkFileWriter::Instance().WaitingBytes(); }

int WorkFile::WaitingForRoom() { return WorkFileWriter::Instance().WaitingForRoom(); }

void WorkFile::WaitUntilWritten() { WorkFileWriter::Instance().WaitUntilIdle(); }

std::string WorkFile::TemporaryFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string folder = tmp && *tmp ? FromUtf8(tmp) : std::string("/tmp");
  if (folder.back() != '/') folder += '/';
  return folder;
}

void WorkFile::Append(std::vector<std::string> lines) {
  if (lines.empty()) return;
  size_t bytes = 0;
  for (const std::string& line : lines) bytes += sizeof(std::string) + line.size() + 2;
  if (!channel_) channel_ = std::make_shared<Channel>(name_, onLost_);
  WorkFileWriter::Instance().Give(
      {.kind = WriterTask::Kind::Write, .channel = channel_, .lines = std::move(lines), .bytes = bytes});
}

void WorkFile::Sync() {
  if (channel_) WorkFileWriter::Instance().Give({.kind = WriterTask::Kind::Sync, .channel = channel_});
}

bool WorkFile::Wait(bool synced) const {
  if (!channel_) return true;
  if (synced) WorkFileWriter::Instance().Give({.kind = WriterTask::Kind::Sync, .channel = channel_});
  WorkFileWriter::Instance().WaitFor(*channel_);
  const std::lock_guard lock(WorkFileWriter::Instance().Mutex());
  return channel_->lostLines == 0;
}

void WorkFile::MoveOut(Strings& lines, int count) { Append(lines.TakeFirst(count)); }

void WorkFile::KeepWithin(Strings& lines, int maxLines) {
  if (lines.Count() > maxLines) MoveOut(lines, lines.Count() - maxLines * 9 / 10);
}

int64_t WorkFile::LineCount() const {
  if (!channel_) return 0;
  const std::lock_guard lock(WorkFileWriter::Instance().Mutex());
  return channel_->givenLines - channel_->lostLines;
}

std::string WorkFile::Path() const {
  if (!channel_) return "";
  WorkFileWriter& writer = WorkFileWriter::Instance();
  {
    const std::lock_guard lock(writer.Mutex());
    if (!channel_->path.empty() || channel_->done == channel_->given) return channel_->path;
  }
  writer.WaitFor(*channel_);
  const std::lock_guard lock(writer.Mutex());
  return channel_->path;
}

bool WorkFile::SaveJoined(const Strings& held, const std::string& fileName) const {
  return WorkFileView(*this).SaveJoined(held.Text(), fileName);
}

bool WorkFile::Discard() {
  if (!channel_) return true;
  auto gone = std::make_shared<std::promise<int64_t>>();
  std::future<int64_t> outcome = gone->get_future();
  WorkFileWriter::Instance().Give(
      {.kind = WriterTask::Kind::Discard, .channel = std::move(channel_), .result = std::move(gone)});
  return outcome.get() != 0;
}

void WorkFile::DiscardInBackground() {
  if (channel_) WorkFileWriter::Instance().Give({.kind = WriterTask::Kind::Discard, .channel = std::move(channel_)});
}

std::vector<std::string> WorkFile::Leftovers(const std::string& folder, const std::string& name) {
  std::vector<std::string> found;
  std::error_code error;
  const std::string utf8Name = ToUtf8(name);
  for (std::filesystem::directory_iterator entry(ToSystemPath(folder), error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string file = entry->path().filename().string();
    if (IsWorkFileName(file, utf8Name) && IsAbandoned(entry->path())) found.push_back(folder + FromUtf8(file));
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace text
