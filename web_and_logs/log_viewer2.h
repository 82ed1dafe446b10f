#pragma once
#include <string>

#include "platform/forms/forms.h"

class TFlog_viewer2 : public forms::Form {
public:
  TFlog_viewer2(forms::Component* owner, std::string name);

};

inline TFlog_viewer2* Flog_viewer2 = nullptr;
