#pragma once
// The slide editor of a started program: its working roll put in as a load
// leaves it, and the current page read back.
#include <string>
#include <vector>

#include "main_window/text_file.h"
#include "platform/text/cp932.h"
#include "slide_editor/slide_editer.h"
#include "tests/slide_player/slide_roll_support.h"
#include "tests/support/app_fixture.h"
#include "tests/support/drawn_face.h"

namespace hanaso_test {

// The format a caret text starts with: the page, the first line, an added
// line and a ruby line.
constexpr char8_t kBuiltInPage[] = u8",clWhite,,0,0,640,480,,,";
constexpr char8_t kBuiltInFirstLine[] = u8",20,20,36,clBlack,,,,,,ＭＳ Ｐゴシック";
constexpr char8_t kBuiltInAddedLine[] = u8",20,r1.5,36,clBlack,c,c,,,,";
constexpr char8_t kBuiltInRubyLine[] = u8",o0,o-20,18,,c,c,,,,";

// Lines as they stand in a file, each ended by CR LF.
inline std::string FileOf(const std::vector<std::u8string>& lines) {
  std::string out;
  for (const std::u8string& line : lines) out += Sj(line) + "\r\n";
  return out;
}

// A CP932 text in UTF-8, which a failed comparison shows readably.
inline std::string U(const std::string& cp932) { return text::ToUtf8(cp932); }

class SlideEditorFixture : public AppFixture {
protected:
  void SetUp() override { Start(); }

  TF_slide_editer& Editor() const { return *F_slide_editer; }
  // Serves the loop until the file the editor picked was read and taken.
  void UntilRead() {
    ASSERT_TRUE(loop.RunUntil([this] { return !PickedFileInFlight(Editor()); }));
  }

  static std::vector<std::string> Lines(const std::vector<std::u8string>& utf8) { return SlideLines(utf8); }
  // The working roll, its first page loaded as a load leaves it.
  void ShowRoll(const std::vector<std::u8string>& roll) { ShowRollOn(Editor(), roll); }

  const std::vector<std::string>& WorkingRoll() const { return Editor().RichEdit2->Lines().Lines(); }
  const std::vector<std::string>& PageLines() const { return Editor().RichEdit1->Lines().Lines(); }
  const std::vector<std::string>& Contents() const { return Editor().RichEdit3->Lines().Lines(); }
};

}  // namespace hanaso_test
