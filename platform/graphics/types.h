#pragma once
// Colours are Windows colour values 0x00BBGGRR kept as signed integers,
// as the settings texts write them.
#include <cstdint>
#include <string>

namespace gfx {

using Color = int32_t;

constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kRed = 0x0000FF;
constexpr Color kBlue = 0xFF0000;
constexpr Color kMaroon = 0x000080;
// The system's button-face colour (a system colour: top bit set).
constexpr Color kButtonFace = static_cast<Color>(0x8000000F);
// The system's window colour, the ground of edit boxes.
constexpr Color kWindowColour = static_cast<Color>(0x80000005);

constexpr Color RGB(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }
constexpr int RedOf(Color c) { return c & 0xFF; }
constexpr int GreenOf(Color c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(Color c) { return (c >> 16) & 0xFF; }

// The default font name, "ＭＳ Ｐゴシック", in CP932.
const std::string& DefaultFontName();

enum FontStyle : unsigned { fsNone = 0, fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// Value aggregates (Font, Pen, Brush, Point, Rect, ...) name their fields as
// properties are named, without repeating the type: Font.Color, Rect.Left.
// A field named like a type is declared with the type's qualified name.

// Size is in points, Height in pixels of a 96-dpi screen (Size * 96 / 72);
// setting one sets the other, to the nearest point. Escapement is tenths of
// a degree, counter-clockwise.
struct Font {
  std::string Name = DefaultFontName();  // CP932
  int Size = 9;
  gfx::Color Color = kBlack;
  unsigned Style = fsNone;
  int Escapement = 0;

  int Height() const { return Size * 96 / 72; }
  void SetHeight(int pixels) { Size = (pixels * 72 + 48) / 96; }
  bool operator==(const Font&) const = default;
};

struct Point {
  int X = 0, Y = 0;
};
struct Rect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
};

}  // namespace gfx
