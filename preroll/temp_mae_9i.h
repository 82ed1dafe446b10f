#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

class TFtemp_mae_9i : public forms::Form {
public:
  TFtemp_mae_9i(forms::Component* owner, std::string name);

  // Controls whose values the settings text keeps; their features build on them.
  forms::Panel* Panel1 = nullptr;
  forms::CheckBox* CheckBox1 = nullptr;  // "追加"
  forms::CheckBox* CheckBox2 = nullptr;  // "送った部分は消す。"
  forms::CheckBox* CheckBox3 = nullptr;  // "ｶｰｿﾙより前を送る。"
  forms::Edit* Edit1 = nullptr;
  forms::Panel* Panel3 = nullptr;
  forms::CheckBox* CheckBox9 = nullptr;  // "斑全員に送信"
  forms::CheckBox* CheckBox11 = nullptr;  // "ﾊﾟｰﾄﾅｰのみ"
  forms::CheckBox* CheckBox10 = nullptr;  // "自分に表示"
  forms::CheckBox* CheckBox24 = nullptr;  // "文＋空行"
  forms::CheckBox* CheckBox22 = nullptr;  // "消文を前行に追加"
  forms::CheckBox* CheckBox23 = nullptr;  // "カンマで区切った設定も送信する。"
  forms::CheckBox* CheckBox28 = nullptr;  // "F1した行頭に■追加"
  forms::CheckBox* CheckBox30 = nullptr;  // "ﾛｰﾙ1確認修正"
  forms::CheckBox* CheckBox31 = nullptr;  // "Ctrl+abefkｼｮｰﾄｶｯﾄｷｰ"
  forms::CheckBox* CheckBox32 = nullptr;  // "右端で折り返す"
  forms::CheckBox* CheckBox33 = nullptr;  // "「、」で改行する"
  forms::CheckBox* CheckBox34 = nullptr;  // "Enter時ｶｰｿﾙ戻る"
  forms::CheckBox* CheckBox36 = nullptr;  // "訂正送信をﾛｰﾙ2へ追記"
  forms::CheckBox* CheckBox37 = nullptr;  // "訂正回数追記"
  forms::CheckBox* CheckBox38 = nullptr;  // "裏面自動訂正"
  forms::CheckBox* CheckBox39 = nullptr;  // "訂正時ﾒｯｾｰｼﾞWへ表示"
  forms::CheckBox* CheckBox46 = nullptr;  // "色記号追記"
  forms::CheckBox* CheckBox47 = nullptr;  // "右端で折り返す"
  forms::CheckBox* CheckBox49 = nullptr;  // "F6訂正送信"
  forms::CheckBox* CheckBox50 = nullptr;  // "Enterで流す(Shiftで改行)"
  forms::CheckBox* CheckBox55 = nullptr;  // "Enterで空行入れる"
  forms::CheckBox* CheckBox51 = nullptr;  // "Tabで行内を移動"
  forms::CheckBox* CheckBox52 = nullptr;  // "逆方向(左)に移動"
  forms::CheckBox* CheckBox53 = nullptr;  // "順方向・キーワド飛び"
  forms::CheckBox* CheckBox54 = nullptr;  // "逆方向・文字種類ごと"
  forms::Edit* Edit5 = nullptr;
  forms::CheckBox* CheckBox57 = nullptr;  // "元文のみ指定、訂正送信Wで訂正"
  forms::CheckBox* CheckBox56 = nullptr;  // "訂正をロール2へ自動登録"
  forms::CheckBox* CheckBox58 = nullptr;  // "「ロール1」の自動訂正前文を緑行で追記する"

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
  forms::CheckBox* CheckBox17 = nullptr;  // "「`@」行まで表示": received correction groups are recorded as slides
  bool Roll2Changed = false;  // roll 2 edited since it was last loaded or saved
  // The correction rules that changed the last texts; emptied into the roll-1 history.
  std::string FiredRuleTrail;
  net::UdpServer* IdUDPServer1 = nullptr;  // pre-roll monitor
  net::UdpServer* IdUDPServer2 = nullptr;  // second pre-roll monitor
  net::UdpServer* IdUDPServer3 = nullptr;  // roll link, inactive until the first channel change

  // === Option pages, shown by the usage level of the main window ===============
  forms::PageControl* PageControl1 = nullptr;
  forms::TabSheet* TabSheet1 = nullptr;  // "ﾃﾛｯﾌﾟ"
  forms::GroupBox* GroupBox4 = nullptr;  // "ﾛｰﾙ1を自動で流す"
  forms::GroupBox* GroupBox10 = nullptr;  // "ﾛｰﾙ1ｽﾗｲﾄﾞ風"
  forms::TabSheet* TabSheet3 = nullptr;  // "設送1"
  forms::TabSheet* TabSheet4 = nullptr;  // "設送2"
  forms::TabSheet* TabSheet5 = nullptr;  // "他2"
  forms::TabSheet* TabSheet6 = nullptr;  // "連動"

  // === Automatic correction (correction_rules.cpp) ===========================
  forms::CheckBox* CheckBox59 = nullptr;  // "「ロール1」の自動訂正行を青、訂正文字を赤字表示"
  forms::Memo* Memo2 = nullptr;  // back-side rule lines being loaded
  // The text with the back side (CheckBox38), then every roll-2 line, replaced in
  // order; a text holding "■" or "◆" comes back unchanged.
  std::string ApplyCorrectionRules(const std::string& text);
  // Rebuilds the back side from the lines of Memo2.
  void LoadBackSideRules();
  void RichEdit2Change(forms::Component* Sender);
  struct CorrectionRule {
    std::string Before, After, Count, Extra;
  };

private:
  std::vector<CorrectionRule> BackSideRuleTable;
  std::set<std::string> BadCountRulesPosted;  // rule lines whose count was posted as not a number
  bool ReplaceByRule(const CorrectionRule& rule, std::string& current, const std::string& previous) const;
  void CountFiring(CorrectionRule& rule, const std::string& ruleLine);
  void RecordFiring(const std::string& label, const std::string& ruleText, const std::string& before,
                    const std::string& after);

  // Role ports: the channel's ports of the servers above, set by the port plan.
  int RollMonitorPort = 0;
  int RollMonitor2Port = 0;
  int RollLinkPort = 0;

  // === Roll-1 intake (correction/palette_channels.cpp) ===
public:
  forms::Memo* Memo4 = nullptr;  // hidden: texts waiting to be appended to roll 1
};

inline TFtemp_mae_9i* Ftemp_mae_9i = nullptr;
