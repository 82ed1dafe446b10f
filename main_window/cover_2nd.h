#pragma once
#include <string>

#include "platform/forms/forms.h"

// The web-page cover: a borderless window over the desktop, behind the
// caption windows, showing a web page or an html file.
class TFcover_2nd : public forms::Form {
public:
  TFcover_2nd(forms::Component* owner, std::string name);

  forms::WebBrowser* CppWebBrowser1 = nullptr;  // fills the window

  // === Keeping the captions in front (cover_2nd.cpp) =========================
  void CppWebBrowser1DownloadBegin(forms::Component* Sender);
  void CppWebBrowser1DownloadComplete(forms::Component* Sender);
  void CppWebBrowser1NavigateComplete2(forms::Component* Sender, const std::string& URL);
  void CppWebBrowser1DocumentComplete(forms::Component* Sender, const std::string& URL);
  void FormActivate(forms::Component* Sender);
  void FormShow(forms::Component* Sender);
};

inline TFcover_2nd* Fcover_2nd = nullptr;
