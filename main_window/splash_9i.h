#pragma once
// The splash window shown while the windows are created.
#include <string>

#include "platform/forms/forms.h"

class TFsplash_9i : public forms::Form {
public:
  TFsplash_9i(forms::Component* owner, std::string name);

  forms::Image* Image1 = nullptr;
  forms::Button* Button1 = nullptr;  // "×"

  void Button1Click(forms::Component* Sender);
};

inline TFsplash_9i* Fsplash_9i = nullptr;
