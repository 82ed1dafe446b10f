// A caret text and a slide text as the slide editor converts them. The
// options byte ticks the conversion options (bit 0 titles without ruby
// markup, bit 1 page numbers in titles, bit 2 the defaults' colours win,
// bit 3 the continuation direction) and, with bits 6 and 7 both set, has the
// caret text converted and its first page drawn, as the edit page's preview
// does (drawing is slow). Then a piece of the input is the caret text, put
// into the conversion input and converted into the working roll; the rest
// is slide text lines read by the editor's slide text reader; and every
// caret line has its ruby markup stripped and its segments cut.
// After each conversion the roll stays within its control's capacity and
// every roll line is a header or a line of 14 fields; the stripped text is
// no longer than the line and holds neither "^" nor a comma; the segments'
// texts are the line's text without its markup; no handler has thrown.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "slide_editor/slide_editer.h"
#include "slide_player/slide_fields.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

void ExpectRollWellFormed(const TF_slide_editer& editor) {
  const text::Strings& roll = editor.RichEdit2->Lines();
  if (roll.Chars() + static_cast<size_t>(roll.Count()) > TF_slide_editer::kRollCapacityChars)
    Fail("the roll holds more than its control can");
  for (const std::string& line : roll.Lines())
    if (!TF_slide_editer::IsPageHeader(line) && std::count(line.begin(), line.end(), ',') != 13)
      Fail("a roll line is neither a header nor a line of 14 fields");
}

// Whether text holds the single-byte character c (not as a second byte).
bool HoldsCharacter(std::string_view text, char c) {
  for (size_t at = 0; at < text.size(); at += text::CharLength(text, at))
    if (text::CharLength(text, at) == 1 && text[at] == c) return true;
  return false;
}

std::string WithoutMarkup(std::string_view text) {
  std::string out;
  for (size_t at = 0; at < text.size(); at += text::CharLength(text, at)) {
    const size_t length = text::CharLength(text, at);
    if (length == 2 || (text[at] != '^' && text[at] != '[' && text[at] != ']')) out.append(text.substr(at, length));
  }
  return out;
}

void CheckLine(const std::string& line) {
  const std::string stripped = TF_slide_editer::StripRubyMarkup(line);
  if (stripped.size() > line.size()) Fail("the stripped text is longer than the line");
  if (HoldsCharacter(stripped, '^') || HoldsCharacter(stripped, ',')) Fail("the stripped text holds \"^\" or \",\"");

  const std::string body = SplitSlideFields(line)[0];
  std::string joined;
  for (const std::string& segment : TF_slide_editer::SegmentLines(body, "1")) {
    if (std::count(segment.begin(), segment.end(), ',') != 2) Fail("a segment line is not three fields");
    joined += segment.substr(0, segment.find(','));
  }
  if (joined != WithoutMarkup(body)) Fail("the segments are not the text without its markup");
}

void SetOptions(TF_slide_editer& editor, uint8_t options) {
  editor.Edit19->SetText("/");
  editor.CheckBox14->SetChecked(options & 1);
  editor.CheckBox4->SetChecked(options & 2);
  editor.CheckBox10->SetChecked(options & 4);
  editor.ContinuationDirection = options & 8;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  const uint8_t options = input.Byte();
  const std::string caret = input.Piece();
  const std::string slideText = input.Rest();
  hanaso_fuzz::FuzzApp fuzz;
  TF_slide_editer& editor = *F_slide_editer;
  editor.CheckBox11->SetChecked((options & 0xC0) == 0xC0);
  SetOptions(editor, options);

  editor.RichEdit2->Lines().Clear();
  editor.RichEdit3->Lines().SetText(caret);
  if (editor.CheckBox11->Checked())
    editor.ConvertCaretTextAndShow();
  else
    editor.CaretToSlide();
  ExpectRollWellFormed(editor);
  if (editor.RichEdit3->Lines().Count() != 0) Fail("the conversion input stayed");

  editor.RichEdit2->Lines().Clear();
  editor.RichEdit3->Lines().SetText(slideText);
  editor.TextToSlide();
  ExpectRollWellFormed(editor);

  text::Strings lines;
  lines.SetText(caret);
  for (const std::string& line : lines.Lines()) CheckLine(line);
  fuzz.ExpectNoHandlerException();
  return 0;
}
