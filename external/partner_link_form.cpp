// Controls of the external tools window for this topic.
#include "external/dll_main.h"

#include <initializer_list>
#include <utility>

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

namespace {

forms::Label* NoteLabel(forms::Component& owner, const char* name, forms::Control* parent, const char8_t* text,
                      bool visible = false) {
  forms::Label* label = forms::Place(owner.Make<forms::Label>(name), parent, text);
  label->SetVisible(visible);
  return label;
}

forms::Memo* LogMemo(forms::Component& owner, const char* name, forms::Control* parent,
                     std::initializer_list<const char8_t*> lines) {
  forms::Memo* memo = forms::Place(owner.Make<forms::Memo>(name), parent);
  for (const char8_t* line : lines) memo->Lines().Add(sj(line));
  return memo;
}

forms::Button* TestButton(TF_DLL_main& form, const char* name, forms::Control* parent, const char8_t* caption,
                          void (TF_DLL_main::*click)(forms::Component*)) {
  forms::Button* button = forms::Place(form.Make<forms::Button>(name), parent, caption);
  button->OnClick = forms::Handler(&form, click);
  return button;
}

}  // namespace

void TF_DLL_main::CreatePartnerLinkControls() {
  CheckBox13 = forms::Box(*this, "CheckBox13", TabSheet5, u8"Hanaso_Partnerを起動する。");
  CheckBox15 = forms::Box(*this, "CheckBox15", TabSheet5, u8"「LANも記録する」の制御用チェック");
  CheckBox15->SetVisible(false);

  GroupBox13 = forms::Group(*this, "GroupBox13", TabSheet5, u8"Hanaso_Partnerの隠しボタンなど");
  GroupBox13->SetVisible(false);
  Edit11 = forms::Field(*this, "Edit11", GroupBox13, u8"Edit11　　onChangeで送信");
  Edit11->OnChange = forms::Handler(this, &TF_DLL_main::Edit11Change);
  Edit10 = forms::Field(*this, "Edit10", GroupBox13, u8"Edit10");
  Button24 = TestButton(*this, "Button24", GroupBox13, u8"Hanaso_Partnerを開く", &TF_DLL_main::Button24Click);
  Button25 = TestButton(*this, "Button25", GroupBox13, u8"Partner DDEオープン", &TF_DLL_main::Button25Click);
  Button26 = TestButton(*this, "Button26", GroupBox13, u8"Partner  DDEクローズ", &TF_DLL_main::Button26Click);
  Button27 = TestButton(*this, "Button27", GroupBox13, u8"Partnerへ DDEで送信", &TF_DLL_main::Button27Click);
  Memo200 = LogMemo(*this, "Memo200", GroupBox13, {u8"Memo200　メッセージ"});

  GroupBox11 = forms::Group(*this, "GroupBox11", TabSheet5, u8"");
  GroupBox11->SetVisible(false);
  Label44 = NoteLabel(*this, "Label44", GroupBox11, u8"status", true);
  Label46 = NoteLabel(*this, "Label46", TabSheet5, u8"読み込み無し");
  Label74 = NoteLabel(*this, "Label74", TabSheet5, u8"発話速度");
  Label81 = NoteLabel(*this, "Label81", TabSheet5, u8"★Partnerウィンドウで処理中です。");
  Label86 = NoteLabel(*this, "Label86", TabSheet5, u8"★Partnerウィンドウでメモリー処理中です。");
  Label87 = NoteLabel(*this, "Label87", TabSheet5,
                    u8"処理が終わっているのに長時間消えない時は、「ok」ウィンドウが隠れている可能性を疑ってください。");
  Memo4 = LogMemo(*this, "Memo4", TabSheet5, {u8"Memo4", u8"★「名前」の読み込みバッファ"});
  Memo4->SetVisible(false);
  UpDown1 = forms::Place(Make<forms::UpDown>("UpDown1"), TabSheet5);
  UpDown1->SetVisible(false);
  Edit24 = forms::Field(*this, "Edit24", TabSheet5, u8"");
  Edit24->SetVisible(false);

  // The practice page's controls that the partner program's codes reach.
  GroupBox28 = forms::Group(*this, "GroupBox28", TabSheet5, u8"");
  GroupBox14 = forms::Group(*this, "GroupBox14", TabSheet5, u8"");
  GroupBox31 = forms::Group(*this, "GroupBox31", TabSheet5, u8"");
  CheckBox35 = forms::Box(*this, "CheckBox35", GroupBox28, u8"範囲指定");
  Edit25 = forms::Field(*this, "Edit25", GroupBox28, u8"0");
  Edit26 = forms::Field(*this, "Edit26", GroupBox28, u8"0");
  UpDown2 = forms::Place(Make<forms::UpDown>("UpDown2"), GroupBox28);
  UpDown3 = forms::Place(Make<forms::UpDown>("UpDown3"), GroupBox28);
  RadioButton61 = forms::Place(Make<forms::RadioButton>("RadioButton61"), GroupBox14, u8"問題を読込んで練習する。");
  RadioButton22 = forms::Place(Make<forms::RadioButton>("RadioButton22"), GroupBox31, u8"練習入力");
  CheckBox32 = forms::Box(*this, "CheckBox32", GroupBox31, u8"LANも記録する");
  CheckBox14 = forms::Box(*this, "CheckBox14", GroupBox31, u8"残時間表示");
  const std::pair<forms::Button**, const char*> practiceButtons[] = {
      {&Button28, "Button28"}, {&Button29, "Button29"}, {&Button30, "Button30"},
      {&Button31, "Button31"}, {&Button32, "Button32"}, {&Button56, "Button56"}};
  for (const auto& [button, name] : practiceButtons) {
    *button = forms::Place(Make<forms::Button>(name), TabSheet5);
    (*button)->SetVisible(false);
  }
  Button56->SetCaption(sj(u8"【再開】"));
  CheckBox37 = forms::Box(*this, "CheckBox37", TabSheet5, u8"");
  CheckBox37->SetVisible(false);
  ComboBox2 = forms::Place(Make<forms::ComboBox>("ComboBox2"), TabSheet5);
  ComboBox2->SetVisible(false);
}
