#pragma once
#include <string>

#include "platform/forms/forms.h"

class TFcover_2nd : public forms::Form {
public:
  TFcover_2nd(forms::Component* owner, std::string name);

};

inline TFcover_2nd* Fcover_2nd = nullptr;
