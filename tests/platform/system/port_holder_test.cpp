/*
 * Opens a TCP port in the test process itself, then asks the system which program listens there;
 * the answer must be this process's own id and name.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/system/system.h"
#include "tests/support/held_tcp_port.h"

namespace sys {
namespace {

using hanaso_test::HeldTcpPort;
using hanaso_test::OwnCommandName;

TEST(PortHolderTest, TheProgramListeningOnThePortIsNamed) {
  struct Case {
    const char* what;
    int family;
    bool listening;
  } cases[] = {{"IPv4", AF_INET, true}, {"IPv6", AF_INET6, true}, {"bound, not listening", AF_INET, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HeldTcpPort held(c.family, c.listening);
    const std::optional<PortHolder> holder = TcpPortHolder(held.Port());
    ASSERT_EQ(holder.has_value(), c.listening);
    // The row that is bound but not listening expects no holder, so it ends here.
    if (!holder) continue;
    EXPECT_EQ(holder->Pid, getpid());
    EXPECT_EQ(holder->Name, OwnCommandName());
  }
}

}  // namespace
}  // namespace sys
