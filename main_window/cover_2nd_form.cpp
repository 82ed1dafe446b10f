// Form description of TFcover_2nd: its controls and their design-time properties.
#include "main_window/cover_2nd.h"

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

using forms::Handler;

// Builds the web cover around a browser that fills it, and ties the browser's download and
// navigation events and the window's activate and show events to the handlers of TFcover_2nd.
TFcover_2nd::TFcover_2nd(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"ウェブ画面カバー"));
  CppWebBrowser1 = forms::Place(Make<forms::WebBrowser>("CppWebBrowser1"), this);
  CppWebBrowser1->SetAlign(forms::Align::Client);
  CppWebBrowser1->OnDownloadBegin = Handler(this, &TFcover_2nd::CppWebBrowser1DownloadBegin);
  CppWebBrowser1->OnDownloadComplete = Handler(this, &TFcover_2nd::CppWebBrowser1DownloadComplete);
  // This event carries the address besides the sender, so a lambda passes both on.
  CppWebBrowser1->OnNavigateComplete2 = [this](forms::Component* sender, const std::string& url) {
    CppWebBrowser1NavigateComplete2(sender, url);
  };
  CppWebBrowser1->OnDocumentComplete = [this](forms::Component* sender, const std::string& url) {
    CppWebBrowser1DocumentComplete(sender, url);
  };
  OnActivate = Handler(this, &TFcover_2nd::FormActivate);
  OnShow = Handler(this, &TFcover_2nd::FormShow);
}
