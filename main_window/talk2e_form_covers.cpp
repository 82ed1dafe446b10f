// Form description of Ttalk2e, continued: the group "デスクトップをカバー" of
// page "表示2".
#include "main_window/talk2e.h"
#include "platform/forms/designer.h"

using forms::Box;
using forms::Handler;
using forms::Place;

// Several of these controls are only moved here. A Place call without Make takes a control that
// other code has already created, so this method must run after that code, or it would pass on an
// unset pointer. The handlers are attached last, when the pointers they hang on are set.
void Ttalk2e::CreateCoverControls() {
  GroupBox77 = forms::Group(*this, "GroupBox77", TabSheet3, u8"デスクトップをカバー");
  Place(CheckBox_9s_31, GroupBox77);
  Button_9s_78 = Place(Make<forms::Button>("Button_9s_78"), GroupBox77, u8"カバー画読込");
  Image7 = Place(Make<forms::Image>("Image7"), GroupBox77);
  // Stretching fits a loaded picture of whatever size into the fixed 80 by 60 thumbnail, so a
  // large image does not outgrow the group.
  Image7->SetStretch(true);
  Image7->SetWidth(80);
  Image7->SetHeight(60);
  Place(Label265, GroupBox77);
  Label266 = Place(Make<forms::Label>("Label266"), GroupBox77, u8"背景画ファイルはＨａｎａｓｏと同じフォルダーに置く");
  Place(CheckBox_9s_30, GroupBox77);
  Place(CheckBox_9s_20, GroupBox77);
  Place(Edit_9s_16, GroupBox77);
  Button_9s_27 = Place(Make<forms::Button>("Button_9s_27"), GroupBox77, u8"htmlﾌｧｲﾙ読込");
  Place(CheckBox_9s_21, GroupBox77);
  CheckBox_9s_49 = Box(*this, "CheckBox_9s_49", GroupBox77, u8"２ｎｄモニタをカバー");

  CheckBox_9s_31->OnClick = Handler(this, &Ttalk2e::CheckBox_9s_31Click);
  CheckBox_9s_30->OnClick = Handler(this, &Ttalk2e::CheckBox_9s_30Click);
  CheckBox_9s_20->OnClick = Handler(this, &Ttalk2e::CheckBox_9s_20Click);
  Button_9s_78->OnClick = Handler(this, &Ttalk2e::Button_9s_78Click);
  Button_9s_27->OnClick = Handler(this, &Ttalk2e::Button_9s_27Click);
  Edit_9s_16->OnChange = Handler(this, &Ttalk2e::Edit_9s_16Change);
  CheckBox_9s_49->OnClick = Handler(this, &Ttalk2e::CheckBox_9s_49Click);
}
