// The log viewer as a user meets it: Ctrl+B brings it with its five pages,
// and a decrypted text reaches the screen only as a picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTabBar>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/qt/qt_peer_style.h"
#include "tests/desktop/desktop_fixture.h"
#include "web_and_logs/log_viewer1.h"
#include "web_and_logs/log_viewer2.h"

namespace {

using hanaso_test::DesktopViewTest;
using hanaso_test::Q;
using hanaso_test::Sj;

TEST_F(DesktopViewTest, CtrlBShowsTheLogViewerWithItsFivePagesInOrder) {
  forms::RichEdit& input = Input();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier, "\x02");
  Send(input, press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_B, Qt::ControlModifier, "\x02");
  Send(input, release);

  ASSERT_TRUE(Flog_viewer1->Visible());
  QWidget* window = Shown(*Flog_viewer1);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), Q(u8"ログビュアー(Ctrl+b)"));
  QTabBar* tabs = Shown(*Flog_viewer1->PageControl1)->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  QStringList captions;
  for (int i = 0; i < tabs->count(); ++i) captions << tabs->tabText(i);
  EXPECT_EQ(captions, (QStringList{Q(u8"PCテイク用ノート"), Q(u8"記録用ログ作成"), Q(u8"読む（復号化）"),
                                   Q(u8"暗号化"), Q(u8"説明")}));
}

// The text stays in the hidden window's store: dragging over the view and
// copying finds it in no widget and puts nothing on the clipboard.
TEST_F(DesktopViewTest, ADragOverTheReadViewSelectsAndCopiesNothing) {
  const std::string secret = Sj(u8"秘密の字幕です");
  forms::RichEdit& store = *Flog_viewer2->RichEdit3;
  store.Lines().Assign({secret, secret + "2", secret + "3"});
  Flog_viewer1->Show();
  Flog_viewer1->PageControl1->SetActivePage(Flog_viewer1->TabSheet1);
  Settle();
  Flog_viewer1->LayoutReadView();
  Flog_viewer1->DrawReadView();
  Settle();

  QWidget* view = Shown(*Flog_viewer1->Image1);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->isVisible());
  QApplication::clipboard()->setText(QStringLiteral("before"));
  auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(view->mapToGlobal(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &event);
    Settle();
  };
  mouse(QEvent::MouseButtonPress, {4, 4}, Qt::LeftButton, Qt::LeftButton);
  mouse(QEvent::MouseMove, {200, 40}, Qt::NoButton, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, {200, 40}, Qt::LeftButton, Qt::NoButton);
  QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "\x03");
  QCoreApplication::sendEvent(view, &copy);
  Settle();

  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
  EXPECT_EQ(store.SelLength(), 0);
  const QString shownSecret = qtview::ToView(secret);
  for (QWidget* widget : Shown(*Flog_viewer1)->findChildren<QWidget*>()) {
    if (auto* label = dynamic_cast<QLabel*>(widget)) {
      EXPECT_FALSE(label->text().contains(shownSecret));
    }
    if (auto* text = dynamic_cast<qtview::TextView*>(widget)) {
      EXPECT_FALSE(hanaso_test::LinesOf(*text).join("\n").contains(shownSecret)) << widget->objectName().toStdString();
    }
  }
  // The picture shows the text: the view is not left blank.
  const gfx::Bitmap& picture = Flog_viewer1->Image1->Picture();
  const gfx::Color background = picture.Pixel(picture.Width() - 1, picture.Height() - 1);
  bool drawn = false;
  for (int y = 0; y < Flog_viewer1->ViewLinePitch && !drawn; ++y)
    for (int x = 10; x < 200 && !drawn; ++x) drawn = picture.Pixel(x, y) != background;
  EXPECT_TRUE(drawn);
}

// What "暗号化→保存" takes as lines with "右端で折り返す。" is what the page shows as rows.
TEST_F(DesktopViewTest, TheEncryptionPageShowsTheRowsTheModelWraps) {
  Flog_viewer1->Show();
  Flog_viewer1->PageControl1->SetActivePage(Flog_viewer1->TabSheet2);
  forms::RichEdit& source = *Flog_viewer1->RichEdit1;
  std::string longLine;
  for (int k = 0; k < 40; ++k) longLine += Sj(u8"字幕の行は右端で折り返す。") + "abc ";
  // The rows fit the page, or need its scroll bar.
  for (int copies : {1, 8}) {
    std::vector<std::string> lines;
    for (int k = 0; k < copies; ++k) lines.insert(lines.end(), {longLine, "", Sj(u8"短い行")});
    source.Lines().Assign(lines);
    Settle();
    const auto* view = Shown<qtview::TextView>(source);
    ASSERT_NE(view, nullptr);
    const std::vector<std::string> rows = source.WrappedLines();
    ASSERT_GT(rows.size(), 5u * copies);
    EXPECT_EQ(view->RowCount(), static_cast<int>(rows.size())) << copies;
  }
}

// The note page's three colour choices show each user colour in its
// caption, and each caption stands out from what lies behind it, the
// yellow of the third as well.
TEST_F(DesktopViewTest, TheNotePagesColourChoicesAreReadableInTheirOwnColours) {
  Flog_viewer1->PageControl1->SetActivePage(Flog_viewer1->TabSheet5);
  Flog_viewer1->Show();
  Settle();
  for (forms::RadioButton* choice :
       {Flog_viewer1->RadioButton4, Flog_viewer1->RadioButton5, Flog_viewer1->RadioButton6}) {
    SCOPED_TRACE(choice->Name());
    QWidget* widget = Shown(*choice);
    ASSERT_TRUE(widget && widget->isVisible());
    const QImage picture = widget->grab().toImage();
    const int behind = qGray(picture.pixel(0, 0));
    // The caption lies right of the button's circle.
    int strongest = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = picture.width() / 2; x < picture.width(); ++x)
        strongest = std::max(strongest, std::abs(qGray(picture.pixel(x, y)) - behind));
    EXPECT_GE(strongest, 100) << "the caption stands out";
    EXPECT_EQ(widget->palette().color(QPalette::WindowText), qtview::ToQColor(choice->Font().Color))
        << "in the user colour";
  }
}

}  // namespace
