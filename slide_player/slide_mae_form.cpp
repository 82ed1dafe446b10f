// Form description of TF_slide_mae: its controls and their design-time properties.
#include "slide_player/slide_mae.h"

#include "platform/forms/designer.h"

TF_slide_mae::TF_slide_mae(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"スライド前ロール(3枠)"));
  RichEdit3 = forms::Place(Make<forms::RichEdit>("RichEdit3"), this);
  RichEdit4 = forms::Place(Make<forms::RichEdit>("RichEdit4"), this);
  RichEdit7 = forms::Place(Make<forms::RichEdit>("RichEdit7"), this);
  // Controls whose values the settings text keeps.
  Panel2 = forms::Place(Make<forms::Panel>("Panel2"), this);
  Panel2->SetHeight(90);
  FontDialog1 = Make<forms::FontDialog>("FontDialog1");
  FontDialog1->Font.Name = sj(u8"ＭＳ Ｐゴシック");
  FontDialog1->Font.Color = 0;
  FontDialog1->Font.Size = 9;
  ColorDialog2 = Make<forms::ColorDialog>("ColorDialog2");
  ColorDialog2->SelColor = 12632256;
  ColorDialog1 = Make<forms::ColorDialog>("ColorDialog1");
  ColorDialog1->SelColor = 16777215;
  CheckBox1 = forms::Box(*this, "CheckBox1", this, u8"自分に表示する。");
}
