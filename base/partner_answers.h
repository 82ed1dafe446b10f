#pragma once
// The words with which the partner program ends a speech-rate change ("2A")
// in its answer "09": the main program shows its practice controls again
// after either, and says the problem's rate changed only after the first.
#include <string>

#include "platform/text/cp932.h"

inline const std::string& SpeedChangedWord() { return sj(u8"★Partnerの処理終了待ち解除★"); }
inline const std::string& SpeedUnchangedWord() { return sj(u8"★問題速度は変更しませんでした★"); }
