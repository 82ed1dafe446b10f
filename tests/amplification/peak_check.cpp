#include "tests/amplification/peak_check.h"

#include <cctype>

#include "tests/support/heap_peak.h"

namespace amplification {

namespace {

// What a line of text costs as a list entry against its bytes: a short
// line's object weighs some times its bytes.
constexpr int64_t kTimesInput = 8;
// What the windows' own working state may add for any file; a datagram is
// held to far less, so that a notice or picture it costs stands out.
constexpr int64_t kFileMarginBytes = 8 << 20;
constexpr int64_t kDatagramMarginBytes = 1 << 20;
// Long enough for timed and sliced work that an input starts to end.
constexpr evloop::Millis kSettleMs = 3000;

}  // namespace

void ExpectPeakWithinItsBound(Program& program, const Route& route, Shape shape) {
  if (route.prepare) route.prepare(program);
  const std::string input = Input(route, shape);
  WriteFile(program, route, input);
  program.loop.RunPending();
  hanaso_test::MarkHeapPeak();
  route.deliver(program, input);
  AwaitRead(route, program.loop);
  program.loop.Advance(kSettleMs);
  const int64_t peak = hanaso_test::HeapPeakSinceMark();
  const int64_t margin = route.file ? kFileMarginBytes : kDatagramMarginBytes;
  const int64_t bound = kTimesInput * static_cast<int64_t>(input.size()) + margin;
  EXPECT_LE(peak, bound) << route.name << ", " << ShapeName(shape) << ": " << input.size() << " bytes of input";
  ::testing::Test::RecordProperty("peak_heap_bytes", std::to_string(peak));
}

std::vector<Case> EveryCase(const std::vector<Route>& routes) {
  std::vector<Case> cases;
  for (size_t route = 0; route < routes.size(); ++route)
    for (const Shape shape : ShapesOf(routes[route])) cases.emplace_back(route, shape);
  return cases;
}

std::string TestNameOf(const Route& route) {
  std::string name = route.name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

std::string CaseName(const std::vector<Route>& routes, const ::testing::TestParamInfo<Case>& info) {
  return TestNameOf(routes[std::get<0>(info.param)]) + "_" + ShapeName(std::get<1>(info.param));
}

}  // namespace amplification
