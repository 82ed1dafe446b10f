// A committed line from one program to another through their relay
// companions and a hub, the companions' only link: A is a driven copy of the
// program, B the program in this process, each in a network namespace of its
// own with no way out; the hub is a thread of this process. Each companion
// reads the hub in a thread of its own and hands the packet to its program's
// loop.
//
// Prints the time from A's commit command to the line at the end of B's
// DisplayBuffer, median and 99th percentile over 1,000 lines sent one at a
// time. Needs root (and the driven program and plug-ins of the tests); says
// why and ends otherwise. Nothing leaves the namespaces.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/namespace_bench.h"
#include "bench/real_program.h"
#include "bench/sender_process.h"
#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "platform/forms/application.h"
#include "tests/lan_end_to_end/relay_hub.h"

namespace {

using driven::DrivenProgram;
namespace fs = std::filesystem;

constexpr int kLines = 1000;
constexpr int64_t kLineTimeoutNanos = 2'000'000'000;
constexpr const char* kAddressA = "192.168.78.1";
constexpr const char* kAddressB = "192.168.78.2";

std::string Numbered(int n) {
  char text[32];
  std::snprintf(text, sizeof text, "hub-%04d", n);
  return text;
}

int Measure(RealProgram& b, DrivenProgram& a) {
  std::vector<double> micros;
  int lost = 0;
  for (int n = 0; n < kLines; ++n) {
    const std::string line = Numbered(n);
    const int64_t start = MonotonicNanos();
    a.Command("commit " + line);
    if (!RunUntil(b, [&] { return LastLineIs(line); }, kLineTimeoutNanos)) {
      ++lost;
      continue;
    }
    micros.push_back(static_cast<double>(MonotonicNanos() - start) / 1000.0);
  }
  if (micros.empty()) {
    std::printf("no line arrived\n");
    return 1;
  }
  std::printf("%zu of %d lines arrived (%d lost); A's commit to B's DisplayBuffer through the hub: median %.0f us, "
              "99th percentile %.0f us\n",
              micros.size(), kLines, lost, Percentile(micros, 0.5), Percentile(micros, 0.99));
  return lost == 0 ? 0 : 1;
}

}  // namespace

int main() {
  if (const std::string why = driven::NamedNamespaces::Unavailable(); !why.empty()) {
    std::printf("skipped: %s\n", why.c_str());
    return 0;
  }
  driven::NamedNamespaces namespaces("hrhb");
  const std::string nsA = namespaces.Name("a"), nsB = namespaces.Name("b");
  if (!driven::AddIsolatedNamespace(namespaces, nsA, kAddressA) ||
      !driven::AddIsolatedNamespace(namespaces, nsB, kAddressB)) {
    std::printf("skipped: cannot make a network namespace here\n");
    return 0;
  }
  const fs::path folder = fs::temp_directory_path() / ("hanaso-relay-hub-bench-" + std::to_string(getpid()));
  fs::create_directories(folder / "a");
  int status = 0;
  {
    driven::RelayHub hub(folder / "hub.sock");
    hub.Furnish(folder / "a", HANASO_TEST_PLUGINS);
    DrivenProgram a(nsA, kAddressA, folder / "a");
    a.Command("started");
    a.Command("check CheckBox22 1");  // "入力をＬＡＮに流す。"
    a.Command("click F_DLL_main.Button49");
    if (!EnterNamespace(nsB)) {
      std::printf("cannot enter B's namespace\n");
      return 1;
    }
    RealProgram b(kAddressB);
    if (!RunUntil(b, [] { return talk2e->StartupComplete; }, 20'000'000'000)) {
      std::printf("B did not start\n");
      return 1;
    }
    hub.Furnish(talk2e->ProgramFolder, HANASO_TEST_PLUGINS);
    talk2e->CheckBox22->SetChecked(true);
    F_DLL_main->StartRelay();
    if (!hub.AwaitCompanions(2)) {
      std::printf("the companions did not reach the hub\n");
      status = 1;
    } else {
      status = Measure(b, a);
    }
    F_DLL_main->CloseRelayDll();
  }
  fs::remove_all(folder);
  return status;
}
