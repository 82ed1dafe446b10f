#pragma once
#include <string>

#include "platform/forms/forms.h"

class TFfkey_memo_9i : public forms::Form {
public:
  TFfkey_memo_9i(forms::Component* owner, std::string name);

};

extern TFfkey_memo_9i* Ffkey_memo_9i;
