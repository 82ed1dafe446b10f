// A caret format file read by the slide editor into its formats, then
// written and read again. After the first reading the reader's flag is
// down, each of the four defaults is the built-in one or has exactly the
// fields of its kind (13 after the leading comma for the page default, 10
// for a line default) of at most 255 bytes each, and each symbol colour is
// the number its caption holds; what the editor then writes, read back,
// writes the same lines again; no handler has thrown.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/font_engine.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "slide_editor/slide_editer.h"
#include "slide_player/slide_fields.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

void Expect(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "caret format file: %s\n", what);
  std::abort();
}

std::vector<std::string> FieldsOf(const std::string& text) {
  std::vector<std::string> fields(1);
  for (const char c : text) {
    if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

void ExpectDefault(const forms::Edit& edit, size_t fieldsAfterTitle, const std::string& builtIn) {
  if (edit.Text() == builtIn) return;
  const std::vector<std::string> fields = FieldsOf(edit.Text());
  Expect(fields.size() == fieldsAfterTitle + 1, "a default with other fields than its kind has");
  Expect(fields[0].empty(), "a default with a title or text");
  for (const std::string& field : fields) {
    Expect(field.size() <= kSlideFieldBytes, "a default's field longer than 255 bytes");
  }
}

void ExpectWithinLimits(const TF_slide_editer& e) {
  Expect(!e.LoadingFormatFile, "the reader's flag left up");
  ExpectDefault(*e.Edit22, 13, sj(u8",clWhite,,0,0,640,480,,,"));
  ExpectDefault(*e.Edit23, 10, sj(u8",20,20,36,clBlack,,,,,,") + gfx::fonts::DefaultDrawingFamily());
  ExpectDefault(*e.Edit25, 10, sj(u8",20,r1.5,36,clBlack,c,c,,,,"));
  ExpectDefault(*e.Edit43, 10, sj(u8",o0,o-20,18,,c,c,,,,"));
  for (const TF_slide_editer::FormatSymbol& symbol : e.FormatSymbols()) {
    const std::optional<int> colour = text::ParseInt(symbol.Colour->Caption());
    Expect(colour && *colour == symbol.Colour->Font().Color, "a symbol colour that is not its caption's number");
    Expect(symbol.Size->Text().size() <= kSlideFieldBytes, "a symbol size longer than 255 bytes");
  }
}

std::vector<std::string> WrittenLines(TF_slide_editer& e) {
  e.Memo1->Lines().Clear();
  e.WriteCaretFormatFile();
  return e.Memo1->Lines().Lines();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::FuzzApp fuzz;
  TF_slide_editer& e = *F_slide_editer;
  // The window's creation state, which lives in fields the app does not put back.
  e.LoadingFormatFile = false;
  e.ContinuationDirection = true;
  e.SetBuiltInFormats();
  e.SetFormatSymbolsToStart();

  e.Memo1->Lines().SetText(std::string(reinterpret_cast<const char*>(data), size));
  e.ReadCaretFormatFile();
  ExpectWithinLimits(e);

  const std::vector<std::string> written = WrittenLines(e);
  Expect(e.ReadCaretFormatFile() == 0, "the editor's own file stopped the reader");
  ExpectWithinLimits(e);
  Expect(WrittenLines(e) == written, "the file read back does not give the same file");
  fuzz.ExpectNoHandlerException();
  return 0;
}
