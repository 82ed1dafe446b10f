// Every receiver and loader given its largest accepted input of five shapes:
// line breaks, one long line, control bytes, lone lead bytes and the largest
// numbers its fields take; every picture loader a small JPEG whose decoding
// would hold hundreds of megabytes. What one input costs on the heap at its
// peak, counted at every malloc (the C libraries' too), stays within a small
// multiple of its size and a fixed margin: no input costs far more than it
// weighs.
#include <gtest/gtest.h>

#include "tests/amplification/peak_check.h"
#include "tests/support/app_fixture.h"

namespace {

using amplification::Case;

class InputAmplification : public hanaso_test::AppFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(InputAmplification, PeakHeapStaysWithinAMultipleOfTheInput) {
  Start();
  amplification::Program program{loop, lan, dialogs, FolderPath()};
  amplification::ExpectPeakWithinItsBound(program, amplification::Routes()[std::get<0>(GetParam())],
                                          std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(EveryRoute, InputAmplification,
                         ::testing::ValuesIn(amplification::EveryCase(amplification::Routes())),
                         [](const auto& info) { return amplification::CaseName(amplification::Routes(), info); });

}  // namespace
