#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/forms/dialogs.h"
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
  // === Window shell and roll files (template_roll_files.cpp) ===
public:
  forms::Panel* Panel10 = nullptr;  // holds roll 1
  forms::Panel* Panel12 = nullptr;  // holds roll 2
  forms::Panel* Panel18 = nullptr;  // holds roll 3
  forms::Splitter* Splitter1 = nullptr;  // between Panel3 and the rolls
  forms::Splitter* Splitter2 = nullptr;  // between Panel1 and the tabs
  forms::Splitter* Splitter3 = nullptr;  // right of roll 1
  forms::Splitter* Splitter4 = nullptr;  // right of roll 2
  // "表示する前ロールは？": "１", "２", "３", "１２", "１２３"
  forms::RadioButton* RadioButton1 = nullptr;
  forms::RadioButton* RadioButton2 = nullptr;
  forms::RadioButton* RadioButton3 = nullptr;
  forms::RadioButton* RadioButton4 = nullptr;
  forms::RadioButton* RadioButton5 = nullptr;
  forms::Button* Button36 = nullptr;  // load roll 1
  forms::Button* Button48 = nullptr;  // load roll 2
  forms::Button* Button49 = nullptr;  // load roll 3
  forms::Button* Button1 = nullptr;   // save roll 1
  forms::Button* Button4 = nullptr;   // save roll 2
  forms::Button* Button5 = nullptr;   // save roll 3
  forms::TabSheet* TabSheet2 = nullptr;  // "他1"
  forms::Button* Button2 = nullptr;  // "フォント"
  forms::Button* Button3 = nullptr;  // "背景色"
  forms::FontDialog* FontDialog1 = nullptr;
  forms::ColorDialog* ColorDialog1 = nullptr;
  forms::CheckBox* CheckBox6 = nullptr;   // telop from roll "１"
  forms::CheckBox* CheckBox7 = nullptr;   // telop from roll "２"
  forms::CheckBox* CheckBox8 = nullptr;   // telop from roll "３"
  forms::CheckBox* CheckBox4 = nullptr;   // "LAN流す"
  forms::CheckBox* CheckBox5 = nullptr;   // "自分に表示" (telop)
  forms::CheckBox* CheckBox14 = nullptr;  // "画を送信" (roll 2: background pictures)
  forms::CheckBox* CheckBox26 = nullptr;  // "自分に表示" (background)
  forms::CheckBox* CheckBox15 = nullptr;  // "画を送信---->" (roll 3: cover pictures)
  forms::CheckBox* CheckBox27 = nullptr;  // "自分に表示" (cover)
  forms::CheckBox* CheckBox16 = nullptr;  // "html(URL)送信"
  forms::Label* Label29 = nullptr;  // the word list loaded into roll 3

  // The file names last loaded or saved, without folder.
  std::string Roll1FileName, Roll2FileName, Roll3FileName;
  std::string RuleRollFileName;  // roll 2 as correction-rule list
  std::string WordListFileName;  // roll 3 as word/reading list

  void FormCreate(forms::Component* Sender);
  void FormClose(forms::Component* Sender, forms::CloseAction& Action);
  void RadioButton1Click(forms::Component* Sender);
  void RadioButton2Click(forms::Component* Sender);
  void RadioButton3Click(forms::Component* Sender);
  void RadioButton4Click(forms::Component* Sender);
  void RadioButton5Click(forms::Component* Sender);
  void Button36Click(forms::Component* Sender);
  void Button48Click(forms::Component* Sender);
  void Button49Click(forms::Component* Sender);
  void Button1Click(forms::Component* Sender);
  void Button4Click(forms::Component* Sender);
  void Button5Click(forms::Component* Sender);
  void Button2Click(forms::Component* Sender);
  void Button3Click(forms::Component* Sender);
  void Splitter1Moved(forms::Component* Sender);
  void Edit1Change(forms::Component* Sender);
  void CheckBox1Click(forms::Component* Sender);
  void CheckBox2Click(forms::Component* Sender);
  void CheckBox3Click(forms::Component* Sender);
  void CheckBox9Click(forms::Component* Sender);
  void CheckBox11Click(forms::Component* Sender);
  // Gives the focus to the roll the layout shows first (roll 2 or 3 when shown alone).
  void FocusShownRoll();
  // Any of the six targets of the automatic correction is ticked.
  bool AnyCorrectionTarget() const;

private:
  forms::RichEdit* Roll(int roll) const;
  void ChooseRollLayout(forms::RadioButton* choice);
  // Ticks the roll's single-pane choice, laying the panes out even when it was ticked.
  void ShowRollAlone(int roll);
  // The name a roll's dialogs propose, and the slot a chosen name goes to.
  const std::string& ProposedRollFileName(int roll) const;
  std::string& RememberedRollFileName(int roll);
  void ShowLoadedListName(int roll);
  void LoadRoll(int roll);
  void SaveRoll(int roll);
  void UntickTheOther(forms::CheckBox* other, const char8_t* firstLines);
  std::string AcceptedAdvanceStep = "1";  // Edit1's last number

  // === Automatic flow and the roll-1 feed (template_roll_flow.cpp) ===
public:
  forms::Edit* Edit2 = nullptr;  // "文字／分"
  forms::UpDown* UpDown1 = nullptr;
  forms::CheckBox* CheckBox12 = nullptr;  // "自動流し開始"
  forms::Timer* Timer1 = nullptr;
  forms::Memo* Memo7 = nullptr;  // "Timer1で1秒おきに読み込む。": texts waiting for roll 1
  // Up while the feed changes roll 1: the roll's keys leave it alone.
  bool RollKeyMask = false;
  // What the flow replaces while it runs.
  struct FlowSettings {
    std::string AdvanceStep;
    bool SendBeforeCaret = false;
    bool BlankLineOnly = false;
  };
  FlowSettings FlowSavedSettings;

  void Timer1Timer(forms::Component* Sender);
  void FlowRoll1Step();
  // Colours the text appended to roll 1 from p on by its correction marks and removes them.
  void ColourCorrectedSpans(int p);
  void Edit2Change(forms::Component* Sender);
  void CheckBox12Click(forms::Component* Sender);
  void CheckBox12MouseDown(forms::Component* Sender, forms::MouseButton Button, forms::ShiftState Shift, int X, int Y);
  void UpDown1Click(forms::Component* Sender);

private:
  void StartFlow();
  void StopFlow();
  void FeedRoll1();
  void AppendFeedLines();
  int FlowInterval() const { return 60000 / FlowRate; }
  int FlowRate = 100;  // Edit2's last accepted rate

  // === Roll tools (template_roll_tools.cpp) ===
public:
  forms::Button* Button6 = nullptr;   // empty roll 1
  forms::Button* Button7 = nullptr;   // empty roll 2
  forms::Button* Button8 = nullptr;   // empty roll 3
  forms::Button* Button16 = nullptr;  // "最初から"
  void Button6Click(forms::Component* Sender);
  void Button7Click(forms::Component* Sender);
  void Button8Click(forms::Component* Sender);
  void Button16Click(forms::Component* Sender);
  void CheckBox17Click(forms::Component* Sender);
  void CheckBox22Click(forms::Component* Sender);
  void CheckBox24Click(forms::Component* Sender);
  void Splitter2Moved(forms::Component* Sender);
  void Splitter3Moved(forms::Component* Sender);
  void Splitter4Moved(forms::Component* Sender);
};

inline TFtemp_mae_9i* Ftemp_mae_9i = nullptr;
