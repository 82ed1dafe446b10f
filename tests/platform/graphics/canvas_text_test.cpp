#include <gtest/gtest.h>
#include <hb.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "graphics_test_support.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/font_engine.h"
#include "platform/text/cp932.h"

namespace gfx {
namespace {

using testing_support::CountPixels;
using testing_support::InkBox;
using testing_support::SamePicture;

constexpr Color kInk = RGB(200, 0, 40);

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
         inner.Bottom <= outer.Bottom;
}

class TextOnBitmap : public ::testing::Test {
protected:
  TextOnBitmap() : bitmap_(400, 300), canvas_(bitmap_.Canvas()) {
    canvas_.Font.SetHeight(48);
    canvas_.Font.Color = kInk;
    canvas_.Brush.Style = BrushStyle::Clear;
  }

  Bitmap bitmap_;
  Canvas& canvas_;
};

TEST_F(TextOnBitmap, TextHeightIsTheFontsPixelHeight) {
  EXPECT_EQ(Font().Name, sj(u8"ＭＳ Ｐゴシック"));
  EXPECT_EQ(canvas_.TextHeight(sj(u8"あ")), 48);
  EXPECT_EQ(canvas_.TextHeight(""), 48);
  canvas_.Font.Size = 9;
  EXPECT_EQ(canvas_.TextHeight(sj(u8"あ")), 12);
}

TEST_F(TextOnBitmap, InkOfTheFontColourStaysInsideTheTextExtent) {
  const int width = canvas_.TextWidth(sj(u8"あ"));
  EXPECT_GE(width, 40);
  EXPECT_LE(width, 50);
  canvas_.TextOut(50, 60, sj(u8"あ"));
  const Rect ink = InkBox(bitmap_);
  EXPECT_TRUE(Inside(ink, {50, 60, 50 + width, 60 + 48}))
      << ink.Left << "," << ink.Top << "," << ink.Right << "," << ink.Bottom;
  EXPECT_GT(ink.Width(), 30);
  EXPECT_GT(ink.Height(), 30);
  EXPECT_GT(CountPixels(bitmap_, kInk), 100);
  const int blended = 400 * 300 - CountPixels(bitmap_, kInk) - CountPixels(bitmap_, kWhite);
  EXPECT_GT(blended, 20) << "edges are anti-aliased";
}

TEST_F(TextOnBitmap, SolidBrushFillsTheTextExtentFirst) {
  const Color background = RGB(10, 20, 250);
  canvas_.Brush = {background, BrushStyle::Solid};
  const int width = canvas_.TextWidth(sj(u8"あい"));
  canvas_.TextOut(30, 40, sj(u8"あい"));
  const Rect extent{30, 40, 30 + width, 40 + 48};
  const Rect painted = InkBox(bitmap_);
  EXPECT_EQ(painted.Left, extent.Left);
  EXPECT_EQ(painted.Top, extent.Top);
  EXPECT_EQ(painted.Right, extent.Right);
  EXPECT_EQ(painted.Bottom, extent.Bottom);
  EXPECT_EQ(bitmap_.Pixel(extent.Left, extent.Top), background);
  EXPECT_EQ(bitmap_.Pixel(extent.Right - 1, extent.Bottom - 1), background);
  EXPECT_GT(CountPixels(bitmap_, kInk), 100);
}

TEST_F(TextOnBitmap, WidthIsTheSumOfTheCharacterAdvances) {
  EXPECT_EQ(canvas_.TextWidth(""), 0);
  EXPECT_EQ(canvas_.TextWidth(sj(u8"あい")), canvas_.TextWidth(sj(u8"あ")) + canvas_.TextWidth(sj(u8"い")));
  EXPECT_EQ(canvas_.TextWidth(sj(u8"あ") + "\r\n"), canvas_.TextWidth(sj(u8"あ")));
}

TEST_F(TextOnBitmap, FixedPitchNamesGetAFixedPitchFont) {
  canvas_.Font.Name = sj(u8"ＭＳ ゴシック");
  EXPECT_EQ(canvas_.TextWidth("i"), canvas_.TextWidth("W"));
  EXPECT_EQ(canvas_.TextWidth(sj(u8"ｱ")) * 2, canvas_.TextWidth(sj(u8"ア")));
  canvas_.Font.Name = sj(u8"ＭＳ Ｐゴシック");
  EXPECT_LT(canvas_.TextWidth("i"), canvas_.TextWidth("W"));
}

TEST_F(TextOnBitmap, BoldIsWiderAndDarker) {
  auto inkOf = [&](unsigned style) {
    Bitmap bitmap(200, 60);
    bitmap.Canvas().Font = canvas_.Font;
    bitmap.Canvas().Font.Style = style;
    bitmap.Canvas().TextOut(0, 0, sj(u8"漢字"));
    return CountPixels(bitmap, kInk);
  };
  EXPECT_GT(inkOf(fsBold), inkOf(fsNone) * 5 / 4);
  const int normalWidth = canvas_.TextWidth(sj(u8"漢字"));
  canvas_.Font.Style = fsBold;
  EXPECT_GT(canvas_.TextWidth(sj(u8"漢字")), normalWidth);
}

TEST_F(TextOnBitmap, UnderlineRunsTheWholeWidthBelowTheBaseline) {
  auto fullInkRows = [&] {
    const int width = canvas_.TextWidth(sj(u8"いい"));
    std::vector<int> rows;
    for (int y = 0; y < 100; ++y) {
      bool full = true;
      for (int x = 10; x < 10 + width && full; ++x) full = bitmap_.Pixel(x, y) == kInk;
      if (full) rows.push_back(y);
    }
    return rows;
  };
  canvas_.TextOut(10, 20, sj(u8"いい"));
  EXPECT_TRUE(fullInkRows().empty());
  canvas_.Font.Style = fsUnderline;
  canvas_.TextOut(10, 20, sj(u8"いい"));
  const std::vector<int> rows = fullInkRows();
  ASSERT_FALSE(rows.empty());
  EXPECT_GE(rows.front(), 20 + 40);
  EXPECT_LT(rows.back(), 20 + 48);
}

struct EscapementCase {
  int escapement;
  Rect box;  // where the ink of a text of width w starting at (200, 150) must lie
  bool vertical;
};

TEST_F(TextOnBitmap, EscapementTurnsTheTextAroundItsStartPoint) {
  const std::string line = sj(u8"あいう");
  const int w = canvas_.TextWidth(line);
  const EscapementCase cases[] = {
      {0, {200, 150, 200 + w, 150 + 48}, false},
      {900, {200, 150 - w, 200 + 48, 150}, true},
      {2700, {200 - 48, 150, 200, 150 + w}, true},
      {-900, {200 - 48, 150, 200, 150 + w}, true},
  };
  for (const EscapementCase& c : cases) {
    Bitmap bitmap(400, 300);
    Canvas& canvas = bitmap.Canvas();
    canvas.Font = canvas_.Font;
    canvas.Font.Escapement = c.escapement;
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.TextOut(200, 150, line);
    const Rect ink = InkBox(bitmap);
    EXPECT_TRUE(Inside(ink, c.box)) << c.escapement << ": " << ink.Left << "," << ink.Top << "," << ink.Right << ","
                                    << ink.Bottom;
    EXPECT_EQ(ink.Height() > ink.Width(), c.vertical) << c.escapement;
    EXPECT_GT(ink.Height() * ink.Width(), w * 30) << c.escapement;
  }
}

TEST_F(TextOnBitmap, SolidBrushUnderVerticalTextCoversTheTurnedExtent) {
  canvas_.Font.Escapement = 900;
  canvas_.Brush = {kBlue, BrushStyle::Solid};
  const int w = canvas_.TextWidth(sj(u8"あい"));
  canvas_.TextOut(100, 200, sj(u8"あい"));
  const Rect painted = InkBox(bitmap_);
  EXPECT_EQ(painted.Left, 100);
  EXPECT_EQ(painted.Right, 148);
  EXPECT_EQ(painted.Top, 200 - w);
  EXPECT_EQ(painted.Bottom, 200);
}

TEST_F(TextOnBitmap, HeightsOutOfRangeDrawNothing) {
  for (int pixels : {0, -48, fonts::kMaxPixelHeight + 100}) {
    canvas_.Font.SetHeight(pixels);
    canvas_.Brush.Style = BrushStyle::Solid;
    canvas_.TextOut(10, 10, sj(u8"あ"));
    EXPECT_EQ(canvas_.TextWidth(sj(u8"あ")), 0) << pixels;
  }
  EXPECT_EQ(CountPixels(bitmap_, kWhite), 400 * 300);
}

// The ink of a bitmap cut to its bounding box: the same shape drawn at
// another place gives the same cut.
std::vector<Color> InkCut(const Bitmap& bitmap) {
  const Rect box = InkBox(bitmap);
  std::vector<Color> cut{box.Width(), box.Height()};
  for (int y = box.Top; y < box.Bottom; ++y)
    for (int x = box.Left; x < box.Right; ++x) cut.push_back(bitmap.Pixel(x, y));
  return cut;
}

// A face named with "@" writes vertically: full-width characters turn by
// +90 degrees against the run, so that they stand upright in a run going
// down; half-width ones lie along the run as in the plain face.
TEST_F(TextOnBitmap, AnAtFaceTurnsFullWidthCharactersAgainstTheRun) {
  const std::string plain = sj(u8"ＭＳ Ｐゴシック"), vertical = sj(u8"@ＭＳ Ｐゴシック");
  auto drawn = [this](const std::string& face, int escapement, const std::string& text, int x, int y) {
    Bitmap bitmap(400, 300);
    Canvas& canvas = bitmap.Canvas();
    canvas.Font = canvas_.Font;
    canvas.Font.Name = face;
    canvas.Font.Escapement = escapement;
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.TextOut(x, y, text);
    return bitmap;
  };
  const std::string kanji = sj(u8"縦");
  const Bitmap down = drawn(vertical, -900, kanji, 200, 50);
  EXPECT_EQ(InkCut(down), InkCut(drawn(plain, 0, kanji, 100, 100))) << "upright";
  EXPECT_NE(InkCut(down), InkCut(drawn(plain, -900, kanji, 200, 50))) << "the plain face lies on its side";
  EXPECT_TRUE(Inside(InkBox(down), {200 - 48, 50, 200, 50 + 48})) << "in its cell, across the run from x";
  EXPECT_EQ(InkCut(drawn(vertical, 0, kanji, 100, 100)), InkCut(drawn(plain, 900, kanji, 100, 100)));
  EXPECT_EQ(InkCut(drawn(vertical, -900, "A", 200, 50)), InkCut(drawn(plain, -900, "A", 200, 50)));

  // Each full-width character takes one cell along the run.
  canvas_.Font.Name = vertical;
  EXPECT_EQ(canvas_.TextWidth(kanji + kanji), 96);
  const Rect two = InkBox(drawn(vertical, -900, kanji + kanji, 200, 50));
  const Rect one = InkBox(down);
  EXPECT_EQ(two.Top, one.Top);
  EXPECT_EQ(two.Bottom, one.Bottom + 48);
}

struct PlacedTextCase {
  const char8_t* face;
  int escapement;
  int x, y;
  bool seen;
};

// A glyph that cannot reach the bitmap is neither rendered nor drawn; one
// that can is drawn exactly as on a bitmap large enough to hold it whole.
TEST_F(TextOnBitmap, OnlyGlyphsThatReachTheBitmapAreDrawnAndTheyDrawWhole) {
  const std::string text = sj(u8"あいう漢字ー「」");
  const PlacedTextCase cases[] = {
      {u8"ＭＳ Ｐゴシック", 0, -200, 10, true},   // runs in from the left
      {u8"ＭＳ Ｐゴシック", 0, 380, 280, true},   // runs out at the corner
      {u8"ＭＳ Ｐゴシック", 450, 100, 320, true}, // turned, starting below
      {u8"@ＭＳ Ｐゴシック", -900, 380, -300, true},
      {u8"ＭＳ Ｐゴシック", 0, 10, 5000, false},
      {u8"ＭＳ Ｐゴシック", 0, -100000, 10, false},
      {u8"@ＭＳ Ｐゴシック", -900, 200, 400, false},
      {u8"ＭＳ Ｐゴシック", 1800, -100, 10, false},  // runs leftwards, away from it
  };
  for (const PlacedTextCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " at " + std::to_string(c.escapement));
    auto draw = [&](Bitmap& bitmap, int dx, int dy) {
      Canvas& canvas = bitmap.Canvas();
      canvas.Font = canvas_.Font;
      canvas.Font.Name = sj(c.face);
      canvas.Font.Escapement = c.escapement;
      canvas.Brush.Style = BrushStyle::Clear;
      const uint64_t before = fonts::DrawnGlyphPixels();
      canvas.TextOut(c.x + dx, c.y + dy, text);
      return fonts::DrawnGlyphPixels() - before;
    };
    Bitmap small(400, 300), large(2400, 1800);
    const uint64_t cost = draw(small, 0, 0);
    draw(large, 1000, 750);
    Bitmap middle(400, 300);
    middle.Canvas().CopyRect({0, 0, 400, 300}, large, {1000, 750, 1400, 1050});
    EXPECT_TRUE(SamePicture(small, middle));
    EXPECT_EQ(cost > 0, c.seen);
    EXPECT_EQ(CountPixels(small, kWhite) < 400 * 300, c.seen);
  }
}

