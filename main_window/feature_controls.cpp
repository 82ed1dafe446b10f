#include "main_window/feature_controls.h"

#include "platform/forms/application.h"

namespace {

// Owned by the application, so that the registered controls end with its
// windows; found without a search, as the display router reads them per line.
class FeatureControls : public forms::Component {
public:
  using Component::Component;
  ~FeatureControls() override {
    if (current == this) current = nullptr;
  }
  static inline FeatureControls* current = nullptr;
  TemplatePrerollControls templatePreroll;
  ManuscriptPrerollControls manuscriptPreroll;
  SubInputControls subInput;
  FkeyMemoControls fkeyMemo;
  CorrectionPaletteControls correctionPalette;
  CorrectionSendControls correctionSend;
};

FeatureControls& Registry() {
  if (!FeatureControls::current) FeatureControls::current = forms::App()->Make<FeatureControls>("FeatureControls");
  return *FeatureControls::current;
}

}  // namespace

TemplatePrerollControls& TemplatePreroll() { return Registry().templatePreroll; }
ManuscriptPrerollControls& ManuscriptPreroll() { return Registry().manuscriptPreroll; }
SubInputControls& SubInput() { return Registry().subInput; }
FkeyMemoControls& FkeyMemo() { return Registry().fkeyMemo; }
CorrectionPaletteControls& CorrectionPalette() { return Registry().correctionPalette; }
CorrectionSendControls& CorrectionSend() { return Registry().correctionSend; }
