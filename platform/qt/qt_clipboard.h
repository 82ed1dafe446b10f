#pragma once
// The desktop's clipboard for the program (CP932 in the program, UTF-8 on
// the desktop) and its beep. Need a QGuiApplication (or QApplication).
#include "platform/system/system.h"

namespace qtview {

class QtClipboard final : public sys::Clipboard {
public:
  void SetText(const std::string& cp932) override;
  // What the desktop holds; a character CP932 has not comes back as "?".
  std::string Text() override;
};

class QtBeeper final : public sys::Beeper {
public:
  void Beep() override;
};

}  // namespace qtview
