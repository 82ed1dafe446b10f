#pragma once
// The slide pre-roll window of a started program: rolls put in as a load
// leaves them, and the current page read back.
#include <string>
#include <vector>

#include "main_window/text_file.h"
#include "platform/text/cp932.h"
#include "slide_player/slide_mae_9s.h"
#include "tests/support/app_fixture.h"

namespace hanaso_test {

// CP932 lines from UTF-8 ones.
inline std::vector<std::string> SlideLines(const std::vector<std::u8string>& utf8) {
  std::vector<std::string> lines;
  for (const std::u8string& line : utf8) lines.push_back(Sj(line));
  return lines;
}

// The roll with the engine's window before its first page, then the first
// page shown, as a load does it.
inline void ShowRollOn(SlideEngine& engine, const std::vector<std::u8string>& roll) {
  engine.RichEdit2->Lines().Assign(SlideLines(roll));
  engine.PageStartLine = engine.PageEndLine = 0;
  engine.Label2->SetCaption("0");
  engine.ShowNextPage();
}

class SlideRollFixture : public AppFixture {
protected:
  void SetUp() override { Start(); }

  TF_slide_mae_9s& Slides() const { return *F_slide_mae_9s; }
  // Serves the loop until the file the window picked was read and taken.
  void UntilRead() {
    ASSERT_TRUE(loop.RunUntil([this] { return !PickedFileInFlight(Slides()); }));
  }
  static std::vector<std::string> Lines(const std::vector<std::u8string>& utf8) { return SlideLines(utf8); }
  void ShowRoll(const std::vector<std::u8string>& roll) { ShowRollOn(Slides(), roll); }

  const std::vector<std::string>& Roll() const { return Slides().RichEdit2->Lines().Lines(); }
  const std::vector<std::string>& PageLines() const { return Slides().RichEdit1->Lines().Lines(); }
  const std::vector<std::string>& Contents() const { return Slides().RichEdit3->Lines().Lines(); }
};

}  // namespace hanaso_test
