// The keys a track bar takes itself, and a key-down handler that keeps them.
#include <cstdint>
#include <vector>

#include "platform/forms/as_user.h"
#include "tests/platform/forms/forms_fixture.h"

namespace forms::test {
namespace {

class TrackBarKeysTest : public FormsTest {
protected:
  TrackBar* bar = form->Make<TrackBar>("TrackBar1");
  TrackBarKeysTest() {
    bar->SetParent(form);
    bar->SetMax(100);
    bar->SetPageSize(10);
  }
};

TEST_F(TrackBarKeysTest, ArrowsMoveByOnePagesByAPageHomeAndEndToTheEnds) {
  struct Case {
    uint16_t key;
    int expected;
  };
  // From 50: left, up, right, down, Page Up, Page Down, End, Home.
  for (const Case c : std::vector<Case>{{37, 49}, {38, 49}, {39, 51}, {40, 51}, {33, 40}, {34, 60}, {35, 100}, {36, 0}}) {
    SCOPED_TRACE(c.key);
    bar->SetPosition(50);
    AsUser(*bar).KeyDown(c.key);
    EXPECT_EQ(bar->Position(), c.expected);
  }
}

TEST_F(TrackBarKeysTest, AHandlerThatTakesTheKeyKeepsTheBarWhereItPutIt) {
  bar->SetPosition(50);
  bar->OnKeyDown = [this](Component*, uint16_t& key, ShiftState) {
    bar->SetPosition(bar->Position() + 4);
    key = 0;
  };
  AsUser(*bar).KeyDown(39);
  EXPECT_EQ(bar->Position(), 54);
}

}  // namespace
}  // namespace forms::test
