#include <QUrl>
#include <QVariant>
#include <QWidget>

#include "main_window/cover_2nd.h"
#include "tests/desktop/desktop_fixture.h"

namespace {

using hanaso_test::DesktopViewTest;

// The web engine's page inside a web view: it knows the address asked for
// before it loads.
const QObject* WebPageOf(const QWidget& view) {
  for (const QObject* child : view.children())
    if (child->metaObject()->indexOfProperty("requestedUrl") >= 0) return child;
  return nullptr;
}

// The web cover's page is the html file of the program folder: the web
// engine's view loads it, a build without the engine shows its path.
TEST_F(DesktopViewTest, WebCoverShowsTheHtmlFileOfTheProgramFolder) {
  WriteFile("cover.html", "<html><body>cover</body></html>");
  talk2e->Edit_9s_16->SetText("cover.html");
  talk2e->CheckBox_9s_20->SetChecked(true);
  Settle();
  QWidget* page = Shown(*Fcover_2nd->CppWebBrowser1);
  ASSERT_NE(page, nullptr);
  const QString path = QString::fromStdString((FolderPath() / "cover.html").string());
#ifdef HANASO_WEBENGINE
  const QObject* web = WebPageOf(*page);
  ASSERT_NE(web, nullptr) << "the web engine's module did not load";
  EXPECT_EQ(web->property("requestedUrl").toUrl(), QUrl::fromLocalFile(path));
#else
  EXPECT_EQ(page->property("text").toString(), path);
#endif
  talk2e->CheckBox_9s_20->SetChecked(false);
  Settle();
}

}  // namespace
