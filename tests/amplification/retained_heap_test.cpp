// Every datagram route given its largest inputs of every shape again and
// again: a receiver keeps what it is given only up to its bounds, so that
// once its windows are full each further datagram leaves next to nothing
// on the heap, counted at every malloc.
#include <gtest/gtest.h>

#include "tests/amplification/input_routes.h"
#include "tests/amplification/peak_check.h"
#include "tests/support/app_fixture.h"

namespace {

class RetainedHeap : public hanaso_test::AppFixture, public ::testing::WithParamInterface<size_t> {};

TEST_P(RetainedHeap, KeepsNextToNothingOfEachDatagramOnceTheWindowsAreFull) {
  Start();
  amplification::Program program{loop, lan, dialogs, FolderPath()};
  amplification::ExpectRetentionWithinItsBound(program, amplification::Routes()[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(EveryDatagramRoute, RetainedHeap,
                         ::testing::ValuesIn(amplification::DatagramRoutes(amplification::Routes())),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return amplification::TestNameOf(amplification::Routes()[info.param]);
                         });

}  // namespace
