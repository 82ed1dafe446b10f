// A roll file loaded into roll 1, appended as a file and fed as queued texts
// with correction marks, then flowed for a few ticks. The display's scroll
// is stopped by hand, so that the flowed lines are not drawn frame by frame.
// The program still answers a probe afterwards.
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/text/cp932.h"
#include "preroll/temp_mae_9i.h"
#include "tests/fuzz/fuzz_app.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  const std::string file = input.Piece();
  const std::string queued = input.Rest();
  hanaso_fuzz::FuzzApp fuzz({{"roll.txt", file}});
  talk2e->CheckBox82->SetChecked(true);
  TFtemp_mae_9i& roll = *Ftemp_mae_9i;
  roll.CheckBox1->SetChecked(true);
  fuzz.dialogs.Answers = {"ok:" + fuzz.FolderSj() + "roll.txt"};
  roll.Button36Click(nullptr);
  fuzz.WaitFor([&roll] { return !PickedFileInFlight(roll); }, "The read of the roll file");
  roll.CheckBox30->SetChecked(true);
  roll.CheckBox59->SetChecked(true);
  roll.Memo7->Lines().SetText("`2" + queued);
  roll.Timer1->SetInterval(500);
  fuzz.loop.Advance(500);
  roll.RichEdit1->SetSelStart(0);
  roll.CheckBox12->SetChecked(true);
  fuzz.loop.Advance(600 * 8);
  fuzz.ExpectProbeAnswered();
  return 0;
}
