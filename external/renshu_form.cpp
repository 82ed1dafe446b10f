// Form description of TF_renshu: its controls and their design-time properties.
#include "external/renshu.h"

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

TF_renshu::TF_renshu(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"練習リモコン"));
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), this);
  ProgressBar1 = forms::Place(Make<forms::ProgressBar>("ProgressBar1"), this);
  Label1 = forms::Place(Make<forms::Label>("Label1"), this, u8"残り秒：");
  Label2 = forms::Place(Make<forms::Label>("Label2"), this, u8"10秒");
  Label3 = forms::Place(Make<forms::Label>("Label3"), this, u8"20秒");
  Label4 = forms::Place(Make<forms::Label>("Label4"), this, u8"30秒");
  Label5 = forms::Place(Make<forms::Label>("Label5"), this, u8"40秒");
  Label6 = forms::Place(Make<forms::Label>("Label6"), this, u8"50秒");
  Label10 = forms::Place(Make<forms::Label>("Label10"), this, u8"0");
  Button3 = forms::Place(Make<forms::Button>("Button3"), this, u8"開始");
  Button2 = forms::Place(Make<forms::Button>("Button2"), this, u8"終了");
  Button7 = forms::Place(Make<forms::Button>("Button7"), this, u8"問題読込");
  GroupBox15 = forms::Group(*this, "GroupBox15", this, u8"流す速度");
  Edit2 = forms::Field(*this, "Edit2", GroupBox15, u8"120");
  CheckBox1 = forms::Box(*this, "CheckBox1", this, u8"自動調整", true);
  CheckBox4 = forms::Box(*this, "CheckBox4", this, u8"逐字入力速度計測");
  CheckBox4->OnClick = forms::Handler(this, &TF_renshu::CheckBox4Click);
  CheckBox3 = forms::Box(*this, "CheckBox3", this, u8"SofTalkで読み上げる");
  CheckBox7 = forms::Box(*this, "CheckBox7", this, u8"SofTalk古いVer(2022年7月以前)");
  Edit1 = forms::Field(*this, "Edit1", this, u8"3");
  Timer1 = Make<forms::Timer>("Timer1");
  Timer1->SetInterval(0);
  Timer2 = Make<forms::Timer>("Timer2");
  Timer2->SetInterval(0);
}
