#pragma once
#include <string>

#include "platform/forms/forms.h"

class TFtabletennis1 : public forms::Form {
public:
  TFtabletennis1(forms::Component* owner, std::string name);

};

extern TFtabletennis1* Ftabletennis1;
