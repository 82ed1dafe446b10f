#pragma once
// Drawing on a bitmap, shaped after what the windows expect of a canvas.
// Canvas is an interface so that tests can record the calls instead of
// depending on glyph shapes (RecordingCanvas).
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/types.h"

namespace gfx {

class Bitmap;

enum class PenMode { Copy, NotXor, Merge };
enum class BrushStyle { Solid, Clear };
// How a picture drawn at another size is scaled: by the source pixel nearest
// each one (quick, for what is redrawn on every scroll tick), or, when
// shrinking, by the mean of the source pixels each one covers (for a small
// preview that must keep strokes one pixel thin).
enum class StretchMode { Nearest, Average };

struct Pen {
  gfx::Color Color = kBlack;
  int Width = 1;
  PenMode Mode = PenMode::Copy;
};
struct Brush {
  gfx::Color Color = kWhite;
  BrushStyle Style = BrushStyle::Solid;
};

// Pen, Brush, Font and Stretch are plain fields: what they hold only shows through
// what is drawn with them.
class Canvas {
public:
  virtual ~Canvas() = default;
  gfx::Pen Pen;
  gfx::Brush Brush;
  gfx::Font Font;
  StretchMode Stretch = StretchMode::Nearest;

  virtual void FillRect(const Rect& r) = 0;                   // brush
  virtual void Rectangle(const Rect& r) = 0;                  // pen outline, brush inside
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;                      // pen, mode honoured
  // Text is CP932; the background is filled with the brush unless it is Clear.
  virtual void TextOut(int x, int y, std::string_view cp932) = 0;
  virtual int TextWidth(std::string_view cp932) = 0;
  virtual int TextHeight(std::string_view cp932) = 0;
  virtual void Draw(int x, int y, const Bitmap& src) = 0;
  virtual void StretchDraw(const Rect& dest, const Bitmap& src) = 0;
  virtual void CopyRect(const Rect& dest, const Bitmap& src, const Rect& srcRect) = 0;
};

// Records every call with its arguments and the font, pen and brush in force.
class RecordingCanvas final : public Canvas {
public:
  struct Call {
    std::string Op;    // "FillRect", "TextOut", ...
    int X = 0, Y = 0;  // position (or rectangle left/top)
    gfx::Rect Rect;
    std::string Text;  // CP932 for TextOut
    gfx::Font Font;
    gfx::Pen Pen;
    gfx::Brush Brush;
  };
  std::vector<Call> Calls;
  // Width of one byte of text in pixels: a double-byte character is twice that.
  int CharWidth = 8;

  void FillRect(const gfx::Rect& r) override;
  void Rectangle(const gfx::Rect& r) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, std::string_view cp932) override;
  int TextWidth(std::string_view cp932) override;
  int TextHeight(std::string_view cp932) override;
  void Draw(int x, int y, const Bitmap& src) override;
  void StretchDraw(const gfx::Rect& dest, const Bitmap& src) override;
  void CopyRect(const gfx::Rect& dest, const Bitmap& src, const gfx::Rect& srcRect) override;

private:
  Call Make(std::string op) const;
  Point penPos_;
};

}  // namespace gfx
