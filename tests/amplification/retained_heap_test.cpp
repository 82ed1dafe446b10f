// Every datagram route given its largest inputs of every shape again and
// again: a receiver keeps what it is given only up to its bounds, so that
// once its windows are full many more datagrams leave the heap, counted at
// every malloc, where it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/amplification/input_routes.h"
#include "tests/amplification/peak_check.h"
#include "tests/support/app_fixture.h"
#include "tests/support/heap_peak.h"

namespace {

using amplification::Route;

// A round gives the route each shape once.
constexpr int kWindowRounds = 40;
constexpr int kMostWarmUpWindows = 10;
constexpr int kMeasuredRounds = 200;
// What full windows swing by as they trim (the display by a quarter of its
// text, the message log and the records by a tenth of their lines); keeping
// a kilobyte of each of the measured datagrams would pass it.
constexpr int64_t kFlatBytes = 1 << 20;
// A warm-up window that grows less than this has filled what it fills.
constexpr int64_t kSteadyBytes = kFlatBytes / 4;

std::vector<size_t> DatagramRoutes() {
  std::vector<size_t> routes;
  for (size_t i = 0; i < amplification::Routes().size(); ++i)
    if (!amplification::Routes()[i].file) routes.push_back(i);
  return routes;
}

class RetainedHeap : public hanaso_test::AppFixture, public ::testing::WithParamInterface<size_t> {
protected:
  const Route& route() const { return amplification::Routes()[GetParam()]; }

  // Rounds of every shape, the loop turning a little between them; then
  // whatever they left timed ends.
  void Rounds(amplification::Program& program, const std::vector<std::string>& inputs, int count) {
    for (int i = 0; i < count; ++i) {
      for (const std::string& input : inputs) route().deliver(program, input);
      lan.ClearSent();  // the simulated LAN's own record of datagrams
      loop.Advance(10);
    }
    loop.Advance(3000);
  }
};

TEST_P(RetainedHeap, StaysFlatOverManyDatagramsOnceTheWindowsAreFull) {
  Start();
  amplification::Program program{loop, lan, dialogs, FolderPath()};
  if (route().prepare) route().prepare(program);
  std::vector<std::string> inputs;
  for (const amplification::Shape shape : amplification::kShapes)
    inputs.push_back(amplification::Input(route(), shape));
  int64_t before = hanaso_test::HeapInUse();
  for (int window = 0; window < kMostWarmUpWindows; ++window) {
    Rounds(program, inputs, kWindowRounds);
    const int64_t now = hanaso_test::HeapInUse();
    const bool steady = now - before < kSteadyBytes;
    before = now;
    if (steady) break;
  }
  Rounds(program, inputs, kMeasuredRounds);
  EXPECT_LT(hanaso_test::HeapInUse() - before, kFlatBytes)
      << route().name << ": " << kMeasuredRounds * inputs.size() << " datagrams";
}

INSTANTIATE_TEST_SUITE_P(EveryDatagramRoute, RetainedHeap, ::testing::ValuesIn(DatagramRoutes()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return amplification::TestNameOf(amplification::Routes()[info.param]);
                         });

}  // namespace
