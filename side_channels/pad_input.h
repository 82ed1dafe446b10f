#pragma once
#include <string>

#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

class TFpad_input : public forms::Form {
public:
  TFpad_input(forms::Component* owner, std::string name);

  forms::CheckBox* CheckBox4;        // "メインウィンドの「枠なし」画面に表示する。"
  forms::RadioButton* RadioButton1;  // "文字": the pen follows the display font colour
  forms::RadioButton* RadioButton2;  // "背景": the pen follows the display background
  forms::Image* Image1;              // handwriting picture
  forms::Image* Image2;              // cut sheet
  net::UdpServer* IdUDPServer1;  // port 6737

  // Fills both pictures with the display background; the pen keeps its colour.
  void ClearPadImages();
};

extern TFpad_input* Fpad_input;
