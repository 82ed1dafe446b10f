/*
 * Checks that loading a text file into a list of lines keeps whole lines only, up to a byte cap
 * and a line cap, and says whether anything was left out. Each case writes its bytes to a
 * temporary folder, loads them into a fresh list and compares the lines and the reported counts.
 * The first two tests cover files of which something can be kept, or which are empty; the last
 * covers failed loads, which must leave the list as it was and give the reason.
 */
#include "base/capped_lines.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/strings.h"

namespace {

class CappedLinesTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id and the test's name make the folder unique, so that tests run in parallel do
    // not delete each other's files in TearDown.
    folder_ = std::filesystem::temp_directory_path() /
              ("capped_lines_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  // Every call overwrites the same f.txt, so a test can rely on one written content at a time.
  // Binary mode keeps CR and LF as given, and the temporary stream is closed, its bytes flushed,
  // before the path is returned.
  std::string Write(const std::string& bytes) const {
    const std::filesystem::path path = folder_ / "f.txt";
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  std::filesystem::path folder_;
};

// A CR at the end of a 64 KB read is a line break only with what follows it.
const std::string kCrAtChunkEnd = std::string(65535, 'a') + "\r\nb\r\nc";

TEST_F(CappedLinesTest, KeepsWholeLinesUpToTheCountAndTheBytes) {
  struct Case {
    const char* name;
    std::string bytes;
    size_t maxBytes;
    int maxLines;
    std::vector<std::string> kept;
    bool leftOut;
  };
  // With a cap of 9, "aaaa" and its break end at byte 6 and "bbbb" with its break at 12, so only
  // "aaaa" is kept. A cap of 6 falls right behind the first break and keeps the same line. In
  // "a\nb\nc" with two lines allowed, the unbroken "c" still counts as left out, while a file
  // ending in its second break leaves nothing out.
  const Case cases[] = {
      {"short file whole", "a\r\nb\nc", 100, 3, {"a", "b", "c"}, false},
      {"final break is no line", "a\r\nb\r\n", 100, 2, {"a", "b"}, false},
      {"count cap", "a\r\nb\r\nc\r\n", 100, 2, {"a", "b"}, true},
      {"count cap on a last line without break", "a\nb\nc", 100, 2, {"a", "b"}, true},
      {"lone CRs", "a\rb\rc\r", 100, 2, {"a", "b"}, true},
      {"byte cap ends at a whole line", "aaaa\r\nbbbb\r\ncccc", 9, 10, {"aaaa"}, true},
      {"byte cap on the break itself", "aaaa\r\nbbbb", 6, 10, {"aaaa"}, true},
      {"CR LF across reads", kCrAtChunkEnd, 1u << 20, 2, {std::string(65535, 'a'), "b"}, true},
      {"CR LF across reads, whole", kCrAtChunkEnd, 1u << 20, 3, {std::string(65535, 'a'), "b", "c"}, false},
      {"empty file", "", 100, 3, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    text::Strings lines;
    const std::optional<CappedLoad> load = LoadCappedLines(lines, Write(c.bytes), c.maxBytes, c.maxLines).Load;
    // An empty file must load too, with no lines; a failed load ends the test here, before load is
    // dereferenced.
    ASSERT_TRUE(load.has_value());
    EXPECT_EQ(lines.Lines(), c.kept);
    EXPECT_EQ(load->KeptLines, static_cast<int>(c.kept.size()));
    EXPECT_EQ(load->LeftOut, c.leftOut);
  }
}

// Only what is kept is read: a file far past the caps costs no more.
TEST_F(CappedLinesTest, AFileOfLineBreaksIsReadOnlyAsFarAsTheCap) {
  // 4 MiB of breaks stay below the 64 MiB byte cap, so it is the cap of 1000 lines that ends the
  // load.
  const std::string path = Write(std::string(4u << 20, '\n'));
  text::Strings lines;
  const std::optional<CappedLoad> load = LoadCappedLines(lines, path, 64u << 20, 1000).Load;
  ASSERT_TRUE(load.has_value());
  EXPECT_EQ(lines.Count(), 1000);
  // Kept bytes include the breaks: 1000 empty lines of one LF each.
  EXPECT_EQ(load->KeptBytes, 1000u);
  EXPECT_TRUE(load->LeftOut);
}

// A file that cannot be read is told from one whose first line alone
// passes the limit: that one is too large, by its size.
TEST_F(CappedLinesTest, WhatCannotBeReadOrHasNoWholeLineLeavesTheListAlone) {
  struct Case {
    const char* name;
    std::string path;
    text::FileRead::Result result;
    uint64_t size;
  };
  // The first line's 200 bytes pass the limit of 100, so no whole line fits. The size expected is
  // the whole file's: 200 + 1 + 1 = 202.
  const Case cases[] = {
      {"missing", (folder_ / "missing.txt").string(), text::FileRead::Result::Unreadable, 0},
      {"a folder", folder_.string(), text::FileRead::Result::Unreadable, 0},
      {"one line past the limit", Write(std::string(200, 'a') + "\nb"), text::FileRead::Result::TooLarge, 202},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    text::Strings lines;
    // A line already in the list shows that a failed load neither clears nor adds to it.
    lines.Add("before");
    const CappedRead read = LoadCappedLines(lines, c.path, 100, 10);
    EXPECT_FALSE(read.Load);
    EXPECT_EQ(read.Size.result, c.result);
    // Size and limit are compared for a file too large only; the zeros of the unreadable cases are
    // not checked.
    if (c.result == text::FileRead::Result::TooLarge) {
      EXPECT_EQ(read.Size.size, c.size);
      EXPECT_EQ(read.Size.limit, 100u);
    }
    EXPECT_EQ(lines.Lines(), std::vector<std::string>{"before"});
  }
}

}  // namespace
