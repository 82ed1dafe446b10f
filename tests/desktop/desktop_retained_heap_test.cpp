// The desktop view keeps a copy of what the display shows: once the display
// is full and trims, many more caption lines leave the heap, counted at
// every malloc (Qt's own), where it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "tests/desktop/desktop_fixture.h"
#include "tests/support/heap_in_use.h"

namespace {

using hanaso_test::DesktopViewTest;

// Caption lines of about a kilobyte: the display holds some 650 of them and
// trims a quarter of its text every 160 or so.
constexpr size_t kLineBytes = 1000;
constexpr int kLines = 1000;
// The heap is compared at its lowest over the last lines of a run, which
// include a trim, so that where the display stands between trims counts
// for nothing.
constexpr int kLastLines = 300;
// Keeping each of the measured lines, or its text in the view, would pass it.
constexpr int64_t kFlatBytes = 512 << 10;

class DesktopRetainedHeap : public DesktopViewTest {
protected:
  // Sends caption lines, the view brought up to date after each; the lowest
  // heap over the last of them.
  int64_t LowestHeapAfterLines(int count) {
    int64_t lowest = std::numeric_limits<int64_t>::max();
    for (int i = 0; i < count; ++i) {
      std::string line = std::to_string(sent_++) + ' ';
      line.resize(kLineBytes, 'x');
      lan.Inject("192.168.1.21", 6711, kOwnIP, 6711, line);
      lan.ClearSent();  // the simulated LAN's own record of datagrams
      loop.Advance(20);
      Settle();
      if (i >= count - kLastLines) lowest = std::min(lowest, hanaso_test::HeapBytesInUse());
    }
    return lowest;
  }

private:
  int sent_ = 0;
};

TEST_F(DesktopRetainedHeap, StaysFlatOverManyCaptionLinesOnceTheDisplayIsFull) {
  const int64_t full = LowestHeapAfterLines(kLines);
  EXPECT_LT(LowestHeapAfterLines(kLines) - full, kFlatBytes) << kLines << " lines of " << kLineBytes << " bytes";
  EXPECT_GT(ShownLines(*talk2e->RichEdit2).size(), kLastLines);
}

}  // namespace
