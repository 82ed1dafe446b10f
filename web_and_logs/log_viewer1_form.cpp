// Form description of TFlog_viewer1: its controls and their design-time properties.
#include "web_and_logs/log_viewer1.h"

#include "platform/forms/designer.h"

TFlog_viewer1* Flog_viewer1 = nullptr;

TFlog_viewer1::TFlog_viewer1(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"ログビューア"));
  RichEdit8 = forms::Place(Make<forms::RichEdit>("RichEdit8"), this);
}
