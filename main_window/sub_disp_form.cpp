// Form description of TFsub_disp: its controls and their design-time properties.
#include "main_window/sub_disp.h"

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

using forms::Handler;

// Builds the window as a panel filling it with the picture on top, and ties their events to the
// handlers of TFsub_disp. The size given here is only a start: FormCreate sizes the picture and
// sets the window's bounds from the place fields.
TFsub_disp::TFsub_disp(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"２ｎｄ（セカンド）モニター用表示"));
  SetClientSize(547, 377);
  Panel2 = forms::Place(Make<forms::Panel>("Panel2"), this);
  Panel2->SetAlign(forms::Align::Client);
  Image2 = forms::Place(Make<forms::Image>("Image2"), Panel2);
  OnCreate = Handler(this, &TFsub_disp::FormCreate);
  // The action is passed on by reference, so a change made in FormClose would reach the caller.
  OnClose = [this](forms::Component* sender, forms::CloseAction& action) { FormClose(sender, action); };
  OnResize = Handler(this, &TFsub_disp::FormResize);
  Image2->OnClick = Handler(this, &TFsub_disp::Image2Click);
  Image2->OnMouseDown = [this](forms::Component* sender, forms::MouseButton button, forms::ShiftState shift, int x,
                               int y) { Image2MouseDown(sender, button, shift, x, y); };
  Image2->OnMouseMove = [this](forms::Component* sender, forms::ShiftState shift, int x, int y) {
    Image2MouseMove(sender, shift, x, y);
  };
}
