/*
 * Lays CP932 text out into positioned, antialiased glyph images using FreeType. A single Engine,
 * shared by all callers and guarded by a lock, resolves the font name to an open face, scales it
 * to the font's pixel height, then walks the characters, adding up advances and rendering the
 * glyphs the caller wants. HarfBuzz only picks the vertical forms for fonts whose name starts with
 * '@'. Glyphs, advances and vertical forms are cached under the face's address, so an opened face
 * stays open as long as the Engine.
 */
#include "platform/graphics/font_engine.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <numbers>
#include <unordered_map>

#include "platform/text/cp932.h"

namespace gfx::fonts {

namespace {

// Past this many bytes of glyph images the cache starts over; images still
// in use by a laid-out run stay alive through their shared pointers.
constexpr size_t kGlyphCacheBudget = size_t{64} << 20;
// Entries of the advance and vertical-form caches before they start over.
constexpr size_t kAdvanceCacheEntries = size_t{1} << 16;
// Font names the face table keeps before it starts over: peers can send any
// number of them.
constexpr size_t kNamedFaces = 256;
// Only these style bits enter a glyph's key; fonts that differ in other bits share the same
// images.
constexpr unsigned kRenderedStyles = fsBold | fsItalic;
constexpr FT_Fixed kItalicShear = 0x0366A;  // about 12 degrees

// Atomic because LaidOutCharacters reads it without taking the Engine's lock.
std::atomic<uint64_t> laidOutCharacters{0};

// Brings tenths of a degree into 0 to 3599, so equal angles share cache entries: -900 becomes
// 2700.
int NormalizedEscapement(int escapement) { return (escapement % 3600 + 3600) % 3600; }

// FreeType matrices hold 16.16 fixed-point numbers, where 65536 is 1.
FT_Fixed ToFixed(double value) { return static_cast<FT_Fixed>(std::lround(value * 65536.0)); }

struct OpenFace {
  FT_Face face = nullptr;
  // The face's own layout tables, for the vertical forms of its glyphs;
  // made at the first vertical run.
  hb_font_t* shaper = nullptr;
  // Font units; the text cell is ascender + descender tall.
  int ascender = 0, descender = 0;
  // Positions are in font units measured upwards from the baseline, so an underline's is normally
  // negative.
  int underlinePosition = 0, underlineThickness = 0;
  int strikeOutPosition = 0, strikeOutSize = 0;
  int sizedForHeight = 0;
};

OpenFace MeasureFace(FT_Face face) {
  OpenFace open{face};
  open.ascender = face->ascender;
  // FreeType gives the descender as negative below the baseline; here it is kept as a positive
  // depth.
  open.descender = -face->descender;
  // PixelsPerUnit divides by this sum, so a face without usable metrics takes its em square as the
  // cell.
  if (open.ascender + open.descender <= 0) {
    open.ascender = face->units_per_EM;
    open.descender = 0;
  }
  open.underlinePosition = face->underline_position;
  open.underlineThickness = face->underline_thickness;
  if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
    open.strikeOutPosition = os2->yStrikeoutPosition;
    open.strikeOutSize = os2->yStrikeoutSize;
  } else {
    // Without an OS/2 table the strike-out sits a third of the way up the ascender and borrows the
    // underline's thickness.
    open.strikeOutPosition = open.ascender / 3;
    open.strikeOutSize = face->underline_thickness;
  }
  return open;
}

// The cell is the font's pixel height: ascender + descender scaled to it.
double PixelsPerUnit(const OpenFace& face, int height) {
  return static_cast<double>(height) / (face.ascender + face.descender);
}

// At least one pixel, or thin lines would vanish at small sizes.
int ScaledThickness(int units, double scale) { return std::max(1, static_cast<int>(std::lround(units * scale))); }

// Offsets count down from the top of the cell. With ascender 880, descender 120 and height 16 the
// scale is 0.016 and the ascent 14. An underline at -100, 50 units thick, becomes 1 pixel thick at
// offset 14 + lround(1.6 - 0.5) = 15, the cell's last row.
void SetCellMetrics(TextRun& run, const OpenFace& face, int height) {
  const double scale = PixelsPerUnit(face, height);
  run.ascent = static_cast<int>(std::lround(face.ascender * scale));
  run.underline.thickness = ScaledThickness(face.underlineThickness, scale);
  // Kept inside the cell, so that repainting the cell also clears it.
  run.underline.offset = std::min(
      run.ascent + static_cast<int>(std::lround(-face.underlinePosition * scale - run.underline.thickness / 2.0)),
      height - run.underline.thickness);
  run.strikeOut.thickness = ScaledThickness(face.strikeOutSize, scale);
  run.strikeOut.offset = run.ascent - static_cast<int>(std::lround(face.strikeOutPosition * scale));
}

// Everything that changes a glyph's pixels. The face's address can identify it because the Engine
// does not close a face before it ends.
struct GlyphKey {
  OpenFace* face;
  int height;
  FT_UInt index;
  unsigned style;
  int escapement;
  bool operator==(const GlyphKey&) const = default;
};

struct GlyphKeyHash {
  size_t operator()(const GlyphKey& key) const {
    size_t hash = std::hash<const void*>()(key.face);
    for (size_t part : {size_t(key.height), size_t(key.index), size_t(key.style), size_t(key.escapement)})
      hash = hash * 1000003 ^ part;
    return hash;
  }
};

// A 24th of the em in 1/64 pixel units: 48 pixels per em give 128, or 2 pixels. The face must
// already be sized.
FT_Pos EmboldenStrength(FT_Face face) { return face->size->metrics.x_ppem * 64 / 24; }

// Adding half a pixel before the shift rounds to nearest: 96, which is 1.5 pixels, gives 2.
int RoundedPixels(FT_Pos value26Dot6) { return static_cast<int>((value26Dot6 + 32) >> 6); }

// Returns the pixels the advance grows by.
int Embolden(FT_GlyphSlot slot) {
  const FT_Pos strength = EmboldenStrength(slot->face);
  FT_Outline_Embolden(&slot->outline, strength);
  return RoundedPixels(strength);
}

void Slant(FT_GlyphSlot slot) {
  // Moves points sideways in proportion to their height, so tops lean right while the baseline
  // stays put.
  FT_Matrix shear{0x10000, kItalicShear, 0, 0x10000};
  FT_Outline_Transform(&slot->outline, &shear);
}

// FreeType's y axis points up, so its counter-clockwise is the screen's too.
void Rotate(FT_GlyphSlot slot, int escapement) {
  const Direction d = DirectionOf(escapement);
  FT_Matrix rotation{ToFixed(d.cos), ToFixed(-d.sin), ToFixed(d.sin), ToFixed(d.cos)};
  FT_Outline_Transform(&slot->outline, &rotation);
}

// The slot's bitmap is overwritten by the next glyph loaded, so the pixels are copied out. Its
// rows may be padded, hence the step by pitch, while the image packs them by width. A blank glyph
// such as a space has no rows to copy.
void CopyCoverage(FT_GlyphSlot slot, GlyphImage& image) {
  const FT_Bitmap& bitmap = slot->bitmap;
  image.left = slot->bitmap_left;
  image.top = slot->bitmap_top;
  image.width = static_cast<int>(bitmap.width);
  image.height = static_cast<int>(bitmap.rows);
  image.alpha.resize(size_t(image.width) * image.height);
  for (int row = 0; row < image.height; ++row)
    std::memcpy(&image.alpha[size_t(row) * image.width], bitmap.buffer + ptrdiff_t(row) * bitmap.pitch, image.width);
}

class Engine {
public:
  Engine() {
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
  }
  ~Engine() {
    // Each shaper holds a reference to its FreeType face, so it has to go before the library that
    // closes the faces.
    for (const auto& [file, face] : byFile_)
      if (face->shaper) hb_font_destroy(face->shaper);
    if (library_) FT_Done_FreeType(library_);
  }
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  TextRun LayOut(const Font& font, std::string_view text, const GlyphWanted& wanted, int end) {
    TextRun run;
    const int height = font.Height();
    // A height out of range, like a font without a face, gives an empty run with its metrics left
    // at their defaults.
    if (height < 1 || height > kMaxPixelHeight) return run;
    // Faces carry the current size and a single glyph slot, so two layouts must not use them at
    // once.
    std::lock_guard lock(mutex_);
    OpenFace* face = FaceNamed(font.Name);
    if (!face) return run;
    // Trimming happens once per call, so one long run may take the caches past their limits until
    // the next call.
    TrimCache();
    SetCellMetrics(run, *face, height);
    const bool vertical = IsVerticalName(font.Name);
    GlyphKey key{face, height, 0, font.Style & kRenderedStyles, NormalizedEscapement(font.Escapement)};
    uint64_t characters = 0;
    // The character that reaches end is still included, so the width may pass it.
    for (size_t pos = 0; pos < text.size() && run.width < end; pos += text::CharLength(text, pos)) {
      ++characters;
      const char32_t c = DecodeCp932Char(text, pos);
      if (c < U' ') continue;  // control characters would only show as boxes
      // Only double-byte characters stand upright in a vertical font; single-byte ones lie along
      // the text like ordinary glyphs.
      if (vertical && text::CharLength(text, pos) == 2) {
        key.index = VerticalGlyph(*face, c);
        PlaceUpright(run, key, height, wanted);
        continue;
      }
      key.index = FT_Get_Char_Index(face->face, c);
      // An unwanted glyph is not rendered, yet it still moves the run on by the advance its image
      // would have, so later glyphs keep their places.
      if (wanted && !wanted(run.width, run.width + Advance(key))) {
        run.width += Advance(key);
        continue;
      }
      std::shared_ptr<const GlyphImage> image = Glyph(key);
      run.glyphs.push_back({image, run.width, run.ascent, key.index});
      run.width += image->advance;
    }
    laidOutCharacters += characters;
    return run;
  }

private:
  static bool IsVerticalName(const std::string& cp932Name) { return cp932Name.starts_with('@'); }

