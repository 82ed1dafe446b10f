#include "platform/forms/web_browser.h"

namespace forms {

void WebBrowser::Navigate(std::string target) {
  target_ = std::move(target);
  Changed(Property::Url);
  // A handler may navigate again: the events carry this navigation's target.
  const std::string url = target_;
  if (OnDownloadBegin) OnDownloadBegin(this);
  if (OnNavigateComplete2) OnNavigateComplete2(this, url);
  if (OnDownloadComplete) OnDownloadComplete(this);
  if (OnDocumentComplete) OnDocumentComplete(this, url);
}

}  // namespace forms
