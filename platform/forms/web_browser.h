#pragma once
// A web page inside a window. Navigate records the target (a web address or
// the path of a local file) and then raises the four events of a finished
// navigation, in a browser's order: download begun, navigation complete,
// download complete, document complete. A screen shows the target; a page
// the user follows there comes back through AsUser::Navigate.
#include <functional>
#include <string>

#include "platform/forms/control.h"

namespace forms {

using NavigateEvent = std::function<void(Component* Sender, const std::string& URL)>;

class WebBrowser : public Control {
public:
  using Control::Control;
  // The target of the last navigation; empty before the first.
  const std::string& LocationURL() const { return target_; }
  void Navigate(std::string target);

  NotifyEvent OnDownloadBegin, OnDownloadComplete;
  NavigateEvent OnNavigateComplete2, OnDocumentComplete;

private:
  std::string target_;
};

}  // namespace forms
