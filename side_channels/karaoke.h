#pragma once
#include <string>

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

class TFkaraoke : public forms::Form {
public:
  TFkaraoke(forms::Component* owner, std::string name);

  // Controls whose values the settings text keeps; their features build on them.
  forms::CheckBox* CheckBox59 = nullptr;  // "ﾊﾟｰﾄﾅｰに送信"
  forms::CheckBox* CheckBox60 = nullptr;  // "受信する"
  forms::Panel* Panel2 = nullptr;
  forms::Edit* Edit2 = nullptr;
  forms::Edit* Edit3 = nullptr;
  forms::CheckBox* CheckBox3 = nullptr;  // "ﾊﾟｰﾄﾅｰに送信"
  forms::CheckBox* CheckBox4 = nullptr;  // "受信する"
  forms::Edit* Edit4 = nullptr;
  forms::Edit* Edit5 = nullptr;
  forms::Edit* Edit7 = nullptr;
  forms::Panel* Panel4 = nullptr;

  forms::CheckBox* CheckBox2 = nullptr;      // "自分に表示" (character karaoke on the own display)
  forms::Edit* Edit6 = nullptr;              // coloured characters of the karaoke line
  forms::ColorDialog* ColorDialog2 = nullptr;  // character-karaoke colour
  forms::CheckBox* CheckBox58 = nullptr;     // "自分に表示" (picture karaoke on the own display)
  forms::ColorDialog* ColorDialog1 = nullptr;  // picture-karaoke colour
  forms::TrackBar* TrackBar1 = nullptr;  // picture karaoke progress
  forms::TrackBar* TrackBar2 = nullptr;  // character karaoke progress
  forms::CheckBox* CheckBox1 = nullptr;  // "記録する": received display lines go into the karaoke pre-roll
  forms::RichEdit* RichEdit1 = nullptr;  // the karaoke pre-roll
  net::UdpServer* IdUDPServer1 = nullptr;  // picture karaoke
  net::UdpServer* IdUDPServer2 = nullptr;  // character karaoke

private:
  // Role ports: the channel's ports of the servers above, set by the port plan.
  int PictureKaraokePort = 0;
  int CharacterKaraokePort = 0;
};

inline TFkaraoke* Fkaraoke = nullptr;
