#pragma once
#include <string>

#include "platform/forms/forms.h"

class TF_renshu : public forms::Form {
public:
  TF_renshu(forms::Component* owner, std::string name);

};

inline TF_renshu* F_renshu = nullptr;
