#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>

#include "platform/text/work_file.h"
#include "platform/text/work_file_view.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/held_writer.h"

namespace text {
namespace {

namespace fs = std::filesystem;

class WorkFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/work_file_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    fs::create_directories(dir / "tmp");
    setenv("TMPDIR", (dir / "tmp").c_str(), 1);
    WorkFile::SetFolder(Folder());
  }
  void TearDown() override {
    WorkFile::SetFolder("");
    unsetenv("TMPDIR");
    fs::remove_all(dir);
  }

  std::string Folder() const { return dir.string() + "/"; }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static Strings Lines(std::vector<std::string> lines) {
    Strings strings;
    strings.Assign(std::move(lines));
    return strings;
  }

  fs::path dir;
};

// The moved lines are on disk once the writer had its turn, in the form a
// save writes, and a save puts them before the lines still held; Discard
// forgets them.
TEST_F(WorkFileTest, SaveHoldsTheMovedLinesBeforeTheHeldOnes) {
  WorkFile file("record");
  Strings lines = Lines({"a", "b", "c", "d"});
  file.MoveOut(lines, 2);
  EXPECT_EQ(lines.Lines(), (std::vector<std::string>{"c", "d"}));
  EXPECT_EQ(file.LineCount(), 2);
  ASSERT_TRUE(file.Wait());
  EXPECT_EQ(Read(file.Path()), "a\r\nb\r\n");

  const std::string saved = Folder() + "saved.txt";
  ASSERT_TRUE(file.SaveJoined(lines, saved));
  const std::string whole = Folder() + "whole.txt";
  ASSERT_TRUE(Lines({"a", "b", "c", "d"}).SaveToFile(whole));
  EXPECT_EQ(Read(saved), Read(whole));

  const std::string path = file.Path();
  file.Discard();
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(file.LineCount(), 0);
  ASSERT_TRUE(file.SaveJoined(lines, saved));
  EXPECT_EQ(Read(saved), "c\r\nd\r\n");
}

