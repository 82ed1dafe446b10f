// The slide editor as a second instance of the slide engine: its own roll,
// page window and controls, its own refresh after a format change.
#include <gtest/gtest.h>

#include "platform/forms/as_user.h"
#include "slide_player/slide_fields.h"
#include "slide_player/slide_mae_9s.h"
#include "tests/slide_editor/slide_editor_fixture.h"

namespace {

using hanaso_test::SlideEditorFixture;
using hanaso_test::Sj;
using hanaso_test::WithDrawnFace;

class SlideEditorEngineTest : public SlideEditorFixture {};

TEST_F(SlideEditorEngineTest, TheFormatSampleIsBuiltOnTheEditorsOwnRoll) {
  // Taken as a copy before the sample is built. A reference would compare the pre-roll window's
  // roll with itself at the end and miss a write to it.
  const std::vector<std::string> preRoll = F_slide_mae_9s->RichEdit2->Lines().Lines();
  TF_slide_editer& e = Editor();
  e.PageControl1->SetActivePage(e.TabSheet2);
  e.SetBuiltInFormats();
  e.BuildFormatSample();

  // Stops the test on a wrong count, because the checks below index the roll: entry 0 is the page
  // header, entries 1 to 8 are the sample lines, which PageLines counts without the header.
  ASSERT_EQ(WorkingRoll().size(), 9u) << "one header and the eight sample lines";
  EXPECT_EQ(WorkingRoll()[0], "-," + Sj(u8"clWhite,,0,0,640,480,,,,,,,"));
  EXPECT_EQ(PageLines().size(), 8u);
  EXPECT_EQ(WorkingRoll()[1],
            WithDrawnFace(Sj(u8"先頭行の書式□□□■□□□□■□□□□■□□□□■□□□□■,20,20,36,clBlack,,,,,,ＭＳ Ｐゴシック,,,")));
  EXPECT_EQ(SplitSlideFields(WorkingRoll()[2])[1], "o0") << "line 2 is a ruby line";
  EXPECT_EQ(e.Label2->Caption(), "1");
  EXPECT_EQ(F_slide_mae_9s->RichEdit2->Lines().Lines(), preRoll) << "the pre-roll window's roll is its own";
}

TEST_F(SlideEditorEngineTest, AFormatChoiceOnTheFormatTabRefreshesTheSampleAndItsDefault) {
  TF_slide_editer& e = Editor();
  e.PageControl1->SetActivePage(e.TabSheet2);
  e.PageControl3->SetActivePage(e.TabSheet5);
  e.SetBuiltInFormats();
  e.BuildFormatSample();

  forms::AsUser(*e.RadioButton17).ClickWithMouse(forms::MouseButton::Left, 0, 2, 2);
  // Field 0 of the page format is empty and field 1 is the colour, so the built-in ",clWhite,..."
  // must now start ",clBlack,...". The roll's header carries "-" in field 0 and the colour at the
  // same index.
  EXPECT_EQ(SplitSlideFields(e.Edit22->Text())[1], "clBlack") << "the page default follows \"黒で消す\"";
  EXPECT_EQ(SplitSlideFields(WorkingRoll()[0])[1], "clBlack") << "and the sample page is stored";
  EXPECT_FALSE(e.FormatEdited);
}

}  // namespace
