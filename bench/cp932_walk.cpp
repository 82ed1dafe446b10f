#include <benchmark/benchmark.h>

#include <string>

#include "platform/text/cp932.h"

namespace {

// Mostly kanji and kana with ASCII, half-width katakana and the trail-byte
// traps (表 ソ ー ＝) mixed in, the way caption text looks.
std::string MixedCp932(size_t size) {
  const std::string sample = "\x95\x5C\x8E\xA6 abc \x83\x5C\x81\x5B\x81\x81\xB1\xB2\x82\xA0\x82\xA2\x88\x9F 12\r\n";
  std::string buffer;
  buffer.reserve(size + sample.size());
  while (buffer.size() < size) buffer += sample;
  buffer.resize(size);
  return buffer;
}

void ForwardCharacterWalk(benchmark::State& state) {
  const std::string buffer = MixedCp932(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    size_t characters = 0;
    for (size_t pos = 0; pos < buffer.size(); pos += text::CharLength(buffer, pos)) ++characters;
    benchmark::DoNotOptimize(characters);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(buffer.size()));
}
BENCHMARK(ForwardCharacterWalk)->Arg(8 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
