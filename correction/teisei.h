#pragma once
#include <string>

#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

class TF_teisei : public forms::Form {
public:
  TF_teisei(forms::Component* owner, std::string name);

  // Controls whose values the settings text keeps; their features build on them.
  forms::CheckBox* CheckBox1 = nullptr;  // "訂正箇所をテロップで流す。"
  forms::GroupBox* GroupBoxPlace = nullptr;
  forms::RadioButton* RadioButton1 = nullptr;  // "全部"
  forms::RadioButton* RadioButton2 = nullptr;  // "最後"
  forms::RadioButton* RadioButton3 = nullptr;  // "２番目"
  forms::RadioButton* RadioButton4 = nullptr;  // "３番目"
  forms::RadioButton* RadioButton5 = nullptr;  // "４番目"
  forms::RadioButton* RadioButton6 = nullptr;  // "５番目"
  forms::GroupBox* GroupBoxColour = nullptr;
  forms::RadioButton* RadioButton7 = nullptr;  // "`1"
  forms::RadioButton* RadioButton8 = nullptr;  // "`2"
  forms::RadioButton* RadioButton9 = nullptr;  // "`3"
  forms::RadioButton* RadioButton10 = nullptr;  // "`4"
  forms::RadioButton* RadioButton11 = nullptr;  // "`5"
  forms::RadioButton* RadioButton12 = nullptr;  // "`6"
  forms::RadioButton* RadioButton13 = nullptr;  // "`7"
  forms::RadioButton* RadioButton14 = nullptr;  // "`8"
  forms::RadioButton* RadioButton15 = nullptr;  // "無し"

  net::UdpServer* IdUDPServer1 = nullptr;  // correction sending

private:
  // Role ports: the channel's ports of the servers above, set by the port plan.
  int CorrectionSendPort = 0;
};

inline TF_teisei* F_teisei = nullptr;
