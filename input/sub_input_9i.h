#pragma once
#include <string>

#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

class TFsub_input_9i : public forms::Form {
public:
  TFsub_input_9i(forms::Component* owner, std::string name);

  // Controls whose values the settings text keeps; their features build on them.
  forms::Edit* Edit11 = nullptr;
  forms::Edit* Edit14 = nullptr;
  forms::Edit* Edit15 = nullptr;
  forms::CheckBox* CheckBox4 = nullptr;  // "「W幅」縮小調整あり"

  forms::RichEdit* RichEdit1 = nullptr;  // input field A
  forms::RichEdit* RichEdit2 = nullptr;  // input field B
  forms::Memo* Memo1 = nullptr;  // voice input field
  forms::Panel *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr;  // around the three fields: the input warning frame
  forms::CheckBox* CheckBox2 = nullptr;  // "読みを( )で囲って表示"
  forms::Edit* Edit10 = nullptr;  // display line count, copied from the main window
  forms::Edit* Edit12 = nullptr;  // display line pitch, copied from the main window
  net::UdpServer* IdUDPServer1 = nullptr;  // ruby sending

  void RichEdit1Enter(forms::Component* Sender);
  void RichEdit2Enter(forms::Component* Sender);
  void Memo1Enter(forms::Component* Sender);

private:
  // Role ports: the channel's ports of the servers above, set by the port plan.
  int RubyPort = 0;
};

inline TFsub_input_9i* Fsub_input_9i = nullptr;
