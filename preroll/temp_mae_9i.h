#pragma once
#include <string>

#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

class TFtemp_mae_9i : public forms::Form {
public:
  TFtemp_mae_9i(forms::Component* owner, std::string name);

  forms::RichEdit* RichEdit1 = nullptr;  // roll 1
  forms::RichEdit* RichEdit2 = nullptr;  // roll 2: correction rules
  forms::RichEdit* RichEdit3 = nullptr;  // roll 3
  forms::Memo* Memo1 = nullptr;  // roll 1 correction history
  forms::Memo* Memo5 = nullptr;  // roll 3 input buffer
  forms::CheckBox* CheckBox35 = nullptr;  // "Goolge音声認識"
  forms::CheckBox* CheckBox61 = nullptr;  // "LiveTalk"
  forms::CheckBox* CheckBox42 = nullptr;  // "入力部入力文、サブ入力W、確認修正ﾊﾟﾚｯﾄ入力文"
  forms::CheckBox* CheckBox43 = nullptr;  // "表示受信文"
  forms::CheckBox* CheckBox44 = nullptr;  // "F1キーで流した文"
  forms::CheckBox* CheckBox45 = nullptr;  // "確認修正ﾊﾟﾚｯﾄ受信文(Julius他)"
  forms::CheckBox* CheckBox40 = nullptr;  // "F4キーで読み原稿訂正送信"
  forms::CheckBox* CheckBox41 = nullptr;  // "ロール1読み原稿訂正履歴を残す"
  forms::CheckBox* CheckBox48 = nullptr;  // "ロール1F6でロール3「単語・読み」リスト"
  forms::CheckBox* CheckBox25 = nullptr;  // "ロール3に表示を残す(F6訂正送信)"
  forms::CheckBox* CheckBox29 = nullptr;  // "F5:選択部をﾙﾋﾞ送信へ"
  bool Roll2Changed = false;  // roll 2 edited since it was last loaded or saved
  // The correction rules that changed the last texts; emptied into the roll-1 history.
  std::string FiredRuleTrail;
  net::UdpServer* IdUDPServer1 = nullptr;  // pre-roll monitor
  net::UdpServer* IdUDPServer2 = nullptr;  // second pre-roll monitor
  net::UdpServer* IdUDPServer3 = nullptr;  // roll link, inactive until the first channel change

private:
  // Role ports: the channel's ports of the servers above, set by the port plan.
  int RollMonitorPort = 0;
  int RollMonitor2Port = 0;
  int RollLinkPort = 0;
};

inline TFtemp_mae_9i* Ftemp_mae_9i = nullptr;
