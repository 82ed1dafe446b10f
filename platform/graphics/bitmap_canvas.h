#pragma once
// The canvas of a Bitmap: draws into its pixels, every operation clipped to
// them. It reads the bitmap's size on each call, so it survives SetSize.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/font_engine.h"

namespace gfx {

// Texts laid out in a font, kept for the next drawing of the same text: a
// display draws the same rows at every scroll tick, one character at a time
// where colour codes change the ink. Runs keep their glyph images alive, so
// the number of glyphs kept is bounded; past it the store starts over.
class TextLayouts {
public:
  // Every glyph of the text up to end along it (at least), rendered.
  const fonts::TextRun& Run(const Font& font, std::string_view cp932, int end);
  int Width(const Font& font, std::string_view cp932);
  // Texts longer than these are laid out at each use.
  static constexpr size_t kLongestRunKept = 4096;
  static constexpr size_t kLongestWidthKept = 256;

private:
  struct Kept {
    Font font;
    std::string text;
    int end = 0;
    bool whole = false;  // the run reaches the end of the text
    size_t bytes = 0;    // of its text and of the glyph images it holds
    fonts::TextRun run;
  };
  struct KeptWidth {
    Font font;
    std::string text;
    int width = 0;
  };
  std::unordered_map<uint64_t, Kept> runs_;
  std::unordered_map<uint64_t, KeptWidth> widths_;
  size_t bytes_ = 0;
};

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
  // The ink over a ground pixel at each coverage, made once for a pair.
  struct InkMix {
    uint32_t ink = 0, ground = 0;
    std::array<uint32_t, 256> mixed{};
  };
  const InkMix& MixOf(uint32_t ink, uint32_t ground);
  void CopyScaled(const Rect& dest, const Bitmap& src, const Rect& srcRect);
  void CopyUnscaled(const Rect& visible, const Rect& dest, const Bitmap& src, const Rect& srcRect);

  Bitmap& target_;
  Point penPos_;
  TextLayouts layouts_;
  // Made as inks come: a canvas that draws no text takes no memory for them.
  std::array<std::unique_ptr<InkMix>, 16> mixes_;
  size_t nextMix_ = 0;
};

}  // namespace gfx
