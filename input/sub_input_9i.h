#pragma once
#include <string>

#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

class TFsub_input_9i : public forms::Form {
public:
  TFsub_input_9i(forms::Component* owner, std::string name);

  forms::RichEdit* RichEdit1;  // input field A
  forms::RichEdit* RichEdit2;  // input field B
  forms::Memo* Memo1;  // voice input field
  forms::Panel *Panel1, *Panel2, *Panel3;  // around the three fields: the input warning frame
  forms::CheckBox* CheckBox2;  // "読みを( )で囲って表示"
  forms::Edit* Edit10;  // display line count, copied from the main window
  forms::Edit* Edit12;  // display line pitch, copied from the main window
  net::UdpServer* IdUDPServer1;  // port 6736

  void RichEdit1Enter(forms::Component* Sender);
  void RichEdit2Enter(forms::Component* Sender);
  void Memo1Enter(forms::Component* Sender);
};

extern TFsub_input_9i* Fsub_input_9i;
