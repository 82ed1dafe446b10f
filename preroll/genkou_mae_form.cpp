// Form description of TFgenkou_mae: its controls and their design-time properties.
#include "preroll/genkou_mae.h"

#include "main_window/talk2e.h"
#include "platform/forms/designer.h"

TFgenkou_mae::TFgenkou_mae(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"原稿前ロール"));
  RichEdit9 = forms::Place(Make<forms::RichEdit>("RichEdit9"), this);
  RichEdit12 = forms::Place(Make<forms::RichEdit>("RichEdit12"), this);
  RichEdit15 = forms::Place(Make<forms::RichEdit>("RichEdit15"), this);
  CheckBox10 = forms::Box(*this, "CheckBox10", this, u8"他のパソコンから動かしてもらう。");
  CreateRollControls();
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

// The three rolls: source text, current-line view, context views above and
// below, line-number edits and the link options.
void TFgenkou_mae::CreateRollControls() {
  CheckBox9 = forms::Box(*this, "CheckBox9", this, u8"他のパソコンのロールを動かす。");
  CheckBox17 = forms::Box(*this, "CheckBox17", this, u8"A");
  CheckBox18 = forms::Box(*this, "CheckBox18", this, u8"B");
  CheckBox19 = forms::Box(*this, "CheckBox19", this, u8"C");
  Edit46 = forms::Field(*this, "Edit46", this, u8"9999");
  Edit76 = forms::Field(*this, "Edit76", this, u8"0");
  Edit47 = forms::Field(*this, "Edit47", this, u8"0");
  Edit55 = forms::Field(*this, "Edit55", this, u8"");
  Edit74 = forms::Field(*this, "Edit74", this, u8"");
  Edit75 = forms::Field(*this, "Edit75", this, u8"");
  RichEdit7 = forms::Place(Make<forms::RichEdit>("RichEdit7"), this);
  RichEdit10 = forms::Place(Make<forms::RichEdit>("RichEdit10"), this);
  RichEdit17 = forms::Place(Make<forms::RichEdit>("RichEdit17"), this);
  Memo6 = forms::Place(Make<forms::Memo>("Memo6"), this);
  Memo4 = forms::Place(Make<forms::Memo>("Memo4"), this);
  Memo2 = forms::Place(Make<forms::Memo>("Memo2"), this);
  Memo5 = forms::Place(Make<forms::Memo>("Memo5"), this);
  Memo3 = forms::Place(Make<forms::Memo>("Memo3"), this);
  Memo1 = forms::Place(Make<forms::Memo>("Memo1"), this);
  Rolls = {Roll{CheckBox17, Edit46, Edit55, RichEdit7, RichEdit9, Memo6, Memo5},
           Roll{CheckBox18, Edit76, Edit74, RichEdit10, RichEdit12, Memo4, Memo3},
           Roll{CheckBox19, Edit47, Edit75, RichEdit17, RichEdit15, Memo2, Memo1}};
  for (int roll = 0; roll < 3; ++roll)
    Rolls[static_cast<size_t>(roll)].LineNumber->OnChange = [this, roll](forms::Component*) { LineNumberChange(roll); };
  // The line link's receiver sits below this window: it reaches the rolls through the main window.
  talk2e->OnManuscriptLineReceived = [this](int roll, int n) { FollowLinkedLine(roll, n); };
}
