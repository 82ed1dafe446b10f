#pragma once
#include <array>
#include <string>

#include "platform/forms/forms.h"

class TFtabletennis1 : public forms::Form {
public:
  TFtabletennis1(forms::Component* owner, std::string name);

  forms::CheckBox* CheckBox4 = nullptr;  // "入力を枠に振り分け表示"

  // Texts of the frames 0 to 30.
  std::array<std::string, 31> FrameTexts;
  // Puts one input line into the frame its first character names.
  void RouteInputToFrame(const std::string& line);

  // Follows the lines the main window shows while CheckBox4 is ticked.
  void FormCreate(forms::Component* Sender);
};

inline TFtabletennis1* Ftabletennis1 = nullptr;
