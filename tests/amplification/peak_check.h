#pragma once
// The check of every amplification case: the route's input of one shape
// handed to the started program, and the most the heap held at once
// meanwhile against what the input weighs.
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "tests/amplification/input_routes.h"

namespace amplification {

// Writes the route's file, delivers the input and serves the loop until
// its work has ended; the peak heap must stay within a small multiple of
// the input and a fixed margin.
void ExpectPeakWithinItsBound(Program& program, const Route& route, Shape shape);

// The route's name as a test name takes it.
std::string TestNameOf(const Route& route);

// Every route of the table with each of its shapes, and a test name for each.
using Case = std::tuple<size_t, Shape>;
std::vector<Case> EveryCase(const std::vector<Route>& routes);
std::string CaseName(const std::vector<Route>& routes, const ::testing::TestParamInfo<Case>& info);

}  // namespace amplification
