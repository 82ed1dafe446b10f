#include "input/ime_reading_hook.h"

#include <string>
#include <utility>

#include "main_window/talk2e.h"

namespace {

// The input method reports a reading with every composition message: none
// while the text is composed, the result's reading with a commit. A new
// reading marks the word it belongs to: the caret it started from becomes
// PrevReadingCaret and the caret after it ReadingCaret.
void TakeReading(Ttalk2e& form, const std::string& reading) {
  const std::string previous = std::exchange(form.ImeReading, reading);
  if (reading.empty() || reading == previous) return;
  form.PrevReadingCaret = form.ReadingCaret;
  form.ReadingCaret = form.RichEdit1->SelStart();
}

}  // namespace

void BindImeReadingHook(Ttalk2e& form) {
  forms::RichEdit& box = *form.RichEdit1;
  box.OnCompositionStart = [&form](forms::Component*) {
    if (form.ReadingCaptureOn()) form.ImeComposing = true;
  };
  box.OnCompositionUpdate = [&form](forms::Component*, const std::string&, int) {
    if (form.ReadingCaptureOn()) TakeReading(form, "");
  };
  box.OnCompositionCommit = [&form](forms::Component*, const std::string&, const std::string& reading) {
    if (form.ReadingCaptureOn()) TakeReading(form, reading);
  };
  box.OnCompositionEnd = [&form](forms::Component*) {
    if (form.ReadingCaptureOn()) form.ImeComposing = false;
  };
}
