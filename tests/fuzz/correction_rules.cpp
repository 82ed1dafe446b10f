// The automatic correction with rules and a caption from the input: roll 2,
// the back side and the option boxes; a caption holding a mark comes back as it was,
// no mark is left in any other output, and no rule grows a text past what
// a receiver takes.
#include <algorithm>
#include <cstdlib>

#include "platform/text/cp932.h"
#include "preroll/temp_mae_9i.h"
#include "tests/fuzz/fuzz_app.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  hanaso_fuzz::FuzzApp fuzz;
  const uint8_t options = input.Byte();
  Ftemp_mae_9i->CheckBox37->SetChecked(options & 1);
  // The back side needs a target; both questions are declined, so roll 2 and the back side stay as set below.
  fuzz.dialogs.Answers = {"no", "no"};
  Ftemp_mae_9i->CheckBox42->SetChecked(true);
  Ftemp_mae_9i->CheckBox38->SetChecked(options & 2);
  Ftemp_mae_9i->CheckBox39->SetChecked(options & 4);
  Ftemp_mae_9i->CheckBox59->SetChecked(options & 8);
  Ftemp_mae_9i->RichEdit2->SetText(input.Piece());
  Ftemp_mae_9i->Memo2->SetText(input.Piece());
  Ftemp_mae_9i->LoadBackSideRules();
  const std::string caption = input.Rest();
  const std::string corrected = Ftemp_mae_9i->ApplyCorrectionRules(caption);
  const auto holdsMark = [](const std::string& s) {
    return text::FindText(s, sj(u8"■")) != std::string::npos || text::FindText(s, sj(u8"◆")) != std::string::npos;
  };
  if (holdsMark(caption)) {
    if (corrected != caption) std::abort();
    return 0;
  }
  if (holdsMark(corrected)) std::abort();
  // Rules stop growing a text at 1023 bytes; the two marks' bytes that a rule
  // may turn into text and a lone lead byte at the end come beside it.
  if (corrected.size() > std::max(caption.size() + 4, size_t{1023 + 4 + 1})) std::abort();
  // Without rules nothing changes: no byte of a mark stays behind, not even
  // glued to a lead byte that ends the caption.
  Ftemp_mae_9i->RichEdit2->SetText("");
  Ftemp_mae_9i->CheckBox38->SetChecked(false);
  if (Ftemp_mae_9i->ApplyCorrectionRules(caption) != caption) std::abort();
  return 0;
}
