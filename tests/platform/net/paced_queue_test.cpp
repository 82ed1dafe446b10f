/*
 * Queues actions with gaps on a PacedQueue and checks which of them ran and when, in the virtual
 * time of a loop advanced by hand. Note turns a name into an action that appends to ran, so a test
 * queues, advances and compares. A gap of 0 on an idle queue runs inside Add, before the loop
 * moves.
 */
#include "platform/net/paced_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class PacedQueueTest : public ::testing::Test {
protected:
  // An action that notes its name and the virtual time it ran at.
  net::PacedQueue::Action Note(std::string name) {
    return [this, name = std::move(name)] { ran.push_back({name, loop.Now()}); };
  }
  using Run = std::pair<std::string, evloop::Millis>;

  evloop::ManualLoop loop;
  // Takes loop by reference, so loop stays declared above it: it is built first and destroyed
  // last. At most 4 actions may wait.
  net::PacedQueue queue{loop, 4};
  std::vector<Run> ran;
};

TEST_F(PacedQueueTest, EachActionRunsItsGapAfterTheOneBefore) {
  queue.Add(0, Note("a"));
  queue.Add(0, Note("b"));
  queue.Add(50, Note("c"));
  // Counts from c's run, not from this call: 50 + 30 = 80.
  queue.Add(30, Note("d"));
  EXPECT_EQ(ran, (std::vector<Run>{{"a", 0}, {"b", 0}}));
  loop.Advance(49);
  EXPECT_EQ(ran.size(), 2u);
  loop.Advance(100);
  EXPECT_EQ(ran, (std::vector<Run>{{"a", 0}, {"b", 0}, {"c", 50}, {"d", 80}}));
  EXPECT_EQ(queue.Pending(), 0u);
}

// A series queued while another still waits goes after it, whatever its gaps.
TEST_F(PacedQueueTest, ALaterSeriesWaitsForTheOneBefore) {
  queue.Add(50, Note("first"));
  loop.Advance(20);
  queue.Add(0, Note("second"));
  loop.Advance(100);
  EXPECT_EQ(ran, (std::vector<Run>{{"first", 50}, {"second", 50}}));
  // Idle again: a gap counts from the time it is queued.
  queue.Add(10, Note("third"));
  // The clock stood at 20 + 100 = 120, hence 130.
  loop.Advance(10);
  EXPECT_EQ(ran.back(), (Run{"third", 130}));
}

TEST_F(PacedQueueTest, WhatARunningActionQueuesRunsInTurnWithItsGap) {
  queue.Add(0, [this] {
    Note("outer")();
    queue.Add(0, Note("inner"));
    queue.Add(20, Note("after"));
  });
  // By now outer has run and "after" waits for 20, so this goes behind it and its gap of 0 gives
  // 20 too.
  queue.Add(0, Note("queued before"));
  loop.Advance(20);
  EXPECT_EQ(ran, (std::vector<Run>{{"outer", 0}, {"inner", 0}, {"after", 20}, {"queued before", 20}}));
}

TEST_F(PacedQueueTest, AFullQueueRefusesAndCountsWhatItRefused) {
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(queue.Add(10, Note(std::to_string(i))));
  EXPECT_FALSE(queue.Add(10, Note("over")));
  EXPECT_EQ(queue.Refused(), 1u);
  loop.Advance(1000);
  EXPECT_EQ(ran.size(), 4u);
  EXPECT_TRUE(queue.Add(0, Note("room again")));
  EXPECT_EQ(ran.back().first, "room again");
}

TEST_F(PacedQueueTest, ASeriesIsQueuedWholeOrNotAtAll) {
  queue.Add(10, Note("waiting"));
  std::vector<net::PacedQueue::Entry> series;
  for (const char* name : {"a", "b", "c", "d"}) series.push_back({5, Note(name)});
  // One waiting and four more make 5, over the limit of 4; without "d" they just fit.
  EXPECT_FALSE(queue.AddAll(series));
  EXPECT_EQ(queue.Pending(), 1u);
  series.pop_back();
  EXPECT_TRUE(queue.AddAll(series));
  loop.Advance(100);
  EXPECT_EQ(ran, (std::vector<Run>{{"waiting", 10}, {"a", 15}, {"b", 20}, {"c", 25}}));
}

TEST_F(PacedQueueTest, RunningAllNowSendsWhatWaitsInOrderAndLeavesNoTimerBehind) {
  queue.Add(0, Note("first"));
  queue.Add(50, Note("second"));
  queue.Add(50, Note("third"));
  queue.RunAllNow();
  EXPECT_EQ(ran, (std::vector<Run>{{"first", 0}, {"second", 0}, {"third", 0}}));
  EXPECT_EQ(queue.Pending(), 0u);
  // Passes 50 and 100, when the timers would have fired.
  loop.Advance(200);
  EXPECT_EQ(ran.size(), 3u);
  queue.Add(10, Note("later"));
  loop.Advance(10);
  EXPECT_EQ(ran.back(), (Run{"later", 210}));
}

TEST_F(PacedQueueTest, DestroyingTheQueueStopsWhatWaits) {
  {
    net::PacedQueue local(loop, 4);
    local.Add(10, Note("never"));
  }
  loop.Advance(100);
  EXPECT_TRUE(ran.empty());
}

}  // namespace
