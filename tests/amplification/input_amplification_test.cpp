// Every receiver and loader given its largest accepted input of five shapes:
// line breaks, one long line, control bytes, lone lead bytes and the largest
// numbers its fields take. What one input costs on the heap at its peak
// stays within a small multiple of its size and a fixed margin: no input
// costs far more than it weighs.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/amplification/heap_peak.h"
#include "tests/amplification/input_routes.h"
#include "tests/support/app_fixture.h"

namespace {

using amplification::Route;
using amplification::Shape;

// What a line of text costs as a list entry against its bytes: a short
// line's object weighs some times its bytes.
constexpr int64_t kTimesInput = 8;
// What the windows' own working state may add for any file; a datagram is
// held to far less, so that a notice or picture it costs stands out.
constexpr int64_t kFileMarginBytes = 8 << 20;
constexpr int64_t kDatagramMarginBytes = 1 << 20;
// Long enough for timed and sliced work that an input starts to end.
constexpr evloop::Millis kSettleMs = 3000;

class InputAmplification : public hanaso_test::AppFixture,
                           public ::testing::WithParamInterface<std::tuple<size_t, Shape>> {
protected:
  const Route& route() const { return amplification::Routes()[std::get<0>(GetParam())]; }
  Shape shape() const { return std::get<1>(GetParam()); }
};

TEST_P(InputAmplification, PeakHeapStaysWithinAMultipleOfTheInput) {
  Start();
  amplification::Program program{loop, lan, dialogs, FolderPath()};
  if (route().prepare) route().prepare(program);
  const std::string input = amplification::Input(route(), shape());
  amplification::WriteFile(program, route(), input);
  loop.RunPending();
  amplification::MarkHeapPeak();
  route().deliver(program, input);
  amplification::UntilRead(route(), [this] { loop.RunPending(); });
  loop.Advance(kSettleMs);
  const int64_t peak = amplification::HeapPeakSinceMark();
  const int64_t margin = route().file ? kFileMarginBytes : kDatagramMarginBytes;
  const int64_t bound = kTimesInput * static_cast<int64_t>(input.size()) + margin;
  EXPECT_LE(peak, bound) << route().name << ", " << amplification::ShapeName(shape()) << ": " << input.size()
                         << " bytes of input";
  RecordProperty("peak_heap_bytes", std::to_string(peak));
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<size_t, Shape>>& info) {
  std::string name = amplification::Routes()[std::get<0>(info.param)].name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name + "_" + amplification::ShapeName(std::get<1>(info.param));
}

std::vector<std::tuple<size_t, Shape>> EveryCase() {
  std::vector<std::tuple<size_t, Shape>> cases;
  for (size_t route = 0; route < amplification::Routes().size(); ++route)
    for (const Shape shape : amplification::ShapesOf(amplification::Routes()[route])) cases.emplace_back(route, shape);
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryRoute, InputAmplification, ::testing::ValuesIn(EveryCase()), CaseName);

}  // namespace
