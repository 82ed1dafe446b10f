#pragma once
// The checks of every amplification case: the route's input of one shape
// handed to the started program, and the most the heap held at once
// meanwhile against what the input weighs; and a datagram route's inputs
// of every shape again and again, against what stays of each.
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

// Gives a datagram route its largest input of every shape, round after
// round, until its windows are full, then 10,000 datagrams more: what stays
// of each on the heap (counted at every malloc) is at most 64 bytes.
void ExpectRetentionWithinItsBound(Program& program, const Route& route);

// The indexes of the table's datagram routes.
std::vector<size_t> DatagramRoutes(const std::vector<Route>& routes);

// The route's name as a test name takes it.
std::string TestNameOf(const Route& route);

// Every route of the table with each of its shapes, and a test name for each.
using Case = std::tuple<size_t, Shape>;
std::vector<Case> EveryCase(const std::vector<Route>& routes);
std::string CaseName(const std::vector<Route>& routes, const ::testing::TestParamInfo<Case>& info);

}  // namespace amplification
