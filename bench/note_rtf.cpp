// A long note saved as rich text and loaded back: 10,000 lines, about 1 MB
// of text, 10,000 formatted runs (colours, bold, italic, underline, sizes).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/text/cp932.h"
#include "platform/text/rtf.h"

namespace {

// Builds one formatted note in memory and times its two directions separately: writing it to RTF
// bytes, and loading such bytes back. The load benchmark writes its input once before the loop and
// compares every loaded note with the source, so its time includes that comparison.
constexpr int kLines = 10000;

// Line n holds a quote under its reference, about 100 bytes; one run each.
rtf::Document LongNote() {
  rtf::Document note;
  note.BaseFont = {sj(u8"ＩＰＡゴシック"), 11};
  int position = 0;
  for (int n = 0; n < kLines; ++n) {
    const std::string reference = sj(u8"【") + std::to_string(n) + sj(u8"】");
    std::string line = reference + sj(u8"今日の講義では、字幕の") + std::to_string(n) + sj(u8"行目を引用して") +
                       sj(u8"ノートに書き込みます。重要な点を太字にして、色も付けます。");
    note.Runs.push_back({.Start = position,
                         .Length = static_cast<int>(reference.size()),
                         .Color = (n % 3) * 0x7F,
                         .Bold = n % 2 == 0,
                         .Italic = n % 2 == 1,
                         .Underline = n % 7 == 0,
                         .Size = n % 4 == 0 ? 14 : 0});
    position += static_cast<int>(line.size()) + 2;
    note.Lines.push_back(std::move(line));
    note.Alignments.push_back(static_cast<rtf::Alignment>(n % 3));
  }
  // The load benchmark compares with this note for equality, so it has to be in normalized form
  // already.
  return rtf::Normalized(note);
}

size_t TextBytes(const rtf::Document& note) {
  size_t bytes = 0;
  for (const std::string& line : note.Lines) bytes += line.size() + 2;
  return bytes;
}

void BM_SaveLongNote(benchmark::State& state) {
  const rtf::Document note = LongNote();
  size_t fileBytes = 0;
  for (auto _ : state) {
    const std::string file = rtf::WriteRtf(note);
    fileBytes = file.size();
    benchmark::DoNotOptimize(file);
  }
  state.counters["text bytes"] = static_cast<double>(TextBytes(note));
  state.counters["runs"] = static_cast<double>(note.Runs.size());
  state.counters["file bytes"] = static_cast<double>(fileBytes);
}
BENCHMARK(BM_SaveLongNote)->Unit(benchmark::kMillisecond);

void BM_LoadLongNote(benchmark::State& state) {
  const rtf::Document note = LongNote();
  const std::string file = rtf::WriteRtf(note);
  for (auto _ : state) {
    const rtf::Document loaded = rtf::LoadNoteBytes(file);
    if (loaded != note) state.SkipWithError("the note did not come back");
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(BM_LoadLongNote)->Unit(benchmark::kMillisecond);

}  // namespace
