// Form description of TFgenkou_mae: its controls and their design-time properties.
#include "preroll/genkou_mae.h"

#include "platform/forms/designer.h"

TFgenkou_mae::TFgenkou_mae(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"原稿前ロール"));
  RichEdit9 = forms::Place(Make<forms::RichEdit>("RichEdit9"), this);
  RichEdit12 = forms::Place(Make<forms::RichEdit>("RichEdit12"), this);
  RichEdit15 = forms::Place(Make<forms::RichEdit>("RichEdit15"), this);
  CheckBox10 = forms::Box(*this, "CheckBox10", this, u8"他のパソコンから動かしてもらう。");
  // Controls whose values the settings text keeps.
  FontDialog1 = Make<forms::FontDialog>("FontDialog1");
  FontDialog1->Font.Name = sj(u8"ＭＳ Ｐゴシック");
  FontDialog1->Font.Color = 0;
  FontDialog1->Font.Size = 9;
  ColorDialog1 = Make<forms::ColorDialog>("ColorDialog1");
  ColorDialog1->SelColor = 16777215;
  Panel1 = forms::Place(Make<forms::Panel>("Panel1"), this);
  Panel1->SetHeight(256);
  Panel7 = forms::Place(Make<forms::Panel>("Panel7"), this);
  Panel7->SetHeight(41);
  Panel5 = forms::Place(Make<forms::Panel>("Panel5"), this);
  Panel5->SetWidth(225);
  CheckBox6 = forms::Box(*this, "CheckBox6", this, u8"Chrom音声入力の代わりに流す");
  CheckBox4 = forms::Box(*this, "CheckBox4", this, u8"確認修正パレットへ1行づつ流す");
  CheckBox5 = forms::Box(*this, "CheckBox5", this, u8"表示に1行づつ流す");
  Edit1 = forms::Field(*this, "Edit1", this, u8"100");
}
