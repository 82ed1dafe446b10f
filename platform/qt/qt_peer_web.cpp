// Web browsers: the model's target shown with Qt WebEngine where the build
// has it, else as text. A page the user follows there goes back to the model.
#include <QLabel>
#include <QUrl>

#ifdef HANASO_WEBENGINE
#include <unistd.h>

#include <QWebEngineView>
#endif

#include "platform/forms/as_user.h"
#include "platform/forms/web_browser.h"
#include "platform/qt/qt_peer.h"
#include "platform/qt/qt_peer_style.h"

namespace qtview {
namespace {

using P = forms::Property;

#ifdef HANASO_WEBENGINE
// The page processes start with the first view and refuse their sandbox as root.
QWebEngineView* NewView() {
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  return new QWebEngineView;
}
using Shown = QWebEngineView;

// A web address as it stands, a local file (the model's absolute path) as a file URL.
QUrl UrlOf(const std::string& target) {
  const QString text = ToView(target);
  return text.startsWith('/') ? QUrl::fromLocalFile(text) : QUrl(text);
}
#else
QLabel* NewView() { return new QLabel; }
using Shown = QLabel;
#endif

class WebBrowserPeer final : public ControlPeer {
public:
  WebBrowserPeer(forms::WebBrowser& browser, PeerRegistry& registry)
      : ControlPeer(browser, NewView(), registry), browser_(browser) {
#ifdef HANASO_WEBENGINE
    QObject::connect(View(), &QWebEngineView::urlChanged, this, [this](const QUrl& url) { Followed(url); });
#endif
  }

protected:
  void SyncOwn(const forms::PropertySet& changes) override {
    if (changes.Has(P::Url)) ShowTarget();
  }

private:
  Shown* View() const { return static_cast<Shown*>(Widget()); }

#ifdef HANASO_WEBENGINE
  static bool Same(const QUrl& a, const QUrl& b) {
    return a.matches(b, QUrl::NormalizePathSegments | QUrl::StripTrailingSlash);
  }
  void ShowTarget() {
    const QUrl target = UrlOf(browser_.LocationURL());
    if (!Same(View()->url(), target)) View()->load(target);
  }
  // Loads the model asked for come back here too; only another page is news.
  void Followed(const QUrl& url) {
    if (url.isEmpty() || Same(url, UrlOf(browser_.LocationURL()))) return;
    const std::string target = ToModel(url.isLocalFile() ? url.toLocalFile() : url.toString());
    AsUserAction([&] { forms::AsUser(browser_).Navigate(target); });
  }
#else
  void ShowTarget() { View()->setText(ToView(browser_.LocationURL())); }
#endif

  forms::WebBrowser& browser_;
};

}  // namespace

std::unique_ptr<forms::Peer> MakeWebPeer(forms::Control& control, PeerRegistry& registry) {
  if (auto* browser = dynamic_cast<forms::WebBrowser*>(&control)) return StartPeer<WebBrowserPeer>(*browser, registry);
  return nullptr;
}

}  // namespace qtview
