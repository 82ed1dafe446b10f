// The slide pre-roll window on the desktop: a line choice clicked with the
// mouse is stored into the roll at once.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QRadioButton>

#include "slide_player/slide_fields.h"
#include "slide_player/slide_mae_9s.h"
#include "tests/desktop/desktop_fixture.h"

namespace {

using hanaso_test::DesktopViewTest;

// A roll of two lines is put into RichEdit2, its page is shown, and a press and release on the
// widget of RadioButton3 must change the roll text with no further step. The test then checks the
// model, the widget, the stored field and the focus in turn. Both page controls have to be on the
// right sheet before the click, because the widget must be visible.
TEST_F(DesktopViewTest, ALineChoiceClickedInTheSlideWindowIsStoredAtOnce) {
  TF_slide_mae_9s& slides = *F_slide_mae_9s;
  // The second field of the title line starts empty, so the "0" found there at the end can only
  // have come after this point.
  slides.RichEdit2->Lines().Assign({"-cover,,,,,,,,,,,,,,,,", "title,,20,,,c,c,,,,"});
  // The page position goes back to the start before ShowNextPage moves on from it.
  slides.PageStartLine = slides.PageEndLine = 0;
  slides.Label2->SetCaption("0");
  slides.ShowNextPage();
  slides.Show();
  slides.PageControl1->SetActivePage(slides.TabSheet1);
  slides.PageControl2->SetActivePage(slides.TabSheet4);
  Settle();

  auto* choice = Shown<QRadioButton>(*slides.RadioButton3);  // "座標で指定" of "横位置"
  ASSERT_NE(choice, nullptr);
  ASSERT_TRUE(choice->isVisible());
  const QPointF at(6, choice->height() / 2.0);  // on the indicator
  QMouseEvent press(QEvent::MouseButtonPress, at, choice->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  Send(*slides.RadioButton3, press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, choice->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  Send(*slides.RadioButton3, release);

  EXPECT_TRUE(slides.RadioButton3->Checked());
  EXPECT_TRUE(choice->isChecked()) << "the view follows the model";
  EXPECT_EQ(SplitSlideFields(slides.RichEdit2->Lines()[1])[1], "0") << "x stored as a coordinate";
  EXPECT_TRUE(slides.Edit5->Focused()) << "the focus goes on to the line text";
}

}  // namespace
