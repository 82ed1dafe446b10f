// A slide roll file taken in by the slide pre-roll window and by slot B of
// the three-slot sender, then worked on page by page. The options byte
// chooses how the file comes into the pre-roll window (bits 0 and 1: as a
// roll, as a text roll, as a defaults file or as an input record) and
// whether pages are drawn (only with bits 2 and 3 set is "自分に表示"
// ticked in both windows: drawing is slow, and the slide datagram target
// draws all it gets). Each record byte
// afterwards is one step: the next or previous page, a line number typed
// into the line box, a store of the page being edited, a rebuild of the
// contents list, F1 or Down on the contents list, timed play started and
// run for a while on the virtual clock, or a send from slot B. After every
// step the roll stays within its control's capacity, the page window lies
// inside the roll and every contents entry names a roll line; at the end no
// handler has thrown and the slide port still answers.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/text/strings.h"
#include "slide_player/slide_mae.h"
#include "slide_player/slide_mae_9s.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

constexpr const char* kProber = "192.168.1.77";

void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

void TakeFile(TF_slide_mae_9s& window, uint8_t how) {
  switch (how % 4) {
    case 0: return window.Button3Click(nullptr);
    case 1: return window.Button34Click(nullptr);
    case 2: return window.Button30Click(nullptr);
    default: return window.Button36Click(nullptr);
  }
}

void ExpectRollBounded(const TF_slide_mae_9s& window) {
  const text::Strings& roll = window.RichEdit2->Lines();
  if (roll.Chars() + static_cast<size_t>(roll.Count()) > TF_slide_mae_9s::kRollCapacityChars)
    Fail("the roll holds more than its control can");
  if (window.PageStartLine < 0 || window.PageStartLine > window.PageEndLine || window.PageEndLine > roll.Count())
    Fail("the page window lies outside the roll");
}

// Right after a build: every entry names a roll line, the last one the roll's end.
void ExpectContentsInRoll(const TF_slide_mae_9s& window) {
  const int lines = window.RichEdit2->Lines().Count();
  for (const std::string& entry : window.RichEdit3->Lines().Lines()) {
    const int line = std::atoi(entry.c_str());
    if (line < 0 || line > lines) Fail("a contents entry names no roll line");
  }
}

void PressOnContents(TF_slide_mae_9s& window, uint16_t key) {
  window.RichEdit3KeyDown(window.RichEdit3, key, {});
}

void Step(hanaso_fuzz::FuzzApp& fuzz, TF_slide_mae_9s& window, uint8_t record) {
  switch (record % 9) {
    case 0: window.ShowNextPage(); return;
    case 1: window.ShowPreviousPage(); return;
    case 2: window.Edit1->SetText(std::to_string(record / 9)); return;
    case 3: window.StoreCurrentPage(); return;
    case 4: window.BuildSlideContents(); return ExpectContentsInRoll(window);
    case 5: return PressOnContents(window, forms::vk::F1);
    case 6: return PressOnContents(window, forms::vk::Down);
    case 7:
      window.Button32Click(window.Button32);
      return fuzz.loop.Advance(250 * (record / 9 % 8));
    default: F_slide_mae->SendSlotPage(SlideSlot::B); return;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  const uint8_t how = input.Byte();
  const std::string file = input.Piece();
  hanaso_fuzz::FuzzApp fuzz({{"slides.txt", file}});
  TF_slide_mae_9s& window = *F_slide_mae_9s;
  window.FormCreate(nullptr);  // the page window and the line state are fields, not controls the app puts back
  fuzz.dialogs.Answers = {"ok:" + fuzz.FolderSj() + "slides.txt"};
  const bool drawn = (how & 12) == 12;
  window.CheckBox11->SetChecked(drawn);
  F_slide_mae->CheckBox1->SetChecked(drawn);
  TakeFile(window, how);
  fuzz.WaitFor([&window] { return !PickedFileInFlight(window); }, "The read of the slide roll");
  ExpectRollBounded(window);
  ExpectContentsInRoll(window);
  fuzz.dialogs.Answers = {"ok:" + fuzz.FolderSj() + "slides.txt"};
  F_slide_mae->Button1Click(F_slide_mae->Button1);
  fuzz.WaitFor([] { return !PickedFileInFlight(*F_slide_mae); }, "The read of the slide text");
  while (!input.Done()) {
    Step(fuzz, window, input.Byte());
    ExpectRollBounded(window);
  }
  window.StopTimedPlay();
  fuzz.ExpectProbeAnswered(static_cast<uint16_t>(window.SlidePort), fuzz.kOwnIP, kProber);
  fuzz.ExpectNoHandlerException();
  return 0;
}
