// Form description of TF_renshu: its controls and their design-time properties.
#include "external/renshu.h"

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

TF_renshu::TF_renshu(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"練習リモコン"));
  // Controls whose values the settings text keeps.
  Edit2 = forms::Field(*this, "Edit2", this, u8"120");
  CheckBox1 = forms::Box(*this, "CheckBox1", this, u8"自動調整", true);
  Edit1 = forms::Field(*this, "Edit1", this, u8"3");
  CheckBox7 = forms::Box(*this, "CheckBox7", this, u8"SofTalk古いVer(2022年7月以前)");

  // === Verbatim speed of a practice run (input/skill_measure.cpp) ===
  CheckBox4 = forms::Box(*this, "CheckBox4", this, u8"逐字入力速度計測");
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), this);
  Timer1 = Make<forms::Timer>("Timer1");
  Timer1->SetInterval(0);
  CheckBox4->OnClick = forms::Handler(this, &TF_renshu::CheckBox4Click);
}
