// The reading capture's hook on the input method: the main input box's
// composition events keep ImeReading, the reading carets and ImeComposing
// while reading capture is on.
#include <string>
#include <utility>

#include "main_window/talk2e.h"

void Ttalk2e::RichEdit1CompositionStart(forms::Component* Sender) {
  if (ReadingCaptureOn()) ImeComposing = true;
}

void Ttalk2e::RichEdit1CompositionUpdate(forms::Component* Sender, const std::string& preedit, int caret) {
  if (ReadingCaptureOn()) TakeReading("");
}

void Ttalk2e::RichEdit1CompositionCommit(forms::Component* Sender, const std::string& result,
                                         const std::string& reading) {
  if (ReadingCaptureOn()) TakeReading(reading);
}

void Ttalk2e::RichEdit1CompositionEnd(forms::Component* Sender) {
  if (ReadingCaptureOn()) ImeComposing = false;
}

// The input method reports a reading with every composition message: none
// while the text is composed, the result's reading with a commit. A new
// reading marks the word it belongs to: the caret it started from becomes
// PrevReadingCaret and the caret after it ReadingCaret.
void Ttalk2e::TakeReading(const std::string& reading) {
  const std::string previous = std::exchange(ImeReading, reading);
  if (reading.empty() || reading == previous) return;
  PrevReadingCaret = ReadingCaret;
  ReadingCaret = RichEdit1->SelStart();
}
