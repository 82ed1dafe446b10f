// Form description of TFwa_stop_moni: its controls and their design-time properties.
#include "main_window/wa_stop_moni.h"

#include "main_window/window_lists.h"
#include "platform/forms/designer.h"

using forms::Handler;
using forms::Place;

// Builds the control tree before wiring it: Make creates each control by name and Place puts it
// into its parent, so a panel has to exist before the buttons or memo inside it.
TFwa_stop_moni::TFwa_stop_moni(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"ワ停止モニター"));
  Panel1 = Place(Make<forms::Panel>("Panel1"), this);
  Panel1->SetAlign(forms::Align::Top);
  Panel1->SetHeight(33);
  Button1 = Place(Make<forms::Button>("Button1"), Panel1, u8"フォント");
  Button2 = Place(Make<forms::Button>("Button2"), Panel1, u8"背景色");
  Splitter1 = Place(Make<forms::Splitter>("Splitter1"), this);
  // Takes the same top alignment as Panel1, leaving Panel2 and its memo the space that remains.
  Splitter1->SetAlign(forms::Align::Top);
  Panel2 = Place(Make<forms::Panel>("Panel2"), this);
  Panel2->SetAlign(forms::Align::Client);
  Memo2 = Place(Make<forms::Memo>("Memo2"), Panel2);
  Memo2->SetAlign(forms::Align::Client);
  Memo2->SetWordWrap(false);
  Memo2->SetMaxLength(65536);
  FontDialog1 = Make<forms::FontDialog>("FontDialog1");
  ColorDialog1 = Make<forms::ColorDialog>("ColorDialog1");

  // Connected after the controls are set up, so the property changes above reach no handler of
  // this window.
  OnCreate = Handler(this, &TFwa_stop_moni::FormCreate);
  OnResize = Handler(this, &TFwa_stop_moni::FormResize);
  Button1->OnClick = Handler(this, &TFwa_stop_moni::Button1Click);
  Button2->OnClick = Handler(this, &TFwa_stop_moni::Button2Click);
  Splitter1->OnMoved = Handler(this, &TFwa_stop_moni::Splitter1Moved);
  // With no label names passed, the red and maroon lists stay empty.
  FollowWindowColours(*this);
}
