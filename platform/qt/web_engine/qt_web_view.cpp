// The web engine's view, the only code that links the engine.
#include <unistd.h>

#include <QWebEngineView>
#include <type_traits>

#include "platform/qt/qt_web_view.h"

extern "C" QWidget* hanaso_new_web_view(std::function<void(const QUrl&)> followed) {
  // The page processes start with the first view and refuse their sandbox as root.
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  auto* view = new QWebEngineView;
  QObject::connect(view, &QWebEngineView::urlChanged, view, std::move(followed));
  return view;
}
static_assert(std::is_same_v<decltype(&hanaso_new_web_view), qtview::NewWebView>);
