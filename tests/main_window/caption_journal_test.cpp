// The captions shown, kept on disk as they come: a loop turn's lines in one
// write at the turn's end, synced within the second.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "main_window/caption_journal.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "tests/main_window/display_test_support.h"

namespace {

using hanaso_test::DisplayFixture;

class CaptionJournalTest : public DisplayFixture {
protected:
  const text::WorkFile& Journal() const { return talk2e->ShownCaptions.File(); }
  std::string OnDisk() const {
    if (Journal().Path().empty()) return "";
    std::ifstream in(text::ToSystemPath(Journal().Path()), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

// The lines of one loop turn go to the file together, at the turn's end: a
// kill after the turn loses none of them.
TEST_F(CaptionJournalTest, TheLinesOfALoopTurnReachTheFileTogetherAtItsEnd) {
  talk2e->ShownCaptions.Add("one");
  talk2e->ShownCaptions.Add("two");
  EXPECT_EQ(Journal().LineCount(), 0) << "waiting for the turn to end";
  loop.Advance(CaptionJournal::kTurnEndDelay);
  EXPECT_EQ(Journal().LineCount(), 2);
  EXPECT_EQ(OnDisk(), "one\r\ntwo\r\n");

  for (const char* line : {"three", "four", "five"}) lan.Inject(kMember1, 6711, kOwnIP, 6711, line);
  loop.RunPending();
  EXPECT_EQ(Journal().LineCount(), 2) << "the three of one turn wait for its end";
  loop.Advance(CaptionJournal::kTurnEndDelay);
  EXPECT_EQ(OnDisk(), "one\r\ntwo\r\nthree\r\nfour\r\nfive\r\n") << "on disk at the turn's end, long before the sync";
}

// A burst larger than a turn may hold waits no longer; a sync asked for
// writes what waits at once; a journal that ends without being discarded
// (a save that failed at exit) leaves every line for the next start.
TEST_F(CaptionJournalTest, ABurstASyncAndTheEndWriteWhatWaits) {
  const std::string line(1000, 'x');
  for (size_t bytes = 0; bytes <= CaptionJournal::kMaxWaitingBytes; bytes += line.size() + 2) {
    talk2e->ShownCaptions.Add(line);
  }
  EXPECT_GT(Journal().LineCount(), 0) << "written without waiting";
  const int64_t written = Journal().LineCount();
  talk2e->ShownCaptions.Add("asked");
  talk2e->ShownCaptions.Sync();
  EXPECT_EQ(Journal().LineCount(), written + 1);

  {
    CaptionJournal ending("ending");
    ending.Add("first");
    ending.Sync();
    ending.Add("last");
  }
  const std::vector<std::string> left = text::WorkFile::Leftovers(FolderSj(), "ending");
  ASSERT_EQ(left.size(), 1u);
  std::ifstream in(text::ToSystemPath(left.front()), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "first\r\nlast\r\n");
}

}  // namespace
