// Form description of TFmoni8_9i: its controls and their design-time properties.
#include "side_channels/moni8_9i.h"

#include "platform/text/cp932.h"

TFmoni8_9i::TFmoni8_9i(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"8人モニター"));
}
