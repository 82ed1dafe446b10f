/*
 * Checks the conversions between dotted-quad text and 32-bit addresses, and the broadcast address
 * worked out from an address and a mask. The cases use no sockets and share no state, so they run
 * in any order. Unreadable text gives nullopt from the parser but an empty string from the
 * broadcast function.
 */
#include <gtest/gtest.h>

#include "platform/net/ipv4.h"

namespace {

using net::BroadcastOf;
using net::FormatIPv4;
using net::ParseIPv4;

TEST(ParseIPv4, AcceptsDottedQuads) {
  const std::pair<const char*, uint32_t> cases[] = {
      {"0.0.0.0", 0},
      {"255.255.255.255", 0xFFFFFFFFu},
      {"192.168.1.5", 0xC0A80105u},
      {"127.0.0.2", 0x7F000002u},
      {"010.001.000.099", 0x0A010063u},  // leading zeros are decimal
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ParseIPv4(text), value) << text;
}

TEST(ParseIPv4, RejectsAnythingElse) {
  // The first number of the last entry does not fit even in 64 bits, so digits summed without a
  // limit could wrap round.
  const char* cases[] = {"",          "1.2.3",    "1.2.3.4.5", "1.2.3.",   ".1.2.3",    "1..2.3",   "256.0.0.1",
                         "1.2.3.256", "1.2.3.4 ", " 1.2.3.4",  "+1.2.3.4", "1.2.3.-4",  "1.2.3.4x", "a.b.c.d",
                         "1.2.3.0x1", "localhost", "1,2,3,4",  "99999999999999999999.1.1.1"};
  for (const char* text : cases) EXPECT_EQ(ParseIPv4(text), std::nullopt) << '"' << text << '"';
}

TEST(FormatIPv4, IsTheInverseOfParse) {
  // Leading zeros cannot survive the round trip: 010 and 10 parse to the same value.
  for (const char* text : {"0.0.0.0", "255.255.255.255", "10.0.200.7", "192.168.1.5"})
    EXPECT_EQ(FormatIPv4(*ParseIPv4(text)), text);
}

TEST(BroadcastOf, SetsTheHostBitsOfTheMask) {
  EXPECT_EQ(BroadcastOf("192.168.1.5", "255.255.255.0"), "192.168.1.255");
  EXPECT_EQ(BroadcastOf("10.1.2.3", "255.0.0.0"), "10.255.255.255");
  // Mask octet 240 leaves four host bits: 5 | 15 = 15.
  EXPECT_EQ(BroadcastOf("172.16.5.9", "255.255.240.0"), "172.16.15.255");
  EXPECT_EQ(BroadcastOf("192.168.1.5", "255.255.255.255"), "192.168.1.5");
  EXPECT_EQ(BroadcastOf("192.168.1.x", "255.255.255.0"), "");
  EXPECT_EQ(BroadcastOf("192.168.1.5", "mask"), "");
}

}  // namespace
