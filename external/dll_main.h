#pragma once
#include <string>

#include "platform/forms/forms.h"

class TF_DLL_main : public forms::Form {
public:
  TF_DLL_main(forms::Component* owner, std::string name);

  forms::CheckBox* CheckBox11 = nullptr;  // "モニター部はUDPで通信する"
  forms::CheckBox* CheckBox13 = nullptr;  // "Hanaso_Partnerを起動する。"
  forms::Edit* Edit11 = nullptr;          // send box of the partner program link
  // The last text a speech recogniser delivered.
  std::string LastRecognisedText;
};

inline TF_DLL_main* F_DLL_main = nullptr;
