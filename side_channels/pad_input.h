#pragma once
#include <string>

#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

class TFpad_input : public forms::Form {
public:
  TFpad_input(forms::Component* owner, std::string name);

  // Controls whose values the settings text keeps; their features build on them.
  forms::Panel* Panel1 = nullptr;
  forms::CheckBox* CheckBox1 = nullptr;  // "パートナーから受信する。"
  forms::CheckBox* CheckBox2 = nullptr;  // "カットシートを固定の大きさにする。"

  forms::CheckBox* CheckBox4 = nullptr;        // "メインウィンドの「枠なし」画面に表示する。"
  forms::RadioButton* RadioButton1 = nullptr;  // "文字": the pen follows the display font colour
  forms::RadioButton* RadioButton2 = nullptr;  // "背景": the pen follows the display background
  forms::Image* Image1 = nullptr;              // handwriting picture
  forms::Image* Image2 = nullptr;              // cut sheet
  net::UdpServer* IdUDPServer1 = nullptr;  // handwriting pad strokes

  void FormCreate(forms::Component* Sender);
  // Fills both pictures with the display background; the pen keeps its colour.
  void ClearPadImages();
  // The display held still while a cut sheet is taken from the frameless screen, and released.
  void PadRedrawAndStop();
  void PadResumeScroll();
  // Fills the cut sheet with the display background; its pen keeps its colour.
  void ClearPadCutSheet();
  // One received stroke: "120034" a line to (12, 34), "-120034" a move there.
  void ApplyPadStroke(const std::string& text, const std::string& sender);

private:
  // Role ports: the channel's ports of the servers above, set by the port plan.
  int PadPort = 0;
};

inline TFpad_input* Fpad_input = nullptr;
