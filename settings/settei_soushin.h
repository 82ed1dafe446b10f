#pragma once
#include <string>

#include "platform/forms/forms.h"

class TFsettei_soushin : public forms::Form {
public:
  TFsettei_soushin(forms::Component* owner, std::string name);

};

inline TFsettei_soushin* Fsettei_soushin = nullptr;
