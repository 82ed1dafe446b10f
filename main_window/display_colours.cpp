// The eight user colours of the markup, and the page and explanation-text
// colours of the windows.
#include <array>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/notice_text.h"
#include "main_window/talk2e.h"
#include "main_window/window_lists.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace {

// Keeps the eight markup colours and repaints the windows when the user picks a page or text
// colour. A markup colour can come from typed text, a colour dialog or the display font, and these
// paths meet in SetUserColour, which updates the stored value, the sample label and the markers
// together. ApplyPageColour and ApplyLabelColour walk ColouredWindows() instead. The label pass
// paints broadly, so it has to put the red, maroon and user colours back afterwards.
constexpr gfx::Color kUserColourDefaults[8] = {255, 16711680, 65535, 16777215, 32768, 4227327, 16776960, 16711935};

// A name that the window lacks, or that belongs to something other than a Control, is skipped
// silently.
void SetNamedFontColour(forms::Form& window, const char* name, gfx::Color colour) {
  if (auto* control = dynamic_cast<forms::Control*>(window.FindComponent(name)))
    Ttalk2e::SetFontColour(*control, colour);
}

// The exact type is compared, so classes derived from Label do not match and keep their colours.
bool IsPlainLabel(const forms::Component& component) { return typeid(component) == typeid(forms::Label); }

}  // namespace

// The index is not checked here: callers must keep it within 0 to 7.
gfx::Color Ttalk2e::DefaultUserColour(int index) { return kUserColourDefaults[index]; }

void Ttalk2e::SetFontColour(forms::Control& control, gfx::Color colour) {
  control.SetFontColor(colour);
}

// The label shows its colour as a number in that colour; the renderer uses
// the value kept here, so a caption is parsed once, when it is written.
void Ttalk2e::SetUserColour(int index, gfx::Color colour) {
  UserColours[index] = colour;
  Label_9s_c[index]->SetCaption(std::to_string(colour));
  SetFontColour(*Label_9s_c[index], colour);
  // Windows made after the main window starts take their markers' colours themselves.
  for (const auto& [marked, marker] : UserColourMarkers())
    if (marked == index) SetFontColour(*marker, colour);
}

void Ttalk2e::ApplyUserColourText(int index, const std::string& text) {
  // Text that is no number leaves the old colour in force; the message counts from 1, so index 0
  // is reported as colour 1.
  if (const auto colour = text::ParseInt(text)) {
    SetUserColour(index, *colour);
    return;
  }
  PostMessageLog(sj(u8"文字色") + std::to_string(index + 1) + sj(u8"の「") + QuotedText(text) +
                 sj(u8"」は色の数値ではないので、前の色（") + std::to_string(UserColours[index]) +
                 sj(u8"）のままです。"));
}

void Ttalk2e::UserColourButtonClick(forms::Component* Sender) {
  for (size_t k = 0; k < UserColourButton.size(); ++k) {
    if (UserColourButton[k] != Sender) continue;
    if (ColorDialog3->Execute()) SetUserColour(static_cast<int>(k), ColorDialog3->SelColor);
    return;
  }
}

void Ttalk2e::Button_9s_65Click(forms::Component*) {
  for (int k = 0; k < 8; ++k) SetUserColour(k, FontDialog1->Font.Color);
}

int Ttalk2e::ApplyPageColour(gfx::Color colour) {
  // The main window stands for all of them: if it already has this colour, nothing is repainted
  // and 1 is returned.
  if (colour == Color()) return 1;
  for (const ColouredWindow& coloured : ColouredWindows()) coloured.window->SetColor(colour);
  return 0;
}

int Ttalk2e::ApplyLabelColour(gfx::Color colour) {
  if (colour == Label34->Font().Color) return 1;
  for (const ColouredWindow& coloured : ColouredWindows()) {
    SetFontColour(*coloured.window, colour);
    for (const auto& component : coloured.window->Components())
      if (IsPlainLabel(*component)) SetFontColour(static_cast<forms::Label&>(*component), colour);
  }
  // This must follow the loop above, which has just given plain labels the general colour, named
  // warning labels included.
  for (const ColouredWindow& fixed : ColouredWindows()) {
    for (const char* name : fixed.red) SetNamedFontColour(*fixed.window, name, gfx::kRed);
    for (const char* name : fixed.maroon) SetNamedFontColour(*fixed.window, name, gfx::kMaroon);
  }
  // Setting each colour to its own value repaints the sample labels and markers that the general
  // colour may have covered.
  for (int k = 0; k < 8; ++k) SetUserColour(k, UserColours[k]);
  return 0;
}

void Ttalk2e::Button_9s_69Click(forms::Component*) {
  if (!ColorDialog4->Execute()) return;
  ApplyPageColour(ColorDialog4->SelColor);
  Hide();
  Show();
}

void Ttalk2e::Button_9s_70Click(forms::Component*) {
  if (ColorDialog4->Execute()) ApplyLabelColour(ColorDialog4->SelColor);
}
