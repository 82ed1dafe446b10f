// A peer that alternates slide pages and caption lines: each page takes the
// screen from the live captions (the live display settings kept in
// "リアル・スライド切替.dp9") and each caption brings them back (the file read
// and applied). 100 pairs a second for 30 s of the virtual clock, with the
// start-up rule roll and word list ticked: the process's CPU seconds, the
// bytes written to the live-settings file and the bytes the process read.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/settings_text.h"
#include "bench/bench_program.h"
#include "main_window/text_file.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "preroll/temp_mae_9i.h"

namespace {

constexpr const char* kPeer = "192.168.1.20";
constexpr uint16_t kSlidePort = 6733;
constexpr uint16_t kDisplayPort = 6711;
constexpr int kPairsASecond = 100;
constexpr int kSeconds = 30;

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Bytes the process has read through read calls so far ("rchar").
double BytesRead() {
  std::ifstream io("/proc/self/io");
  for (std::string key; io >> key;) {
    double value = 0;
    io >> value;
    if (key == "rchar:") return value;
  }
  return 0;
}

// A file of about bytes, in lines of the rule form, into the program folder.
void WriteListFile(const BenchProgram& program, const char8_t* name, size_t bytes) {
  std::ofstream out(program.Folder() / reinterpret_cast<const char*>(name), std::ios::binary);
  const std::string line = sj(u8"まちがい,まちがえ") + "\r\n";
  for (size_t written = 0; written < bytes; written += line.size()) out << line;
}

// The start-up rule roll and word list ticked as a settings file ticks them.
void TickStartupFiles() {
  Ttalk2e& main = *talk2e;
  main.Memo5->Lines().Clear();
  main.Memo5->Lines().Add(SettingsHeader());
  main.Memo5->Lines().Add("00944:true:c");
  main.Memo5->Lines().Add("00971:true:c");
  main.StartupComplete = false;
  main.ApplySettingsLines();
  main.StartupComplete = true;
}

// The live-settings file's bytes each time it is replaced (a new inode or time).
class FileWrites {
public:
  explicit FileWrites(std::string path) : path_(std::move(path)) {}
  void Look() {
    struct stat now {};
    if (stat(path_.c_str(), &now) != 0) return;
    if (now.st_ino == last_.st_ino && now.st_mtim.tv_sec == last_.st_mtim.tv_sec &&
        now.st_mtim.tv_nsec == last_.st_mtim.tv_nsec && now.st_size == last_.st_size)
      return;
    last_ = now;
    bytes_ += static_cast<double>(now.st_size);
    ++count_;
  }
  double Bytes() const { return bytes_; }
  int Count() const { return count_; }

private:
  std::string path_;
  struct stat last_ {};
  double bytes_ = 0;
  int count_ = 0;
};

void BM_SlideAndCaptionPairs(benchmark::State& state) {
  BenchProgram program;
  program.Lan().AddHost(kPeer);
  WriteListFile(program, u8"自動読込訂正前ロール.txt", 256 * 1024);
  WriteListFile(program, u8"Julius「単語・読み」リスト.txt", 256 * 1024);
  TickStartupFiles();
  const auto filesRead = [] {
    return !PickedFileInFlight(*Ftemp_mae_9i->RichEdit2) && !PickedFileInFlight(*Ftemp_mae_9i->RichEdit3);
  };
  program.Loop().RunUntil(filesRead, 20'000);
  const std::string header = sj(u8"-ページ,,,,,,,,,,,0,0,,,,");
  const std::string line = sj(u8"こんにちは,20,20,36,,,,,,,");
  for (auto _ : state) {
    FileWrites writes(text::ToUtf8(talk2e->LiveSettingsPath()));
    const double cpuBefore = CpuSeconds(), readBefore = BytesRead();
    for (int pair = 0; pair < kPairsASecond * kSeconds; ++pair) {
      for (const std::string& text : {header, line, std::string("$set$")})
        program.Lan().Inject(kPeer, kSlidePort, "192.168.1.10", kSlidePort, text);
      program.Loop().Advance(1000 / kPairsASecond / 2);
      writes.Look();
      program.Lan().Inject(kPeer, kDisplayPort, "192.168.1.10", kDisplayPort, sj(u8"字幕の行") + std::to_string(pair));
      program.Loop().Advance(1000 / kPairsASecond / 2);
      program.Lan().ClearSent();
    }
    program.Loop().RunUntil(filesRead, 60'000);
    state.counters["cpu_s"] = CpuSeconds() - cpuBefore;
    state.counters["settings_MB_written"] = writes.Bytes() / 1e6;
    state.counters["settings_writes"] = writes.Count();
    state.counters["MB_read"] = (BytesRead() - readBefore) / 1e6;
    state.counters["live_captions"] = talk2e->LiveCaptionFlag ? 1 : 0;
  }
}
BENCHMARK(BM_SlideAndCaptionPairs)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
