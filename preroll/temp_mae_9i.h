#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "main_window/text_file.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"
#include "platform/loop/worker.h"
#include "platform/net/udp_server.h"

struct CappedRead;
struct ReceiveRoute;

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
  net::UdpServer* IdUDPServer3 = nullptr;  // roll link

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
  forms::Memo* Memo2 = nullptr;  // roll 2 copied to the back side; back-side files are read on its worker
  // The text with the back side (CheckBox38), then every roll-2 line, replaced in
  // order; a text holding "■" or "◆" comes back unchanged.
  std::string ApplyCorrectionRules(const std::string& text);
  // Rebuilds the back side from the lines of Memo2.
  void LoadBackSideRules();
  void RichEdit2Change(forms::Component* Sender);
  struct CorrectionRule {
    std::string Before, After, Count, Extra;
  };
  // The rules of a back side's lines.
  static std::vector<CorrectionRule> BackSideRulesOf(const text::Strings& lines);
  // The back side's rules, held split.
  std::vector<CorrectionRule> BackSideRuleTable;
  std::set<std::string> BadCountRulesPosted;  // rule lines whose count was posted as not a number

private:
  // Replaces the rule's matches in the working text; false, leaving it as it
  // was, when that would grow it past what a receiver takes.
  bool ReplaceByRule(const CorrectionRule& rule, std::string& current) const;
  void CountFiring(CorrectionRule& rule, const std::string& ruleLine);
  void RecordFiring(const std::string& label, const std::string& ruleText, const std::string& before,
                    const std::string& after);

  // Role ports: the channel's ports of the servers above, set by the port plan.
  int PrerollLowerMonitorPort = 0;
  int PrerollUpperMonitorPort = 0;
  int RollLinkPort = 0;

  // === Sending roll lines (template_roll_send.cpp, template_roll_send_blocks.cpp) ===
public:
  // Tab "ﾃﾛｯﾌﾟ": the rolls whose lines go to the telop, and how.
  forms::CheckBox* CheckBox4 = nullptr;   // "LAN流す"
  forms::CheckBox* CheckBox5 = nullptr;   // "自分に表示"
  forms::CheckBox* CheckBox6 = nullptr;   // "１"
  forms::CheckBox* CheckBox7 = nullptr;   // "２"
  forms::CheckBox* CheckBox8 = nullptr;   // "３"
  forms::CheckBox* CheckBox13 = nullptr;  // "表示を左端で止める。"
  // Tab "設送1": pictures and pages for the partner.
  forms::CheckBox* CheckBox14 = nullptr;  // "画を送信": roll 2 lines are background pictures
  forms::CheckBox* CheckBox26 = nullptr;  // "自分に表示" (background)
  forms::CheckBox* CheckBox15 = nullptr;  // "画を送信---->": roll 3 lines are cover pictures
  forms::CheckBox* CheckBox27 = nullptr;  // "自分に表示" (cover)
  forms::CheckBox* CheckBox16 = nullptr;  // "html(URL)送信": roll 3 lines are cover pages
  // One text to the captions: what the commit refused (see
  // Ttalk2e::KeepRefusedText), empty when all of it went.
  std::string SendRollLine(const std::string& text);
  // The send of roll 1: mode 1 for F1, 0 for Enter.
  void SendCaretLine(int mode);
  // One line of a group on the correction-block channel, kept in the main
  // window's held block; 1 for a comment line, which is not sent.
  int SendBlockLine(const std::string& line);
  // A settings block of one line to the partner.
  void SendDisplaySettingsBlock(const std::string& line);
  // The partner's desktop covered by a web page or html file.
  void SendHtmlCoverBlock(const std::string& name);
  // The telop window's end options from "表示を左端で止める。".
  void PrepareTelopEndOptions();

