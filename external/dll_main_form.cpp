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
  CheckBox8 = forms::Box(*this, "CheckBox8", this, u8"TCP/IPで通信する");
  CheckBox11 = forms::Box(*this, "CheckBox11", this, u8"モニター部はUDPで通信する");
  CheckBox13 = forms::Box(*this, "CheckBox13", this, u8"Hanaso_Partnerを起動する。");
  CheckBox15 = forms::Box(*this, "CheckBox15", this, u8"「LANも記録する」の制御用チェック");
  Edit11 = forms::Field(*this, "Edit11", this, u8"");
  Memo100 = forms::Place(Make<forms::Memo>("Memo100"), this);
  Memo100->Lines().Add(sj(u8"Memo100 メッセージ"));
  Memo101 = forms::Place(Make<forms::Memo>("Memo101"), this);
  Memo101->Lines().Add(sj(u8"Memo101　DDE送信文"));
  // Controls whose values the settings text keeps.
  CheckBox4 = forms::Box(*this, "CheckBox4", this, u8"認識文を入力部カーソル位置に挿入");
  CheckBox6 = forms::Box(*this, "CheckBox6", this, u8"他のHanasoの確認修正パレットへも送信");
  CheckBox7 = forms::Box(*this, "CheckBox7", this, u8"キットの存在チェクあり");
  CheckBox16 = forms::Box(*this, "CheckBox16", this, u8"認識文を前ロール1へ転送");
  CheckBox19 = forms::Box(*this, "CheckBox19", this, u8"ロール1転送時に「。」で改行する");
  CheckBox20 = forms::Box(*this, "CheckBox20", this, u8"「、」も改行する。");
  CheckBox21 = forms::Box(*this, "CheckBox21", this, u8"指定桁数(全角)で行を分割");
  CheckBox17 = forms::Box(*this, "CheckBox17", this, u8"認識文を入力部カーソル位置に挿入");
  CheckBox18 = forms::Box(*this, "CheckBox18", this, u8"他のHanasoの確認修正パレットへも送信");
  Edit17 = forms::Field(*this, "Edit17", this, u8"40");
  Timer3 = Make<forms::Timer>("Timer3");
  Timer3->SetInterval(0);
  Timer3->OnTimer = [this](forms::Component* sender) { Timer3Timer(sender); };
  CheckBox25 = forms::Box(*this, "CheckBox25", this, u8"ブラウザー表示用の送信をする(1台のみ)");
  CheckBox28 = forms::Box(*this, "CheckBox28", this, u8"Zoomクローズドキャプションに字幕を送信する。");
  CheckBox12 = forms::Box(*this, "CheckBox12", this, u8"8人モニターはUDPで通信する");

  // === Palette texts from the speech recognisers (palette_intake.cpp) ===
  CheckBox5 = forms::Box(*this, "CheckBox5", this, u8"他のHanasoの確認修正パレットへも送信(自分のパレットにも入れる)");
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), this);

  // === Speech intake fields and the browser (speech_intake.cpp) ===
  CreateSpeechIntakeControls();

  CreatePluginControls();
  CreateWebcamControls();
  CreateRelayControls();
  CreateRelayFeedControls();
  CreatePartnerLinkControls();
  CreateTcpRelayControls();
}

void TF_DLL_main::CreateSpeechIntakeControls() {
  Edit12 = forms::Field(*this, "Edit12", this, u8"");
  Edit12->OnChange = [this](forms::Component* sender) { Edit12Change(sender); };
  Edit6 = forms::Field(*this, "Edit6", this, u8"");
  Edit6->OnChange = [this](forms::Component* sender) { Edit6Change(sender); };
  Edit15 = forms::Field(*this, "Edit15", this, u8"300");
  Edit15->OnChange = [this](forms::Component* sender) { Edit15Change(sender); };
}
