#pragma once
// The format designer of a started program, opened with the fixed-form
// slide window as the main window's "定型スライド前ロール" opens them.
#include <string>
#include <vector>

#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"
#include "main_window/talk2e.h"
#include "platform/forms/application.h"
#include "platform/graphics/bitmap.h"
#include "tests/support/app_fixture.h"

namespace hanaso_test {

class FormatDesignerFixture : public AppFixture {
protected:
  void SetUp() override {
    Start();
    talk2e->Button43Click(nullptr);
  }

  static TFtabletennis2& Designer() { return *Ftabletennis2; }
  static TFtabletennis1& Slides() { return *Ftabletennis1; }
  static const gfx::Bitmap& Background() { return Slides().Image3->Picture(); }
  int Exceptions() const { return app->ExceptionCount(); }

  // What a frame edit shows of its layout.
  struct FrameLook {
    int Left, Top, Width, Height, Size;
    gfx::Color Colour;
    std::string Face;
    bool operator==(const FrameLook&) const = default;
  };
  static FrameLook LookOf(int n) {
    const forms::Edit& e = Slides().FrameEdit(n);
    return {e.Left(), e.Top(), e.Width(), e.Height(), e.Font().Size, e.Font().Color, e.Font().Name};
  }
  static std::vector<FrameLook> AllFrames() {
    std::vector<FrameLook> looks;
    for (int n = 1; n <= kFrameCount; ++n) looks.push_back(LookOf(n));
    return looks;
  }

  // A picture file of one colour in the program folder.
  void WritePicture(const std::u8string& name, int width, int height, gfx::Color colour) const {
    gfx::Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) picture.SetPixel(x, y, colour);
    ASSERT_TRUE(picture.SaveBmp(FolderSj() + Sj(name)));
  }

  // Whether every pixel of the picture is white.
  static bool AllWhite(const gfx::Bitmap& picture) {
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x)
        if (picture.Pixel(x, y) != gfx::kWhite) return false;
    return true;
  }
};

}  // namespace hanaso_test