private:
  enum class RollRoute { Captions, Telop, BackgroundPicture, CoverPicture, CoverPage };
  // F1 in roll 1, 2 or 3 (roll 1 also Enter).
  void SendFromRoll(int roll, int mode);
  RollRoute RouteOf(int roll) const;
  // What the route refused of text, empty when it took all of it.
  std::string SendOnRoute(RollRoute route, const std::string& text, bool closeSentence);
  // Shift+F1 in confirm mode ends the text with "。" and the caption line with an empty text.
  std::string SendCaptionText(const std::string& text, bool closeSentence);
  std::string SendToTelop(const std::string& text);
  void SendBackgroundPicture(const std::string& path);
  void SendCoverPicture(const std::string& path);
  void ShowBackgroundPictureHere(const std::string& localPath);
  void SendCoverPage(const std::string& name);
  // The lines from `line` down to the next "`@"; false when the roll ended first.
  bool SendGroup(forms::RichEdit& roll, int line);
  void MoveAfterSentPart(forms::RichEdit& roll, int line, int caret);
  void MoveAfterSentLine(forms::RichEdit& roll, int line);
  // Bytes the caret advances into what is left of a line after a sent part.
  int AdvanceBytes(const std::string& line) const;
  // A picture named in a roll: as written when absolute, else in the program folder.
  static std::string PicturePath(const std::string& name);

  // === Roll key maps (template_roll_keys.cpp) ===
public:
  // Set while the roll-1 feed appends, and while the display echo appends to
  // roll 3: the keys leave the roll alone.
  bool RollKeyMask = false;
  bool Roll3KeyMask = false;
  bool ShiftAtKeyDown = false;  // at the last key-down of roll 1
  // The input method is composing in roll 1 / roll 3.
  bool ImeComposing = false;
  bool Roll3ImeComposing = false;
  struct RollLineMark {
    bool Set = false;
    int Line = -1;
  };
  RollLineMark ConfirmEnterLine;  // Enter went down on this roll-1 line
  struct RollLineText {
    int Line = -1;
    std::string Text;
  };
  // The roll-1 line the caret last entered, as it was before any edit.
  RollLineText LineBeforeEdit;
  void RichEdit1KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit1KeyPress(forms::Component* Sender, char& Key);
  void RichEdit1MouseDown(forms::Component* Sender, forms::MouseButton Button, forms::ShiftState Shift, int X,
                          int Y);
  void RichEdit2KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit3KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);

private:
  // The keys every roll shares; true when the key was one of them.
  bool SharedRollKey(int roll, uint16_t key, forms::ShiftState shift, bool telopBox);
  void CopyLineToInput(forms::RichEdit& roll);
  void UndoIntoRoll(forms::RichEdit& roll);
  void SendEmptyCaption();
  void MoveInLine(bool shifted);
  void RollShortcut(uint16_t& key);
  void ConfirmModeKey(uint16_t key, forms::ShiftState shift);
  // A line added to the message log as it stands, without separator or time.
  static void AddMessageLogLine(const std::string& line);

  // === In-line caret movement by character class (template_roll_caret_class.cpp) ===
public:
  // The caret of roll 1 over a run of one character class, within line
  // `line` that starts at byte `start` and is `length` bytes long.
  void MoveCaretForwardByCharClass(int line, int length, int start);
  void MoveCaretBackByCharClass(int line, int start);
  void CheckBox51Click(forms::Component* Sender);
  void CheckBox52Click(forms::Component* Sender);
  void CheckBox53Click(forms::Component* Sender);
  void CheckBox54Click(forms::Component* Sender);
  void Edit5Change(forms::Component* Sender);
  // === "自訂" tab: targets, rule upkeep and learning (rule_upkeep.cpp) ========
