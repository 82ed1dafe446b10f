// How the editor looks: one font and background for its text frames, the
// window and explanation colours, and the two arrangements of the edit page.
#include <gtest/gtest.h>

#include <algorithm>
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

TEST_F(SlideEditorAppearanceTest, TheFramesShareTheChosenFontAndBackground) {
  TF_slide_editer& e = Editor();
  ASSERT_EQ(e.SharedFontFrames().size(), 6u);
  const struct {
    const char* Name;
    forms::Button* Font;
    forms::Button* Background;
    forms::Control* Focus;
  } pages[] = {{"edit page", e.Button59, e.Button56, e.RichEdit4}, {"操作の流れ", e.Button88, e.Button37, e.RichEdit9}};
  int size = 20;
  for (const auto& page : pages) {
    SCOPED_TRACE(page.Name);
    e.FontDialog1->Font.Name = Sj(u8"ＭＳ 明朝");
    e.FontDialog1->Font.Size = ++size;
    Press(page.Font, "ok");
    const gfx::Color colour = static_cast<gfx::Color>(0x102030 + size);
    Press(page.Background, "ok:" + std::to_string(colour));
    for (forms::Control* frame : e.SharedFontFrames()) {
      EXPECT_EQ(frame->Font().Name, Sj(u8"ＭＳ 明朝")) << frame->Name();
      EXPECT_EQ(frame->Font().Size, size) << frame->Name();
      EXPECT_EQ(frame->Color(), colour) << frame->Name();
    }
    EXPECT_TRUE(page.Focus->Focused()) << "each page's buttons give the focus to its own frame";
  }
}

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
  for (forms::Button* button : {e.Button59, e.Button88, e.Button56, e.Button37, e.Button117, e.Button118}) {
    SCOPED_TRACE(button->Name());
    Press(button, "cancel");
    EXPECT_EQ(Now(), before);
    ASSERT_FALSE(dialogs.Records.empty());
    EXPECT_EQ(dialogs.Records.back().Answer, "cancel") << "the dialog was shown";
  }
}

// Without the timing controls the editor takes the designed 900 pixels
// across, the left column 881 of them with the help right of the edit frame
// and the wider preview; with them the left column gives up the help's room
// and holds just the contents and the edit frame side by side, and the
// window just that column and the timing controls whole right of it. The
// other sizes are the least the page takes in either. A moved column is
// overridden; pressing twice gives the same sizes.
TEST_F(SlideEditorAppearanceTest, TheTwoArrangementsGiveTheirSizes) {
  TF_slide_editer& e = Editor();
  struct Sizes {
    int Width, Height, Steps, LeftColumn, UpperRow, Preview, Contents, EditFrame;
    bool Timing, Help;
    bool operator==(const Sizes&) const = default;
  };
  const auto now = [&e] {
    return Sizes{e.Width(),           e.Height(),          e.GroupBox63->Height(),     e.Panel6->Width(),
                 e.Panel7->Height(),  e.GroupBox46->Width(), e.GroupBox53->Width(),    e.GroupBox56->Width(),
                 e.FlowTimingPanel->Visible(), e.EditHelpPanel->Visible()};
  };
  const auto arrange = [&](forms::Button* button) {
    SCOPED_TRACE(button->Name());
    e.Panel6->SetWidth(600);
    e.SetBounds(e.Left(), e.Top(), 1000, 800);
    forms::AsUser(*button).Click();
    const Sizes sizes = now();
    EXPECT_TRUE(e.RichEdit8->Focused());
    e.Panel6->SetWidth(600);
    forms::AsUser(*button).Click();
    EXPECT_TRUE(now() == sizes) << "pressed again";
    return sizes;
  };
  const Sizes without = arrange(e.Button9);  // "時間なし配置"
  EXPECT_EQ(without.Width, 900);
  EXPECT_EQ(without.LeftColumn, 881);
  EXPECT_EQ(without.Preview, 337);
  EXPECT_FALSE(without.Timing);
  EXPECT_TRUE(without.Help);
  EXPECT_LE(e.EditHelpPanel->ContentWidth(), e.EditHelpPanel->Width()) << "the help is whole";
  const int helpWidth = e.EditHelpPanel->Width();

  const Sizes with = arrange(e.Button10);  // "時間あり配置"
  EXPECT_EQ(with.LeftColumn, with.Contents + e.Splitter5->Width() + with.EditFrame)
      << "the contents and the edit frame, and nothing beside them";
  EXPECT_EQ(without.LeftColumn - with.LeftColumn, helpWidth) << "the help's room goes to the timing controls";
  EXPECT_EQ(with.Preview, 195);
  EXPECT_TRUE(with.Timing);
  EXPECT_FALSE(with.Help);
  EXPECT_EQ(e.FlowTimingPanel->Left(), with.LeftColumn);
  EXPECT_GE(e.FlowTimingPanel->Width(), e.FlowTimingPanel->ContentWidth()) << "the timing controls are whole";
  EXPECT_EQ(with.Width, std::max(900, with.LeftColumn + e.FlowTimingPanel->ContentWidth()))
      << "as wide as the column and the timing controls take";

  for (const Sizes& sizes : {without, with}) {
    EXPECT_GE(sizes.Height, 700);
    EXPECT_EQ(sizes.Steps, 83);
    EXPECT_EQ(sizes.UpperRow, 296);
    EXPECT_GE(sizes.Contents, 224);
    EXPECT_EQ(sizes.EditFrame, 376);
  }
  EXPECT_EQ(with.Height, without.Height);
  EXPECT_TRUE(arrange(e.Button9) == without) << "back without the timing controls";
}

}  // namespace
