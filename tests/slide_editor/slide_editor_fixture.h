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

namespace hanaso_test {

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
