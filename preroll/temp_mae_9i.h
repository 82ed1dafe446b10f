#pragma once
#include <string>

#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

class TFtemp_mae_9i : public forms::Form {
public:
  TFtemp_mae_9i(forms::Component* owner, std::string name);

  forms::RichEdit* RichEdit1;  // roll 1
  forms::RichEdit* RichEdit2;  // roll 2: correction rules
  forms::RichEdit* RichEdit3;  // roll 3
  forms::Memo* Memo1;  // roll 1 correction history
  forms::Memo* Memo5;  // roll 3 input buffer
  forms::CheckBox* CheckBox35;  // "Goolge音声認識"
  forms::CheckBox* CheckBox61;  // "LiveTalk"
  forms::CheckBox* CheckBox42;  // "入力部入力文、サブ入力W、確認修正ﾊﾟﾚｯﾄ入力文"
  forms::CheckBox* CheckBox43;  // "表示受信文"
  forms::CheckBox* CheckBox44;  // "F1キーで流した文"
  forms::CheckBox* CheckBox45;  // "確認修正ﾊﾟﾚｯﾄ受信文(Julius他)"
  forms::CheckBox* CheckBox40;  // "F4キーで読み原稿訂正送信"
  forms::CheckBox* CheckBox41;  // "ロール1読み原稿訂正履歴を残す"
  forms::CheckBox* CheckBox48;  // "ロール1F6でロール3「単語・読み」リスト"
  forms::CheckBox* CheckBox25;  // "ロール3に表示を残す(F6訂正送信)"
  forms::CheckBox* CheckBox29;  // "F5:選択部をﾙﾋﾞ送信へ"
  bool Roll2Changed = false;  // roll 2 edited since it was last loaded or saved
  // The correction rules that changed the last texts; emptied into the roll-1 history.
  std::string FiredRuleTrail;
  net::UdpServer* IdUDPServer1;  // port 6734
  net::UdpServer* IdUDPServer2;  // port 6735
  net::UdpServer* IdUDPServer3;  // port 6720, inactive until needed
};

inline TFtemp_mae_9i* Ftemp_mae_9i = nullptr;
