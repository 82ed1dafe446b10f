#pragma once
#include <string>

#include "platform/forms/forms.h"

class TFshusei_moni : public forms::Form {
public:
  TFshusei_moni(forms::Component* owner, std::string name);

};

inline TFshusei_moni* Fshusei_moni = nullptr;
