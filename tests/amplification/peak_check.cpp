#include "tests/amplification/peak_check.h"

#include <algorithm>
#include <cctype>

#include "platform/text/work_file.h"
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

// What may stay of each datagram once the windows are full: the display,
// the message log and the records trim their oldest part as they fill, so
// that a receiver keeps only up to its bounds.
constexpr int64_t kRetainedBytesPerDatagram = 64;
// A window of rounds, each round the route's every shape once, the loop
// turning a little between them. Full windows swing as they trim (by up to
// a megabyte every 200 rounds, at the correction port); a window is long
// enough to hold a few of their swings, so that its peak is where they peak.
constexpr int kWindowRounds = 500;
// Slow routes fill what they fill in up to 30,000 datagrams (the search
// ports, a few hundred bytes each); past this many a route that keeps
// growing fails.
constexpr int kMostWarmUpWindows = 24;
// Four windows of five shapes: 10,000 datagrams measured.
constexpr int kMeasuredWindows = 4;

// The rounds of one window; the most the heap held after any of them.
int64_t PeakOfAWindow(Program& program, const Route& route, const std::vector<std::string>& inputs) {
  int64_t peak = 0;
  for (int round = 0; round < kWindowRounds; ++round) {
    for (const std::string& input : inputs) route.deliver(program, input);
    program.lan.ClearSent();  // the simulated LAN's own record of datagrams
    program.loop.Advance(10);
    // Lines given to the work files' writer are freed on its thread when
    // written: what the heap holds is read once it has caught up.
    text::WorkFile::WaitUntilWritten();
    peak = std::max(peak, hanaso_test::HeapInUse());
  }
  return peak;
}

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

void ExpectRetentionWithinItsBound(Program& program, const Route& route) {
  if (route.prepare) route.prepare(program);
  std::vector<std::string> inputs;
  for (const Shape shape : kShapes) inputs.push_back(Input(route, shape));
  const int64_t windowDatagrams = kWindowRounds * static_cast<int64_t>(inputs.size());
  // Full once a window's peak stands within the bound of the one before.
  int64_t full = PeakOfAWindow(program, route, inputs);
  for (int window = 0; window < kMostWarmUpWindows; ++window) {
    const int64_t next = PeakOfAWindow(program, route, inputs);
    const bool steady = next - full <= kRetainedBytesPerDatagram * windowDatagrams;
    full = next;
    if (steady) break;
  }
  int64_t last = full;
  for (int window = 0; window < kMeasuredWindows; ++window) last = PeakOfAWindow(program, route, inputs);
  const int64_t measured = kMeasuredWindows * windowDatagrams;
  EXPECT_LE(last - full, kRetainedBytesPerDatagram * measured)
      << route.name << ": " << (last - full) / measured << " bytes kept of each of " << measured << " datagrams";
}

std::vector<size_t> DatagramRoutes(const std::vector<Route>& routes) {
  std::vector<size_t> datagrams;
  for (size_t i = 0; i < routes.size(); ++i)
    if (!routes[i].file) datagrams.push_back(i);
  return datagrams;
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
