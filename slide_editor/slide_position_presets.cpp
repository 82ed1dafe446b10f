// "スライドの位置と大きさ": the page default's area as a fixed fraction of the
// display resolution, and for vertical writing the first line at its right edge.
#include <string>

#include "slide_editor/slide_default_fields.h"
#include "slide_editor/slide_editer.h"

namespace {

using Preset = forms::Button* TF_slide_editer::*;

// n × Numerator / Denominator in integer arithmetic, truncated.
struct Fraction {
  int Numerator, Denominator;
  int Of(int n) const { return Numerator * n / Denominator; }
};

constexpr Fraction kNone{0, 1}, kWhole{1, 1}, kHalf{1, 2}, kQuarter{1, 4}, kThreeQuarters{3, 4}, kFiveSixths{5, 6};

// The area of each button: x and y as fractions of the width and height,
// the height as a fraction of the height, and the divisor d of the width,
// which is always W / d.
const struct PositionPreset {
  Preset Button;
  Fraction X, Y, Height;
  int Divisor;
} kPresets[] = {
    {&TF_slide_editer::Button102, kNone, kNone, kQuarter, 1},
    {&TF_slide_editer::Button98, kNone, kNone, kHalf, 1},
    {&TF_slide_editer::Button110, kNone, kNone, kWhole, 6},
    {&TF_slide_editer::Button101, kNone, kNone, kWhole, 4},
    {&TF_slide_editer::Button95, kNone, kNone, kWhole, 2},
    {&TF_slide_editer::Button70, kNone, kNone, kWhole, 1},
    {&TF_slide_editer::Button73, kHalf, kNone, kWhole, 2},
    {&TF_slide_editer::Button99, kThreeQuarters, kNone, kWhole, 4},
    {&TF_slide_editer::Button109, kFiveSixths, kNone, kWhole, 6},
    {&TF_slide_editer::Button112, kNone, kHalf, kHalf, 2},
    {&TF_slide_editer::Button96, kNone, kHalf, kHalf, 1},
    {&TF_slide_editer::Button111, kHalf, kHalf, kHalf, 2},
    {&TF_slide_editer::Button116, kNone, kThreeQuarters, kQuarter, 4},
    {&TF_slide_editer::Button114, kNone, kThreeQuarters, kQuarter, 2},
    {&TF_slide_editer::Button108, kNone, kThreeQuarters, kQuarter, 1},
    {&TF_slide_editer::Button113, kHalf, kThreeQuarters, kQuarter, 2},
    {&TF_slide_editer::Button115, kThreeQuarters, kThreeQuarters, kQuarter, 4},
};

const PositionPreset& PresetOf(Preset button) {
  for (const PositionPreset& preset : kPresets)
    if (preset.Button == button) return preset;
  return kPresets[0];
}

// Every button acts on every press, whatever the caret format file's
// loading flag says.
void PlaceSlideArea(TF_slide_editer& w, Preset button) {
  const PositionPreset& preset = PresetOf(button);
  w.GetResolutionSize();
  const int width = w.ResolutionWidth, height = w.ResolutionHeight;
  slide_defaults::Fields page = slide_defaults::ReadDefault(w, *w.Edit22);
  page[slide_defaults::kPageX] = std::to_string(preset.X.Of(width));
  page[slide_defaults::kPageY] = std::to_string(preset.Y.Of(height));
  page[slide_defaults::kPageWidth] = std::to_string(width / preset.Divisor);
  page[slide_defaults::kPageHeight] = std::to_string(preset.Height.Of(height));
  slide_defaults::WriteDefault(*w.Edit22, page);
  if (!w.ContinuationDirection) w.FitVerticalFirstLine(preset.Divisor);
  w.ApplyDefaultFormats(w.ContinuationDirection);
}

}  // namespace

void TF_slide_editer::GetResolutionSize() {
  ResolutionWidth = 640;
  ResolutionHeight = 480;
  for (const slide_defaults::Resolution& resolution : slide_defaults::kResolutions)
    if ((this->*resolution.Button)->Checked()) {
      ResolutionWidth = resolution.Width;
      ResolutionHeight = resolution.Height;
      return;
    }
}

// The margin follows the "[縦]ルビ付き" choice, not whether the ruby line is
// in use, as the subtitle kind that placed the first line did.
void TF_slide_editer::FitVerticalFirstLine(int d) {
  slide_defaults::Fields first = slide_defaults::ReadDefault(*this, *Edit23);
  if (const auto margin = slide_defaults::VerticalFirstLineMargin(first[slide_defaults::kSize], RadioButton83->Checked()))
    first[slide_defaults::kX] = std::to_string(ResolutionWidth / d - *margin);
  slide_defaults::WriteDefault(*Edit23, first);
}

void TF_slide_editer::Button70Click(forms::Component*) { PlaceSlideArea(*this, &TF_slide_editer::Button70); }
void TF_slide_editer::Button73Click(forms::Component*) { PlaceSlideArea(*this, &TF_slide_editer::Button73); }
void TF_slide_editer::Button95Click(forms::Component*) { PlaceSlideArea(*this, &TF_slide_editer::Button95); }
void TF_slide_editer::Button96Click(forms::Component*) { PlaceSlideArea(*this, &TF_slide_editer::Button96); }
void TF_slide_editer::Button98Click(forms::Component*) { PlaceSlideArea(*this, &TF_slide_editer::Button98); }
void TF_slide_editer::Button99Click(forms::Component*) { PlaceSlideArea(*this, &TF_slide_editer::Button99); }
void TF_slide_editer::Button101Click(forms::Component*) { PlaceSlideArea(*this, &TF_slide_editer::Button101); }
void TF_slide_editer::Button102Click(forms::Component*) { PlaceSlideArea(*this, &TF_slide_editer::Button102); }
void TF_slide_editer::Button108Click(forms::Component*) { PlaceSlideArea(*this, &TF_slide_editer::Button108); }
void TF_slide_editer::Button109Click(forms::Component*) { PlaceSlideArea(*this, &TF_slide_editer::Button109); }
void TF_slide_editer::Button110Click(forms::Component*) { PlaceSlideArea(*this, &TF_slide_editer::Button110); }
void TF_slide_editer::Button111Click(forms::Component*) { PlaceSlideArea(*this, &TF_slide_editer::Button111); }
void TF_slide_editer::Button112Click(forms::Component*) { PlaceSlideArea(*this, &TF_slide_editer::Button112); }
void TF_slide_editer::Button113Click(forms::Component*) { PlaceSlideArea(*this, &TF_slide_editer::Button113); }
void TF_slide_editer::Button114Click(forms::Component*) { PlaceSlideArea(*this, &TF_slide_editer::Button114); }
void TF_slide_editer::Button115Click(forms::Component*) { PlaceSlideArea(*this, &TF_slide_editer::Button115); }
void TF_slide_editer::Button116Click(forms::Component*) { PlaceSlideArea(*this, &TF_slide_editer::Button116); }