// A text far longer than the bitmap is laid out only until it has left it,
// whichever way it runs, and its brush still covers the bitmap to the edge.
TEST_F(TextOnBitmap, ALongTextIsLaidOutOnlyUntilItLeavesTheBitmap) {
  const std::string text(100000, 'a');
  const struct {
    int escapement, x, y;
    Point farEdge;  // a pixel of the run at the bitmap's edge
  } cases[] = {{0, 10, 10, {399, 30}}, {1800, 390, 290, {0, 270}}, {900, 10, 290, {30, 0}}, {450, 0, 299, {330, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.escapement);
    Bitmap bitmap(400, 300);
    Canvas& canvas = bitmap.Canvas();
    canvas.Font = canvas_.Font;
    canvas.Font.Escapement = c.escapement;
    canvas.Brush = {kBlue, BrushStyle::Solid};
    const uint64_t before = fonts::LaidOutCharacters();
    canvas.TextOut(c.x, c.y, text);
    EXPECT_LT(fonts::LaidOutCharacters() - before, 200u);
    EXPECT_NE(bitmap.Pixel(c.farEdge.X, c.farEdge.Y), kWhite);
  }
}

// The glyph a vertical run of the font file gives the character, by the
// shaper's own choice for top-to-bottom text.
unsigned GlyphInVerticalRun(const fonts::FontFile& file, char32_t c) {
  hb_blob_t* blob = hb_blob_create_from_file(file.path.c_str());
  hb_face_t* face = hb_face_create(blob, file.index);
  hb_font_t* font = hb_font_create(face);
  hb_buffer_t* buffer = hb_buffer_create();
  const uint32_t codePoint = c;
  hb_buffer_add_utf32(buffer, &codePoint, 1, 0, 1);
  hb_buffer_guess_segment_properties(buffer);
  hb_buffer_set_direction(buffer, HB_DIRECTION_TTB);
  hb_shape(font, buffer, nullptr, 0);
  unsigned count = 0;
  const unsigned glyph = hb_buffer_get_glyph_infos(buffer, &count)[0].codepoint;
  hb_buffer_destroy(buffer);
  hb_font_destroy(font);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return glyph;
}

// An "@" face writes the long vowel mark, brackets and stops in the forms
// its font has for vertical writing; a character without one keeps its glyph.
TEST(VerticalForms, AnAtFaceTakesTheFontsVerticalGlyphs) {
  Font vertical, plain;
  vertical.Name = sj(u8"@ＭＳ Ｐゴシック");
  vertical.Escapement = plain.Escapement = -900;
  const std::optional<fonts::FontFile> file = fonts::ResolveFontFile(vertical.Name);
  ASSERT_TRUE(file);
  const struct {
    const char8_t* text;
    char32_t c;
    bool ownForm;
  } cases[] = {{u8"ー", U'ー', true},  {u8"「", U'「', true}, {u8"」", U'」', true}, {u8"。", U'。', true},
               {u8"、", U'、', true},  {u8"縦", U'縦', false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(text::ToUtf8(sj(c.text)));
    const fonts::TextRun run = fonts::LayOut(vertical, sj(c.text));
    const fonts::TextRun flat = fonts::LayOut(plain, sj(c.text));
    ASSERT_EQ(run.glyphs.size(), 1u);
    ASSERT_EQ(flat.glyphs.size(), 1u);
    EXPECT_EQ(run.glyphs[0].index, GlyphInVerticalRun(*file, c.c));
    EXPECT_EQ(run.glyphs[0].index != flat.glyphs[0].index, c.ownForm);
  }
}

struct NameCase {
  const char8_t* name;
  const char* family;
};

TEST(FontResolution, JapaneseWindowsNamesMapToIpaFonts) {
  const NameCase cases[] = {
      {u8"ＭＳ Ｐゴシック", "IPAPGothic"},
      {u8"MS PGothic", "IPAPGothic"},
      {u8"ＭＳ UI Gothic", "IPAPGothic"},
      {u8"メイリオ", "IPAPGothic"},
      {u8"ＭＳ ゴシック", "IPAGothic"},
      {u8"MS ゴシック", "IPAGothic"},
      {u8"ＭＳ 明朝", "IPAMincho"},
      {u8"ＭＳ Ｐ明朝", "IPAPMincho"},
      {u8"@ＭＳ Ｐゴシック", "IPAPGothic"},
      {u8"@ＭＳ 明朝", "IPAMincho"},
      {u8"IPAMincho", "IPAMincho"},
      {u8"Arial", "IPAPGothic"},
      {u8"", "IPAPGothic"},
  };
  for (const NameCase& c : cases) {
    const std::optional<fonts::FontFile> file = fonts::ResolveFontFile(sj(c.name));
    ASSERT_TRUE(file.has_value()) << text::ToUtf8(sj(c.name));
    EXPECT_EQ(file->family, c.family) << text::ToUtf8(sj(c.name));
  }
}

// A font without kanji would show the same box for both characters.
TEST(FontResolution, EveryJapaneseNameDrawsKanji) {
  for (const char8_t* name : {u8"ＭＳ Ｐゴシック", u8"ＭＳ ゴシック", u8"ＭＳ 明朝", u8"ＭＳ Ｐ明朝",
                              u8"ＭＳ UI Gothic", u8"メイリオ", u8"Arial"}) {
    std::vector<Bitmap> drawn;
    for (const char8_t* kanji : {u8"漢", u8"字"}) {
      Bitmap bitmap(60, 60);
      bitmap.Canvas().Font.Name = sj(name);
      bitmap.Canvas().Font.SetHeight(48);
      bitmap.Canvas().TextOut(0, 0, sj(kanji));
      EXPECT_GT(60 * 60 - CountPixels(bitmap, kWhite), 150) << text::ToUtf8(sj(name));
      drawn.push_back(bitmap);
    }
    EXPECT_NE(drawn[0].Pixels(), drawn[1].Pixels()) << text::ToUtf8(sj(name));
  }
}

TEST(Cp932Decoding, CharactersBecomeTheirCodePoints) {
  const std::pair<std::string, char32_t> cases[] = {
      {"A", U'A'},         {"\x5C", U'\\'},     {"\xB1", U'ｱ'},      {"\xDF", U'ﾟ'},
      {sj(u8"あ"), U'あ'}, {sj(u8"表"), U'表'}, {sj(u8"ー"), U'ー'}, {"\x82", U'?'},
  };
  for (const auto& [cp932, expected] : cases)
    EXPECT_EQ(fonts::DecodeCp932Char(cp932, 0), expected) << text::ToUtf8(cp932);
}

}  // namespace
}  // namespace gfx