public:
  forms::TabSheet* TabSheet8 = nullptr;    // "自訂"
  forms::GroupBox* GroupBox20 = nullptr;   // "ロール2自動訂正"
  forms::GroupBox* GroupBox21 = nullptr;   // "自動訂正する対象の指定"
  forms::Label* Label25 = nullptr;         // rule file last loaded into roll 2
  forms::Label* Label26 = nullptr;         // rule file last loaded into the back side
  forms::Button* Button20 = nullptr;       // "回数消去"
  forms::Button* Button21 = nullptr;       // "起動時ﾛｰﾙ2にする"
  forms::Button* Button22 = nullptr;       // "ﾛｰﾙ2⇒裏面へコピー"
  forms::Button* Button23 = nullptr;       // "裏面⇒ﾛｰﾙ2へコピー"
  forms::Button* Button24 = nullptr;       // "ロール2を起動時「裏面」として保存"
  forms::CheckBox* CheckBox60 = nullptr;   // "句読点のみ、追記削除のみ、全角2文字未満は、全登録"

  void CheckBox35Click(forms::Component* Sender);
  void CheckBox42Click(forms::Component* Sender);
  void CheckBox43Click(forms::Component* Sender);
  void CheckBox44Click(forms::Component* Sender);
  void CheckBox45Click(forms::Component* Sender);
  void CheckBox61Click(forms::Component* Sender);
  void CheckBox38Click(forms::Component* Sender);
  void CheckBox56Click(forms::Component* Sender);
  void CheckBox58Click(forms::Component* Sender);
  void CheckBox59Click(forms::Component* Sender);
  void Button20Click(forms::Component* Sender);
  void Button21Click(forms::Component* Sender);
  void Button22Click(forms::Component* Sender);
  void Button23Click(forms::Component* Sender);
  void Button24Click(forms::Component* Sender);
  // Appends to roll 2 the rule that turns the changed word of `before` into
  // that of `edited`, or the whole-line rule (CheckBox60), or nothing.
  void RegisterCorrectionRule(const std::string& before, const std::string& edited);
  // What the settings keys of the targets (front side) and of CheckBox38 (back side) load.
  void ApplyRuleFileKey(int key, bool on);

private:
  void CreateRuleTab();
  // Reads a list file on a worker of the control it fills: its first whole
  // lines, at most limits.Lines in limits.Bytes, with a notice of what was
  // left out (a larger file is not refused by its size, as a picked file
  // is); a file whose first line alone passes limits.Bytes is not read.
  // made runs on the worker with the lines and gives what runs on the loop
  // once they are read, after the notices of the read.
  static void ReadListFileOffLoop(forms::Component& filled, const std::string& path, const PickedFileLimits& limits,
                                  std::function<evloop::Worker::HandOver(text::Strings&&)> made);
  // The same for a roll that takes the lines over, indexed on the worker;
  // shown runs after it took them.
  static void ReadListFileIntoRoll(forms::RichEdit& roll, const std::string& path, const PickedFileLimits& limits,
                                   std::function<void()> shown);
  // The back side becomes the rules of a file, built on the worker; Label26
  // then names the file.
  void ReadBackSideRules(const std::string& path);
  void TargetClicked(forms::CheckBox& box, std::initializer_list<forms::CheckBox*> othersAsked, const char8_t* firstSentence);
  // The six boxes whose texts pass the automatic correction.
  std::array<forms::CheckBox*, 6> Targets() const;
  bool AnyTargetTicked() const;
  bool TargetGuard() const;
  void ClearRuleRoll();
  bool WriteRuleRoll(const char8_t* fileName);
  void AppendRuleLine(const std::string& line);

  // === Roll-1 intake (correction/palette_channels.cpp) ===
public:
  forms::Memo* Memo4 = nullptr;  // hidden: texts waiting to be appended to roll 1
