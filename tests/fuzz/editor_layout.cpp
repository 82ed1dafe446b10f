// Bytes as the layout lines of the slide editor, applied by its reader, then
// written and read again. After the reading the window and the edit page's
// panels have sizes of 0 to 10000 pixels, the shared font a size of 1 to
// 999 points, and the explanation text grew by at most a line per layout
// line; what the editor then writes, read back, writes the same lines
// again; no handler has thrown.
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "slide_editor/slide_editer.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

void Expect(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "editor layout: %s\n", what);
  std::abort();
}

bool WithinPixels(int size) { return size >= 0 && size <= 10000; }

void ExpectWithinLimits(const TF_slide_editer& e) {
  for (const int size : {e.Height(), e.Width(), e.GroupBox63->Height(), e.Panel6->Width(), e.Panel7->Height(),
                         e.GroupBox46->Width(), e.GroupBox53->Width(), e.GroupBox56->Width()})
    Expect(WithinPixels(size), "a size outside 0 to 10000 pixels");
  Expect(e.RichEdit4->Font().Size >= 1 && e.RichEdit4->Font().Size <= 999, "a font size outside 1 to 999");
}

std::vector<std::string> WrittenLines(TF_slide_editer& e) {
  e.Memo5->Lines().Clear();
  e.WriteEditorLayout();
  return e.Memo5->Lines().Lines();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::FuzzApp fuzz;
  TF_slide_editer& e = *F_slide_editer;
  e.Memo5->Lines().SetText(std::string(reinterpret_cast<const char*>(data), size));
  const int layoutLines = e.Memo5->Lines().Count();
  const int explained = e.RichEdit11->Lines().Count();
  Expect(e.ReadEditorLayout() == 0, "the reader's result is not 0");
  Expect(e.RichEdit11->Lines().Count() - explained <= std::max(layoutLines, 1), "more explanation lines than layout lines");
  ExpectWithinLimits(e);

  const std::vector<std::string> written = WrittenLines(e);
  const int before = e.RichEdit11->Lines().Count();
  e.ReadEditorLayout();
  Expect(e.RichEdit11->Lines().Count() == before, "the editor's own layout explained a line");
  Expect(WrittenLines(e) == written, "the layout read back does not give the same layout");
  fuzz.ExpectNoHandlerException();
  return 0;
}
