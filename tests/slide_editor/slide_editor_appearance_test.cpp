// How the editor looks: one font and background for its text frames, the
// window and explanation colours, and the two arrangements of the edit page.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>

#include "platform/forms/as_user.h"
#include "tests/slide_editor/slide_editor_fixture.h"

namespace {

using hanaso_test::SlideEditorFixture;
using hanaso_test::Sj;

class SlideEditorAppearanceTest : public SlideEditorFixture {
protected:
  void Press(forms::Button* button, const std::string& answer) {
    dialogs.Answers = std::deque<std::string>{answer};
    forms::AsUser(*button).Click();
  }

  // The font colour of every label in the window's tree of controls, by name.
  std::map<std::string, gfx::Color> LabelColours() const {
    std::map<std::string, gfx::Color> colours;
    CollectLabels(Editor(), colours);
    return colours;
  }
  static void CollectLabels(const forms::Control& parent, std::map<std::string, gfx::Color>& colours) {
    for (const forms::Control* c : parent.Controls()) {
      if (auto* label = dynamic_cast<const forms::Label*>(c)) colours[label->Name()] = label->Font().Color;
      CollectLabels(*c, colours);
    }
  }

  struct Look {
    gfx::Color Window, WindowText;
    std::map<std::string, gfx::Color> Labels;
    std::map<std::string, gfx::Font> FrameFonts;
    std::map<std::string, gfx::Color> FrameColours;
    bool operator==(const Look&) const = default;
  };
  Look Now() const {
    Look look{Editor().Color(), Editor().Font().Color, LabelColours(), {}, {}};
    for (forms::Control* frame : Editor().SharedFontFrames()) {
      look.FrameFonts[frame->Name()] = frame->Font();
      look.FrameColours[frame->Name()] = frame->Color();
    }
    return look;
  }
};

TEST_F(SlideEditorAppearanceTest, WindowAndExplanationColoursLeaveTheWarningRed) {
  TF_slide_editer& e = Editor();
  e.Show();
  Press(e.Button117, "ok:8421376");
  EXPECT_EQ(e.Color(), 8421376u);
  EXPECT_TRUE(e.Visible()) << "hidden and shown again";

  Press(e.Button118, "ok:16711680");
  EXPECT_EQ(e.Font().Color, gfx::kBlue);
  const std::map<std::string, gfx::Color> labels = LabelColours();
  for (const char* deep : {"Label3", "Label120", "Label152", "WindowColourNote1", "Label205"})
    EXPECT_TRUE(labels.count(deep)) << deep << " is a label of the window";
  for (const auto& [name, colour] : labels) {
    if (name == "Label205" || name == "Label206")
      EXPECT_EQ(colour, gfx::kRed) << name;
    else
      EXPECT_EQ(colour, gfx::kBlue) << name;
  }
}

TEST_F(SlideEditorAppearanceTest, ACancelledDialogChangesNothing) {
  TF_slide_editer& e = Editor();
  const Look before = Now();
  for (forms::Button* button : {e.Button88, e.Button37, e.Button117, e.Button118}) {
    SCOPED_TRACE(button->Name());
    Press(button, "cancel");
    EXPECT_EQ(Now(), before);
    ASSERT_FALSE(dialogs.Records.empty());
    EXPECT_EQ(dialogs.Records.back().Answer, "cancel") << "the dialog was shown";
  }
}

}  // namespace
