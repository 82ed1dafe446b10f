#pragma once
#include <string>

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"

class TF_slide_mae : public forms::Form {
public:
  TF_slide_mae(forms::Component* owner, std::string name);

  // Controls whose values the settings text keeps; their features build on them.
  forms::Panel* Panel2 = nullptr;
  forms::FontDialog* FontDialog1 = nullptr;
  forms::ColorDialog* ColorDialog2 = nullptr;
  forms::ColorDialog* ColorDialog1 = nullptr;
  forms::CheckBox* CheckBox1 = nullptr;  // "自分に表示する。"

  forms::RichEdit* RichEdit3 = nullptr;  // slot 1
  forms::RichEdit* RichEdit4 = nullptr;  // slot 2
  forms::RichEdit* RichEdit7 = nullptr;  // slot 3
};

inline TF_slide_mae* F_slide_mae = nullptr;
