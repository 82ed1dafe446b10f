#pragma once
#include <string>

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"

class TFtemp_moni_9i : public forms::Form {
public:
  TFtemp_moni_9i(forms::Component* owner, std::string name);

  // Controls whose values the settings text keeps; their features build on them.
  forms::Panel* Panel4 = nullptr;
  forms::Panel* Panel1 = nullptr;
  forms::Panel* Panel2 = nullptr;
  forms::FontDialog* FontDialog1 = nullptr;
  forms::RichEdit* RichEdit1 = nullptr;
  forms::CheckBox* CheckBox1 = nullptr;  // "右端で折り返す"

};

inline TFtemp_moni_9i* Ftemp_moni_9i = nullptr;
