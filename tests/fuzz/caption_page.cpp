// The caption page built from any display text: the lines, with their markup
// codes, escapes and percent signs, the visible-line count, the font size and
// the script template.
//
// Input: one byte of options (bit 0 script use, bit 1 the 0.1 s interval),
// three pieces (two bytes of length, then the bytes) typed into the
// visible-lines field, the font-size field and the script template, then
// the display text. The captions after the placeholder line are text with
// the font tags of their codes, and the page ends with its closing line.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "main_window/talk2e.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

void Expect(bool holds, const char* what) {
  if (holds) return;
  fprintf(stderr, "caption page: %s\n", what);
  abort();
}

int Count(const std::string& page, const std::string& what) {
  int n = 0;
  for (size_t at = page.find(what); at != std::string::npos; at = page.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  hanaso_fuzz::FuzzApp fuzz;
  const uint8_t options = input.Byte();
  talk2e->Edit8->SetText(input.Piece());
  talk2e->Edit33->SetText(input.Piece());
  talk2e->Memo4->SetText(input.Piece());
  if (options & 1) talk2e->CheckBox102->SetChecked(true);
  if (options & 2) talk2e->RadioButton33->SetChecked(true);
  talk2e->DisplayChangeMuted = true;
  talk2e->RichEdit2->SetText(input.Rest());
  talk2e->BuildCaptionPage();
  const std::string& page = talk2e->CaptionPage;
  const std::string placeholder = "\r\n%s\r\n", closing = "</font></body></html> ";
  const size_t last = page.rfind(placeholder);
  Expect(last != std::string::npos, "no placeholder line");
  Expect(page.size() >= closing.size() && page.compare(page.size() - closing.size(), closing.size(), closing) == 0,
         "the page does not end with its closing line");
  // Captions: every line ends with "<br>" and carries no markup beyond the font tags of its codes.
  const std::string captions = page.substr(last + placeholder.size(), page.size() - closing.size() - last -
                                                                          placeholder.size());
  Expect(Count(captions, "\r\n") == Count(captions, "<br>\r\n"), "a caption line without its break");
  Expect(Count(captions, "<") == Count(captions, "<br>") + Count(captions, "<font color=\"#"),
         "a caption carries markup of its own");
  return 0;
}
