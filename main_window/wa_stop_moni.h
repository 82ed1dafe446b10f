#pragma once
#include <string>

#include "platform/forms/forms.h"

class TFwa_stop_moni : public forms::Form {
public:
  TFwa_stop_moni(forms::Component* owner, std::string name);

  forms::Memo* Memo2;  // held-text queue
};

extern TFwa_stop_moni* Fwa_stop_moni;
