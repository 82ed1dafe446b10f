#pragma once
#include <string>

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

class TFkaraoke : public forms::Form {
public:
  TFkaraoke(forms::Component* owner, std::string name);

  // The pages: "カラオケ" (TabSheet1), "文字ｶﾗｵｹ" (TabSheet4), "ｶﾗｵｹ前ロール" (TabSheet2), "説明" (TabSheet3).
  forms::Panel* Panel1 = nullptr;
  forms::PageControl* PageControl1 = nullptr;
  forms::TabSheet* TabSheet1 = nullptr;
  forms::TabSheet* TabSheet4 = nullptr;
  forms::TabSheet* TabSheet2 = nullptr;
  forms::TabSheet* TabSheet3 = nullptr;

  // === Karaoke remote: picture and character karaoke, the help page
  //     (karaoke_form.cpp, karaoke_remote.cpp) ===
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
  forms::CheckBox* CheckBox1 = nullptr;  // "記録する": the picture page's operations go into the pre-roll
  net::UdpServer* IdUDPServer1 = nullptr;  // picture karaoke
  net::UdpServer* IdUDPServer2 = nullptr;  // character karaoke

  // The picture page's line steps, sent to the partner and recorded.
  void NextPictureLine();
  void PrevPictureLine();
  // A position, "$next$" or "$befor$" from the partner or the relay.
  void ApplyPictureKaraokeCommand(const std::string& text);
  void ApplyCharKaraokeCommand(const std::string& text);
  // === end of the karaoke remote ===

  // === Karaoke pre-roll: the page "ｶﾗｵｹ前ロール" (karaoke_form_preroll.cpp, karaoke_preroll.cpp) ===
  forms::RichEdit* RichEdit1 = nullptr;  // the karaoke pre-roll

  // One operation of the picture page while it records: who is "" for a
  // slider position, "[自分]" for a line step.
  void RecordKaraokeOperation(const std::string& who, const std::string& command);
  // === end of the karaoke pre-roll ===

private:
  // Role ports: the channel's ports of the servers above, set by the port plan.
  int PictureKaraokePort = 0;
  int CharKaraokePort = 0;

  void CreatePrerollPage();
};

inline TFkaraoke* Fkaraoke = nullptr;
