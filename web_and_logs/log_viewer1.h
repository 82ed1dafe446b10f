#pragma once
#include <string>

#include "platform/forms/forms.h"

class TFlog_viewer1 : public forms::Form {
public:
  TFlog_viewer1(forms::Component* owner, std::string name);

  forms::RichEdit* RichEdit8 = nullptr;  // take-note text
  // Marker choices in user colours 1 to 3 ("`１" ... "`３").
  forms::RadioButton *RadioButton4 = nullptr, *RadioButton5 = nullptr, *RadioButton6 = nullptr;
};

inline TFlog_viewer1* Flog_viewer1 = nullptr;
