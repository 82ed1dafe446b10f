#pragma once
#include <string>

#include "platform/forms/forms.h"

class TFshusei_moni : public forms::Form {
public:
  TFshusei_moni(forms::Component* owner, std::string name);

  // Controls whose values the settings text keeps; their features build on them.
  forms::RichEdit* RichEdit1 = nullptr;

  // === Correction monitor (correction_monitor.cpp) ===
  forms::PageControl* PageControl1 = nullptr;
  forms::TabSheet* TabSheet1 = nullptr;  // "モニター": RichEdit1
  forms::TabSheet* TabSheet2 = nullptr;  // "設定"
  forms::Button* Button1 = nullptr;      // "フォント"
  forms::Button* Button2 = nullptr;      // "背景色"
  void FormCreate(forms::Component* Sender);
  void FormResize(forms::Component* Sender);
  void PageControl1Resize(forms::Component* Sender);
  void Button1Click(forms::Component* Sender);
  void Button2Click(forms::Component* Sender);
};

inline TFshusei_moni* Fshusei_moni = nullptr;
