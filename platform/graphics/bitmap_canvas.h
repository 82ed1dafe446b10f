#pragma once
// The canvas of a Bitmap: draws into its pixels, every operation clipped to
// them. It reads the bitmap's size on each call, so it survives SetSize.
#include "platform/graphics/bitmap.h"
#include "platform/graphics/font_engine.h"

namespace gfx {

// Glyphs of a text that fall wholly outside the bitmap are neither rendered
// nor drawn.
class BitmapCanvas final : public Canvas {
public:
  explicit BitmapCanvas(Bitmap& target) : target_(target) {}

  void FillRect(const Rect& r) override;
  void Rectangle(const Rect& r) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, std::string_view cp932) override;
  int TextWidth(std::string_view cp932) override;
  int TextHeight(std::string_view cp932) override;
  void Draw(int x, int y, const Bitmap& src) override;
  void StretchDraw(const Rect& dest, const Bitmap& src) override;
  void CopyRect(const Rect& dest, const Bitmap& src, const Rect& srcRect) override;

private:
  int PenWidth() const;
  void ApplyPen(const Rect& r);
  void Mix(const Rect& r, uint32_t pixel);
  void Fill(const Rect& r, uint32_t pixel);
  void StampLine(Point from, Point to);
  bool SpanReachesTarget(Point start, fonts::Direction d, int from, int to) const;
  int EndOfReach(Point start, fonts::Direction d) const;
  void FillTextArea(Point start, fonts::Direction d, const Rect& area, uint32_t pixel);
  void BlendGlyph(const fonts::GlyphImage& glyph, Point origin, uint32_t ink);
  void CopyScaled(const Rect& dest, const Bitmap& src, const Rect& srcRect);
  void CopyUnscaled(const Rect& visible, const Rect& dest, const Bitmap& src, const Rect& srcRect);

  Bitmap& target_;
  Point penPos_;
};

}  // namespace gfx
