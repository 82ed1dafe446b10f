// Form description of TF_DLL_main: its controls and their design-time properties.
#include "external/dll_main.h"

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

TF_DLL_main::TF_DLL_main(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"Ｚｅｄｒａ (ctrl + 0)"));
  SetBounds(Left(), Top(), 658, 286);
  PageControl1 = forms::Place(Make<forms::PageControl>("PageControl1"), this);
  PageControl1->SetAlign(forms::Align::Client);
  TabSheet1 = forms::Place(Make<forms::TabSheet>("TabSheet1", PageControl1), PageControl1, u8"DLL-1");
  TabSheet3 = forms::Place(Make<forms::TabSheet>("TabSheet3", PageControl1), PageControl1, u8"DLL-2");
  TabSheet5 = forms::Place(Make<forms::TabSheet>("TabSheet5", PageControl1), PageControl1, u8"連係練習");
  GroupBox26 = forms::Place(Make<forms::GroupBox>("GroupBox26"), TabSheet1, u8"テスト用");
  GroupBox26->SetVisible(false);
  RichEdit2 = forms::Place(Make<forms::RichEdit>("RichEdit2"), GroupBox26);
  RichEdit2->Lines().Add(sj(u8"dllからの通信を表示"));
  Edit1 = forms::Field(*this, "Edit1", TabSheet1, u8"");
  // The pages' groups of the controls below.
  forms::GroupBox* speechGroup = forms::Group(*this, "GroupBox8", TabSheet3, u8"音声認識");
  // Controls whose values the settings text keeps.
  CheckBox4 = forms::Box(*this, "CheckBox4", speechGroup, u8"認識文を入力部カーソル位置に挿入");
  CheckBox6 = forms::Box(*this, "CheckBox6", speechGroup, u8"他のHanasoの確認修正パレットへも送信");
  CheckBox7 = forms::Box(*this, "CheckBox7", speechGroup, u8"キットの存在チェクあり");
  CheckBox16 = forms::Box(*this, "CheckBox16", speechGroup, u8"認識文を前ロール1へ転送");
  CheckBox19 = forms::Box(*this, "CheckBox19", speechGroup, u8"ロール1転送時に「。」で改行する");
  CheckBox20 = forms::Box(*this, "CheckBox20", speechGroup, u8"「、」も改行する。");
  CheckBox21 = forms::Box(*this, "CheckBox21", speechGroup, u8"指定桁数(全角)で行を分割");
  CheckBox17 = forms::Box(*this, "CheckBox17", speechGroup, u8"認識文を入力部カーソル位置に挿入");
  CheckBox18 = forms::Box(*this, "CheckBox18", speechGroup, u8"他のHanasoの確認修正パレットへも送信");
  Edit17 = forms::Field(*this, "Edit17", speechGroup, u8"40");
  Timer3 = Make<forms::Timer>("Timer3");
  Timer3->SetInterval(0);
  Timer3->OnTimer = [this](forms::Component* sender) { Timer3Timer(sender); };

  // === Palette texts from the speech recognisers (palette_intake.cpp) ===
  CheckBox5 = forms::Box(*this, "CheckBox5", speechGroup, u8"他のHanasoの確認修正パレットへも送信(自分のパレットにも入れる)");
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), speechGroup);

  // === Speech intake fields and the browser (speech_intake.cpp) ===
  CreateSpeechIntakeControls(*speechGroup);

  CreatePluginControls();
  CreateWebcamControls();
  CreateRelayControls();
  CreateRelayFeedControls();
  CreatePartnerLinkControls();
  CreateTcpRelayControls();
}

void TF_DLL_main::CreateSpeechIntakeControls(forms::Control& group) {
  Edit12 = forms::Field(*this, "Edit12", &group, u8"");
  Edit12->OnChange = [this](forms::Component* sender) { Edit12Change(sender); };
  Edit6 = forms::Field(*this, "Edit6", &group, u8"");
  Edit6->OnChange = [this](forms::Component* sender) { Edit6Change(sender); };
  Edit15 = forms::Field(*this, "Edit15", &group, u8"300");
  Edit15->OnChange = [this](forms::Component* sender) { Edit15Change(sender); };
}
