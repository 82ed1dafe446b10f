#pragma once
#include <string>

#include "platform/forms/forms.h"

class TFshusei_moni : public forms::Form {
public:
  TFshusei_moni(forms::Component* owner, std::string name);

  // Controls whose values the settings text keeps; their features build on them.
  forms::RichEdit* RichEdit1 = nullptr;

};

inline TFshusei_moni* Fshusei_moni = nullptr;
