#pragma once
#include <string>

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

class TFrenraku_9i : public forms::Form {
public:
  TFrenraku_9i(forms::Component* owner, std::string name);

  // Controls whose values the settings text keeps; their features build on them.
  forms::ColorDialog* ColorDialog1 = nullptr;
  forms::Panel* Panel1 = nullptr;
  forms::Edit* Edit1 = nullptr;
  forms::Panel* Panel5 = nullptr;
  forms::Edit* Edit5 = nullptr;
  forms::Edit* Edit11 = nullptr;
  forms::Edit* Edit6 = nullptr;
  forms::Edit* Edit7 = nullptr;
  forms::Edit* Edit8 = nullptr;
  forms::Edit* Edit9 = nullptr;
  forms::Edit* Edit10 = nullptr;
  forms::CheckBox* CheckBox9 = nullptr;  // "入力班内のみ連絡"
  forms::CheckBox* CheckBox11 = nullptr;  // "常に前面にする"
  forms::CheckBox* CheckBox12 = nullptr;  // "エコーバックで表示落ちを監視"
  forms::Panel* Panel3 = nullptr;
  forms::CheckBox* CheckBox5 = nullptr;  // "定時連絡に時刻表示"
  forms::CheckBox* CheckBox3 = nullptr;  // "30秒前に予告する。"
  forms::CheckBox* CheckBox4 = nullptr;  // "ＬＡＮに流す"
  forms::Edit* Edit2 = nullptr;
  forms::Edit* Edit3 = nullptr;
  forms::Edit* Edit4 = nullptr;
  forms::CheckBox* CheckBox2 = nullptr;  // "定時連絡"
  forms::CheckBox* CheckBox6 = nullptr;  // "連絡文に時刻表示"
  forms::Edit* Edit12 = nullptr;
  forms::Edit* Edit13 = nullptr;
  forms::CheckBox* CheckBox13 = nullptr;  // "入力部ﾓﾆﾀｰ部境界の色も変える"

  forms::RichEdit* RichEdit1 = nullptr;  // message being written
  forms::RichEdit* RichEdit2 = nullptr;  // contact history
  forms::CheckBox* CheckBox7 = nullptr;  // "Hanaso終了時自動保存"
  net::UdpServer* IdUDPServer1 = nullptr;  // operator contact chat
  // Members A and B of pairs ① to ④, named by the internet window's
  // partner-operation page: Label8 and Label9 for pair ①, and so on.
  forms::Label* Label8 = nullptr;
  forms::Label* Label9 = nullptr;
  forms::Label* Label10 = nullptr;
  forms::Label* Label11 = nullptr;
  forms::Label* Label12 = nullptr;
  forms::Label* Label13 = nullptr;
  forms::Label* Label14 = nullptr;
  forms::Label* Label15 = nullptr;

  // Shows a contact message in the history; with send 1 also sends it to
  // the members' contact windows.
  void PostContact(int send, const std::string& text);

private:
  void CreatePairLabels();
  // Role ports: the channel's ports of the servers above, set by the port plan.
  int ContactPort = 0;
};

inline TFrenraku_9i* Frenraku_9i = nullptr;
