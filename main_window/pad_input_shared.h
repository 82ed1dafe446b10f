#pragma once
// The part of the handwriting pad that the caption core draws with: the
// stage and the cut sheet, the pen colour choices that follow the display's
// colours, and where the pad shows. The pad's form derives from it; its form
// description creates these controls.
#include "main_window/window_part.h"
#include "platform/forms/forms.h"

class TFpad_inputShared;
// The handwriting pad as the folders below it see it; set when its form is made.
inline TFpad_inputShared* Fpad_inputShared = nullptr;

class TFpad_inputShared : public WindowPart<TFpad_inputShared, Fpad_inputShared> {
public:
  TFpad_inputShared(forms::Component* owner, std::string name) : WindowPart(this, owner, std::move(name)) {}

  forms::RadioButton* RadioButton1 = nullptr;  // "文字": the display font colour
  forms::RadioButton* RadioButton2 = nullptr;  // "背景": the display background colour
  forms::CheckBox* CheckBox4 = nullptr;  // "メインウィンドの「枠なし」画面に表示する。"
  forms::CheckBox* CheckBox2 = nullptr;  // "カットシートを固定の大きさにする。"
  forms::Image* Image2 = nullptr;        // the cut sheet
  forms::Image* Image1 = nullptr;        // the stage, one to one with the frameless display
};
