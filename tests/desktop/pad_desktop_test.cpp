// The handwriting pad as a person uses it: a drag with the left button over
// the stage page draws there and sends each pen event to the partner.
#include <gtest/gtest.h>

#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "side_channels/pad_input.h"
#include "tests/desktop/desktop_fixture.h"

namespace {

// Feeds Qt mouse events to the widget of the pad's picture and checks the outcome in three places:
// the data sent on the LAN, the model's picture and a grab of the widget. The constructor sets up
// a partner and shows the pad, then empties the sent list last, so Strokes() holds just what a
// test's own events send.
constexpr const char* kPartner = "192.168.1.21";

class DesktopHandwritingPad : public hanaso_test::DesktopViewTest {
protected:
  DesktopHandwritingPad() {
    talk2e->Members[0].Address->SetText(kPartner);
    lan.AddHost(kPartner);
    talk2e->PartnerSlot = 1;
    talk2e->PartnerAddress = kPartner;
    talk2e->PartnerLinkFlag = true;
    TFpad_input& pad = *Fpad_input;
    pad.CheckBox3->SetChecked(true);
    pad.RadioButton3->SetChecked(true);  // red
    pad.Show();
    pad.PageControl1->SetActivePage(pad.TabSheet2);
    Settle();
    lan.ClearSent();
  }

  // As Qt has it, button is the one that caused the event and held the state after it: a move
  // names no button, a release no longer holds the left one.
  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QWidget* stage = Shown(*Fpad_input->Image1);
    QMouseEvent event(type, QPointF(at), QPointF(stage->mapToGlobal(at)), button, held, Qt::NoModifier);
    Send(*Fpad_input->Image1, event);
  }

  std::vector<std::string> Strokes() const {
    std::vector<std::string> texts;
    for (const auto& d : lan.Sent())
      if (d.ToIP == kPartner && d.ToPort == 6737) texts.push_back(d.Data);
    return texts;
  }
};

TEST_F(DesktopHandwritingPad, ADragOverTheStageDrawsAndSendsEachPenEvent) {
  QWidget* stage = Shown(*Fpad_input->Image1);
  ASSERT_NE(stage, nullptr);
  ASSERT_TRUE(stage->isVisible());

  Mouse(QEvent::MouseMove, {10, 30}, Qt::NoButton, Qt::NoButton);
  Mouse(QEvent::MouseButtonPress, {10, 30}, Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseMove, {20, 30}, Qt::NoButton, Qt::LeftButton);
  Mouse(QEvent::MouseMove, {30, 40}, Qt::NoButton, Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, {30, 40}, Qt::LeftButton, Qt::NoButton);
  Mouse(QEvent::MouseMove, {40, 40}, Qt::NoButton, Qt::NoButton);

  // Each text is x times 10000 plus y: (20,30) gives 200030. A minus marks a point reached without
  // a line: the release at (30,40) adds no text, the free move to (40,40) gives -400040.
  EXPECT_EQ(Strokes(), (std::vector<std::string>{"-100030", "200030", "300040", "-400040"}));
  EXPECT_EQ(Fpad_input->Image1->Picture().Pixel(15, 30), gfx::kRed);
  const QImage shot = stage->grab().toImage();
  EXPECT_EQ(shot.pixelColor(15, 30), QColor(255, 0, 0)) << "the view shows the line";
  EXPECT_NE(shot.pixelColor(35, 40), QColor(255, 0, 0)) << "the pen was lifted";
}

}  // namespace
