// The slide editor on the desktop: a text size of the easy settings clicked
// with the mouse redraws the format sample; a line typed into the edit frame
// redraws the preview.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QRadioButton>

#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "slide_editor/slide_editer.h"
#include "slide_player/slide_fields.h"
#include "tests/desktop/desktop_fixture.h"

namespace {

using hanaso_test::DesktopViewTest;

// Each test brings the editor into a known state through the model, keeps a copy of a picture's
// pixels, then acts through the desktop view and expects other pixels. The first clicks a radio
// button's widget and looks at the picture on the main window's Image2; the second commits text to
// RichEdit4 and looks at the editor's own Image1. The copy has to be taken after Settle and before
// the input, or the comparison would not show what the input did.
class DesktopSlideEditorTest : public DesktopViewTest {
protected:
  void ClickWithMouse(forms::RadioButton& button) {
    auto* shown = Shown<QRadioButton>(button);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->isVisible());
    // Six pixels in from the left and halfway down, in the widget's own coordinates; the global
    // position is derived from the same point.
    const QPointF at(6, shown->height() / 2.0);  // on the indicator
    QMouseEvent press(QEvent::MouseButtonPress, at, shown->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    Send(button, press);
    // The held buttons are given as they stand after the event, so the release names the left
    // button but holds none.
    QMouseEvent release(QEvent::MouseButtonRelease, at, shown->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    Send(button, release);
  }
};

TEST_F(DesktopSlideEditorTest, ATextSizeClickedInTheEasySettingsRedrawsTheFormatSample) {
  TF_slide_editer& editor = *F_slide_editer;
  editor.Show();
  editor.PageControl1->SetActivePage(editor.TabSheet2);
  editor.SetBuiltInFormats();
  // The other size is chosen first so that the click further down is a real change, 48 to 36.
  editor.RadioButton80->SetChecked(true);  // "４８ポ", as the model's own click
  Settle();
  ASSERT_EQ(SplitSlideFields(editor.RichEdit1->Lines()[0])[3], "48");
  const std::vector<uint32_t> drawnAt48 = talk2e->Image2->Picture().Pixels();

  ClickWithMouse(*editor.RadioButton79);  // "３６ポ"

  EXPECT_TRUE(editor.RadioButton79->Checked());
  EXPECT_FALSE(editor.RadioButton80->Checked()) << "one size of its group";
  EXPECT_EQ(SplitSlideFields(editor.Edit23->Text())[3], "36");
  EXPECT_EQ(SplitSlideFields(editor.RichEdit1->Lines()[0])[3], "36") << "the sample's first line";
  // The ruby line follows at half the clicked size: 36 gives 18.
  EXPECT_EQ(SplitSlideFields(editor.RichEdit1->Lines()[1])[3], "18") << "and its ruby line";
  EXPECT_NE(talk2e->Image2->Picture().Pixels(), drawnAt48) << "the sample is drawn again on the slide surface";
}

TEST_F(DesktopSlideEditorTest, ALineTypedIntoTheEditFrameRedrawsThePreview) {
  TF_slide_editer& editor = *F_slide_editer;
  editor.Show();
  editor.PageControl1->SetActivePage(editor.TabSheet3);
  // The page is prepared by hand in order: source lines, contents list built from them, cursor at
  // its start, page loaded from there, preview drawn. Only then is there a picture to compare
  // with.
  editor.RichEdit7->Lines().Assign({"/", sj(u8"一行目")});
  editor.CaretTextLoaded = true;
  editor.RichEdit8->Lines().Clear();
  editor.BuildCaretContents();
  editor.RichEdit8->SetSelStart(0);
  editor.LoadPageAtContentsCursor();
  editor.PreviewCaretPage();
  editor.RichEdit4->SetFocus();
  Settle();
  const std::vector<uint32_t> before = editor.Image1->Picture().Pixels();

  Commit(*editor.RichEdit4, hanaso_test::Q(u8"晴れの日です"));
  PressKey(*editor.RichEdit4, Qt::Key_Return, "\r");

  // Enter after the committed text breaks the line in front of the page's own text, so one line
  // becomes two; the "/" line is not part of what RichEdit4 holds.
  EXPECT_EQ(editor.RichEdit4->Lines().Lines(), (std::vector<std::string>{sj(u8"晴れの日です"), sj(u8"一行目")}));
  EXPECT_NE(editor.Image1->Picture().Pixels(), before) << "the page is drawn again into the preview";
  EXPECT_EQ(editor.RichEdit7->Lines().Count(), 2) << "typing inside a page writes nothing back";
}

}  // namespace
