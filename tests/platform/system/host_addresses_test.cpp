/*
 * Checks that a comma-separated list in an environment variable stands in for the machine's own
 * IPv4 addresses, and that without it no loopback address is reported.
 */
#include <gtest/gtest.h>

#include "platform/system/system.h"
#include "scoped_env.h"

namespace sys {
namespace {

using Addresses = std::vector<std::string>;

TEST(HostAddressesTest, FakeListReplacesTheInterfaces) {
  struct Case {
    std::string fake;
    Addresses expected;
  };
  const Case cases[] = {
      {"", {}},
      {"192.168.1.5", {"192.168.1.5"}},
      {"10.0.0.1,192.168.0.2", {"10.0.0.1", "192.168.0.2"}},
      {" 10.0.0.1 , junk,,10.0.0.256,10.0.0.2,", {"10.0.0.1", "10.0.0.2"}},
  };
  for (const auto& c : cases) {
    ScopedEnv fake("HANASO_FAKE_IPV4", c.fake);
    const HostAddresses host = ReadHostAddresses();
    EXPECT_EQ(host.IPv4, c.expected) << c.fake;
    EXPECT_FALSE(host.LookupFailed);
    EXPECT_FALSE(host.HostName.empty());
  }
}

TEST(HostAddressesTest, InterfacesLeaveLoopbackOut) {
  ScopedEnv fake("HANASO_FAKE_IPV4", std::nullopt);
  const HostAddresses host = ReadHostAddresses();
  EXPECT_FALSE(host.LookupFailed);
  for (const auto& address : host.IPv4) EXPECT_NE(address.rfind("127.", 0), 0u) << address;
}

}  // namespace
}  // namespace sys