namespace gfx {
namespace {

// One text drawing of a sequence, and what it changes before it draws.
struct TextStep {
  const char* name;
  std::function<void(Canvas&)> change;
  std::string text;
  int x = 20, y = 30;
};

// A canvas keeps the layouts of the texts it drew and the mixes of its inks
// with the ground: after any change of text, font, ink or ground, it draws
// what a canvas that never drew anything draws.
TEST_F(TextOnBitmap, ACanvasThatDrewBeforeDrawsAsANewOneDoes) {
  Color ground = kWhite;
  const std::vector<TextStep> steps = {
      {"first", [](Canvas&) {}, sj(u8"あいうえお")},
      {"one character changed", [](Canvas&) {}, sj(u8"あいうえか")},
      {"one byte shorter", [](Canvas&) {}, sj(u8"あいうえか") + "x"},
      {"larger", [](Canvas& c) { c.Font.SetHeight(60); }, sj(u8"あいうえか")},
      {"bold", [](Canvas& c) { c.Font.Style = fsBold; }, sj(u8"あいうえか")},
      {"another face", [](Canvas& c) { c.Font.Name = sj(u8"ＭＳ ゴシック"); }, sj(u8"あいうえか")},
      {"turned", [](Canvas& c) { c.Font.Escapement = -900; }, sj(u8"あいうえか"), 300, 10},
      {"upright again, another ink", [](Canvas& c) {
         c.Font.Escapement = 0;
         c.Font.Color = RGB(0, 120, 0);
       }, sj(u8"あいうえか")},
      {"another ground", [&ground](Canvas&) { ground = RGB(250, 240, 200); }, sj(u8"あいうえか")},
      {"starting left of the bitmap", [](Canvas&) {}, sj(u8"あいうえかきくけこ"), -70},
      {"longer than a kept layout", [](Canvas&) {}, std::string(5000, 'W')},
      {"a solid brush", [](Canvas& c) { c.Brush = {kBlue, BrushStyle::Solid}; }, sj(u8"あいうえか")},
  };
  for (const TextStep& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(canvas_);
    const Font font = canvas_.Font;
    const Brush brush = canvas_.Brush;
    Bitmap fresh(bitmap_.Width(), bitmap_.Height());
    for (Bitmap* bitmap : {&bitmap_, &fresh}) {
      Canvas& canvas = bitmap->Canvas();
      canvas.Font = font;
      canvas.Brush = {ground, BrushStyle::Solid};
      canvas.FillRect({0, 0, bitmap->Width(), bitmap->Height()});
      canvas.Brush = brush;
      canvas.TextOut(step.x, step.y, step.text);
    }
    EXPECT_TRUE(SamePicture(bitmap_, fresh));
    EXPECT_LT(CountPixels(fresh, ground), fresh.Width() * fresh.Height()) << "something was drawn";
  }
}

// Text drawn on a surface just cleared takes its mixed pixels without
// looking under them, where nothing was drawn since: it reads as the same
// text blended into a surface never cleared, whose pixels are looked at
// one by one, also where texts overlap (an outline, a karaoke copy).
TEST_F(TextOnBitmap, TextOnAClearedSurfaceReadsAsTextBlendedPixelByPixel) {
  const std::string line = sj(u8"重なる文字、重なる文字");
  auto draw = [&](bool cleared) {
    Bitmap bitmap(600, 200);
    Canvas& canvas = bitmap.Canvas();
    if (cleared) canvas.FillRect({0, 0, 600, 200});  // white, as the bitmap reads unfilled
    canvas.Font = canvas_.Font;
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.TextOut(10, 20, line);
    canvas.Font.Color = RGB(0, 90, 200);
    canvas.TextOut(13, 22, line);
    canvas.TextOut(40, 60, line);
    canvas.Font.Escapement = 900;
    canvas.TextOut(300, 190, line);
    return bitmap;
  };
  const Bitmap cleared = draw(true), neverCleared = draw(false);
  ASSERT_TRUE(cleared.BackgroundCoversAll());
  ASSERT_FALSE(neverCleared.BackgroundCoversAll());
  EXPECT_TRUE(SamePicture(cleared, neverCleared));
}

}  // namespace
}  // namespace gfx
