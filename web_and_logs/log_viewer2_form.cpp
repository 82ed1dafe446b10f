// Form description of TFlog_viewer2: its controls and their design-time properties.
#include "web_and_logs/log_viewer2.h"

#include "platform/text/cp932.h"

TFlog_viewer2::TFlog_viewer2(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"ログビューア(復号)"));
}
