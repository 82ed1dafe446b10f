// The partner window on the desktop view, under Qt's offscreen platform: it
// shows, each of its five pages opens through its tab, and a picture of each
// goes to window-pictures/partner-<page>.png for a person to look at.
#ifdef HANASO_DESKTOP
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTabBar>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/qt/qt_front_end.h"
#include "platform/qt/qt_peer_style.h"
#include "test_folders.h"
#include "tests/partner/partner_fixture.h"

namespace partner_test {
namespace {

void EnsureQtApplication() {
  static int argc = 1;
  static char name[] = "test_partner";
  static char* argv[] = {name, nullptr};
  if (QApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
}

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
  PartnerProgramDesktopTest() { app->SetFrontEnd(&view); }
  ~PartnerProgramDesktopTest() override { app->SetFrontEnd(nullptr); }

  void Settle() {
    loop.RunPending();
    QCoreApplication::processEvents();
    loop.RunPending();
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
    tabs->setCurrentIndex(i);
    Settle();
    EXPECT_EQ(Window().PageControl1->ActivePage(), pages[static_cast<size_t>(i)]);
    EXPECT_EQ(tabs->tabText(i), qtview::ToView(pages[static_cast<size_t>(i)]->Caption()));
    const QImage picture = window->grab().toImage();
    EXPECT_EQ(picture.width(), Window().Width());
    EXPECT_EQ(picture.height(), Window().Height());
    EXPECT_FALSE(OneFlatColour(picture));
    const std::string path = (folder / ("partner-" + pages[static_cast<size_t>(i)]->Name() + ".png")).string();
    EXPECT_TRUE(picture.save(QString::fromStdString(path)));
  }
}

}  // namespace
}  // namespace partner_test
#endif
