#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/system.h"
#include "scoped_env.h"

namespace sys {
namespace {

namespace fs = std::filesystem;

class NamedMutexTest : public ::testing::Test {
protected:
  static std::string MakeTempDir() {
    char pattern[] = "/tmp/named_mutex_test_XXXXXX";
    return mkdtemp(pattern) ? pattern : "";
  }
  void SetUp() override { ASSERT_FALSE(dir.empty()); }
  void TearDown() override { fs::remove_all(dir); }

  std::string dir = MakeTempDir();
  ScopedEnv lockDir{"HANASO_LOCK_DIR", dir};
};

TEST_F(NamedMutexTest, SecondHolderFailsUntilTheFirstIsGone) {
  auto first = std::make_unique<NamedMutex>("Hanaso");
  ASSERT_TRUE(first->Acquired());
  EXPECT_TRUE(fs::exists(dir + "/Hanaso.lock"));
  EXPECT_FALSE(NamedMutex("Hanaso").Acquired());
  EXPECT_TRUE(NamedMutex("Other").Acquired());
  first.reset();
  EXPECT_TRUE(NamedMutex("Hanaso").Acquired());
}

TEST_F(NamedMutexTest, LockOfAProcessThatDiesIsFree) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    NamedMutex held("Hanaso");
    const char acquired = held.Acquired() ? '1' : '0';
    if (write(ready[1], &acquired, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  close(ready[1]);
  char acquired = 0;
  ASSERT_EQ(read(ready[0], &acquired, 1), 1);
  close(ready[0]);
  EXPECT_EQ(acquired, '1');
  EXPECT_FALSE(NamedMutex("Hanaso").Acquired());

  kill(child, SIGKILL);
  ASSERT_EQ(waitpid(child, nullptr, 0), child);
  EXPECT_TRUE(NamedMutex("Hanaso").Acquired());
}

// A pipe whose given end alone is inherited by started programs.
std::array<int, 2> PipeForChild(int childEnd) {
  std::array<int, 2> ends{-1, -1};
  if (pipe2(ends.data(), O_CLOEXEC) == 0) fcntl(ends[childEnd], F_SETFD, 0);
  return ends;
}

// A program started while the lock is held must not keep it. The child
// reports once its shell runs (exec has then closed what it must not keep)
// and stays alive, blocked on a pipe, until the check is done.
TEST_F(NamedMutexTest, StartedProgramsDoNotInheritTheLock) {
  const auto ready = PipeForChild(1);
  const auto block = PipeForChild(0);
  ASSERT_GE(ready[0], 0);
  ASSERT_GE(block[0], 0);
  auto first = std::make_unique<NamedMutex>("Hanaso");
  ASSERT_TRUE(first->Acquired());
  const std::string script =
      "echo >&" + std::to_string(ready[1]) + "; read line <&" + std::to_string(block[0]);
  ASSERT_TRUE(StartProgram("/bin/sh", {"-c", script}));
  close(ready[1]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);

  first.reset();
  EXPECT_TRUE(NamedMutex("Hanaso").Acquired());
  for (int fd : {ready[0], block[0], block[1]}) close(fd);
}

TEST(LockDirectoryTest, OverrideThenRuntimeDirThenTemporaryFolder) {
  struct Case {
    std::optional<std::string> lockDir, runtimeDir, temporary;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"/a", "/b", std::nullopt, {"/a", "/b", "/tmp"}},
      {std::nullopt, "/b", "/t", {"/b", "/t"}},
      {"", "", "", {"/tmp"}},
      {std::nullopt, std::nullopt, std::nullopt, {"/tmp"}},
  };
  for (const auto& c : cases) {
    ScopedEnv lockDir("HANASO_LOCK_DIR", c.lockDir);
    ScopedEnv runtimeDir("XDG_RUNTIME_DIR", c.runtimeDir);
    ScopedEnv temporary("TMPDIR", c.temporary);
    EXPECT_EQ(LockDirectories(), c.expected);
  }
}

// A folder named but missing is passed over, not read as a running copy;
// with no folder to take the file, the lock says why, and is not held elsewhere.
TEST_F(NamedMutexTest, AMissingFolderIsPassedOverAndNoFolderAtAllIsAFailure) {
  ScopedEnv missingLockFolder("HANASO_LOCK_DIR", dir + "/missing");
  ScopedEnv missingRuntimeFolder("XDG_RUNTIME_DIR", dir + "/also-missing");
  {
    ScopedEnv existingTemporary("TMPDIR", dir);
    NamedMutex first("Hanaso");
    EXPECT_TRUE(first.Acquired());
    EXPECT_TRUE(fs::exists(dir + "/Hanaso.lock"));
    NamedMutex second("Hanaso");
    EXPECT_FALSE(second.Acquired());
    EXPECT_TRUE(second.HeldElsewhere());
    EXPECT_EQ(second.Failure(), "");
  }
  ScopedEnv missingTemporary("TMPDIR", dir + "/gone");
  NamedMutex none("Hanaso");
  EXPECT_FALSE(none.Acquired());
  EXPECT_FALSE(none.HeldElsewhere());
  EXPECT_EQ(none.Failure(), dir + "/missing/Hanaso.lock: No such file or directory; " + dir +
                                "/also-missing/Hanaso.lock: No such file or directory; " + dir +
                                "/gone/Hanaso.lock: No such file or directory");
}

}  // namespace
}  // namespace sys
