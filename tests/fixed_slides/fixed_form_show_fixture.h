#pragma once
// The fixed-form slide window of a started program on the simulated LAN,
// with member 1 a PC of its own: the slide datagrams that leave for it, the
// slide pre-roll window's current page that the fixed-form page is drawn
// through, and a page put into the roll as the main window's button leaves it.
#include <string>
#include <vector>

#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"
#include "main_window/talk2e.h"
#include "slide_player/slide_mae_9s.h"
#include "tests/lan/lan_test_support.h"

namespace hanaso_test {

class FixedFormShowFixture : public LanFixture {
protected:
  static constexpr uint16_t kSlidePort = 6733;

  void SetUp() override {
    LanFixture::SetUp();
    EnableMember(1, kMember1);
    lan.ClearSent();
  }

  static TFtabletennis1& Slides() { return *Ftabletennis1; }
  static TF_slide_mae_9s& Engine() { return *F_slide_mae_9s; }
  static std::vector<std::string> TemplatePage() { return Slides().Memo3->Lines().Lines(); }
  // A roll of `pages` template pages with page 1 in the page buffer.
  static void OpenTemplatePages(int pages) {
    const std::vector<std::string> page = TemplatePage();
    std::vector<std::string> roll;
    for (int p = 0; p < pages; ++p) roll.insert(roll.end(), page.begin(), page.end());
    Slides().Memo2->Lines().Assign(roll);
    Slides().Memo1->Lines().Assign(page);
    Slides().CurrentPageIndex = 0;
  }
  // The slide datagrams member 1 was sent, in order.
  std::vector<std::string> SlideDatagrams() const { return SentTo(kMember1, kSlidePort); }
  static const std::vector<std::string>& EngineLines() { return Engine().RichEdit1->Lines().Lines(); }
  // Black pixels of the main window's slide surface inside r.
  static int InkIn(const gfx::Rect& r) {
    const gfx::Bitmap& surface = talk2e->Image2->Picture();
    int ink = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) ink += surface.Pixel(x, y) == gfx::kBlack ? 1 : 0;
    return ink;
  }
};

}  // namespace hanaso_test
