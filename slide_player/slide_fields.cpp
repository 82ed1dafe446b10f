/*
 * Cuts comma-separated slide lines into fixed fields, joins them again, and converts colour fields
 * between text and values. Splitting drops text beyond the field limits, so a line split and
 * joined again can differ from the original.
 */
#include "slide_player/slide_fields.h"

#include "platform/graphics/font_engine.h"
#include "platform/graphics/pixel_format.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

SlideFields SplitSlideFields(std::string_view line) {
  SlideFields out;
  size_t field = 0;
  size_t start = 0;
  // Assigns rather than appends, so text kept earlier in a reused slot is lost.
  auto keep = [&](size_t end) { out.Field[field] = std::string(text::CutBytes(line.substr(start, end - start), kSlideFieldBytes)); };
  for (size_t at = line.find(','); at != std::string_view::npos; at = line.find(',', at + 1)) {
    keep(at);
    start = at + 1;
    // The 19th comma moves on to field 19; a line with 21 commas stays there and ends with
    // ExtraCommas at 2.
    if (field + 1 < kSlideFieldCount)
      ++field;
    else
      ++out.ExtraCommas;
  }
  keep(line.size());
  return out;
}

std::string WithoutFirstField(std::string_view line) {
  // "," is never the trail byte of a double-byte character.
  const size_t comma = line.find(',');
  // The comma stays in front, so "Title,5,6" gives ",5,6" and the later fields keep their indexes.
  return comma == std::string_view::npos ? std::string() : std::string(line.substr(comma));
}

std::string JoinSlideFields(std::span<const std::string> fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += fields[i];
  }
  return line;
}

namespace {

// Red is the low byte and blue the high one of the three.
constexpr struct {
  const char* Name;
  gfx::Color Value;
} kSlideColourNames[] = {{"clBlack", 0x000000}, {"clWhite", 0xFFFFFF}, {"clRed", 0x0000FF}, {"clBlue", 0xFF0000},
                         {"clYellow", 0x00FFFF}};

}  // namespace

std::optional<gfx::Color> NamedSlideColour(const std::string& field) {
  for (const auto& n : kSlideColourNames)
    if (field == n.Name) return n.Value;
  return std::nullopt;
}

std::optional<gfx::Color> SlideColourValue(const std::string& field) {
  if (const std::optional<gfx::Color> named = NamedSlideColour(field)) return named;
  return text::StrToInt(field);
}

std::string SlideColourText(gfx::Color colour) {
  const gfx::Color drawn = gfx::DrawnColor(colour);
  for (const auto& n : kSlideColourNames)
    if (drawn == n.Value) return n.Name;
  return std::to_string(drawn);
}

std::string VerticalDefaultFace() { return "@" + gfx::fonts::DefaultDrawingFamily(); }
