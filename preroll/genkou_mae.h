#pragma once
#include <string>

#include "platform/forms/forms.h"

class TFgenkou_mae : public forms::Form {
public:
  TFgenkou_mae(forms::Component* owner, std::string name);

  forms::RichEdit* RichEdit9 = nullptr;  // roll 1
  forms::RichEdit* RichEdit12 = nullptr;  // roll 2
  forms::RichEdit* RichEdit15 = nullptr;  // roll 3
};

inline TFgenkou_mae* Fgenkou_mae = nullptr;
