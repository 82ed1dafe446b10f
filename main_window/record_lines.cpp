// The record lines of this PC's own actions on the explanation page.
#include "base/time_text.h"
#include "main_window/talk2e.h"
#include "platform/forms/application.h"
#include "platform/text/cp932.h"

void Ttalk2e::AddInputRecord(const std::string& text) {
  RichEdit3->Lines().Add(PlainClockText(forms::App()->Loop().LocalTime()) + sj(u8",[自分],") + text);
}
