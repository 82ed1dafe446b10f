// Form description of TFfkey_memo_9i: its controls and their design-time properties.
#include "input/fkey_memo_9i.h"

#include "platform/text/cp932.h"

TFfkey_memo_9i* Ffkey_memo_9i = nullptr;

TFfkey_memo_9i::TFfkey_memo_9i(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"Fキーメモ"));
}
