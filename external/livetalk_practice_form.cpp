// Controls of the external tools window for this topic.
#include "external/dll_main.h"

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

namespace {

forms::Label* TextLabel(forms::Component& owner, const char* name, forms::Control* parent, const char8_t* text) {
  return forms::Place(owner.Make<forms::Label>(name), parent, text);
}

forms::TrackBar* Slider(forms::Component& owner, const char* name, forms::Control* parent, int min, int max,
                        int frequency, int position) {
  forms::TrackBar* slider = forms::Place(owner.Make<forms::TrackBar>(name), parent);
  slider->SetMax(max);
  slider->SetMin(min);
  slider->SetFrequency(frequency);
  slider->SetPosition(position);
  return slider;
}

}  // namespace

void TF_DLL_main::CreateLiveTalkPracticeControls() {
  GroupBox24 = forms::Group(*this, "GroupBox24", TabSheet4, u8"LiveTalkを使わずにロール1で訂正練習する");
  GroupBox24->SetAlign(forms::Align::Bottom);
  GroupBox24->SetHeight(150);
  const auto button = [&](const char* name, const char8_t* caption, void (TF_DLL_main::*click)(forms::Component*)) {
    forms::Button* b = forms::Place(Make<forms::Button>(name), GroupBox24, caption);
    b->OnClick = forms::Handler(this, click);
    return b;
  };
  Button38 = button("Button38", u8"問題の読込", &TF_DLL_main::Button38Click);
  Label50 = TextLabel(*this, "Label50", GroupBox24, u8"読み込み無し");

  TextLabel(*this, "Label51", GroupBox24, u8"流す速度");
  Edit15 = forms::Field(*this, "Edit15", GroupBox24, u8"300");
  Label53 = TextLabel(*this, "Label53", GroupBox24, u8"200");
  TrackBar1 = Slider(*this, "TrackBar1", GroupBox24, 200, 400, 10, 300);
  Label54 = TextLabel(*this, "Label54", GroupBox24, u8"300");
  Label55 = TextLabel(*this, "Label55", GroupBox24, u8"400");
  TextLabel(*this, "Label52", GroupBox24, u8"SofTalk速度");
  Edit16 = forms::Field(*this, "Edit16", GroupBox24, u8"110");
  Label56 = TextLabel(*this, "Label56", GroupBox24, u8"100");
  TrackBar2 = Slider(*this, "TrackBar2", GroupBox24, 100, 200, 5, 110);
  Label58 = TextLabel(*this, "Label58", GroupBox24, u8"150");
  Label57 = TextLabel(*this, "Label57", GroupBox24, u8"200");
  Label59 = TextLabel(*this, "Label59", GroupBox24, u8"速度調整は停止時のみ変更可");
  Label59->SetVisible(false);
  // The handlers are bound once the design values stand.
  Edit15->OnChange = forms::Handler(this, &TF_DLL_main::Edit15Change);
  TrackBar1->OnChange = forms::Handler(this, &TF_DLL_main::TrackBar1Change);
  Edit16->OnChange = forms::Handler(this, &TF_DLL_main::Edit16Change);
  TrackBar2->OnChange = forms::Handler(this, &TF_DLL_main::TrackBar2Change);

  Button39 = button("Button39", u8"開始", &TF_DLL_main::Button39Click);
  Button40 = button("Button40", u8"停止", &TF_DLL_main::Button40Click);
  Button41 = button("Button41", u8"巻戻し", &TF_DLL_main::Button41Click);
  Label60 = TextLabel(*this, "Label60", GroupBox24, u8"停止中");
  Button42 = button("Button42", u8"速度変更を保存", &TF_DLL_main::Button42Click);
  Button43 = button("Button43", u8"推奨設定", &TF_DLL_main::Button43Click);
  Label61 = TextLabel(*this, "Label61", GroupBox24, u8"SofTalkの発話に「間」が少しあるくらいに調整します。");
  Label62 = TextLabel(*this, "Label62", GroupBox24, u8"発話が連続していると短い文は間に合いません。");
  Memo5 = forms::Place(Make<forms::Memo>("Memo5"), GroupBox24);
  Memo5->SetVisible(false);
  OpenDialog1 = Make<forms::OpenDialog>("OpenDialog1");
  SaveDialog1 = Make<forms::SaveDialog>("SaveDialog1");
}
