#pragma once
// The slide editor of a started program: its working roll put in as a load
// leaves it, and the current page read back.
#include <string>
#include <vector>

#include "platform/text/cp932.h"
#include "slide_editor/slide_editer.h"
#include "tests/support/app_fixture.h"

namespace hanaso_test {

class SlideEditorFixture : public AppFixture {
protected:
  void SetUp() override { Start(); }

  TF_slide_editer& Editor() const { return *F_slide_editer; }

  // CP932 lines from UTF-8 ones.
  static std::vector<std::string> Lines(const std::vector<std::u8string>& utf8) {
    std::vector<std::string> lines;
    for (const std::u8string& line : utf8) lines.push_back(Sj(line));
    return lines;
  }

  // The working roll with the window before its first page, then the first
  // page loaded, as a load does it.
  void ShowRoll(const std::vector<std::u8string>& roll) {
    Editor().RichEdit2->Lines().Assign(Lines(roll));
    Editor().PageStartLine = Editor().PageEndLine = 0;
    Editor().Label2->SetCaption("0");
    Editor().ShowNextPage();
  }

  const std::vector<std::string>& WorkingRoll() const { return Editor().RichEdit2->Lines().Lines(); }
  const std::vector<std::string>& PageLines() const { return Editor().RichEdit1->Lines().Lines(); }
  const std::vector<std::string>& Contents() const { return Editor().RichEdit3->Lines().Lines(); }
};

}  // namespace hanaso_test
