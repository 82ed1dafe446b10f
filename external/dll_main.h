#pragma once
#include <string>

#include "platform/forms/forms.h"

class TF_DLL_main : public forms::Form {
public:
  TF_DLL_main(forms::Component* owner, std::string name);

};

extern TF_DLL_main* F_DLL_main;
