#pragma once
#include <string>

#include "platform/forms/forms.h"

class TF_DLL_main : public forms::Form {
public:
  TF_DLL_main(forms::Component* owner, std::string name);

  forms::CheckBox* CheckBox11 = nullptr;  // "モニター部はUDPで通信する"
  forms::CheckBox* CheckBox13 = nullptr;  // "Hanaso_Partnerを起動する。"
  forms::CheckBox* CheckBox8 = nullptr;   // "TCP/IPで通信する": the caption streams take the TCP relay
  forms::CheckBox* CheckBox23 = nullptr;  // "Brg受信(Web→このPC→LAN)"
  forms::CheckBox* CheckBox15 = nullptr;  // "「LANも記録する」の制御用チェック"
  forms::Edit* Edit11 = nullptr;          // send box of the partner program link
  // The last text a speech recogniser delivered.
  std::string LastRecognisedText;
};

inline TF_DLL_main* F_DLL_main = nullptr;
