/*
 * Starts real programs and checks what comes back. Tests of StartProgram let the child write into
 * an inherited pipe and read it to the end; ProgramOutput collects the text itself.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/system/system.h"

namespace sys {

namespace {

// A read gives 0 only once every write end is closed, so the caller must close its own end first
// or this blocks forever. An error ends the loop too.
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
    // Cleared so that an ENOENT left by an earlier call cannot satisfy the check.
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
  // With -c the shell takes the argument after the script as $0, so "sh" fills that place and "a
  // b" arrives as $1, its space intact.
  const bool started = StartProgram("/bin/sh", {"-c", script, "sh", "a b", "\x95\x5C"});
  close(out[1]);
  EXPECT_TRUE(started);
  EXPECT_EQ(ReadUntilClosed(out[0]), "a b|\x95\x5C");
  close(out[0]);
}

TEST(StartProgramTest, RunsInTheWorkingFolderGiven) {
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const std::string script = "pwd -P >&" + std::to_string(out[1]);
  const bool started = StartProgram("/bin/sh", {"-c", script}, "/");
  close(out[1]);
  EXPECT_TRUE(started);
  EXPECT_EQ(ReadUntilClosed(out[0]), "/\n");
  close(out[0]);
}

TEST(StartProgramTest, AMissingWorkingFolderFailsToStart) {
  errno = 0;
  EXPECT_FALSE(StartProgram("/bin/true", {}, "/nonexistent/hanaso_folder"));
  EXPECT_EQ(errno, ENOENT);
}

TEST(ProgramOutputTest, GivesWhatTheProgramWritesAndWaitsForItsEnd) {
  EXPECT_EQ(ProgramOutput("/bin/sh", {"-c", "printf 'a b\\n'; printf c"}), "a b\nc");
  EXPECT_EQ(ProgramOutput("true", {}), "");
}

TEST(ProgramOutputTest, LongOutputIsCutAndTheProgramStillFinishes) {
  // The program writes 200000 bytes, yet the result must hold exactly the limit.
  const auto output = ProgramOutput("/bin/sh", {"-c", "head -c 200000 /dev/zero"});
  ASSERT_TRUE(output.has_value());
  EXPECT_EQ(output->size(), kMaxProgramOutput);
}

TEST(ProgramOutputTest, MissingProgramGivesNothing) {
  errno = 0;
  // No value means the program did not start; one that ran silently gives an empty string, as
  // "true" does above.
  EXPECT_EQ(ProgramOutput("hanaso_no_such_program", {}), std::nullopt);
  EXPECT_EQ(errno, ENOENT);
}

}  // namespace
}  // namespace sys
