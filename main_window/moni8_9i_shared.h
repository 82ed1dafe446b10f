#pragma once
// The part of the eight-person monitor that the caption core and the feature
// folders below the monitor's one write and read: the member rows' names and
// panes, the partner buttons and the clear-marker box. The monitor's form
// derives from it; its form description creates these controls.
#include <array>

#include "main_window/window_part.h"
#include "platform/forms/forms.h"

class TFmoni8_9iShared;
// The eight-person monitor as the folders below it see it; set when its form is made.
inline TFmoni8_9iShared* Fmoni8_9iShared = nullptr;

class TFmoni8_9iShared : public WindowPart<TFmoni8_9iShared, Fmoni8_9iShared> {
public:
  TFmoni8_9iShared(forms::Component* owner, std::string name) : WindowPart(this, owner, std::move(name)) {}

  // Per member slot 1 to 8: the member's name and its pane.
  forms::Edit* Edit36 = nullptr;
  forms::Edit* Edit37 = nullptr;
  forms::Edit* Edit38 = nullptr;
  forms::Edit* Edit39 = nullptr;
  forms::Edit* Edit81 = nullptr;
  forms::Edit* Edit82 = nullptr;
  forms::Edit* Edit83 = nullptr;
  forms::Edit* Edit84 = nullptr;
  forms::RichEdit* RichEdit1 = nullptr;
  forms::RichEdit* RichEdit2 = nullptr;
  forms::RichEdit* RichEdit3 = nullptr;
  forms::RichEdit* RichEdit4 = nullptr;
  forms::RichEdit* RichEdit5 = nullptr;
  forms::RichEdit* RichEdit6 = nullptr;
  forms::RichEdit* RichEdit7 = nullptr;
  forms::RichEdit* RichEdit8 = nullptr;
  // The same, member slot 1 first.
  std::array<forms::Edit*, 8> NameBoxes() const {
    return {Edit36, Edit37, Edit38, Edit39, Edit81, Edit82, Edit83, Edit84};
  }
  std::array<forms::RichEdit*, 8> Panes() const {
    return {RichEdit1, RichEdit2, RichEdit3, RichEdit4, RichEdit5, RichEdit6, RichEdit7, RichEdit8};
  }

  // === Pairing, per member slot 1 to 8: "な1".."な8" asks, "パ" releases ===
  forms::Button* Button3 = nullptr;
  forms::Button* Button5 = nullptr;
  forms::Button* Button7 = nullptr;
  forms::Button* Button9 = nullptr;
  forms::Button* Button11 = nullptr;
  forms::Button* Button13 = nullptr;
  forms::Button* Button15 = nullptr;
  forms::Button* Button17 = nullptr;
  forms::Button* Button4 = nullptr;
  forms::Button* Button6 = nullptr;
  forms::Button* Button8 = nullptr;
  forms::Button* Button10 = nullptr;
  forms::Button* Button12 = nullptr;
  forms::Button* Button14 = nullptr;
  forms::Button* Button16 = nullptr;
  forms::Button* Button18 = nullptr;
  std::array<forms::Button*, 8> RequestButtons() const {
    return {Button3, Button5, Button7, Button9, Button11, Button13, Button15, Button17};
  }
  std::array<forms::Button*, 8> ReleaseButtons() const {
    return {Button4, Button6, Button8, Button10, Button12, Button14, Button16, Button18};
  }

  forms::CheckBox* CheckBox1 = nullptr;  // "「●消去●」「$改行$」を表示しない。"
};
