// The partner window on the desktop view, under Qt's offscreen platform: it
// shows, each of its five pages opens through its tab, and a picture of each
// goes to window-pictures/partner-<page>.png for a person to look at.
#ifdef HANASO_DESKTOP
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QTabBar>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/qt_front_end.h"
#include "platform/qt/qt_peer_style.h"
#include "test_folders.h"
#include "tests/partner/partner_fixture.h"
#include "tests/partner/partner_qt_application.h"

namespace partner_test {
namespace {

// Every pixel is compared with the top-left one, so a window that was never painted counts as
// flat. An image without pixels counts as flat too, because neither loop runs; a grab that yields
// nothing therefore fails the test as well.
bool OneFlatColour(const QImage& image) {
  const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < pixels.height(); ++y)
    for (int x = 0; x < pixels.width(); ++x)
      if (pixels.pixel(x, y) != pixels.pixel(0, 0)) return false;
  return true;
}

class PartnerProgramDesktopTest : public PartnerFixture {
protected:
  static void SetUpTestSuite() { EnsureQtApplication(); }
  // The base class has built the application by now and no window exists yet, so the windows a
  // test creates find the view already attached.
  PartnerProgramDesktopTest() { app->SetFrontEnd(&view); }
  // The view is a member of this class and is destroyed before the base destructor resets the
  // application. Detaching it here keeps the application from holding a pointer to a dead view
  // while its window goes.
  ~PartnerProgramDesktopTest() override { app->SetFrontEnd(nullptr); }

  // The program's loop and Qt's queue can feed each other: the first pass finishes pending program
  // work, Qt then handles what reached the widgets, and the second pass runs what those events
  // queued on the loop.
  void Settle() {
    loop.RunPending();
    QCoreApplication::processEvents();
    loop.RunPending();
  }

  // A press and release of the left button at a point of a widget, as a person's click.
  static void ClickAt(QWidget& widget, const QPoint& point) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      // Qt reports the buttons held after the event, so the left button is in the set for the
      // press and no longer in it for the release.
      const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
      QMouseEvent event(type, QPointF(point), QPointF(widget.mapToGlobal(point)), Qt::LeftButton, held, Qt::NoModifier);
      QCoreApplication::sendEvent(&widget, &event);
    }
  }

  qtview::QtFrontEnd view;
};

TEST_F(PartnerProgramDesktopTest, EachOfTheFivePagesOpensThroughItsTabAndIsPictured) {
  Start();
  Settle();
  QWidget* window = view.WidgetOf(Window());
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  QTabBar* tabs = view.WidgetOf(*Window().PageControl1)->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  const std::vector<forms::TabSheet*> pages = Window().PageControl1->Pages();
  ASSERT_EQ(tabs->count(), 5);
  const std::filesystem::path folder = std::filesystem::path(HANASO_DESKTOP_BUILD_DIR) / "window-pictures";
  std::filesystem::create_directories(folder);
  for (int i = 0; i < tabs->count(); ++i) {
    SCOPED_TRACE(pages[static_cast<size_t>(i)]->Name());
    // The page is changed from the Qt side, so the check of ActivePage below shows that a change
    // in the widget finds its way back to the form's control.
    tabs->setCurrentIndex(i);
    Settle();
    EXPECT_EQ(Window().PageControl1->ActivePage(), pages[static_cast<size_t>(i)]);
    EXPECT_EQ(tabs->tabText(i), qtview::ToView(pages[static_cast<size_t>(i)]->Caption()));
    const QImage picture = window->grab().toImage();
    EXPECT_EQ(picture.width(), Window().Width());
    EXPECT_EQ(picture.height(), Window().Height());
    // The size checks above would also pass for an unpainted window; this one needs at least two
    // colours.
    EXPECT_FALSE(OneFlatColour(picture));
    const std::string path = (folder / ("partner-" + pages[static_cast<size_t>(i)]->Name() + ".png")).string();
    EXPECT_TRUE(picture.save(QString::fromStdString(path)));
  }
}

// In partner mode the link page shows all its groups.
TEST_F(PartnerProgramDesktopTest, TheLinkPageInPartnerModeIsPictured) {
  Start();
  Window().RadioButton54->SetChecked(true);
  Window().PageControl1->SetActivePage(Window().TabSheet5);
  Settle();
  QWidget* group = view.WidgetOf(*Window().GroupBox20);
  ASSERT_NE(group, nullptr);
  // Qt calls a widget visible only when all its parents are shown too, so the page has to be
  // active and settled before this check.
  EXPECT_TRUE(group->isVisible());
  const std::filesystem::path folder = std::filesystem::path(HANASO_DESKTOP_BUILD_DIR) / "window-pictures";
  std::filesystem::create_directories(folder);
  const QImage picture = view.WidgetOf(Window())->grab().toImage();
  EXPECT_TRUE(picture.save(QString::fromStdString((folder / "partner-TabSheet5-partner-mode.png").string())));
}

// List 2 shows the trainee's display rows (3 and 7); with "開始行指定"
// chosen, a click on its second entry makes row 7 the start row.
TEST_F(PartnerProgramDesktopTest, AClickOnAnEntryOfList2SetsTheStartRow) {
  Start();
  // The header takes index 0, so the data row numbered 7 also lies at table row 7, the number
  // expected in Edit2 and Label22.
  std::vector<std::string> rows = {LogHeader()};
  for (int row = 1; row <= 8; ++row) {
    std::vector<std::pair<int, std::u8string>> cells;
    if (row == 3 || row == 7) cells.push_back({12, u8"表示"});
    rows.push_back(LogRow("10:0:" + std::to_string(row) + ":0", cells, u8""));
  }
  ShowBuiltLog(rows);
  Window().CheckBox9->SetChecked(true);
  Window().PageControl1->SetActivePage(Window().TabSheet3);
  Settle();
  auto* list = qobject_cast<QListWidget*>(view.WidgetOf(*Window().ListBox2));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 2);
  ASSERT_TRUE(Window().RadioButton36->Checked());
  // visualItemRect gives coordinates of the viewport, not of the list widget, so the click goes to
  // the viewport. Item 1 is the second entry, counted from zero, and stands for row 7.
  ClickAt(*list->viewport(), list->visualItemRect(list->item(1)).center());
  Settle();
  EXPECT_EQ(Window().ListBox2->ItemIndex(), 1);
  EXPECT_EQ(Window().Edit2->Text(), "7");
  EXPECT_EQ(Window().Label22->Caption(), "7");
}

}  // namespace
}  // namespace partner_test
#endif
