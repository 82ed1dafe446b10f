// Bytes as a fixed-form layout file read through the designer's "読込".
// Either every field is as it was, or every field holds its line of the
// file (what "保存" then writes is the file's first 127 lines, a missing one
// empty, a system colour by the colour it draws); every frame edit keeps a font size of 1 to 999 points and a width
// of 0 to 10000; the layouts saved before and after the read, each read
// back over the other, save the same bytes again; no handler has thrown.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"
#include "platform/text/strings.h"
#include "slide_player/slide_fields.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

constexpr int kLayoutLines = 127;
constexpr int kColourLine = 4;

void Expect(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fixed-form layout: %s\n", what);
  std::abort();
}

void Press(hanaso_fuzz::FuzzApp& fuzz, forms::Button& button, const std::string& name) {
  fuzz.dialogs.Answers = {"ok:" + fuzz.FolderSj() + name};
  button.Click();
}

// The designer's fields as "保存" writes them.
std::string SavedLayout(hanaso_fuzz::FuzzApp& fuzz, const std::string& name) {
  Press(fuzz, *Ftabletennis2->Button62, name);
  std::ifstream in(text::ToSystemPath(fuzz.FolderSj() + name), std::ios::binary);
  Expect(in.good(), "the layout was not saved");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The colour field shows a system colour (a negative number) as the colour
// the frames are drawn with; any other colour stays as the file gives it.
std::string ColourShown(const std::string& line) {
  const std::optional<gfx::Color> colour = SlideColourValue(line);
  return colour && *colour < 0 ? SlideColourText(*colour) : line;
}

// The file's first 127 lines, a missing one empty, each followed by CR LF.
std::string LinesTaken(const std::string& bytes) {
  text::Strings lines;
  lines.SetText(bytes);
  std::string taken;
  for (int i = 0; i < kLayoutLines; ++i) {
    const std::string line = i < lines.Count() ? lines[i] : std::string();
    taken += (i == kColourLine ? ColourShown(line) : line) + "\r\n";
  }
  return taken;
}

void ExpectFramesWithinLimits() {
  for (int n = 1; n <= kFrameCount; ++n) {
    const forms::Edit& box = Ftabletennis1->FrameEdit(n);
    Expect(box.Font().Size >= kLeastFrameFontSize && box.Font().Size <= kMostFrameFontSize,
           "a frame font size outside 1 to 999");
    Expect(box.Width() >= 0 && box.Width() <= kMostLayoutExtent, "a frame width outside 0 to 10000");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  hanaso_fuzz::FuzzApp fuzz({{"layout.tt1", bytes}});
  const std::string before = SavedLayout(fuzz, "before.tt1");
  Press(fuzz, *Ftabletennis2->Button63, "layout.tt1");
  const std::string after = SavedLayout(fuzz, "after.tt1");
  Expect(after == before || after == LinesTaken(bytes), "fields changed, but not each to its line of the file");
  ExpectFramesWithinLimits();

  // Each saved layout, read over the other, brings back its own lines.
  Press(fuzz, *Ftabletennis2->Button63, "before.tt1");
  Expect(SavedLayout(fuzz, "again.tt1") == before, "the start layout read back saves other lines");
  Press(fuzz, *Ftabletennis2->Button63, "after.tt1");
  Expect(SavedLayout(fuzz, "again.tt1") == after, "a saved layout read back saves other lines");
  fuzz.ExpectNoHandlerException();
  return 0;
}
