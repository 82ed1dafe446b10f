// Form description of TFshusei_moni: its controls and their design-time properties.
#include "correction/shusei_moni.h"

#include "correction/kakunin.h"
#include "main_window/window_lists.h"
#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

TFshusei_moni::TFshusei_moni(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"確認修正モニター"));
  // Controls whose values the settings text keeps.
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), this);
  RichEdit1->SetFont(gfx::Font{.Name = sj(u8"ＭＳ Ｐゴシック"), .Size = 9, .Color = -2147483640});
  RichEdit1->SetColor(-2147483643);

  // === Correction monitor (correction_monitor.cpp) ===
  PageControl1 = forms::Place(Make<forms::PageControl>("PageControl1"), this);
  PageControl1->SetAlign(forms::Align::Client);
  TabSheet1 = forms::Place(Make<forms::TabSheet>("TabSheet1", PageControl1), PageControl1, u8"モニター");
  TabSheet2 = forms::Place(Make<forms::TabSheet>("TabSheet2", PageControl1), PageControl1, u8"設定");
  // RichEdit1 was placed on the form before any page existed, so it moves to the monitor page
  // here. The client alignment that follows then fills that page and not the whole form.
  RichEdit1->SetParent(TabSheet1);
  RichEdit1->SetAlign(forms::Align::Client);
  RichEdit1->SetMaxLength(1536);
  // Fkakunin is dereferenced here, so the palette window has to exist before this one is
  // constructed. Lines it already holds in MonitorLines show at once.
  RichEdit1->Lines().Assign({Fkakunin->MonitorLines.begin(), Fkakunin->MonitorLines.end()});
  Button1 = forms::Place(Make<forms::Button>("Button1"), TabSheet2, u8"フォント");
  Button2 = forms::Place(Make<forms::Button>("Button2"), TabSheet2, u8"背景色");
  OnCreate = forms::Handler(this, &TFshusei_moni::FormCreate);
  OnResize = forms::Handler(this, &TFshusei_moni::FormResize);
  // The page control gets a resize handler of its own beside the form's, so a change of its size
  // is handled even when it does not come through FormResize.
  PageControl1->OnResize = forms::Handler(this, &TFshusei_moni::PageControl1Resize);
  Button1->OnClick = forms::Handler(this, &TFshusei_moni::Button1Click);
  Button2->OnClick = forms::Handler(this, &TFshusei_moni::Button2Click);
  FollowWindowColours(*this);
  ShowChannelInCaption(*this, u8" :確認修正モニター");
}
