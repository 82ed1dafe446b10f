#pragma once
#include <string>

#include "platform/forms/forms.h"

class TFsettei_soushin : public forms::Form {
public:
  TFsettei_soushin(forms::Component* owner, std::string name);

  forms::Edit* Edit14 = nullptr;  // the partner's line spacing, as it answered

};

inline TFsettei_soushin* Fsettei_soushin = nullptr;
