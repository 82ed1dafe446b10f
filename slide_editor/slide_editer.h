#pragma once
#include <string>

#include "platform/forms/forms.h"

class TF_slide_editer : public forms::Form {
public:
  TF_slide_editer(forms::Component* owner, std::string name);

};

inline TF_slide_editer* F_slide_editer = nullptr;
