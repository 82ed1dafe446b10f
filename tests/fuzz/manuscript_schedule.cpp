// A manuscript roll file loaded into roll A and a schedule file into roll
// B, then the schedule check, a start and a few feed steps: the input's
// first piece is roll A, the rest roll B. The display's scroll is stopped by
// hand, so that the fed lines are not drawn frame by frame. The program
// still answers a probe afterwards.
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "preroll/genkou_mae.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

void StopTheScroll(net::SimLan&) { talk2e->CheckBox82->SetChecked(true); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  const std::string rollA = input.Piece();
  const std::string rollB = input.Rest();
  hanaso_fuzz::FuzzApp fuzz(StopTheScroll, {{"a.txt", rollA}, {"b.txt", rollB}});
  TFgenkou_mae::ParseScheduleTime(rollB);
  fuzz.dialogs.Answers = {"ok:" + fuzz.FolderSj() + "a.txt", "ok:" + fuzz.FolderSj() + "b.txt"};
  for (forms::Button* load : {Fgenkou_mae->Button36, Fgenkou_mae->Button48}) {
    load->Click();
    fuzz.WaitFor([] { return !PickedFileInFlight(*Fgenkou_mae); }, "The read of the manuscript roll");
  }
  Fgenkou_mae->CheckBox2->SetChecked(true);
  Fgenkou_mae->Button3->Click();
  fuzz.loop.Advance(10000);
  Fgenkou_mae->CheckBox2->SetChecked(false);
  Fgenkou_mae->CheckBox5->SetChecked(true);
  Fgenkou_mae->Button3->Click();
  fuzz.loop.Advance(10000);
  fuzz.ExpectProbeAnswered();
  return 0;
}
