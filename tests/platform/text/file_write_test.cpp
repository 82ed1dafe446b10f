/*
 * Checks that WriteWholeFile either replaces a file completely or leaves the folder as it was.
 * Each test works in a fresh temporary folder and compares file contents as well as the names
 * present afterwards. A write that fails halfway is provoked in a child process with a file size
 * limit, so the test process keeps its own limits.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/text/strings.h"

namespace text {
namespace {

namespace fs = std::filesystem;

class WriteWholeFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp writes the name it chose over the six X, so the pattern must be a writable array.
    char pattern[] = "/tmp/file_write_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }

  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
  static mode_t Mode(const fs::path& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    // The mask drops the file type bits and keeps the permission bits.
    return info.st_mode & 07777;
  }
  // Names in the folder, so that a test sees any temporary file left behind.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Saves in a child process whose files may not grow past limit bytes, as
  // on a full disk; SIGXFSZ is ignored there as the program ignores it.
  static bool SaveUnderSizeLimit(const fs::path& path, const std::string& bytes, rlim_t limit) {
    const pid_t child = fork();
    if (child == 0) {
      // By default this signal would kill the child at the limit; ignored, it lets the write
      // return an error that WriteWholeFile has to handle.
      signal(SIGXFSZ, SIG_IGN);
      const rlimit cap{limit, limit};
      setrlimit(RLIMIT_FSIZE, &cap);
      // _exit skips exit handlers and the flushing of stdio buffers copied from the parent, which
      // could otherwise print test output twice.
      _exit(WriteWholeFile(path.string(), bytes) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal also counts as a failed save.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  fs::path dir;
};

TEST_F(WriteWholeFileTest, AWriteThatFailsHalfwayLeavesTheOldFileByteForByte) {
  const fs::path file = dir / "start.dpk";
  const std::string old(27307, 'o');
  Write(file, old);

  EXPECT_FALSE(SaveUnderSizeLimit(file, std::string(30000, 'n'), 4096));
  const std::string kept = Read(file);
  // Comparing inside EXPECT_TRUE keeps two long strings out of the failure message.
  EXPECT_TRUE(kept == old) << "the old file now holds " << kept.size() << " bytes";
  EXPECT_EQ(Names(), std::vector<std::string>{"start.dpk"});

  // Five bytes fit under the same limit, which shows that the limit itself does not make a save
  // fail.
  EXPECT_TRUE(SaveUnderSizeLimit(file, "short", 4096));
  EXPECT_EQ(Read(file), "short");
  EXPECT_EQ(Names(), std::vector<std::string>{"start.dpk"});
}

TEST_F(WriteWholeFileTest, ReplacesTheFileKeepingItsPermissionsAndTheLinkToIt) {
  const fs::path file = dir / "rules.txt", link = dir / "link.txt";
  Write(file, "old");
  chmod(file.c_str(), 0640);
  fs::create_symlink(file, link);

  // Saving through the link must change the file it points to; putting a new file in the link's
  // place would fail the next check.
  ASSERT_TRUE(WriteWholeFile(link.string(), "new through the link"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(file), "new through the link");
  EXPECT_EQ(Mode(file), 0640u);

  ASSERT_TRUE(WriteWholeFile((dir / "fresh.txt").string(), ""));
  EXPECT_TRUE(fs::exists(dir / "fresh.txt"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"fresh.txt", "link.txt", "rules.txt"}));
}

TEST_F(WriteWholeFileTest, AFolderThatIsMissingOrAFileInTheWayFails) {
  EXPECT_FALSE(WriteWholeFile((dir / "missing" / "a.txt").string(), "x"));
  fs::create_directory(dir / "folder");
  EXPECT_FALSE(WriteWholeFile((dir / "folder").string(), "x"));
  EXPECT_TRUE(fs::is_directory(dir / "folder"));
  EXPECT_EQ(Names(), std::vector<std::string>{"folder"});
}

}  // namespace
}  // namespace text
