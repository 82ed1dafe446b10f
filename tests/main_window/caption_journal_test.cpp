// The captions shown, kept on disk as they come: a loop turn's lines handed
// to the work files' writer in one go at the turn's end, synced within the
// second, and the loop never waiting for the disk.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "main_window/caption_journal.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "tests/main_window/display_test_support.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/held_writer.h"
#include "tests/support/notice_count.h"

namespace {

using hanaso_test::DisplayFixture;
using hanaso_test::FileSizeLimit;
using hanaso_test::HeldWriter;
using hanaso_test::NoticesPosted;

class CaptionJournalTest : public DisplayFixture {
protected:
  const text::WorkFile& Journal() const { return talk2e->ShownCaptions.File(); }
  // What the file holds once the writer has written what it was given.
  std::string OnDisk() const {
    Journal().Wait();
    if (Journal().Path().empty()) return "";
    std::ifstream in(text::ToSystemPath(Journal().Path()), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

// The lines of one loop turn go to the writer together, at the turn's end,
// which writes them long before the sync: a kill after that loses none.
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

// The loop hands lines over and asks for the sync while the writer cannot
// write: neither waits for it. Once it can, the lines are written and
// synced in the order asked, within the sync's delay.
TEST_F(CaptionJournalTest, TheLoopGoesOnWhileTheWriterWaitsForTheDisk) {
  auto held = std::make_unique<HeldWriter>();
  Receive(kMember1, "one");
  loop.Advance(CaptionJournal::kTurnEndDelay);
  Receive(kMember1, "two");
  loop.Advance(CaptionJournal::kSyncDelay);
  Receive(kMember1, "three");
  loop.Advance(CaptionJournal::kTurnEndDelay);
  EXPECT_EQ(talk2e->Display->LastLine(), "three") << "the display went on";
  EXPECT_EQ(Journal().LineCount(), 3);
  EXPECT_EQ(held->StepsWhenCome(1).front(), text::WorkFile::Step::Write);
  held->Release();
  using Step = text::WorkFile::Step;
  EXPECT_EQ(held->StepsWhenCome(4), (std::vector<Step>{Step::Write, Step::Write, Step::Sync, Step::Write}));
  held.reset();
  EXPECT_EQ(OnDisk(), "one\r\ntwo\r\nthree\r\n");
}

// A caption shown while the disk refuses the file's growth is reported once
// the writer knows, through the loop, not at some later caption, and only
// once.
TEST_F(CaptionJournalTest, ATurnWhoseLinesTheDiskRefusesIsReportedOnce) {
  const std::string notice = sj(u8"表示した字幕を作業ファイルに書けませんでした");
  Receive(kMember1, "kept");
  loop.Advance(CaptionJournal::kTurnEndDelay);
  ASSERT_EQ(OnDisk(), "kept\r\n");
  {
    const FileSizeLimit full(OnDisk().size());
    Receive(kMember1, "refused");
    loop.RunPending();
    EXPECT_EQ(NoticesPosted(notice), 0) << "nothing is written before the turn's end";
    loop.Advance(CaptionJournal::kTurnEndDelay);
    EXPECT_FALSE(Journal().Wait());
    loop.RunPending();
    EXPECT_EQ(NoticesPosted(notice), 1) << "the write that failed says so";
    Receive(kMember1, "refused too");
    loop.Advance(CaptionJournal::kTurnEndDelay);
    Journal().Wait();
    loop.RunPending();
  }
  Receive(kMember1, "written again");
  loop.Advance(CaptionJournal::kTurnEndDelay);
  EXPECT_EQ(OnDisk(), "kept\r\nwritten again\r\n");
  loop.RunPending();
  EXPECT_EQ(NoticesPosted(notice), 1);
}

// A burst larger than a turn may hold waits no longer; a sync asked for
// writes what waits at once; a journal that ends without being discarded
// (a save that failed at exit) leaves every line for the next start.
TEST_F(CaptionJournalTest, ABurstASyncAndTheEndWriteWhatWaits) {
  const std::string line(1000, 'x');
  for (size_t bytes = 0; bytes <= CaptionJournal::kMaxWaitingBytes; bytes += line.size() + 2) {
    talk2e->ShownCaptions.Add(line);
  }
  EXPECT_GT(Journal().LineCount(), 0) << "handed over without waiting";
  const int64_t written = Journal().LineCount();
  talk2e->ShownCaptions.Add("asked");
  talk2e->ShownCaptions.Sync();
  EXPECT_EQ(Journal().LineCount(), written + 1);
  EXPECT_TRUE(OnDisk().ends_with("asked\r\n"));

  {
    CaptionJournal ending("ending", [] {});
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
