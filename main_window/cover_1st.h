#pragma once
#include <functional>
#include <string>

#include "platform/forms/forms.h"

// The picture or colour cover: a borderless window over the desktop behind
// the caption windows.
class TFcover_1st : public forms::Form {
public:
  TFcover_1st(forms::Component* owner, std::string name);

  forms::Image* Image1 = nullptr;  // stretched: the cover picture or colour

  // === Keeping the captions in front (cover_1st.cpp) =========================
  void Image1Click(forms::Component* Sender);
  // After a click has brought the caption windows up: the display PC's
  // camera window comes up too (set when the program is put together).
  std::function<void()> OnClickedForCamera;
  void FormShow(forms::Component* Sender);
};

inline TFcover_1st* Fcover_1st = nullptr;
