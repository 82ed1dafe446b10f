// A karaoke pre-roll file loaded through "読込" and replayed on the virtual
// clock: started, stopped, rewound, delayed, stretched and switched to clock
// times in any order. After every step the roll stays within its control's
// capacity, the line to run next lies within the roll, the next step is never
// due in the past, and no dialog opens beyond
// the file dialog; at the end no handler has thrown.
//
// Input: the file (two bytes of length, then the bytes), then one byte per
// step: its low three bits choose the step, the rest its amount.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "side_channels/karaoke.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

void Step(hanaso_fuzz::FuzzApp& fuzz, TFkaraoke& window, uint8_t record) {
  const int amount = record >> 3;
  switch (record & 7) {
    case 0: return window.Button32Click(window.Button32);
    case 1: return window.Button33Click(window.Button33);
    case 2: return window.Button1Click(window.Button1);
    case 3: return window.Edit41->SetText(std::to_string(amount - 16));
    case 4: return window.Edit42->SetText(std::to_string(amount * 1000 - 3240));
    case 5: return window.CheckBox7->SetChecked(!window.CheckBox7->Checked());
    default: return fuzz.loop.Advance(500 * amount);
  }
}

void ExpectReplayBounded(const TFkaraoke& window) {
  const text::Strings& roll = window.RichEdit1->Lines();
  if (roll.Chars() + static_cast<size_t>(roll.Count()) > TFkaraoke::kPrerollCapacityChars)
    Fail("the roll holds more than its control can");
  if (window.KaraokePrerollLine < 0 || window.KaraokePrerollLine > roll.Count())
    Fail("the line to run lies outside the roll");
  if (window.Timer2->Interval() < 0) Fail("a replay step due in the past");
}

// The replay is what is tried here: the display's scroll, stopped by hand
// and ticking once a second, draws none of the lines it commits.
void StopTheScroll(net::SimLan&) {
  talk2e->Edit11->SetText("1000");
  talk2e->CheckBox82->SetChecked(true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  hanaso_fuzz::FuzzApp fuzz(StopTheScroll, {{"karaoke.txt", input.Piece()}});
  TFkaraoke& window = *Fkaraoke;
  window.Button1Click(window.Button1);  // the replay's place is a field, not a control the app puts back
  fuzz.dialogs.Answers = {"ok:" + fuzz.FolderSj() + "karaoke.txt"};
  window.Button4Click(window.Button4);
  fuzz.WaitFor([] { return !PickedFileInFlight(*Fkaraoke); }, "The read of the karaoke roll");
  const size_t fileDialogs = fuzz.dialogs.Records.size();
  ExpectReplayBounded(window);
  while (!input.Done()) {
    Step(fuzz, window, input.Byte());
    ExpectReplayBounded(window);
    if (fuzz.dialogs.Records.size() != fileDialogs) Fail("a dialog opened");
  }
  window.Button33Click(window.Button33);
  fuzz.ExpectNoHandlerException();
  return 0;
}
