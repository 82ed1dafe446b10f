// The partner window as it stands after start-up.
#include <gtest/gtest.h>

#include "tests/partner/partner_fixture.h"

namespace partner_test {
namespace {

// Checks the freshly created window: its pages, their captions and its still empty table.
class PartnerProgramWindowTest : public PartnerFixture {};

TEST_F(PartnerProgramWindowTest, TheWindowHoldsItsFivePagesInOrder) {
  Create();
  const std::vector<forms::TabSheet*> pages = Window().PageControl1->Pages();
  // Must stop the test on a mismatch, because the loop below indexes the five captions by page
  // number.
  ASSERT_EQ(pages.size(), 5u);
  const char8_t* captions[] = {u8"連係練習", u8"範囲・繰返指定", u8"設定", u8"説明", u8"[音声]送信"};
  for (size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(Utf8(pages[i]->Caption()), Utf8(Sj(captions[i])));
  EXPECT_EQ(Window().Table.RowCount, 0);
  EXPECT_EQ(Window().Table.Cells.size(), 34u);
}

}  // namespace
}  // namespace partner_test
