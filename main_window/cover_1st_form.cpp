// Form description of TFcover_1st: its controls and their design-time properties.
#include "main_window/cover_1st.h"

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

using forms::Handler;

// Builds the cover window around one image stretched over its client area, and ties the image's
// click and the window's show event to the handlers of TFcover_1st.
TFcover_1st::TFcover_1st(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"画面カバー"));
  Image1 = forms::Place(Make<forms::Image>("Image1"), this);
  Image1->SetAlign(forms::Align::Client);
  Image1->SetStretch(true);
  Image1->OnClick = Handler(this, &TFcover_1st::Image1Click);
  OnShow = Handler(this, &TFcover_1st::FormShow);
}