// A view is what a save off the loop reads: the lines as they stood when it
// was taken, readable after lines were added and after a discard.
TEST_F(WorkFileTest, AViewReadsTheLinesAsTheyStoodWhenTaken) {
  WorkFile file("record");
  EXPECT_EQ(WorkFileView(file).ReadLines(), std::vector<std::string>{});
  Strings lines = Lines({"a", "b", "c", "d"});
  file.MoveOut(lines, 2);
  const WorkFileView view(file);
  file.MoveOut(lines, 1);
  file.Discard();
  EXPECT_EQ(view.LineCount(), 2);
  EXPECT_EQ(view.ReadLines(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(view.ReadLines(1), (std::vector<std::string>{"a"}));
  const std::string saved = Folder() + "saved.txt";
  ASSERT_TRUE(view.SaveJoined("x\r\n", saved));
  EXPECT_EQ(Read(saved), "a\r\nb\r\nx\r\n");
}

TEST_F(WorkFileTest, KeepWithinMovesOnlyPastTheBoundAndDownToNineTenths) {
  struct Case {
    int count, left, moved;
  };
  for (const Case& c : {Case{10, 10, 0}, Case{11, 9, 2}, Case{25, 9, 16}}) {
    SCOPED_TRACE(c.count);
    WorkFile file("bounded");
    Strings lines;
    for (int i = 0; i < c.count; ++i) lines.Add(std::to_string(i));
    file.KeepWithin(lines, 10);
    EXPECT_EQ(lines.Count(), c.left);
    EXPECT_EQ(file.LineCount(), c.moved);
    EXPECT_EQ(lines[lines.Count() - 1], std::to_string(c.count - 1));
    file.Discard();
  }
}

// A folder that takes no file leaves the temporary folder; with neither the
// lines still leave the list, and the writer says that they are lost; so
// does a write that the disk refuses, which leaves the file as it was.
TEST_F(WorkFileTest, LinesNoFolderOrDiskTakesAreReportedLost) {
  WorkFile::SetFolder(Folder() + "missing/");
  std::atomic<int> losses = 0;
  WorkFile fallback("record", [&losses] { ++losses; });
  Strings lines = Lines({"a", "b", "c"});
  fallback.MoveOut(lines, 1);
  EXPECT_TRUE(fallback.Wait());
  EXPECT_EQ(fs::path(fallback.Path()).parent_path(), dir / "tmp");
  {
    const hanaso_test::FileSizeLimit full(3);
    fallback.MoveOut(lines, 1);
    EXPECT_FALSE(fallback.Wait()) << "the disk is full";
  }
  EXPECT_EQ(losses, 1);
  EXPECT_EQ(fallback.LineCount(), 1);
  EXPECT_EQ(Read(fallback.Path()), "a\r\n");

  setenv("TMPDIR", (dir / "missing-too").c_str(), 1);
  WorkFile lost("record", [&losses] { ++losses; });
  lost.MoveOut(lines, 1);
  EXPECT_EQ(lines.Count(), 0);
  EXPECT_FALSE(lost.Wait());
  EXPECT_EQ(losses, 2);
  EXPECT_EQ(lost.Path(), "");
  EXPECT_EQ(lost.LineCount(), 0);
}

// Whoever gives the writer lines goes on while it writes: lines, syncs,
// views and discards are taken while the writer is held, and done in the
// order given once it goes on.
TEST_F(WorkFileTest, TheGiverNeverWaitsForTheDisk) {
  WorkFile file("record");
  const std::string saved = Folder() + "saved.txt";
  {
    hanaso_test::HeldWriter held;
    file.Append(std::vector<std::string>{"a"});
    file.Sync();
    const WorkFileView view(file);
    file.Append(std::vector<std::string>{"b"});
    EXPECT_EQ(file.LineCount(), 2);
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
      EXPECT_FALSE(entry.is_regular_file() && entry.file_size() > 0) << "written while the writer is held";
    held.Release();
    ASSERT_TRUE(view.SaveJoined("x\r\n", saved));
    EXPECT_EQ(Read(saved), "a\r\nx\r\n") << "the view holds what was given before it";
    ASSERT_TRUE(file.Wait());
    EXPECT_EQ(held.StepsWhenCome(3),
              (std::vector<WorkFile::Step>{WorkFile::Step::Write, WorkFile::Step::Sync, WorkFile::Step::Write}));
  }
  EXPECT_EQ(Read(file.Path()), "a\r\nb\r\n");
  file.DiscardInBackground();
  file.Append(std::vector<std::string>{"c"});
  ASSERT_TRUE(file.Wait());
  EXPECT_EQ(Read(file.Path()), "c\r\n") << "lines given after a discard go to a new file";
}

// Past kMaxWaitingBytes behind, the giver waits until the writer has made
// room: the lines waiting stay bounded, and none is dropped.
TEST_F(WorkFileTest, AGiverFarAheadOfTheWriterWaitsForRoom) {
  WorkFile file("record");
  // Two of these fit, the third does not.
  const std::string big(WorkFile::kMaxWaitingBytes * 2 / 5, 'x');
  auto held = std::make_unique<hanaso_test::HeldWriter>();
  file.Append(std::vector<std::string>{big});
  held->StepsWhenCome(1);  // the first lines are being written
  file.Append(std::vector<std::string>{big});
  std::atomic<bool> given = false;
  std::thread giver([&] {
    file.Append(std::vector<std::string>{big, "last"});
    given = true;
  });
  while (WorkFile::WaitingForRoom() == 0 && !given) std::this_thread::yield();
  EXPECT_FALSE(given) << "taken past the bound";
  EXPECT_LE(WorkFile::WaitingBytes(), WorkFile::kMaxWaitingBytes);
  held.reset();
  giver.join();
  ASSERT_TRUE(file.Wait());
  EXPECT_EQ(file.LineCount(), 4);
  EXPECT_EQ(Read(file.Path()), big + "\r\n" + big + "\r\n" + big + "\r\nlast\r\n");
}

// A file whose owner ended without removing it is a leftover; one still
// held open is not, nor an empty one, nor one of another name.
TEST_F(WorkFileTest, LeftoversAreTheFilesThatNoRunningOwnerHolds) {
  auto live = std::make_unique<WorkFile>("record");
  Strings lines = Lines({"live"});
  live->MoveOut(lines, 1);
  std::string abandonedPath;
  {
    WorkFile abandoned("record");
    lines = Lines({"abandoned"});
    abandoned.MoveOut(lines, 1);
    abandonedPath = abandoned.Path();
  }
  ASSERT_TRUE(fs::exists(abandonedPath));
  std::ofstream(dir / "record.1.0.work");                             // empty
  std::ofstream(dir / "record.x.0.work") << "not a work file name\r\n";
  std::ofstream(dir / "recorded.1.0.work") << "another record\r\n";
  std::ofstream(dir / "other.1.0.work") << "another record\r\n";

  EXPECT_EQ(WorkFile::Leftovers(Folder(), "record"), std::vector<std::string>{abandonedPath});
  const std::string livePath = live->Path();
  live.reset();  // its owner ends too
  EXPECT_EQ(WorkFile::Leftovers(Folder(), "record"), (std::vector<std::string>{livePath, abandonedPath}));
  EXPECT_TRUE(WorkFile::Leftovers(Folder() + "missing/", "record").empty());
}

}  // namespace
}  // namespace text
