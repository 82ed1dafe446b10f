#pragma once
#include <string>

#include "platform/forms/forms.h"

class TFtemp_moni_9i : public forms::Form {
public:
  TFtemp_moni_9i(forms::Component* owner, std::string name);

};

inline TFtemp_moni_9i* Ftemp_moni_9i = nullptr;
