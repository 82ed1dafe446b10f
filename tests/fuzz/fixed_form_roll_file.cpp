// A fixed-form roll file loaded through "前ﾛｰﾙ読込", then worked on page by
// page. The options byte ticks "連続コピー" (bit 0) and "最後へ貼付" (bit 1).
// Each record byte afterwards, up to twelve, is one step: a page number typed
// into the page box, next or previous page, insert, delete, copy, paste, add,
// a store of the frames, a frame edited, a save, a reset, or a second load of
// the same file. After every step the page buffer is empty or one whole
// page, the page label counts the roll's pages, the current page lies within
// the roll and the frames take typing exactly while a page is in the buffer;
// at the end no handler has thrown (a field text that is no integer is shown
// as the class library shows its conversion error, on purpose).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"
#include "main_window/text_file.h"
#include "platform/text/cp932.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

void ExpectOnePageInView(const TFtabletennis1& window) {
  const int buffered = window.Memo1->Lines().Count();
  if (buffered != 0 && buffered != window.LinesPerPage) Fail("the page buffer holds no whole page");
  const std::string label = window.Label2->Caption();
  if (!label.ends_with("/" + std::to_string(window.PageCount()))) Fail("the page label miscounts the pages");
  const int pages = window.PageCount();
  if (window.CurrentPageIndex < 0 || window.CurrentPageIndex >= std::max(pages, 1))
    Fail("the current page lies outside the roll");
  const bool pageInView = buffered == window.LinesPerPage && window.CurrentPageIndex < pages;
  for (const forms::Edit* frame : window.FrameEdits)
    if (frame->ReadOnly() == pageInView) Fail("the frames take typing without a page, or refuse it with one");
}

void Load(hanaso_fuzz::FuzzApp& fuzz, TFtabletennis1& window) {
  fuzz.dialogs.Answers = {"ok:" + fuzz.FolderSj() + "roll.sl1"};
  window.Button3Click(window.Button3);
  fuzz.WaitFor([&window] { return !PickedFileInFlight(window); }, "The read of the roll file");
}

void Step(hanaso_fuzz::FuzzApp& fuzz, TFtabletennis1& window, uint8_t record) {
  const int arg = record / 14;
  switch (record % 14) {
    case 0: return window.Edit2->SetText(std::to_string(arg - 4));
    case 1: return window.Button4Click(window.Button4);
    case 2: return window.Button5Click(window.Button5);
    case 3: return window.Button8Click(window.Button8);
    case 4: return window.Button9Click(window.Button9);
    case 5: return window.Button10Click(window.Button10);
    case 6: return window.Button12Click(window.Button12);
    case 7: return window.Button13Click(window.Button13);
    case 8: return window.StoreFixedPage();
    case 9: return window.FrameEdit(1 + arg % kFrameCount).SetText(arg % 2 ? "a,b" : "");
    case 10:
      fuzz.dialogs.Answers = {"ok:" + fuzz.FolderSj() + "saved.sl1"};
      return window.Button6Click(window.Button6);
    case 11: return window.Button7Click(window.Button7);
    case 12: return window.Edit2->SetText(arg % 2 ? "x" : "");
    default: return Load(fuzz, window);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  const uint8_t options = input.Byte();
  const std::string file = input.Piece();
  hanaso_fuzz::FuzzApp fuzz({{"roll.sl1", file}});
  TFtabletennis1& window = *Ftabletennis1;
  window.FormCreate(nullptr);  // the roll's page index is a field, not a control the app puts back
  // The page box shows the page it names, the designer's frame fields place
  // and size the frames: the put-back restores the fields and the frames.
  fuzz.PutBackQuietly(*window.Edit2);
  for (int n = 1; n <= kFrameCount; ++n) {
    const FrameFields& fields = Ftabletennis2->FieldsOf(n);
    for (forms::Edit* field : {fields.X, fields.Y, fields.Size, fields.Width}) fuzz.PutBackQuietly(*field);
  }
  window.CheckBox1->SetChecked(options & 1);
  window.CheckBox2->SetChecked(options & 2);
  Load(fuzz, window);
  ExpectOnePageInView(window);
  // Each step may load a page through some hundred field writes: twelve
  // steps reach every operation's paths while the target stays fast.
  constexpr int kMostSteps = 12;
  for (int steps = 0; steps < kMostSteps && !input.Done(); ++steps) {
    Step(fuzz, window, input.Byte());
    ExpectOnePageInView(window);
  }
  fuzz.AcceptShownErrors(sj(u8"' は整数ではありません."));
  fuzz.ExpectNoHandlerException();
  return 0;
}
