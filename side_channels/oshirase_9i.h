#pragma once
#include <string>

#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

class TFoshirase_9i : public forms::Form {
public:
  TFoshirase_9i(forms::Component* owner, std::string name);

  // Controls whose values the settings text keeps; their features build on them.
  forms::CheckBox* CheckBox7 = nullptr;  // "この枠内の基本設定も送信する"
  forms::CheckBox* CheckBox13 = nullptr;  // "設定を受信しない"
  forms::Edit* Edit1 = nullptr;
  forms::CheckBox* CheckBox5 = nullptr;  // "テロップウィンドを消す(*2)"
  forms::CheckBox* CheckBox1 = nullptr;  // "繰り返す"
  forms::CheckBox* CheckBox2 = nullptr;  // "前面に表示"
  forms::Edit* Edit4 = nullptr;
  forms::Edit* Edit2 = nullptr;
  forms::Edit* Edit3 = nullptr;
  forms::Image* Image2 = nullptr;
  forms::CheckBox* CheckBox4 = nullptr;  // "表示上部に同じ幅で重ねて表示する"
  forms::CheckBox* CheckBox9 = nullptr;  // "上(*1)で指定した位置に移動する"
  forms::CheckBox* CheckBox8 = nullptr;  // "設定画面を表示する(*2)"
  forms::CheckBox* CheckBox11 = nullptr;  // "スクロールを左端で止める"
  forms::CheckBox* CheckBox3 = nullptr;  // "高さを文字大きさで自動調整する。"
  forms::CheckBox* CheckBox10 = nullptr;  // "その時、高さを初期値に戻す"
  forms::CheckBox* CheckBox14 = nullptr;  // "表示下部に同じ幅で重ねて表示する"
  forms::Edit* Edit5 = nullptr;
  forms::Edit* Edit6 = nullptr;
  forms::Edit* Edit7 = nullptr;
  forms::Edit* Edit8 = nullptr;
  forms::Edit* Edit9 = nullptr;

  forms::CheckBox* CheckBox12 = nullptr;  // "テロップを受信しない"
  net::UdpServer* IdUDPServer1 = nullptr;  // telop

private:
  // Role ports: the channel's ports of the servers above, set by the port plan.
  int TelopPort = 0;

  // === Telop blocks to the members and telop lines of the pre-roll (telop_send.cpp) ===
public:
  forms::Memo* Memo5 = nullptr;  // block work area, hidden
  // The text and settings as a show block to every enabled member.
  void SendTelop();
  // Text and settings from a comma-separated telop line, nothing sent and
  // the ticker not started.
  void ApplyTelopSpec(const std::string& line);

private:
  void BuildTelopBlock();
  void SendTelopLine(const std::string& text);
  void SendTelopToMembers(const std::string& text);
  // One "key:value" of a telop line; a line of more than ten parts or
  // without a numeric key changes nothing.
  void ApplyTelopSetting(const std::string& line);

public:
  // === Telop display and its stop (oshirase_9i_display.cpp) ===
  forms::Timer* Timer1 = nullptr;  // telop scroll, every Edit2 milliseconds
  // Telop display on this PC: borderless, Edit1's text scrolling over Image2.
  void StartTelopDisplay();
  // Stops the scroll, ends the telop display with the end options and clears the picture.
  void StopTelopDisplay();
  // Empties the telop text and sends the stop block to the members.
  void SendTelopStop();
  void Timer1Timer(forms::Component* Sender);
  bool TelopShowing() const { return Timer1->Enabled(); }

private:
  int TelopScrollX = 0;
};

inline TFoshirase_9i* Foshirase_9i = nullptr;
