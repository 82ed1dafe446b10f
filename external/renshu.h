#pragma once
#include <string>

#include "platform/forms/forms.h"

class TF_renshu : public forms::Form {
public:
  TF_renshu(forms::Component* owner, std::string name);

  // Controls whose values the settings text keeps; their features build on them.
  forms::Edit* Edit2 = nullptr;
  forms::CheckBox* CheckBox1 = nullptr;  // "自動調整"
  forms::Edit* Edit1 = nullptr;
  forms::CheckBox* CheckBox7 = nullptr;  // "SofTalk古いVer(2022年7月以前)"

  // === Verbatim speed of a practice run (input/skill_measure.cpp) ===
  forms::CheckBox* CheckBox4 = nullptr;  // "逐字入力速度計測"
  forms::RichEdit* RichEdit1 = nullptr;  // page "お手本": the model text and the report's hints
  forms::Timer* Timer1 = nullptr;        // presents the next practice line
  std::string CurrentPracticeLine;       // the line the typist is to type now
  void CheckBox4Click(forms::Component* Sender);
};

inline TF_renshu* F_renshu = nullptr;
