#pragma once
// What the easy settings and the position presets share: the rewriting of a
// default through the editor's splitter, the display resolutions and the
// margins of a vertical first line.
#include <array>
#include <optional>
#include <string>

#include "slide_editor/slide_editer.h"

namespace slide_defaults {

using Fields = std::array<std::string, 14>;

// Fields of a line default that the presets rewrite.
constexpr size_t kX = 1;
constexpr size_t kY = 2;
constexpr size_t kSize = 3;
constexpr size_t kColour = 4;
constexpr size_t kRotation = 7;
constexpr size_t kFontName = 10;
// Fields of the page default.
constexpr size_t kPageErase = 1;
constexpr size_t kPageX = 3;
constexpr size_t kPageY = 4;
constexpr size_t kPageWidth = 5;
constexpr size_t kPageHeight = 6;
using Choice = forms::RadioButton* TF_slide_editer::*;

// Fields 0 to 13 of a default, as the editor's splitter reads them (it posts
// its notice for too many commas).
Fields ReadDefault(TF_slide_editer& editor, const forms::Edit& box);
// Written back joined: a default always has 14 fields, whatever it held.
void WriteDefault(forms::Edit& box, const Fields& fields);

struct Resolution {
  Choice Button;
  int Width, Height;
};
// "表示機の解像度", in the order of its buttons.
extern const std::array<Resolution, 4> kResolutions;

// How far a vertical first line of the font size `size` stands in from the
// page's right edge, with ruby beside it or without; none for a size other
// than "36", "48" and "60".
std::optional<int> VerticalFirstLineMargin(const std::string& size, bool withRuby);

}  // namespace slide_defaults
