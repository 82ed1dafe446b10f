#pragma once
#include <string>

#include "platform/forms/forms.h"

class TFlog_viewer1 : public forms::Form {
public:
  TFlog_viewer1(forms::Component* owner, std::string name);

  forms::RichEdit* RichEdit8;  // take-note text
};

extern TFlog_viewer1* Flog_viewer1;
