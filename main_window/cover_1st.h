#pragma once
#include <string>

#include "platform/forms/forms.h"

class TFcover_1st : public forms::Form {
public:
  TFcover_1st(forms::Component* owner, std::string name);

};

inline TFcover_1st* Fcover_1st = nullptr;
