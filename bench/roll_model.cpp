// The text model of the template pre-roll under a large roll: a keystroke in
// the middle of a 10 MB roll of 100,000 lines, loading that roll from a file
// and the memory it then takes, and replace-all over many hits.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_program.h"
#include "platform/forms/as_user.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "preroll/temp_mae_9i.h"

namespace {

constexpr int kBigRollLines = 100000;  // of 100 bytes: 10 MB

std::string BigRollLine(int n) {
  std::string line = std::to_string(n) + sj(u8"行目：");
  while (line.size() < 98) line += sj(u8"あ");
  return line;
}

std::string BigRollText() {
  std::string text;
  for (int n = 0; n < kBigRollLines; ++n) text += BigRollLine(n) + "\r\n";
  return text;
}

// Resident memory of the process in bytes.
size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

std::string WriteRollFile(const std::string& text) {
  const std::string file = (std::filesystem::temp_directory_path() / "hanaso-bench-big-roll.txt").string();
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

// Roll 1 loaded through its load button, as an operator loads it.
void BM_LoadBigRoll(benchmark::State& state) {
  BenchProgram program;
  forms::ScriptedDialogs dialogs;
  forms::App()->SetDialogs(&dialogs);
  const std::string text = BigRollText();
  const std::string file = WriteRollFile(text);
  CallTimer timer;
  for (auto _ : state) {
    Ftemp_mae_9i->RichEdit1->SetText("");
    dialogs.Answers.push_back("ok:" + file);
    timer.Time([] { Ftemp_mae_9i->Button36Click(nullptr); });
  }
  std::filesystem::remove(file);
  if (Ftemp_mae_9i->RichEdit1->Lines().Count() != kBigRollLines) return state.SkipWithError("the roll did not load");
  state.counters["median_ms"] = timer.Median() / 1000.0;
}
BENCHMARK(BM_LoadBigRoll)->Iterations(10)->Unit(benchmark::kMillisecond);

// What the loaded roll adds to the process, against the file's size.
void BM_MemoryOfLoadedRoll(benchmark::State& state) {
  BenchProgram program;
  forms::ScriptedDialogs dialogs;
  forms::App()->SetDialogs(&dialogs);
  std::string text = BigRollText();
  const size_t fileBytes = text.size();
  const std::string file = WriteRollFile(text);
  text = std::string();
  double ratio = 0;
  for (auto _ : state) {
    Ftemp_mae_9i->RichEdit1->SetText("");
    const size_t before = ResidentBytes();
    dialogs.Answers.push_back("ok:" + file);
    Ftemp_mae_9i->Button36Click(nullptr);
    ratio = static_cast<double>(ResidentBytes() - before) / static_cast<double>(fileBytes);
  }
  std::filesystem::remove(file);
  state.counters["times_file_size"] = ratio;
}
BENCHMARK(BM_MemoryOfLoadedRoll)->Iterations(1)->Unit(benchmark::kMillisecond);

// One character typed in the middle of roll 1 of 10 MB, handlers included.
void BM_KeystrokeMidBigRoll(benchmark::State& state) {
  BenchProgram program;
  forms::RichEdit& roll = *Ftemp_mae_9i->RichEdit1;
  roll.SetMaxLength(0);  // the cost of the edit, whatever limit the roll has
  roll.SetText(BigRollText());
  roll.SetSelStart(roll.LineIndex(kBigRollLines / 2) + 4);
  const size_t before = roll.Lines()[kBigRollLines / 2].size();
  CallTimer timer;
  for (auto _ : state) timer.Time([&] { forms::AsUser(roll).Type("a"); });
  if (roll.Lines()[kBigRollLines / 2].size() != before + state.iterations())
    return state.SkipWithError("the typed characters are not in the line");
  state.counters["median_us"] = timer.Median();
}
BENCHMARK(BM_KeystrokeMidBigRoll)->Iterations(100)->Unit(benchmark::kMicrosecond);

// A roll of hits lines, each "abc" and filler, of about bytes in all.
std::string HitRoll(int hits, size_t bytes) {
  std::string text;
  const size_t perLine = bytes / static_cast<size_t>(hits);
  for (int n = 0; n < hits; ++n) {
    std::string line = "abc" + std::to_string(n);
    while (line.size() + 2 < perLine) line += 'x';
    text += line + "\r\n";
  }
  return text;
}

void ReplaceAllHits(benchmark::State& state, int hits, size_t bytes) {
  BenchProgram program;
  forms::RichEdit& roll = *Ftemp_mae_9i->RichEdit1;
  roll.SetMaxLength(0);
  forms::ReplaceDialog& dialog = *Ftemp_mae_9i->ReplaceDialog1;
  dialog.FindText = "abc";
  dialog.ReplaceText = "xyz";
  dialog.Options = forms::frDown | forms::frReplaceAll;
  const std::string text = HitRoll(hits, bytes);
  CallTimer timer;
  for (auto _ : state) {
    roll.SetText(text);
    timer.Time([&] { Ftemp_mae_9i->ReplaceDialog1Replace(&dialog); });
  }
  if (roll.Text().find("abc") != std::string::npos) return state.SkipWithError("a hit was left");
  state.counters["median_ms"] = timer.Median() / 1000.0;
  state.counters["roll_kb"] = static_cast<double>(text.size()) / 1024;
}

void BM_ReplaceAll4000HitsIn99KB(benchmark::State& state) { ReplaceAllHits(state, 4000, 99 * 1024); }
BENCHMARK(BM_ReplaceAll4000HitsIn99KB)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ReplaceAll25000HitsIn839KB(benchmark::State& state) { ReplaceAllHits(state, 25000, 839 * 1024); }
BENCHMARK(BM_ReplaceAll25000HitsIn839KB)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
