// Form description of the numbered remote commands' controls.
#include "internet/ip_list.h"
#include "platform/forms/designer.h"

void TFip_list::CreateNumericCommandControls() {
  Timer6 = Make<forms::Timer>("Timer6");
  Timer6->SetInterval(0);
  Timer6->OnTimer = forms::Handler(this, &TFip_list::Timer6Timer);
}
