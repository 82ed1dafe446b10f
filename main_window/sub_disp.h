#pragma once
#include <string>

#include "platform/forms/forms.h"

class TFsub_disp : public forms::Form {
public:
  TFsub_disp(forms::Component* owner, std::string name);

};

extern TFsub_disp* Fsub_disp;
