// The partner program's inputs from outside as the main program's are
// checked: datagrams at its UDP link port in receive mode, one at a time and
// again and again, and the practice logs and settings files it loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/settings_text.h"
#include "partner/partner.h"
#include "platform/text/cp932.h"
#include "tests/amplification/peak_check.h"
#include "tests/partner/partner_fixture.h"

namespace {

using amplification::Case;
using amplification::Program;
using amplification::Route;

constexpr const char* kPeer = "192.168.0.20";
// Source and destination port alike of each injected datagram.
constexpr uint16_t kLinkPort = 6725;

// One test per pair of route index and shape: the index picks a row of PartnerRoutes, the shape
// what fills its input.
class PartnerInputAmplification : public partner_test::PartnerFixture, public ::testing::WithParamInterface<Case> {
public:
  // Public, so that the free function PeerSends can name the program's address as the destination.
  static constexpr const char* kPartnerAddress = kOwnAddress;
};

class PartnerRetainedHeap : public partner_test::PartnerFixture, public ::testing::WithParamInterface<size_t> {};

// Runs once per test, as the link route's prepare step, before the peak or retention check
// delivers anything, so the peer is on the simulated LAN before a datagram is injected in its
// name.
void ReceiveMode(Program& program) {
  program.lan.AddHost(kPeer);
  Fpartner->RadioButton53->SetChecked(true);
  program.loop.RunPending();
}

void PeerSends(Program& program, const std::string& datagram) {
  program.lan.Inject(kPeer, kLinkPort, PartnerInputAmplification::kPartnerAddress, kLinkPort, datagram);
  program.loop.RunPending();
}

// Must run before the click that opens the dialog. It replaces the whole answer list, so each
// delivery starts with exactly one answer: "ok:" and the file's full path, converted from UTF-8.
void PickPartnerFile(Program& program, const char* name) {
  program.dialogs.Answers = {"ok:" + text::FromUtf8((program.folder / name).string())};
}

// Test parameters are indexes into this table. No row sets the fields after deliver, so numbers,
// reading and formatted stay nullptr and picture false.
const std::vector<Route>& PartnerRoutes() {
  static const std::vector<Route> routes = {
      {"link port", 1023, nullptr, ReceiveMode, PeerSends},
      {"practice log", 64 << 20, "log.pt4", nullptr,
       +[](Program& p, const std::string&) {
         // The name has to match the row's file field, under which the input was written.
         PickPartnerFile(p, "log.pt4");
         Fpartner->Button5->Click();
       }},
      {"settings file", kMaxSettingsFileBytes, "settings.dp6", nullptr,
       +[](Program& p, const std::string&) {
         PickPartnerFile(p, "settings.dp6");
         Fpartner->Button27->Click();
       }},
  };
  return routes;
}

TEST_P(PartnerInputAmplification, PeakHeapStaysWithinAMultipleOfTheInput) {
  Start();
  Window().PartnerFolder = FolderPath().string() + "/";
  Program program{loop, lan, dialogs, FolderPath()};
  amplification::ExpectPeakWithinItsBound(program, PartnerRoutes()[std::get<0>(GetParam())], std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(EveryRoute, PartnerInputAmplification,
                         ::testing::ValuesIn(amplification::EveryCase(PartnerRoutes())),
                         [](const auto& info) { return amplification::CaseName(PartnerRoutes(), info); });

TEST_P(PartnerRetainedHeap, KeepsNextToNothingOfEachDatagramOnceTheWindowsAreFull) {
  Start();
  Program program{loop, lan, dialogs, FolderPath()};
  amplification::ExpectRetentionWithinItsBound(program, PartnerRoutes()[GetParam()]);
}

// Only rows without a file count as datagram routes, so this suite has one case: index 0, the link
// port.
INSTANTIATE_TEST_SUITE_P(EveryDatagramRoute, PartnerRetainedHeap,
                         ::testing::ValuesIn(amplification::DatagramRoutes(PartnerRoutes())),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return amplification::TestNameOf(PartnerRoutes()[info.param]);
                         });

}  // namespace
