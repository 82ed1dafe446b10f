// Form description of TFlog_viewer1: its controls and their design-time properties.
#include "web_and_logs/log_viewer1.h"

#include "platform/forms/designer.h"

TFlog_viewer1::TFlog_viewer1(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"ログビューア"));
  RichEdit8 = forms::Place(Make<forms::RichEdit>("RichEdit8"), this);
  RadioButton4 = forms::Place(Make<forms::RadioButton>("RadioButton4"), this, u8"`１");
  RadioButton5 = forms::Place(Make<forms::RadioButton>("RadioButton5"), this, u8"`２");
  RadioButton6 = forms::Place(Make<forms::RadioButton>("RadioButton6"), this, u8"`３");
  // User colours 1 to 3 of the main window's markup.
  const gfx::Color markerColours[3] = {255, 16711680, 65535};
  forms::RadioButton* markers[3] = {RadioButton4, RadioButton5, RadioButton6};
  for (int k = 0; k < 3; ++k) {
    markers[k]->SetFontColor(markerColours[k]);
  }
}