  // Turned by +90 degrees against the text, the glyph's baseline runs across
  // the run and its top faces the run's start: it takes one cell along the
  // text, its advance centred across it.
  void PlaceUpright(TextRun& run, GlyphKey key, int height, const GlyphWanted& wanted) {
    // For text running down the screen, at 2700, this gives 3600, normalised to 0: the glyph
    // stands upright.
    key.escapement = NormalizedEscapement(key.escapement + 900);
    if (!wanted || wanted(run.width, run.width + height)) {
      std::shared_ptr<const GlyphImage> image = Glyph(key);
      // With height 16, ascent 14 and advance 16, the first glyph's baseline is 14 pixels along
      // the text and the next one's 30; across it the origin is (16 + 16) / 2 = 16.
      run.glyphs.push_back({image, run.width + run.ascent, (height + image->advance) / 2, key.index});
    }
    run.width += height;
  }

  // The glyph the face's vertical substitutions ("vert", "vrt2") give the
  // character: the long vowel mark standing, brackets and stops turned or
  // moved for vertical writing; the plain glyph where the face has none.
  FT_UInt VerticalGlyph(OpenFace& face, char32_t c) {
    const auto key = std::make_pair(&face, c);
    auto found = verticalGlyphs_.find(key);
    if (found != verticalGlyphs_.end()) return found->second;
    if (!face.shaper) {
      hb_face_t* tables = hb_ft_face_create_referenced(face.face);
      face.shaper = hb_font_create(tables);
      // The font keeps its own reference to the tables, so this one can be dropped.
      hb_face_destroy(tables);
    }
    static const std::array<hb_feature_t, 2> kVerticalForms{
        hb_feature_t{HB_TAG('v', 'e', 'r', 't'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        hb_feature_t{HB_TAG('v', 'r', 't', '2'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};
    hb_buffer_t* buffer = hb_buffer_create();
    const uint32_t codePoint = c;
    hb_buffer_add_utf32(buffer, &codePoint, 1, 0, 1);
    // Shaping needs the buffer's direction and script set, and these are derived from the
    // character itself.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face.shaper, buffer, kVerticalForms.data(), kVerticalForms.size());
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    // After shaping, the codepoint field holds a glyph index. If the character did not become
    // exactly one glyph, the plain character map decides. The array belongs to the buffer, so it
    // is read before the buffer is destroyed.
    const FT_UInt index = count == 1 ? glyphs[0].codepoint : FT_Get_Char_Index(face.face, c);
    hb_buffer_destroy(buffer);
    // Cleared before the insertion, so the entry returned is not lost.
    if (verticalGlyphs_.size() > kAdvanceCacheEntries) verticalGlyphs_.clear();
    return verticalGlyphs_.emplace(key, index).first->second;
  }

  OpenFace* FaceNamed(const std::string& cp932Name) {
    auto found = byName_.find(cp932Name);
    if (found != byName_.end()) return found->second;
    const std::optional<FontFile> file = ResolveFontFile(cp932Name);
    OpenFace* face = file ? FaceInFile(*file) : nullptr;
    if (byName_.size() >= kNamedFaces) byName_.clear();
    // A name that leads to no face is stored as null too, so it is not resolved again at each
    // drawing. Clearing the table loses only names, since byFile_ owns the faces.
    byName_.emplace(cp932Name, face);
    return face;
  }

  // Names that resolve to the same file and index share one face, and with it the cached glyphs.
  OpenFace* FaceInFile(const FontFile& file) {
    auto key = std::make_pair(file.path, file.index);
    auto found = byFile_.find(key);
    if (found != byFile_.end()) return found->second.get();
    FT_Face face = nullptr;
    if (!library_ || FT_New_Face(library_, file.path.c_str(), file.index, &face) != 0) return nullptr;
    auto open = std::make_unique<OpenFace>(MeasureFace(face));
    return byFile_.emplace(key, std::move(open)).first->second.get();
  }

  void TrimCache() {
    if (advances_.size() > kAdvanceCacheEntries) advances_.clear();
    if (glyphBytes_ <= kGlyphCacheBudget) return;
    glyphs_.clear();
    glyphBytes_ = 0;
  }

  // The advance a rendered glyph would have, from its outline unrendered:
  // measuring costs no rasterising. It does not turn with the text.
  int Advance(GlyphKey key) {
    // All angles of a text share one entry.
    key.escapement = 0;
    auto found = advances_.find(key);
    if (found != advances_.end()) return found->second;
    return advances_.emplace(key, Measure(key)).first->second;
  }

  // Must agree with the advance Render computes, bold growth included, or text would shift
  // depending on which glyphs were rendered. A glyph that can't be loaded measures 0.
  static int Measure(const GlyphKey& key) {
    if (!SizeFace(*key.face, key.height) || FT_Load_Glyph(key.face->face, key.index, FT_LOAD_NO_BITMAP) != 0) return 0;
    const FT_GlyphSlot slot = key.face->face->glyph;
    int advance = RoundedPixels(slot->advance.x);
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE && (key.style & fsBold))
      advance += RoundedPixels(EmboldenStrength(slot->face));
    return advance;
  }

  std::shared_ptr<const GlyphImage> Glyph(const GlyphKey& key) {
    auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return found->second;
    std::shared_ptr<const GlyphImage> image = Render(key);
    // TrimCache compares this running total with the budget, so each image added to the cache must
    // be counted.
    glyphBytes_ += sizeof(GlyphImage) + image->alpha.size();
    glyphs_.emplace(key, image);
    return image;
  }

  static bool SizeFace(OpenFace& face, int height) {
    if (face.sizedForHeight == height) return true;
    // The cell, not the em, has to match the height. With an em of 1000 units, a cell of 1200 and
    // height 24, the em is 20 pixels, passed as 1280. At 72 dpi one point is one pixel.
    const double emPixels = face.face->units_per_EM * PixelsPerUnit(face, height);
    if (FT_Set_Char_Size(face.face, 0, static_cast<FT_F26Dot6>(std::lround(emPixels * 64)), 72, 72) != 0) return false;
    // Recorded only on success, so a failed size is tried again.
    face.sizedForHeight = height;
    return true;
  }

  // Never returns null: a failure gives an image without pixels, and Glyph caches that as well.
  // Embedded bitmaps are refused because the style changes work on outlines.
  static std::shared_ptr<const GlyphImage> Render(const GlyphKey& key) {
    auto image = std::make_shared<GlyphImage>();
    if (!SizeFace(*key.face, key.height) || FT_Load_Glyph(key.face->face, key.index, FT_LOAD_NO_BITMAP) != 0)
      return image;
    FT_GlyphSlot slot = key.face->face->glyph;
    image->advance = RoundedPixels(slot->advance.x);
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return image;
    if (key.style & fsBold) image->advance += Embolden(slot);
    if (key.style & fsItalic) Slant(slot);
    // Rotation comes last, since the slant has to follow the glyph's own upright axis. The advance
    // stays the unturned one.
    if (key.escapement != 0) Rotate(slot, key.escapement);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0) CopyCoverage(slot, *image);
    return image;
  }

  // Guards the members below and the state inside the faces.
  std::mutex mutex_;
  FT_Library library_ = nullptr;
  // Borrowed pointers into byFile_, or null for a name without a face.
  std::unordered_map<std::string, OpenFace*> byName_;
  std::map<std::pair<std::string, int>, std::unique_ptr<OpenFace>> byFile_;
  std::unordered_map<GlyphKey, std::shared_ptr<const GlyphImage>, GlyphKeyHash> glyphs_;
  size_t glyphBytes_ = 0;
  std::unordered_map<GlyphKey, int, GlyphKeyHash> advances_;
  std::map<std::pair<const OpenFace*, char32_t>, FT_UInt> verticalGlyphs_;
};

}  // namespace

TextRun LayOut(const Font& font, std::string_view cp932, const GlyphWanted& wanted, int end) {
  // Built at the first call, once even if several threads arrive together.
  static Engine engine;
  return engine.LayOut(font, cp932, wanted, end);
}

namespace {
std::atomic<uint64_t> drawnGlyphPixels{0};
}  // namespace

uint64_t DrawnGlyphPixels() { return drawnGlyphPixels; }

uint64_t LaidOutCharacters() { return laidOutCharacters; }

// Adds the whole area of the glyph's image, including pixels with no coverage.
void CountDrawnGlyph(const GlyphImage& glyph) { drawnGlyphPixels += uint64_t(glyph.width) * glyph.height; }

// Quarter turns are given exactly, because the computed cosine of 90 degrees is not quite 0 and
// would nudge glyphs off the axis. An escapement of 450 takes the general case, about 0.707 for
// both parts.
Direction DirectionOf(int escapement) {
  switch (NormalizedEscapement(escapement)) {
    case 0: return {1, 0};
    case 900: return {0, 1};
    case 1800: return {-1, 0};
    case 2700: return {0, -1};
    default: {
      const double radians = escapement * std::numbers::pi / 1800.0;
      return {std::cos(radians), std::sin(radians)};
    }
  }
}

}  // namespace gfx::fonts
