#pragma once
#include <string>

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"

class TFgenkou_mae : public forms::Form {
public:
  TFgenkou_mae(forms::Component* owner, std::string name);

  // Controls whose values the settings text keeps; their features build on them.
  forms::FontDialog* FontDialog1 = nullptr;
  forms::ColorDialog* ColorDialog1 = nullptr;
  forms::Panel* Panel1 = nullptr;
  forms::Panel* Panel7 = nullptr;
  forms::Panel* Panel5 = nullptr;
  forms::CheckBox* CheckBox6 = nullptr;  // "Chrom音声入力の代わりに流す"
  forms::CheckBox* CheckBox4 = nullptr;  // "確認修正パレットへ1行づつ流す"
  forms::CheckBox* CheckBox5 = nullptr;  // "表示に1行づつ流す"
  forms::Edit* Edit1 = nullptr;

  forms::RichEdit* RichEdit9 = nullptr;  // roll 1
  forms::RichEdit* RichEdit12 = nullptr;  // roll 2
  forms::RichEdit* RichEdit15 = nullptr;  // roll 3
  forms::CheckBox* CheckBox10 = nullptr;  // "他のパソコンから動かしてもらう。": the manuscript port listens
};

inline TFgenkou_mae* Fgenkou_mae = nullptr;
