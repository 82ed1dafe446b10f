#pragma once
#include <string>

#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

class TF_slide_mae_9s : public forms::Form {
public:
  TF_slide_mae_9s(forms::Component* owner, std::string name);

  // Controls whose values the settings text keeps; their features build on them.
  forms::CheckBox* CheckBox11 = nullptr;  // "自分に表示"
  forms::CheckBox* CheckBox1 = nullptr;  // "送信する"
  forms::CheckBox* CheckBox3 = nullptr;  // "読込み時、目次に「ページ全体」指定も表示"
  forms::CheckBox* CheckBox6 = nullptr;  // "動画の再生指示の時、枠のみ表示"
  forms::CheckBox* CheckBox5 = nullptr;  // "連動スクロール"

  forms::RichEdit* RichEdit3 = nullptr;  // slide roll
  net::UdpServer* IdUDPServer1 = nullptr;  // slide pages


  // === Slide mode (slide_mode.cpp) ===
  forms::Timer* Timer1 = nullptr;  // page drawing, idle until the main window's slide button starts it
  // Gives the main window over to the slide screen: page control and display
  // hidden, the second surface shown, the scroll stopped, no border.
  void EnterSlideMode();

private:
  // Role ports: the channel's ports of the servers above, set by the port plan.
  int SlidePagePort = 0;
};

inline TF_slide_mae_9s* F_slide_mae_9s = nullptr;
