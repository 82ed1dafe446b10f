// Web browsers: the model's target shown with the web engine where the build
// has its module, else as text. A page the user follows there goes back to the model.
#include <QLabel>
#include <QUrl>
#include <cstdio>

#include "platform/forms/as_user.h"
#include "platform/forms/web_browser.h"
#include "platform/qt/qt_peer.h"
#include "platform/qt/qt_peer_style.h"
#include "platform/qt/qt_web_view.h"
#include "platform/system/plugin_library.h"

namespace qtview {
namespace {

using P = forms::Property;

// The web engine's module, loaded with the first view and kept to the end
// (its threads outlive the views); null where the build or the folder has none.
NewWebView WebEngine() {
#ifdef HANASO_WEBENGINE
  static auto& module = *new sys::PluginLibrary;
  static const NewWebView make = [] {
    const NewWebView found = module.Load(kWebViewModule) ? module.Find<NewWebView>(kNewWebView) : nullptr;
    if (!found) std::fprintf(stderr, "%s is missing: web browsers show their address as text\n", kWebViewModule);
    return found;
  }();
  return make;
#else
  return nullptr;
#endif
}

// A web address as it stands, a local file (the model's absolute path) as a file URL.
QUrl UrlOf(const std::string& target) {
  const QString text = ToView(target);
  return text.startsWith('/') ? QUrl::fromLocalFile(text) : QUrl(text);
}

bool Same(const QUrl& a, const QUrl& b) {
  return a.matches(b, QUrl::NormalizePathSegments | QUrl::StripTrailingSlash);
}

class WebBrowserPeer final : public ControlPeer {
public:
  WebBrowserPeer(forms::WebBrowser& browser, PeerRegistry& registry)
      : ControlPeer(browser, NewView([this](const QUrl& url) { Followed(url); }), registry),
        browser_(browser),
        text_(qobject_cast<QLabel*>(Widget())) {}

protected:
  void SyncOwn(const forms::PropertySet& changes) override {
    if (changes.Has(P::Url)) ShowTarget();
  }

private:
  static QWidget* NewView(std::function<void(const QUrl&)> followed) {
    if (const NewWebView make = WebEngine()) return make(std::move(followed));
    return new QLabel;
  }

  void ShowTarget() {
    if (text_) {
      text_->setText(ToView(browser_.LocationURL()));
      return;
    }
    const QUrl target = UrlOf(browser_.LocationURL());
    if (!Same(Widget()->property("url").toUrl(), target)) Widget()->setProperty("url", target);
  }
  // Loads the model asked for come back here too; only another page is news.
  void Followed(const QUrl& url) {
    if (url.isEmpty() || Same(url, UrlOf(browser_.LocationURL()))) return;
    const std::string target = ToModel(url.isLocalFile() ? url.toLocalFile() : url.toString());
    AsUserAction([&] { forms::AsUser(browser_).Navigate(target); });
  }

  forms::WebBrowser& browser_;
  // The view where the web engine is missing: the target as text.
  QLabel* const text_;
};

}  // namespace

std::unique_ptr<forms::Peer> MakeWebPeer(forms::Control& control, PeerRegistry& registry) {
  if (auto* browser = dynamic_cast<forms::WebBrowser*>(&control)) return StartPeer<WebBrowserPeer>(*browser, registry);
  return nullptr;
}

}  // namespace qtview
