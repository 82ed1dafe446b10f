// Form description of TF_teisei: its controls and their design-time properties.
#include "correction/teisei.h"

#include "main_window/udp_endpoint.h"
#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

TF_teisei::TF_teisei(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"訂正送信"));
  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1", &CorrectionSendPort);
  // Controls whose values the settings text keeps.
  CheckBox1 = forms::Box(*this, "CheckBox1", this, u8"訂正箇所をテロップで流す。");
  GroupBoxPlace = forms::Group(*this, "GroupBoxPlace", this, nullptr);
  RadioButton1 = forms::Place(Make<forms::RadioButton>("RadioButton1"), GroupBoxPlace, u8"全部");
  RadioButton2 = forms::Place(Make<forms::RadioButton>("RadioButton2"), GroupBoxPlace, u8"最後");
  RadioButton2->SetChecked(true);
  RadioButton3 = forms::Place(Make<forms::RadioButton>("RadioButton3"), GroupBoxPlace, u8"２番目");
  RadioButton4 = forms::Place(Make<forms::RadioButton>("RadioButton4"), GroupBoxPlace, u8"３番目");
  RadioButton5 = forms::Place(Make<forms::RadioButton>("RadioButton5"), GroupBoxPlace, u8"４番目");
  RadioButton6 = forms::Place(Make<forms::RadioButton>("RadioButton6"), GroupBoxPlace, u8"５番目");
  GroupBoxColour = forms::Group(*this, "GroupBoxColour", this, nullptr);
  RadioButton7 = forms::Place(Make<forms::RadioButton>("RadioButton7"), GroupBoxColour, u8"`1");
  RadioButton7->SetChecked(true);
  RadioButton8 = forms::Place(Make<forms::RadioButton>("RadioButton8"), GroupBoxColour, u8"`2");
  RadioButton9 = forms::Place(Make<forms::RadioButton>("RadioButton9"), GroupBoxColour, u8"`3");
  RadioButton10 = forms::Place(Make<forms::RadioButton>("RadioButton10"), GroupBoxColour, u8"`4");
  RadioButton11 = forms::Place(Make<forms::RadioButton>("RadioButton11"), GroupBoxColour, u8"`5");
  RadioButton12 = forms::Place(Make<forms::RadioButton>("RadioButton12"), GroupBoxColour, u8"`6");
  RadioButton13 = forms::Place(Make<forms::RadioButton>("RadioButton13"), GroupBoxColour, u8"`7");
  RadioButton14 = forms::Place(Make<forms::RadioButton>("RadioButton14"), GroupBoxColour, u8"`8");
  RadioButton15 = forms::Place(Make<forms::RadioButton>("RadioButton15"), GroupBoxColour, u8"無し");
}
