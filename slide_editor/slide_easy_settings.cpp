// The easy settings: presets that rewrite the four defaults from a few choices.
#include <array>
#include <string>

#include "platform/text/cp932.h"
#include "slide_editor/slide_editer.h"

namespace {

// The built-in defaults, as the window starts with them.
constexpr char8_t kBuiltInPageDefault[] = u8",clWhite,,0,0,640,480,,,";
constexpr char8_t kBuiltInFirstLineDefault[] = u8",20,20,36,clBlack,,,,,,ＭＳ Ｐゴシック";
constexpr char8_t kBuiltInAddedLineDefault[] = u8",20,r1.5,36,clBlack,c,c,,,,";
constexpr char8_t kBuiltInRubyLineDefault[] = u8",o0,o-20,18,,c,c,,,,";

void WriteBuiltInDefaults(TF_slide_editer& w) {
  w.Edit22->SetText(sj(kBuiltInPageDefault));
  w.Edit23->SetText(sj(kBuiltInFirstLineDefault));
  w.Edit25->SetText(sj(kBuiltInAddedLineDefault));
  w.Edit43->SetText(sj(kBuiltInRubyLineDefault));
}

}  // namespace

void TF_slide_editer::SetBuiltInFormats() {
  WriteBuiltInDefaults(*this);
  LoadHeaderKeepingTitle(Edit22->Text());
  LoadLineKeepingText(Edit23->Text());
  FormatEdited = true;
  KeepDefaultFormats = true;
  RefreshFormatSample();
}

void TF_slide_editer::ResetEasySettings() {
  WriteBuiltInDefaults(*this);
  ApplyDefaultFormats(true);
  SetFormatSymbolsToStart();
  ClearStyleChoices();
  ClearResolutionChoice();
}

void TF_slide_editer::ClearStyleChoices() {
  for (forms::RadioButton* choice : {RadioButton81, RadioButton82, RadioButton83, RadioButton84, RadioButton79,
                                     RadioButton80, RadioButton78, RadioButton70, RadioButton71, RadioButton72,
                                     RadioButton73, RadioButton74, RadioButton75, RadioButton76, RadioButton77})
    choice->SetChecked(false);
}

void TF_slide_editer::ClearResolutionChoice() {
  for (forms::RadioButton* choice : {RadioButton68, RadioButton69, RadioButton86, RadioButton85})
    choice->SetChecked(false);
}
