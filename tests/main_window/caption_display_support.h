#pragma once
// The running program with helpers to feed DisplayBuffer and to look at what
// the caption display drew.
#include <initializer_list>
#include <string>

#include "main_window/talk2e.h"
#include "platform/graphics/bitmap.h"
#include "platform/text/cp932.h"
#include "tests/support/app_fixture.h"

namespace hanaso_test {

class CaptionDisplayFixture : public AppFixture {
protected:
  // The drawing and scrolling cases count in the rows the fields start with,
  // six 60 pixels apart, whatever the start-up fit made of the display panel;
  // a fit that a case brings about fits the rows to the panel again.
  void SetUp() override {
    Start();
    talk2e->Edit12->SetText("60");
    talk2e->Edit8->SetText("6");
    talk2e->RenderDisplay();
  }

  // Appends lines to DisplayBuffer as one change, as a received entry does.
  void Append(std::initializer_list<std::u8string> lines) {
    text::Strings& buffer = talk2e->RichEdit2->Lines();
    buffer.BeginUpdate();
    for (const auto& line : lines) buffer.Add(Sj(line));
    buffer.EndUpdate();
  }

  // Runs the scroll tick by tick until the timer stops; the ticks it took.
  int RunScroll(int limit = 1000) {
    int ticks = 0;
    while (talk2e->Timer1->Interval() > 0 && ticks < limit) {
      loop.Advance(talk2e->Timer1->Interval());
      ++ticks;
    }
    return ticks;
  }

  // The first pixel row from top that differs from the display background, -1 when none.
  static int InkTop(const gfx::Bitmap& picture, int top = 0, int bottom = -1) {
    if (bottom < 0) bottom = picture.Height();
    const gfx::Color background = talk2e->RichEdit2->Color();
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < picture.Width(); ++x)
        if (picture.Pixel(x, y) != background) return y;
    return -1;
  }

  static bool HasInk(const gfx::Bitmap& picture, int top, int bottom) { return InkTop(picture, top, bottom) >= 0; }
};

}  // namespace hanaso_test
