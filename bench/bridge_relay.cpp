// A remote PC's lines through a bridge PC to a LAN PC's display, on real
// sockets in network namespaces: the bridge PC B (one leg on the LAN, one on
// the internet side) and the remote PC R are driven copies of the program, B
// bridging with its internet address and holding R in a bridged member row;
// the LAN PC A is the program in this process, on the real loop, its thread
// in A's namespace. Anti-drop mode is off on all three.
//
// Prints the time from R's commit to the line in A's DisplayBuffer, median
// and 99th percentile over 1,000 lines sent one at a time, then sends 1,000
// lines in a row and tells how many arrived, whether in order, and the rate.
// Needs root (and the driven program of the tests); says why and ends
// otherwise. Nothing leaves the namespaces.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/namespace_bench.h"
#include "bench/real_program.h"
#include "bench/sender_process.h"
#include "main_window/talk2e.h"
#include "platform/forms/application.h"
#include "platform/text/cp932.h"
#include "tests/lan_end_to_end/driven_network.h"

namespace {

using driven::BridgedNetwork;
using driven::DrivenProgram;
namespace fs = std::filesystem;

constexpr int kLines = 1000;
constexpr int64_t kLineTimeoutNanos = 2'000'000'000;

std::string Numbered(const char* stem, int n) {
  char text[32];
  std::snprintf(text, sizeof text, "%s-%04d", stem, n);
  return text;
}

// The lines of A's display that start with stem, in display order.
std::vector<std::string> ShownWithStem(const std::string& stem) {
  std::vector<std::string> shown;
  for (const std::string& line : talk2e->Display->Lines().Lines())
    if (line.starts_with(stem)) shown.push_back(line);
  return shown;
}

// A and B are LAN members of each other; R knows B by its internet address;
// B bridges with its internet address and holds R in a bridged row.
void JoinThroughTheBridge(DrivenProgram& b, DrivenProgram& r) {
  MemberSlot& slot = talk2e->Members[0];
  slot.Address->SetText(BridgedNetwork::kLanB);
  slot.Enable->SetChecked(true);
  r.Command("set Edit3 " + std::string(BridgedNetwork::kInternetB));
  r.Command("check CheckBox1 1");
  b.Command("set Edit3 " + std::string(BridgedNetwork::kLanA));
  b.Command("check CheckBox1 1");
  b.Command("set Fip_list.Edit1 " + std::string(BridgedNetwork::kInternetB));
  b.Command("check Fip_list.CheckBox40 1");
  b.Command("set Edit13 " + std::string(BridgedNetwork::kInternetR));
  b.Command("check CheckBox2 1");
  b.Command("check CheckBox91 1");
}

// One line at a time: R's commit command to the line at the end of A's display.
void MeasureLatency(RealProgram& a, DrivenProgram& r) {
  std::vector<double> micros;
  int lost = 0;
  for (int n = 0; n < kLines; ++n) {
    const std::string line = Numbered("one", n);
    const int64_t start = MonotonicNanos();
    r.Command("commit " + line);
    if (!RunUntil(a, [&] { return LastLineIs(line); }, kLineTimeoutNanos)) {
      ++lost;
      continue;
    }
    micros.push_back(static_cast<double>(MonotonicNanos() - start) / 1000.0);
  }
  if (micros.empty()) {
    std::printf("one at a time: no line arrived\n");
    return;
  }
  std::printf("one at a time: %zu of %d lines arrived (%d lost); R's commit to A's display: median %.0f us, "
              "99th percentile %.0f us\n",
              micros.size(), kLines, lost, Percentile(micros, 0.5), Percentile(micros, 0.99));
}

// kLines commits in a row, then A's loop until they are all shown or none
// has come for two seconds.
void MeasureBurst(RealProgram& a, DrivenProgram& r) {
  const int64_t start = MonotonicNanos();
  for (int n = 0; n < kLines; ++n) r.Command("commit " + Numbered("row", n));
  size_t seen = 0;
  int64_t lastArrival = start;
  RunUntil(
      a,
      [&] {
        const size_t now = ShownWithStem("row-").size();
        if (now != seen) lastArrival = MonotonicNanos();
        seen = now;
        return seen >= static_cast<size_t>(kLines) || MonotonicNanos() - lastArrival > kLineTimeoutNanos;
      },
      60'000'000'000);
  const std::vector<std::string> shown = ShownWithStem("row-");
  std::vector<std::string> expected;
  for (int n = 0; n < kLines; ++n) expected.push_back(Numbered("row", n));
  const double seconds = static_cast<double>(lastArrival - start) * 1e-9;
  std::printf("in a row: %zu of %d lines shown, %s; %.0f lines/s (R's first commit to A's last line, %.3f s)\n",
              shown.size(), kLines, shown == expected ? "in order, none twice" : "NOT the lines in order",
              static_cast<double>(shown.size()) / seconds, seconds);
}

}  // namespace

int main() {
  if (geteuid() != 0) {
    std::printf("skipped: needs root to make network namespaces\n");
    return 0;
  }
  BridgedNetwork network("hbrb");
  if (const std::string why = network.Make(); !why.empty()) {
    std::printf("skipped: %s\n", why.c_str());
    return 0;
  }
  const fs::path folder = fs::temp_directory_path() / ("hanaso-bridge-bench-" + std::to_string(getpid()));
  int status = 0;
  {
    DrivenProgram b(network.B(), std::string(BridgedNetwork::kLanB) + "," + BridgedNetwork::kInternetB, folder / "b");
    DrivenProgram r(network.R(), BridgedNetwork::kInternetR, folder / "r");
    for (DrivenProgram* pc : {&b, &r}) {
      pc->Command("started");
      pc->Command("click Button53");  // rests: the search at start adds nobody
      pc->Command("awaitmembers");
    }
    if (!EnterNamespace(network.A())) {
      std::printf("cannot enter A's namespace\n");
      return 1;
    }
    RealProgram a(BridgedNetwork::kLanA);
    if (!RunUntil(a, [] { return talk2e->StartupComplete; }, 20'000'000'000)) {
      std::printf("A did not start\n");
      return 1;
    }
    forms::AsUser(*talk2e->Button53).Click();
    JoinThroughTheBridge(b, r);
    r.Command("commit first-line");
    if (!RunUntil(a, [] { return LastLineIs("first-line"); }, 5'000'000'000)) {
      std::printf("R's line did not reach A through the bridge\n");
      status = 1;
    } else {
      MeasureLatency(a, r);
      MeasureBurst(a, r);
    }
  }
  fs::remove_all(folder);
  return status;
}
