#pragma once
// The practice page's boxes as a running partner practice leaves them, set
// without the page's own handlers: the start box (the partner program runs)
// and the LAN recording control box (lines are copied to the partner
// program). For tests of the code that reads them; the page's own tests
// tick them as a person does.
#include <utility>

#include "external/dll_main.h"

namespace hanaso_test {

inline void SetWithoutHandler(forms::CheckBox& box, bool checked) {
  const forms::NotifyEvent click = std::exchange(box.OnClick, nullptr);
  box.SetChecked(checked);
  box.OnClick = click;
}

// Started and in mode 1, "問題を読込んで練習する。", as the start leaves it.
inline void MarkPartnerProgramRunning() {
  SetWithoutHandler(*F_DLL_main->CheckBox13, true);
  F_DLL_main->RadioButton61->SetChecked(true);
}

inline void MarkPartnerLanRecording() { SetWithoutHandler(*F_DLL_main->CheckBox15, true); }

}  // namespace hanaso_test
