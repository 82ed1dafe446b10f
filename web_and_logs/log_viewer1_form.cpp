// Form description of TFlog_viewer1: its controls and their design-time properties.
#include "web_and_logs/log_viewer1.h"

#include "platform/forms/designer.h"

TFlog_viewer1::TFlog_viewer1(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"ログビューア"));
  RichEdit8 = forms::Place(Make<forms::RichEdit>("RichEdit8"), this);
  RadioButton4 = forms::Place(Make<forms::RadioButton>("RadioButton4"), this, u8"`１");
  RadioButton5 = forms::Place(Make<forms::RadioButton>("RadioButton5"), this, u8"`２");
  RadioButton6 = forms::Place(Make<forms::RadioButton>("RadioButton6"), this, u8"`３");
  // User colours 1 to 3 of the main window's markup.
  const gfx::Color markerColours[3] = {255, 16711680, 65535};
  forms::RadioButton* markers[3] = {RadioButton4, RadioButton5, RadioButton6};
  for (int k = 0; k < 3; ++k) {
    markers[k]->SetFontColor(markerColours[k]);
  }
  // Controls whose values the settings text keeps.
  GroupBoxAlignment = forms::Group(*this, "GroupBoxAlignment", this, nullptr);
  RadioButton9 = forms::Place(Make<forms::RadioButton>("RadioButton9"), GroupBoxAlignment, u8"左寄せ");
  RadioButton10 = forms::Place(Make<forms::RadioButton>("RadioButton10"), GroupBoxAlignment, u8"中央");
  RadioButton11 = forms::Place(Make<forms::RadioButton>("RadioButton11"), GroupBoxAlignment, u8"右寄せ");
  CheckBox3 = forms::Box(*this, "CheckBox3", this, u8"ノート最後に追加");
  CheckBox7 = forms::Box(*this, "CheckBox7", this, u8"ノートの引用に色");
  CheckBox8 = forms::Box(*this, "CheckBox8", this, u8"表示の元文に色");
  Panel7 = forms::Place(Make<forms::Panel>("Panel7"), this);
  Panel7->SetHeight(65);
  CheckBox4 = forms::Box(*this, "CheckBox4", this, u8"太字");
  CheckBox5 = forms::Box(*this, "CheckBox5", this, u8"斜字");
  CheckBox6 = forms::Box(*this, "CheckBox6", this, u8"下線");
}
