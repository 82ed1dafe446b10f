#pragma once
// Glyphs for the canvas: font names resolved to font files through
// fontconfig, faces opened once with FreeType, rendered glyphs cached per
// face, pixel height, style and angle. Safe to use from any thread.
#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/types.h"

namespace gfx::fonts {

// Heights outside 1..kMaxPixelHeight lay out as empty text.
constexpr int kMaxPixelHeight = 2048;

struct FontFile {
  std::string path;
  int index = 0;
  std::string family;  // UTF-8, as fontconfig names it
};

// The file that renders a CP932 font name. Japanese Windows names map to the
// IPA fonts; anything else goes to fontconfig, and a match that cannot show
// kana falls back to IPAPGothic. Empty only when no font is installed at all.
// A vertical-writing name ("@" before the face) renders with its face.
std::optional<FontFile> ResolveFontFile(const std::string& cp932Name);

// The family that draws a CP932 font name here, in CP932: a Windows face maps
// to its match on this system; the name itself when no font is installed.
std::string DrawingFamily(const std::string& cp932Name);
// The family that draws the default face (DefaultFontName) here: what a field
// that offers the default face shows, and what pages made here name.
std::string DefaultDrawingFamily();

// Whether fontconfig knows a font that covers Japanese at all.
bool HasJapaneseFont();

// Unicode code point of the CP932 character starting at pos.
char32_t DecodeCp932Char(std::string_view cp932, size_t pos);

// An anti-aliased glyph: alpha rows of width bytes, placed with its top-left
// corner at (origin.x + left, origin.y - top).
struct GlyphImage {
  int advance = 0;  // pixels along the text direction
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<uint8_t> alpha;
};

// A horizontal band of the text cell, measured down from the cell top.
struct Band {
  int offset = 0, thickness = 0;
};

// A glyph and where its origin lies in the run's frame (below); no image
// when the layout was told it is not wanted.
struct PlacedGlyph {
  std::shared_ptr<const GlyphImage> image;
  int x = 0, y = 0;
  unsigned index = 0;  // in the face
};

// Text laid out in its own frame: x along the text, y down from the cell
// top, the baseline at y = ascent. A face named with "@" in front writes
// vertically: its double-byte (full-width) characters stand turned by +90
// degrees against the text, so that they are upright in a run that goes
// down the screen (escapement -900), each one cell tall and centred across
// the run, in the vertical forms the face gives them (its "vert" and "vrt2"
// substitutions); single-byte characters lie along the text as in any face.
struct TextRun {
  int width = 0;
  int ascent = 0;
  Band underline, strikeOut;
  std::vector<PlacedGlyph> glyphs;
};

// Whether a glyph taking [from, to) along the run is to be rendered; the run
// measures the others without rendering them.
using GlyphWanted = std::function<bool(int from, int to)>;

// Every glyph rendered unless wanted says otherwise. The run ends before the
// first character that would start at or past end along it, its width then
// reaching only that far: a caller that knows where the text leaves its
// surface lays out no more of a long text than can show.
TextRun LayOut(const Font& font, std::string_view cp932, const GlyphWanted& wanted = {}, int end = INT_MAX);

// The pixels of every glyph image drawn on a canvas since the start, on any
// thread: what text has cost, counted.
uint64_t DrawnGlyphPixels();
void CountDrawnGlyph(const GlyphImage& glyph);
// The characters laid out since the start, on any thread.
uint64_t LaidOutCharacters();

// Unit vector of the text direction on screen (y down), exact for right angles.
struct Direction {
  double cos = 1, sin = 0;
};
Direction DirectionOf(int escapement);

}  // namespace gfx::fonts
