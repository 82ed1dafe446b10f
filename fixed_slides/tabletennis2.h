#pragma once
#include <string>

#include "platform/forms/forms.h"

class TFtabletennis2 : public forms::Form {
public:
  TFtabletennis2(forms::Component* owner, std::string name);

};

inline TFtabletennis2* Ftabletennis2 = nullptr;
