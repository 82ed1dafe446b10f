// Form description of TFtemp_moni_9i: its controls and their design-time properties.
#include "preroll/temp_moni_9i.h"

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

TFtemp_moni_9i::TFtemp_moni_9i(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"テンプレート前ロールモニター"));
  // Controls whose values the settings text keeps.
  Panel4 = forms::Place(Make<forms::Panel>("Panel4"), this);
  Panel4->SetHeight(2);
  Panel1 = forms::Place(Make<forms::Panel>("Panel1"), this);
  Panel1->SetHeight(57);
  Panel2 = forms::Place(Make<forms::Panel>("Panel2"), this);
  Panel2->SetHeight(45);
  FontDialog1 = Make<forms::FontDialog>("FontDialog1");
  FontDialog1->Font.Name = sj(u8"ＭＳ Ｐゴシック");
  FontDialog1->Font.Color = -2147483640;
  FontDialog1->Font.Size = 9;
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), this);
  RichEdit1->SetColor(-2147483643);
  CheckBox1 = forms::Box(*this, "CheckBox1", this, u8"右端で折り返す");
}
