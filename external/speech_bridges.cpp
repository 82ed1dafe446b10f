// What the speech recognisers deliver: a text written into an intake field
// is handled as recognised sentences; a text inserted at the main input
// box's caret; the split buffer cut into roll 1 of the template pre-roll.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "preroll/temp_mae_9i.h"

namespace {

constexpr size_t kMaxSentenceBytes = 510;

// A text written into an intake field goes out in pieces of at most 510
// bytes, each a recognised sentence; then the field empties itself.
void TakeIntake(forms::Edit& field, const std::function<void(const std::string&)>& onSentence) {
  const std::string text = field.Text();
  if (text.empty()) return;
  for (std::string_view rest = text; !rest.empty();) {
    const std::string_view piece = text::CutBytes(rest, kMaxSentenceBytes);
    if (piece.empty()) break;
    if (onSentence) onSentence(std::string(piece));
    rest.remove_prefix(piece.size());
  }
  field.SetText("");
}

bool EndsPiece(std::string_view character, bool atCommas) {
  return character == sj(u8"。") || (atCommas && character == sj(u8"、"));
}

// Pieces ending with their mark; what follows the last mark is a piece too.
std::vector<std::string> SentencePieces(const std::string& text, bool atCommas) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t pos = 0; pos < text.size();) {
    const size_t length = text::CharLength(text, pos);
    pos += length;
    if (EndsPiece(std::string_view(text).substr(pos - length, length), atCommas)) {
      pieces.push_back(text.substr(start, pos - start));
      start = pos;
    }
  }
  if (start < text.size()) pieces.push_back(text.substr(start));
  return pieces;
}

}  // namespace

void TF_DLL_main::Edit12Change(forms::Component*) { TakeIntake(*Edit12, OnRecognisedSentence); }
void TF_DLL_main::Edit6Change(forms::Component*) { TakeIntake(*Edit6, OnRecognisedSentence); }

void TF_DLL_main::InsertTextAtInputCaret(const std::string& text) {
  forms::RichEdit& input = *talk2e->RichEdit1;
  if (input.Text().size() + text.size() > kInputCaretLimit) {
    input.SetText("");
    talk2e->PostMessageLog(sj(u8"1024バイトを超えたので、入力部を消去して、入力部カーソル位置にに挿入した。"));
  }
  input.SetSelLength(0);
  input.SetSelText(text);
}

void TF_DLL_main::SplitTextToRoll1() {
  // Line breaks in the buffer only join the sentences.
  const std::string text = text::ReplaceAll(RichEdit1->Text(), "\r\n", "");
  for (std::string& piece : SentencePieces(text, CheckBox20->Checked()))
    Ftemp_mae_9i->RichEdit1->Lines().Add(std::move(piece));
}
