#include "slide_player/slide_fields.h"

#include "platform/text/cp932.h"

SlideFields SplitSlideFields(std::string_view line) {
  SlideFields out;
  size_t field = 0;
  size_t start = 0;
  auto keep = [&](size_t end) { out.Field[field] = std::string(text::CutBytes(line.substr(start, end - start), kSlideFieldBytes)); };
  for (size_t at = line.find(','); at != std::string_view::npos; at = line.find(',', at + 1)) {
    keep(at);
    start = at + 1;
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

std::optional<gfx::Color> NamedSlideColour(const std::string& field) {
  static constexpr struct {
    const char* Name;
    gfx::Color Value;
  } kNames[] = {{"clBlack", 0x000000}, {"clWhite", 0xFFFFFF}, {"clRed", 0x0000FF}, {"clBlue", 0xFF0000},
                {"clYellow", 0x00FFFF}};
  for (const auto& n : kNames)
    if (field == n.Name) return n.Value;
  return std::nullopt;
}
