/*
 * Checks a queue that runs steps in order, each after its own pause, timed by the current event
 * loop. The fixture makes its ManualLoop current before a test body builds a queue, and clears it
 * after that queue is gone. Steps log their name and the loop's time.
 */
#include "platform/loop/step_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using evloop::ManualLoop;
using evloop::Millis;

class StepQueueTest : public ::testing::Test {
protected:
  StepQueueTest() { evloop::SetCurrent(&loop); }
  ~StepQueueTest() override { evloop::SetCurrent(nullptr); }
  std::function<void()> Record(std::string name) {
    return [this, name] { ran.push_back(name + "@" + std::to_string(loop.Now())); };
  }
  ManualLoop loop;
  std::vector<std::string> ran;
};

TEST_F(StepQueueTest, StepsRunAfterTheirPausesInOrderAndLaterWorkWaitsBehindThem) {
  evloop::StepQueue steps;
  steps.Then(0, Record("first"));
  EXPECT_EQ(ran, std::vector<std::string>{"first@0"}) << "nothing waiting and no pause: at once";
  EXPECT_FALSE(steps.Busy());
  steps.Then(30, Record("second"));
  steps.Then(0, Record("third"));
  steps.Then(30, Record("fourth"));
  EXPECT_TRUE(steps.Busy());
  loop.Advance(29);
  EXPECT_EQ(ran.size(), 1u);
  // The clock reaches 69. The fourth step's pause counts from the third step at 30, so it runs at
  // 60.
  loop.Advance(40);
  EXPECT_EQ(ran, (std::vector<std::string>{"first@0", "second@30", "third@30", "fourth@60"}));
  EXPECT_FALSE(steps.Busy());
}

TEST_F(StepQueueTest, AStepThatQueuesMoreKeepsThemBehindWhatWasWaiting) {
  evloop::StepQueue steps;
  steps.Then(10, [&] {
    ran.push_back("a@" + std::to_string(loop.Now()));
    // Without a pause this would run at once on an idle queue, but here "b" is still waiting and
    // goes first.
    steps.Then(0, Record("from-a"));
  });
  steps.Then(0, Record("b"));
  loop.Advance(10);
  EXPECT_EQ(ran, (std::vector<std::string>{"a@10", "b@10", "from-a@10"}));
}

TEST_F(StepQueueTest, ClearDropsWaitingStepsAndTheQueueStartsAfresh) {
  evloop::StepQueue steps;
  steps.Then(50, Record("dropped"));
  steps.Clear();
  loop.Advance(100);
  EXPECT_TRUE(ran.empty());
  steps.Then(0, Record("fresh"));
  EXPECT_EQ(ran, std::vector<std::string>{"fresh@100"});
}

}  // namespace
