#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/system/system.h"

namespace sys {

namespace {

std::string ReadUntilClosed(int fd) {
  std::string out;
  char buffer[256];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<size_t>(n));
  return out;
}

TEST(StartProgramTest, StartsByPathOrByName) {
  EXPECT_TRUE(StartProgram("/bin/true", {}));
  EXPECT_TRUE(StartProgram("true", {}));
}

TEST(StartProgramTest, MissingProgramFailsWithErrno) {
  for (const char* path : {"/nonexistent/hanaso_bridge", "hanaso_no_such_program"}) {
    errno = 0;
    EXPECT_FALSE(StartProgram(path, {})) << path;
    EXPECT_EQ(errno, ENOENT) << path;
  }
}

// The child writes its arguments into an inherited pipe; end of file comes
// when it exits, so nothing waits on a clock.
TEST(StartProgramTest, PassesArgumentsAsTheyAre) {
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const std::string script = "printf '%s|%s' \"$1\" \"$2\" >&" + std::to_string(out[1]);
  const bool started = StartProgram("/bin/sh", {"-c", script, "sh", "a b", "\x95\x5C"});
  close(out[1]);
  EXPECT_TRUE(started);
  EXPECT_EQ(ReadUntilClosed(out[0]), "a b|\x95\x5C");
  close(out[0]);
}

}  // namespace
}  // namespace sys