public:
  // === Rolls by number (roll_display_choice.cpp, template_roll_send.cpp) ===
  // Roll 1, 2 or 3.
  forms::RichEdit& Roll(int roll) const;
  // The roll the display choice shows alone: 1 to 3; 0 for "１２" and "１２３".
  int SingleShownRoll() const;
  // Whether the display choice shows the roll, alone or beside others.
  bool RollShown(int roll) const;
  // Scrolls the roll just enough for the caret line to be in view.
  static void ScrollCaretIntoView(forms::RichEdit& roll);

  // === Roll link (roll_link.cpp) ===
  forms::GroupBox* GroupBoxRollLink = nullptr;  // "前ロール連動"
  forms::CheckBox* CheckBox19 = nullptr;  // "送"
  forms::Panel* PanelLinkSendRoll = nullptr;  // the roll choice of "送"
  forms::RadioButton* RadioButton9 = nullptr;  // "１"
  forms::RadioButton* RadioButton10 = nullptr;  // "２"
  forms::RadioButton* RadioButton11 = nullptr;  // "３"
  forms::CheckBox* CheckBox20 = nullptr;  // "受"
  forms::Panel* PanelLinkFollowRoll = nullptr;  // the roll choice of "受"
  forms::RadioButton* RadioButton12 = nullptr;  // "１"
  forms::RadioButton* RadioButton13 = nullptr;  // "２"
  forms::RadioButton* RadioButton14 = nullptr;  // "３"
  forms::CheckBox* CheckBox21 = nullptr;  // "連動行反転→"
  forms::Label* LabelRollLinkNote = nullptr;  // "↑反転時操作不可"
  // The caret line index of a roll, in decimal, to the members and the relay companion.
  void SendRollLink(const std::string& text);
  void SendRollLinkToPeers(const std::string& text);
  // Scrolls the following roll so that the line the payload names stands a
  // third down its view. Only 1 to 9 decimal digits naming a line of the
  // roll move anything; the relay companion's path comes here too.
  void ApplyRollLink(const std::string& payload);
  void IdUDPServer3UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peerIP,
                           uint16_t peerPort);
  void CheckBox19Click(forms::Component* Sender);
  void CheckBox20Click(forms::Component* Sender);
  void CheckBox21Click(forms::Component* Sender);
  void RadioButton9Click(forms::Component* Sender);
  void RadioButton10Click(forms::Component* Sender);
  void RadioButton11Click(forms::Component* Sender);
  void RadioButton12Click(forms::Component* Sender);
  void RadioButton13Click(forms::Component* Sender);
  void RadioButton14Click(forms::Component* Sender);
  // Key releases in the rolls: the monitor refresh, the roll link and the confirm-mode follow-ups.
  void RichEdit1KeyUp(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit2KeyUp(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit3KeyUp(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);

private:
  void CreateLinkAndFindControls();
  void CreateRollLink();
  // The roll link's share of a key release in roll 1, 2 or 3.
  void LinkRollOnKeyUp(int roll);
  // The clicked roll choice leaves the tab order, so that Tab in a roll never lands on it.
  void LeaveTabOrder(forms::Component* Sender);
  std::shared_ptr<ReceiveRoute> RollLinkRoute;

public:
  // === Find, replace, jump and line numbers (roll_find.cpp) ===
  forms::Button* Button17 = nullptr;  // "検索"
  forms::Button* Button18 = nullptr;  // "置換"
  forms::Edit* Edit4 = nullptr;  // the line to jump to
  forms::Label* LabelJumpLine = nullptr;  // "行へ"
  forms::Button* Button19 = nullptr;  // "ｼﾞｬﾝﾌﾟ"
  forms::FindDialog* FindDialog1 = nullptr;
  forms::ReplaceDialog* ReplaceDialog1 = nullptr;
  forms::GroupBox* GroupBoxLineNumbers = nullptr;  // "行番号追加･削除"
  forms::Button* Button97 = nullptr;  // "追加"
  forms::Button* Button104 = nullptr;  // "削除"
  forms::CheckBox* CheckBox18 = nullptr;  // "ｴﾗｰ文追加"
  forms::GroupBox* GroupBoxNumberedRoll = nullptr;  // "追加･削除ﾛｰﾙ"
  forms::RadioButton* RadioButton6 = nullptr;  // "１"
  forms::RadioButton* RadioButton7 = nullptr;  // "２"
  forms::RadioButton* RadioButton8 = nullptr;  // "３"
  void Button17Click(forms::Component* Sender);
  void Button18Click(forms::Component* Sender);
  // Find next with the options of the dialog that raised it (Sender).
  void FindDialog1Find(forms::Component* Sender);
  void ReplaceDialog1Replace(forms::Component* Sender);
  void Button19Click(forms::Component* Sender);
  void Button97Click(forms::Component* Sender);
  void Button104Click(forms::Component* Sender);
  void CheckBox18Click(forms::Component* Sender);
  void RadioButton6Click(forms::Component* Sender);
  void RadioButton7Click(forms::Component* Sender);
  void RadioButton8Click(forms::Component* Sender);
  // 0 for a run of ASCII digits; 1 after posting why the text is none.
  int CheckLineNumberText(const std::string& text);

private:
  // The roll chosen in "追加･削除ﾛｰﾙ": 1 to 3, 0 for none.
  int NumberedRoll() const;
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

private:
  void ChooseRollLayout(forms::RadioButton* choice);
  // Ticks the roll's single-pane choice, laying the panes out even when it was ticked.
  void ShowRollAlone(int roll);
  // The name a roll's dialogs propose, and the slot a chosen name goes to.
  const std::string& ProposedRollFileName(int roll) const;
  std::string& RememberedRollFileName(int roll);
  void ShowLoadedListName(int roll);
  void LoadRoll(int roll);
  // On the loop: a roll's file as read (nothing when it could not be).
  void ShowLoadedRoll(int roll, const std::string& path, text::Strings&& file, const CappedRead& read);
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

  // === Partner display settings and telop tab (partner_blocks.cpp) ===
public:
  forms::GroupBox* GroupBoxTelopRolls = nullptr;  // "送信する前ロール"
  forms::Button* Button9 = nullptr;  // "表示消去"
  forms::GroupBox* GroupBoxBackgroundSend = nullptr;  // "背景画を送信"
  forms::Button* Button10 = nullptr;  // "on": background pictures
  forms::Button* Button11 = nullptr;  // "off"
  forms::GroupBox* GroupBoxCoverSend = nullptr;  // "ﾃﾞｽｸﾄｯﾌﾟのｶﾊﾞｰを送信"
  forms::Button* Button12 = nullptr;  // "on": cover pictures
  forms::Button* Button13 = nullptr;  // "off"
  forms::Button* Button14 = nullptr;  // "on": web covers
  forms::Button* Button15 = nullptr;  // "off"
  forms::GroupBox* GroupBoxScrollStep = nullptr;  // "ｽｸﾛｰﾙ速度"
  forms::Edit* Edit3 = nullptr;  // the partner's scroll step
  forms::UpDown* UpDown2 = nullptr;
  // The cover setting off and then on, in one block to the partner.
  void SendCoverOnBlock();
  void Button9Click(forms::Component* Sender);
  void Button10Click(forms::Component* Sender);
  void Button11Click(forms::Component* Sender);
  void Button12Click(forms::Component* Sender);
  void Button13Click(forms::Component* Sender);
  void Button14Click(forms::Component* Sender);
  void Button15Click(forms::Component* Sender);
  void CheckBox4Click(forms::Component* Sender);
  void CheckBox5Click(forms::Component* Sender);
  void CheckBox6Click(forms::Component* Sender);
  void CheckBox7Click(forms::Component* Sender);
  void CheckBox8Click(forms::Component* Sender);
  void CheckBox13Click(forms::Component* Sender);
  void CheckBox14Click(forms::Component* Sender);
  void CheckBox15Click(forms::Component* Sender);
  void CheckBox16Click(forms::Component* Sender);
  void CheckBox23Click(forms::Component* Sender);
  void Edit3Change(forms::Component* Sender);
  void UpDown2Click(forms::Component* Sender);

private:
  static void PostNoPartner();
  void CreatePartnerTabs();
  // Whether an on/off button of the mode box may send: the box ticked, and a
  // partner or the relay companion to send to (else the notice is posted).
  bool PartnerBlockWanted(const forms::CheckBox& mode) const;
  // Unticks the other send modes of a roll when `ticked` is ticked.
  static void ExcludeModes(const forms::CheckBox& ticked, std::initializer_list<forms::CheckBox*> others);
  // === Correction keys of the rolls (template_roll_correction_keys.cpp) ===
public:
  // Whether the last target of a roll's correction keys was a selection.
  struct RollSelectionFlags {
    bool Roll1 = false, Roll3 = false;
    bool& Of(int roll) { return roll == 1 ? Roll1 : Roll3; }
  };
  RollSelectionFlags TargetIsSelection;
  // Display colour n (1 to 8) of the main window.
  static gfx::Color DisplayColour(int n);

private:
  // F6 of roll 1: the correction keys in confirm mode, else the word list.
  void Roll1F6(forms::ShiftState shift);
  // F5, F6 and F7 of roll 3 while it keeps the display.
  void Roll3CorrectionKey(uint16_t key, forms::ShiftState shift);
  // F6, Shift+F6 and Ctrl+F6: target, correction and send, or the line confirmed unchanged.
  void CorrectionKey(int roll, forms::ShiftState shift);
  void ConfirmLineUnchanged(int roll);
  void TakeTarget(int roll);
  // Roll 3 with "元文のみ指定、訂正送信Wで訂正": the operator finishes in the correction-send window.
  void TakeTargetOnly();
  void TakeCorrectionAndSend(int roll);
  // F4: the reading script's line corrects the last committed text.
  void CorrectFromReadingScript();
  // F6 outside confirm mode: the line or selection of roll 1 onto the word list in roll 3.
  void CopyToWordList();
  // F7: the selection quoted in the correction note of the visible input box.
  void PutCorrectionNote();
  // F5: the selection as the base text of the ruby page.
  void CopySelectionToRuby();
  // === "Julius" tab: word list and dictionary registration (julius_words.cpp) ===
public:
  forms::TabSheet* TabSheet9 = nullptr;  // "Julius"
  forms::GroupBox* GroupBox22 = nullptr;  // "発音辞書登録"
  forms::Label* Label30 = nullptr;  // which kit to register with
  forms::RadioButton* RadioButton15 = nullptr;  // spontaneous-speech kit
  forms::RadioButton* RadioButton16 = nullptr;  // lecture-speech kit
  forms::RadioButton* RadioButton17 = nullptr;  // dictionary file chosen by hand
  forms::Button* Button25 = nullptr;  // "発音辞書登録"
  void CheckBox48Click(forms::Component* Sender);
  void Button25Click(forms::Component* Sender);
  void RadioButton15Click(forms::Component* Sender);
  void RadioButton16Click(forms::Component* Sender);
  void RadioButton17Click(forms::Component* Sender);

  // Settings key 971: the word list kept from the last session fills roll 3.
  void LoadStartupWordList(bool on);

private:
  void CreateJuliusTab();
  // === Colour of a roll's caret line (template_roll_send.cpp) ===
private:
  // The caret line of a roll in one colour: display colour 1 for a line sent
  // in confirm mode, the roll's font colour for ESC.
  void ColourCaretLine(forms::RichEdit& roll, gfx::Color colour);
  // === Pre-roll monitor link (roll_monitor.cpp) ===
public:
  // One refresh of the monitors from roll 1, 2 or 3: the caret line and the
  // lines below it to the lower panes, the lines above it to the upper panes.
  void RefreshRollMonitor(int roll);
  // What the last refresh sent and where: a refresh that would send the
  // same lines the same way sends nothing.
  struct RollMonitorSend {
    std::vector<std::string> Lower, Upper;
    std::vector<std::string> Route;
    bool operator==(const RollMonitorSend&) const = default;
  };
  // The next refresh sends whatever it holds: sending was turned on or off.
  void ForgetRollMonitorSend();
  // One plain roll line to the monitors' lower or upper pane: enciphered,
  // fanned out and copied to the relay companion.
  void SendLowerMonitorLine(const std::string& text);
  void SendUpperMonitorLine(const std::string& text);
  // The fan-out of a text already in datagram form; the relay companion's
  // receive side passes its texts on through them too.
  void SendLowerMonitorToPeers(const std::string& text);
  void SendUpperMonitorToPeers(const std::string& text);
  // One received datagram applied to the own monitor's pane; the relay
  // companion's receive side calls them as well.
  void ProcessLowerMonitorDatagram(const std::string& sender, const std::string& text);
  void ProcessUpperMonitorDatagram(const std::string& sender, const std::string& text);
  void IdUDPServer1UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peerIP,
                           uint16_t peerPort);
  void IdUDPServer2UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peerIP,
                           uint16_t peerPort);
  void RichEdit1Change(forms::Component* Sender);
  void CheckBox10Click(forms::Component* Sender);
  void FormResize(forms::Component* Sender);

