#pragma once
#include <string>

#include "platform/forms/forms.h"

// The decrypted text's store: the log viewer's read view draws its rows. It
// shows only while the viewer starts and for a moment after the view resizes.
class TFlog_viewer2 : public forms::Form {
public:
  TFlog_viewer2(forms::Component* owner, std::string name);

  forms::RichEdit* RichEdit3 = nullptr;  // the decrypted text
  void FormCreate(forms::Component* Sender);
  void FormResize(forms::Component* Sender);
};

inline TFlog_viewer2* Flog_viewer2 = nullptr;
