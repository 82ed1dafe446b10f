#pragma once
#include <string>

#include "platform/forms/forms.h"

// The second-monitor window: a borderless panel filling the window and on it
// the picture that repeats the caption display.
class TFsub_disp : public forms::Form {
public:
  TFsub_disp(forms::Component* owner, std::string name);

  forms::Panel* Panel2 = nullptr;
  forms::Image* Image2 = nullptr;

  void FormCreate(forms::Component* Sender);
  void FormClose(forms::Component* Sender, forms::CloseAction& Action);
  void FormResize(forms::Component* Sender);
  void Image2Click(forms::Component* Sender);
  void Image2MouseDown(forms::Component* Sender, forms::MouseButton Button, forms::ShiftState Shift, int X, int Y);
  void Image2MouseMove(forms::Component* Sender, forms::ShiftState Shift, int X, int Y);
};

inline TFsub_disp* Fsub_disp = nullptr;