private:
  void CreateRollMonitor();
  // The key-release share of the confirm mode in roll 1 before the monitor
  // refresh; false when the key mask ends the handler there.
  bool Roll1KeyReleaseFollowUps(uint16_t key);
  // "Enter時ｶｰｿﾙ戻る": after Enter the caret goes back over the line break.
  void ReturnCaretAfterEnter();
  // While the display echo appends to roll 3, its key releases do nothing.
  bool Roll3KeyReleaseMasked() const;
  void Roll3EnterFollowUp(uint16_t key);
  std::shared_ptr<ReceiveRoute> LowerMonitorRoute, UpperMonitorRoute;
  std::optional<RollMonitorSend> LastRollMonitorSend;
  // === Speech confirmation and correction options (speech_confirm.cpp, speech_confirm_feeds.cpp) ===
public:
  forms::TabSheet* TabSheet7 = nullptr;    // "確認"
  forms::GroupBox* GroupBox17 = nullptr;   // "ロール1で入力確認修正"
  forms::GroupBox* GroupBox18 = nullptr;   // "ロール3で表示訂正送信"
  forms::GroupBox* GroupBox19 = nullptr;   // "ﾛｰﾙ1読み原稿で訂正ルール追記"
  forms::Memo* Memo8 = nullptr;            // hidden: echo lines waiting for roll 3
  forms::Timer* Timer2 = nullptr;          // appends the echo to roll 3
  void CheckBox25Click(forms::Component* Sender);
  void CheckBox29Click(forms::Component* Sender);
  void CheckBox30Click(forms::Component* Sender);
  void CheckBox31Click(forms::Component* Sender);
  void CheckBox32Click(forms::Component* Sender);
  void CheckBox33Click(forms::Component* Sender);
  void CheckBox36Click(forms::Component* Sender);
  void CheckBox40Click(forms::Component* Sender);
  void CheckBox41Click(forms::Component* Sender);
  void CheckBox47Click(forms::Component* Sender);
  void CheckBox49Click(forms::Component* Sender);
  void CheckBox50Click(forms::Component* Sender);
  void CheckBox55Click(forms::Component* Sender);
  void CheckBox57Click(forms::Component* Sender);
  void Memo4Change(forms::Component* Sender);
  void Memo5Change(forms::Component* Sender);
  void Memo7Change(forms::Component* Sender);
  void Memo8Change(forms::Component* Sender);
  void RichEdit2Click(forms::Component* Sender);
  void RichEdit3Change(forms::Component* Sender);
  void Timer2Timer(forms::Component* Sender);

private:
  void CreateConfirmTab();
  // The correction-send window shown for the F6 keys, with its explanation after start-up.
  void ShowCorrectionSendWindow(const char8_t* explanation);
  // The ruby options and "表示・送受信する。" that the correction keys rely on.
  void PrepareDisplayCorrection();
  // Empties a roll, after asking once start-up is complete.
  void EmptyRollOnRequest(forms::RichEdit& roll, const char8_t* question, bool askEvenWhenEmpty);
  // A partner's settings block is being applied: it switches this window's
  // modes and options, and empties nothing the operator has (a roll, the
  // correction history).
  static bool SettingFromAfar();
  void AppendEchoToRoll3();
};


inline TFtemp_mae_9i* Ftemp_mae_9i = nullptr;
