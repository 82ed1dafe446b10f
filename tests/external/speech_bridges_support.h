#pragma once
// The running program with the speech bridges' options at hand: what
// reaches roll 1's hand-over memo, and the captions that left for member 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "external/dll_main.h"
#include "preroll/temp_mae_9i.h"
#include "tests/main_window/typist_input_support.h"

namespace hanaso_test {

class SpeechBridgeFixture : public TeamTypistFixture {
protected:
  // A route box ticked; roll 1's confirmation, which it switches on, is
  // switched off again so that the hand-over memo keeps what it gets.
  void RouteToRoll1(forms::CheckBox* box) {
    box->SetChecked(true);
    Ftemp_mae_9i->CheckBox30->SetChecked(false);
  }
  std::vector<std::string> HandedToRoll1() const { return Ftemp_mae_9i->Memo4->Lines().Lines(); }
  // Lets every queued hand-over and pause run.
  void DrainHandOvers() {
    for (int i = 0; i < 1000 && F_DLL_main->Roll1HandOvers.Busy(); ++i) loop.Advance(TF_DLL_main::kSplitPauseMs);
  }
  void Rule(const std::u8string& line) { Ftemp_mae_9i->RichEdit2->SetText(Sj(line) + "\r\n"); }
};

}  // namespace hanaso_test
