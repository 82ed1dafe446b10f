#pragma once
#include <string>

#include "platform/forms/forms.h"

class TFlog_viewer1 : public forms::Form {
public:
  TFlog_viewer1(forms::Component* owner, std::string name);

  // Controls whose values the settings text keeps; their features build on them.
  forms::GroupBox* GroupBoxAlignment = nullptr;
  forms::RadioButton* RadioButton9 = nullptr;  // "左寄せ"
  forms::RadioButton* RadioButton10 = nullptr;  // "中央"
  forms::RadioButton* RadioButton11 = nullptr;  // "右寄せ"
  forms::CheckBox* CheckBox3 = nullptr;  // "ノート最後に追加"
  forms::CheckBox* CheckBox7 = nullptr;  // "ノートの引用に色"
  forms::CheckBox* CheckBox8 = nullptr;  // "表示の元文に色"
  forms::Panel* Panel7 = nullptr;
  forms::CheckBox* CheckBox4 = nullptr;  // "太字"
  forms::CheckBox* CheckBox5 = nullptr;  // "斜字"
  forms::CheckBox* CheckBox6 = nullptr;  // "下線"

  forms::RichEdit* RichEdit8 = nullptr;  // take-note text
  // Marker choices in user colours 1 to 3 ("`１" ... "`３").
  forms::RadioButton *RadioButton4 = nullptr, *RadioButton5 = nullptr, *RadioButton6 = nullptr;
};

inline TFlog_viewer1* Flog_viewer1 = nullptr;
