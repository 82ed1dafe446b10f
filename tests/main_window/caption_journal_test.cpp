// The captions shown, kept on disk as they come: a second's lines in one
// write, on disk and synced within the second.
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

// The lines that arrive within a second go to the file together, in their
// order, at the latest a second after the first of them.
TEST_F(CaptionJournalTest, TheLinesOfASecondReachTheFileTogetherWithinIt) {
  Receive(kMember1, "one");
  loop.Advance(400);
  Receive(kMember2, "two");
  Receive(kMember1, "three");
  EXPECT_EQ(Journal().LineCount(), 0) << "waiting for the second to end";
  loop.Advance(CaptionJournal::kSyncDelay - 400);
  EXPECT_EQ(Journal().LineCount(), 3);
  EXPECT_EQ(OnDisk(), "one\r\ntwo\r\nthree\r\n");
  Receive(kMember2, "four");
  loop.Advance(CaptionJournal::kSyncDelay);
  EXPECT_EQ(OnDisk(), "one\r\ntwo\r\nthree\r\nfour\r\n");
}

// A burst larger than a second may hold waits no longer; a sync asked for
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
