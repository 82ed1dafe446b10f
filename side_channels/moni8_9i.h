#pragma once
#include <string>

#include "platform/forms/forms.h"

class TFmoni8_9i : public forms::Form {
public:
  TFmoni8_9i(forms::Component* owner, std::string name);

};

inline TFmoni8_9i* Fmoni8_9i = nullptr;
