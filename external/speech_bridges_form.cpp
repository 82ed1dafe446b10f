// Controls of the external tools window for this topic.
#include "external/dll_main.h"

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

void TF_DLL_main::CreateSpeechBridgeControls() {
  forms::GroupBox* speechGroup = forms::Group(*this, "GroupBox8", TabSheet3, u8"音声認識");
  CheckBox4 = forms::Box(*this, "CheckBox4", speechGroup, u8"認識文を入力部カーソル位置に挿入");
  CheckBox6 = forms::Box(*this, "CheckBox6", speechGroup, u8"他のHanasoの確認修正パレットへも送信");
  CheckBox16 = forms::Box(*this, "CheckBox16", TabSheet4, u8"認識文を前ロール1へ転送");
  CheckBox19 = forms::Box(*this, "CheckBox19", TabSheet4, u8"ロール1転送時に「。」で改行する");
  CheckBox20 = forms::Box(*this, "CheckBox20", TabSheet4, u8"「、」も改行する。");
  CheckBox21 = forms::Box(*this, "CheckBox21", TabSheet4, u8"指定桁数(全角)で行を分割");
  CheckBox17 = forms::Box(*this, "CheckBox17", TabSheet4, u8"認識文を入力部カーソル位置に挿入");
  CheckBox18 = forms::Box(*this, "CheckBox18", TabSheet4, u8"他のHanasoの確認修正パレットへも送信");
  Edit17 = forms::Field(*this, "Edit17", TabSheet4, u8"40");
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), TabSheet4);
  RichEdit1->SetVisible(false);
  Edit12 = forms::Field(*this, "Edit12", TabSheet4, u8"");
  Edit12->SetVisible(false);
  Edit12->OnChange = forms::Handler(this, &TF_DLL_main::Edit12Change);
  Edit6 = forms::Field(*this, "Edit6", speechGroup, u8"");
  Edit6->SetVisible(false);
  Edit6->OnChange = forms::Handler(this, &TF_DLL_main::Edit6Change);
}
