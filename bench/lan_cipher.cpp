// Enciphering and deciphering one 512-byte caption line with the LAN cipher.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_program.h"
#include "platform/text/cp932.h"

namespace {

// Times EncipherText and DecipherText together as one round trip; the comparison with the input is
// timed too, and a mismatch is reported as an error.
void BM_EncipherAndDecipher512(benchmark::State& state) {
  BenchProgram program;
  talk2e->Edit1->SetText(sj(u8"仮の合言葉をここに入れる"));
  std::string line;
  while (line.size() < 512) line += sj(u8"字幕の行");
  // The eight-byte phrase fits 64 times into 512, so no character is cut in half.
  line.resize(512);
  for (auto _ : state) {
    const std::string plain = talk2e->DecipherText(talk2e->EncipherText(line));
    benchmark::DoNotOptimize(plain);
    if (plain != line) state.SkipWithError("the line did not come back");
  }
}
BENCHMARK(BM_EncipherAndDecipher512)->Unit(benchmark::kMicrosecond);

}  // namespace
