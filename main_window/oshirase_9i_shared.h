#pragma once
// The part of the notice window that the input folder reads: whether telops
// are refused. The notice window's form derives from it; its form
// description creates the box.
#include "main_window/window_part.h"
#include "platform/forms/forms.h"

class TFoshirase_9iShared;
// The notice window as the folders below it see it; set when its form is made.
inline TFoshirase_9iShared* Foshirase_9iShared = nullptr;

class TFoshirase_9iShared : public WindowPart<TFoshirase_9iShared, Foshirase_9iShared> {
public:
  TFoshirase_9iShared(forms::Component* owner, std::string name) : WindowPart(this, owner, std::move(name)) {}

  forms::CheckBox* CheckBox12 = nullptr;  // "テロップを受信しない", mirrored with the main window's CheckBox16
};
