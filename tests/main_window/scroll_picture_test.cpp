// The picture of every scroll tick against the same tick drawn whole on a
// new picture: the tick redraws only part of its surface, and what it leaves
// must read as a new drawing does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "tests/main_window/caption_display_support.h"

namespace {

using hanaso_test::CaptionDisplayFixture;
using hanaso_test::Sj;

class ScrollPictureTest : public CaptionDisplayFixture {
protected:
  void SetUp() override {
    CaptionDisplayFixture::SetUp();
    // Larger than a picture kept whole, small enough to compare at every tick.
    talk2e->Image1->Picture().SetSize(640, 480);
    talk2e->RenderDisplay();
  }

  // Runs the scroll tick by tick until it stops, with change(tick) before
  // each, and compares each picture with the same tick drawn on a new one.
  void ScrollComparing(const std::function<void(int tick)>& change = {}) {
    for (int tick = 0; talk2e->Timer1->Interval() > 0 && tick < 200; ++tick) {
      if (change) change(tick);
      const Ttalk2e::ScrollState before = talk2e->Scroll;
      loop.Advance(talk2e->Timer1->Interval());
      gfx::Bitmap& picture = talk2e->Image1->Picture();
      const gfx::Bitmap drawn = picture;
      // The same tick again, from the state it started with, on new pixels;
      // then the scroll goes on from its own picture.
      const Ttalk2e::ScrollState after = talk2e->Scroll;
      talk2e->Scroll.ScrollPhase = before.ScrollPhase;
      talk2e->Scroll.BottomLine = before.BottomLine;
      picture = gfx::Bitmap(picture.Width(), picture.Height());
      talk2e->Timer1Timer(talk2e->Timer1);
      ASSERT_EQ(talk2e->Scroll.ScrollPhase, after.ScrollPhase);
      ASSERT_EQ(talk2e->Scroll.BottomLine, after.BottomLine);
      ASSERT_TRUE(picture.Pixels() == drawn.Pixels()) << "tick " << tick << " differs from a whole new drawing";
      picture = drawn;
      ++compared;
    }
    EXPECT_GT(compared, 30) << "the scroll ran";
  }

  void Put(int line, const std::u8string& text) { talk2e->RichEdit2->Lines().Put(line, Sj(text)); }
  int LastLine() const { return talk2e->RichEdit2->Lines().Count() - 1; }

  int compared = 0;
};

const char8_t* const kLong = u8"長い行の後に短い行が来ると、長い行の残りが消えずに残らないか";

// Rows of different lengths pass through every row: what a longer row left
// behind is gone once a shorter one takes its place.
TEST_F(ScrollPictureTest, RowsOfEveryLengthLeaveNothingBehind) {
  Append({kLong, u8"短い", kLong, u8"", u8"中くらいの行です", kLong});
  ScrollComparing();
}

// Changes while the scroll runs: a visible line corrected to a shorter
// text, the display's colour, the font's colour, colour codes and outlines.
TEST_F(ScrollPictureTest, ChangesWhileTheScrollRunsShowAsANewDrawingShowsThem) {
  const struct Case {
    const char* name;
    std::function<void()> setUp;
    std::function<void(int tick)> change;
  } cases[] = {
      {"a shown line corrected", [] {},
       [this](int tick) {
         if (tick == 5) Put(LastLine() - 2, u8"訂正");
       }},
      {"the display colour", [] {},
       [](int tick) {
         if (tick == 7) talk2e->RichEdit2->SetColor(gfx::RGB(20, 40, 160));
       }},
      {"the font colour", [] {},
       [](int tick) {
         if (tick != 9) return;
         gfx::Font font = talk2e->RichEdit2->Font();
         font.Color = gfx::RGB(200, 0, 0);
         talk2e->RichEdit2->SetFont(font);
       }},
      {"colour codes", [] { talk2e->CheckBox_9s_32->SetChecked(true); }, {}},
      {"outlines", [] { talk2e->CheckBox_9s_9->SetChecked(true); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.setUp();
    Append({kLong, u8"`1赤い`2青い`0元の色の行", kLong, u8"短い"});
    compared = 0;
    ScrollComparing(c.change);
  }
}

}  // namespace
