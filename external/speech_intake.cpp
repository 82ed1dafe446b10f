// The speech bridges' intake fields: a text written into one is handled as
// recognised sentences; the characters-per-minute field of the correction
// practice mirrors the manuscript pre-roll's.
#include <string>
#include <string_view>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"
#include "preroll/genkou_mae.h"

namespace {

constexpr size_t kMaxSentenceBytes = 510;

}  // namespace

void TF_DLL_main::Edit12Change(forms::Component*) { TakeIntake(*Edit12); }
void TF_DLL_main::Edit6Change(forms::Component*) { TakeIntake(*Edit6); }

void TF_DLL_main::TakeIntake(forms::Edit& field) {
  const std::string text = field.Text();
  if (text.empty()) return;
  for (std::string_view rest = text; !rest.empty();) {
    const std::string_view piece = text::CutBytes(rest, kMaxSentenceBytes);
    if (piece.empty()) break;
    if (OnRecognisedSentence) OnRecognisedSentence(std::string(piece));
    rest.remove_prefix(piece.size());
  }
  field.SetText("");
}

void TF_DLL_main::Edit15Change(forms::Component*) {
  if (Fgenkou_mae) Fgenkou_mae->Edit1->SetText(Edit15->Text());
}

void TF_DLL_main::OpenUrlInBrowser(const std::string& url) {
  if (!sys::StartProgram(BrowserProgram, {text::ToUtf8(url)}))
    talk2e->PostMessageLog(BrowserProgram + sj(u8"でページを開けませんでした。") + url);
}
