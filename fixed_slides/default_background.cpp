// The built-in background of the fixed-form slides: a results board for a
// block of four players, drawn where the template page puts its frames.
#include "fixed_slides/tabletennis1.h"

#include "platform/graphics/bitmap.h"
#include "platform/text/cp932.h"

namespace {

constexpr int kBoardWidth = 559;
constexpr int kBoardHeight = 395;
// The template places frames on a 640 x 480 page; the board is drawn on that
// grid and scaled to its own size.
int ScaleX(int x) { return x * kBoardWidth / 640; }
int ScaleY(int y) { return y * kBoardHeight / 480; }
gfx::Rect Box(int left, int top, int right, int bottom) {
  return {ScaleX(left), ScaleY(top), ScaleX(right), ScaleY(bottom)};
}

constexpr gfx::Color kGround = gfx::RGB(0xEE, 0xF4, 0xFB);
constexpr gfx::Color kBand = gfx::RGB(0x1F, 0x3A, 0x68);
constexpr gfx::Color kRowTint = gfx::RGB(0xFF, 0xFF, 0xFF);
constexpr gfx::Color kRule = gfx::RGB(0x7A, 0x8C, 0xA8);

void Heading(gfx::Canvas& canvas, int x, int y, const char8_t* text) { canvas.TextOut(ScaleX(x), ScaleY(y), sj(text)); }

}  // namespace

void PaintDefaultBackground(gfx::Bitmap& picture) {
  picture.SetSize(kBoardWidth, kBoardHeight);
  gfx::Canvas& canvas = picture.Canvas();
  canvas.Brush.Color = kGround;
  canvas.FillRect({0, 0, kBoardWidth, kBoardHeight});
  // The title band with the block number's place.
  canvas.Brush.Color = kBand;
  canvas.FillRect(Box(0, 0, 640, 72));
  canvas.Font.Size = 14;
  canvas.Font.Color = gfx::kWhite;
  canvas.Brush.Style = gfx::BrushStyle::Clear;
  Heading(canvas, 24, 20, u8"試合結果");
  Heading(canvas, 380, 40, u8"ブロック");
  // Column headings over the four players' rows.
  canvas.Font.Size = 10;
  canvas.Font.Color = kBand;
  Heading(canvas, 56, 126, u8"氏名・所属");
  Heading(canvas, 288, 126, u8"ゼッケン");
  Heading(canvas, 400, 126, u8"障害区分");
  Heading(canvas, 480, 126, u8"年齢区分");
  Heading(canvas, 560, 126, u8"順位");
  canvas.Brush.Style = gfx::BrushStyle::Solid;
  canvas.Pen.Color = kRule;
  canvas.Brush.Color = kRowTint;
  for (const int top : {148, 222, 296, 374}) canvas.Rectangle(Box(16, top, 624, top + 72));
  for (const int x : {280, 392, 472, 552}) {
    canvas.MoveTo(ScaleX(x), ScaleY(148));
    canvas.LineTo(ScaleX(x), ScaleY(446));
  }
}
