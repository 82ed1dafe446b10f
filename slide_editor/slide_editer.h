#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"
#include "slide_player/slide_engine.h"

struct SettingFields;
struct SlideTextFile;

// The slide editor: turns a caret text into a slide roll, drawing every page
// on the main window's slide surface and into its own preview. It holds a
// second instance of the slide engine, over its own working roll and
// controls; it has no network of its own. Declared by topic: each fragment
// below declares one topic's controls, handlers and methods.
class TF_slide_editer : public forms::Form, public SlideEngine {
public:
  TF_slide_editer(forms::Component* owner, std::string name);

#include "slide_editor/slide_editer_window.inc"
#include "slide_editor/slide_editer_format.inc"
#include "slide_editor/slide_editer_conversion.inc"
#include "slide_editor/slide_editer_caret.inc"
#include "slide_editor/slide_editer_timing.inc"
#include "slide_editor/slide_editer_files.inc"
#include "slide_editor/slide_editer_base_text.inc"
#include "slide_editor/slide_editer_appearance.inc"

protected:
  int ApplyFormatChange() override { return RefreshFormatSample(); }
  // The page time also into "今", and the next caret page's time shown.
  void HeaderParsed() override {
    Edit39->SetText(Edit31->Text());
    if (CaretTextLoaded) ShowNextPageTime();
  }
  int FindNextPageTime() override;
  void TimingOptionChosen() override { RichEdit8->SetFocus(); }
  bool PageTimeStepRefused() override { return StopFlowOrTimeWriting() || PageTimeRefused(); }
  void PageTimeStepped() override {
    WriteCaretPageTime();
    PageTimeButtonDone();
  }
  void PageTimeButtonDone() override { RichEdit8->SetFocus(); }
  // The editor's notice, then the sample in the new defaults.
  void PageTakenAsDefaults() override;
  // Missing videos are reported on every tab; "play" draws the frame by
  // CheckBox6 alone.
  bool EditingTabShowing() const override { return true; }
  bool PlayDrawsVideoFrame() const override { return CheckBox6->Checked(); }
};

inline TF_slide_editer* F_slide_editer = nullptr;
