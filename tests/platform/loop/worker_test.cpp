#include "platform/loop/worker.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/loop/event_loop.h"

namespace {

class WorkerTest : public ::testing::Test {
protected:
  void SetUp() override { evloop::SetCurrent(&loop); }
  void TearDown() override { evloop::SetCurrent(nullptr); }

  evloop::ManualLoop loop;
  std::vector<std::string> seen;
};

// The work runs on a thread of its own; its hand-over runs on the loop's
// thread exactly once, whether Finish or the posted task comes first.
TEST_F(WorkerTest, TheHandOverRunsOnceOnTheLoop) {
  const std::thread::id loopThread = std::this_thread::get_id();
  for (const bool finishFirst : {true, false}) {
    SCOPED_TRACE(finishFirst ? "finished" : "posted");
    seen.clear();
    evloop::Worker worker;
    std::thread::id workThread;
    worker.Start([&]() -> evloop::Worker::HandOver {
      workThread = std::this_thread::get_id();
      return [&] { seen.push_back(std::this_thread::get_id() == loopThread ? "loop" : "elsewhere"); };
    });
    EXPECT_TRUE(worker.Busy());
    if (finishFirst) {
      worker.Finish();
      loop.RunPending();
    } else {
      ASSERT_TRUE(loop.RunUntil([&] { return !worker.Busy(); }, 60000));
      worker.Finish();
    }
    EXPECT_FALSE(worker.Busy());
    EXPECT_NE(workThread, loopThread);
    EXPECT_EQ(seen, std::vector<std::string>{"loop"});
  }
}

// A second job waits for the first, whose hand-over runs before it starts;
// a worker that ends with a job in flight drops its hand-over.
TEST_F(WorkerTest, JobsFollowEachOtherAndTheLastIsDroppedAtTheEnd) {
  {
    evloop::Worker worker;
    for (const char* name : {"first", "second"})
      worker.Start([this, name]() -> evloop::Worker::HandOver { return [this, name] { seen.push_back(name); }; });
    EXPECT_EQ(seen, std::vector<std::string>{"first"});
  }
  loop.RunPending();
  EXPECT_EQ(seen, std::vector<std::string>{"first"});
}

}  // namespace
