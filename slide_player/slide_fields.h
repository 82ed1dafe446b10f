#pragma once
// The one field splitting of slide page headers, content lines and defaults.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/graphics/types.h"

constexpr size_t kSlideFieldCount = 20;
constexpr size_t kSlideFieldBytes = 255;

struct SlideFields {
  std::array<std::string, kSlideFieldCount> Field;
  // Commas from the 20th on: each started field 19 again.
  int ExtraCommas = 0;
  const std::string& operator[](size_t i) const { return Field[i]; }
};

// Cuts the line at every ",". Field 19 ends up holding the text after the
// last comma; a field longer than 255 bytes keeps its first 255 bytes, cut on
// a character boundary; missing fields are empty.
SlideFields SplitSlideFields(std::string_view line);

// The line from its first "," on: what a defaults box keeps of a page header
// or content line, whose field 0 (title or text) each page has of its own.
// Empty when the line has a single field.
std::string WithoutFirstField(std::string_view line);

// The fields joined by ",": a composed header or line.
std::string JoinSlideFields(std::span<const std::string> fields);

// "clBlack", "clWhite", "clRed", "clBlue", "clYellow", or nothing.
std::optional<gfx::Color> NamedSlideColour(const std::string& field);
// A colour field's value: one of those names or an integer; nothing otherwise.
std::optional<gfx::Color> SlideColourValue(const std::string& field);
// A colour as a page line writes it for a person to read: by one of those
// names where it has one, else its red-green-blue value in decimal; a system
// colour (a negative value) as the colour it is drawn with.
std::string SlideColourText(gfx::Color colour);

// The default face for vertical writing as a line names it: "@" before the
// face that draws the default face here (gfx::fonts::DefaultDrawingFamily).
std::string VerticalDefaultFace();
