// Saving the display log of 1,000,000 caption lines (about 60 MB, most of
// them trimmed to disk), plain and scrambled, by "保存", by the periodic
// clear and at exit (the main window closed): the stalls of the loop (the
// handler's own call and the turn that ends the save), in time passed and in
// the loop thread's own CPU time (what the loop did, without the time a loaded
// machine gave other threads), and the save's whole time. The file saved is
// read back: it must hold every caption line, in order.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_program.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "web_and_logs/display_log_saving.h"
#include "web_and_logs/log_cipher.h"

namespace {

constexpr int kLines = 1000000;
constexpr int kLinesPerAdd = 1000;

// Line n of the display: a caption line of about 60 bytes.
std::string CaptionLine(int n) {
  return sj(u8"字幕の") + std::to_string(n) + sj(u8"行目です。今日は、とてもいい天気になりましたね");
}

// The captions come in as they would, the oldest trimmed to disk as the
// display fills; added many lines to a change, and without the change
// handling, so that the filling takes seconds, not minutes.
void FillDisplay() {
  talk2e->DisplayChangeMuted = true;
  for (int n = 0; n < kLines; n += kLinesPerAdd) {
    std::string lines = CaptionLine(n);
    for (int k = n + 1; k < n + kLinesPerAdd; ++k) lines += "\r\n" + CaptionLine(k);
    talk2e->Display->MakeRoom(SizeWithCrLf(lines) + 2);
    talk2e->Display->AddLine(lines);
  }
  talk2e->DisplayChangeMuted = false;
  // Shown captions that no save holds yet: what the exit save keeps.
  talk2e->UnsavedCaptions += kLines;
}

using Millis = std::chrono::duration<double, std::milli>;

double ThreadCpuMillis() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Stall {
  double ms = 0;
  double cpuMs = 0;
};

template <class F>
Stall StallOf(F&& step) {
  const auto t = std::chrono::steady_clock::now();
  const double cpu = ThreadCpuMillis();
  step();
  return {Millis(std::chrono::steady_clock::now() - t).count(), ThreadCpuMillis() - cpu};
}

// Starts the save, then turns the loop until the save has ended: the turn
// that ends it ran the save's end. The other turns find nothing to do; under
// load their time is the scheduler's.
template <class Start, class Ended>
void TimeSave(benchmark::State& state, evloop::ManualLoop& loop, Start start, Ended saveEnded) {
  const auto begun = std::chrono::steady_clock::now();
  const Stall started = StallOf(start);
  std::optional<Stall> ended;
  while (!ended) {
    std::this_thread::yield();
    const Stall turn = StallOf([&loop] { loop.RunPending(); });
    if (saveEnded()) ended = turn;
  }
  state.counters["start_ms"] = started.ms;
  state.counters["end_ms"] = ended->ms;
  state.counters["longest_stall_ms"] = std::max(started.ms, ended->ms);
  state.counters["longest_stall_cpu_ms"] = std::max(started.cpuMs, ended->cpuMs);
  state.counters["save_ms"] = Millis(std::chrono::steady_clock::now() - begun).count();
}

enum class SavedBy { Button, Clear, Exit };

std::set<std::filesystem::path> TextFiles(const std::filesystem::path& folder) {
  std::set<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".txt") files.insert(entry.path());
  return files;
}

// The largest text file the save added to the folder: the exit saves the
// other windows' small records beside it.
std::optional<std::filesystem::path> SavedFile(const std::filesystem::path& folder,
                                               const std::set<std::filesystem::path>& before) {
  std::optional<std::filesystem::path> saved;
  for (const std::filesystem::path& file : TextFiles(folder))
    if (!before.contains(file) && (!saved || std::filesystem::file_size(file) > std::filesystem::file_size(*saved)))
      saved = file;
  return saved;
}

// Whether the saved file holds every caption line in order, whatever
// filler, start lines and closing line stand around them; a scrambled one
// is read with the key it was written with.
bool HoldsEveryCaption(const std::filesystem::path& file, bool scrambled) {
  text::Strings read;
  if (!read.LoadFromFile(text::FromUtf8(file.string()), size_t{1} << 30)) return false;
  std::vector<std::string> lines = read.Lines();
  if (scrambled) {
    std::optional<log_cipher::Lines> plain =
        log_cipher::DecryptLogLines(lines, talk2e->Edit2->Text(), log_cipher::Generation::Lv3);
    if (!plain) return false;
    lines = std::move(*plain);
  }
  const std::string head = sj(u8"字幕の");
  int next = 0;
  for (const std::string& line : lines) {
    if (!line.starts_with(head)) continue;
    if (line != CaptionLine(next)) return false;
    ++next;
  }
  return next == kLines;
}

void StartSave(SavedBy by) {
  switch (by) {
    case SavedBy::Button: return talk2e->Button7->Click();
    case SavedBy::Clear: return talk2e->Timer5Timer(talk2e->Timer5);
    case SavedBy::Exit: return talk2e->Close();
  }
}

void BM_SaveAMillionLines(benchmark::State& state) {
  const bool scrambled = state.range(0) != 0;
  const auto by = static_cast<SavedBy>(state.range(1));
  for (auto _ : state) {
    state.PauseTiming();
    auto program = std::make_unique<BenchProgram>();
    FillDisplay();
    talk2e->CheckBox34->SetChecked(scrambled);
    talk2e->CheckBox79->SetChecked(true);
    talk2e->CheckBox39->SetChecked(true);
    program->Dialogs().Answers = {"ok:" + talk2e->ProgramFolder + "saved.txt"};
    const std::set<std::filesystem::path> before = TextFiles(program->Folder());
    state.ResumeTiming();
    // Button7 waits while a save runs; the exit save's end ends the program.
    evloop::ManualLoop& loop = program->Loop();
    TimeSave(
        state, loop, [by] { StartSave(by); },
        [by, &loop] { return by == SavedBy::Exit ? loop.QuitRequested() : talk2e->Button7->Enabled(); });
    state.PauseTiming();
    if (by == SavedBy::Clear && talk2e->RichEdit2->Lines()[0] != sj(u8"継続保存"))
      return state.SkipWithError("the display was not cleared");
    FinishDisplayLogSave();
    const std::optional<std::filesystem::path> saved = SavedFile(program->Folder(), before);
    if (!saved) return state.SkipWithError("no file was saved");
    if (!HoldsEveryCaption(*saved, scrambled)) return state.SkipWithError("the saved file lacks caption lines");
    program.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SaveAMillionLines)
    ->ArgsProduct({{0, 1}, {static_cast<int>(SavedBy::Button), static_cast<int>(SavedBy::Clear),
                            static_cast<int>(SavedBy::Exit)}})
    ->ArgNames({"scrambled", "by"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
