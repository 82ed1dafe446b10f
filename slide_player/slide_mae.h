#pragma once
#include <string>

#include "platform/forms/forms.h"

class TF_slide_mae : public forms::Form {
public:
  TF_slide_mae(forms::Component* owner, std::string name);

  forms::RichEdit* RichEdit3 = nullptr;  // slot 1
  forms::RichEdit* RichEdit4 = nullptr;  // slot 2
  forms::RichEdit* RichEdit7 = nullptr;  // slot 3
};

inline TF_slide_mae* F_slide_mae = nullptr;
