#pragma once
// The settings-send window: settings blocks, or the whole settings text, for
// the designated partner PC.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"

class TFsettei_soushin : public forms::Form {
public:
  TFsettei_soushin(forms::Component* owner, std::string name);

  forms::PageControl* PageControl1 = nullptr;

  // === Page "設定送信１" ===================================================
  forms::TabSheet* TabSheet1 = nullptr;  // "設定送信１"
  // Group "縁取り".
  forms::Edit* Edit2 = nullptr;  // outline width
  forms::UpDown* UpDown2 = nullptr;
  forms::Label* Label21 = nullptr;  // outline colour
  forms::Button* Button1 = nullptr;  // "縁取色"
  // Group "背景画".
  forms::Edit* Edit3 = nullptr;  // background picture file name
  forms::Button* Button2 = nullptr;  // "ファイル名指定"
  // Group "フォントなど（表示部＆8人ﾓﾆﾀ）".
  forms::Label* Label15 = nullptr;  // font colour
  forms::Label* Label16 = nullptr;  // background colour
  forms::Edit* Edit1 = nullptr;  // font size
  forms::UpDown* UpDown1 = nullptr;
  forms::Button* Button3 = nullptr;  // "文字色"
  forms::Button* Button4 = nullptr;  // "背景色"
  // Group "スクロール速度".
  forms::Edit* Edit8 = nullptr;  // scroll step
  forms::UpDown* UpDown7 = nullptr;
  forms::Edit* Edit9 = nullptr;  // waiting lines from which scrolling speeds up
  forms::UpDown* UpDown8 = nullptr;

  // === Page "設定送信２" ===================================================
  forms::TabSheet* TabSheet2 = nullptr;  // "設定送信２"
  // Group "画カバー".
  forms::Edit* Edit4 = nullptr;  // cover picture file name
  forms::Label* Label29 = nullptr;  // what was last sent for the picture cover
  forms::Button* Button5 = nullptr;  // "ファイル名指定"
  // Group "単一色カバー".
  forms::Label* Label23 = nullptr;  // cover colour
  forms::Button* Button8 = nullptr;  // "カバー色"
  // Group "htmlでカバー".
  forms::Edit* Edit22 = nullptr;  // web page or html file
  forms::Button* Button9 = nullptr;  // "ファィル名指定"

  // === Page "設定送信３" ===================================================
  forms::TabSheet* TabSheet3 = nullptr;  // "設定送信３"
  // Group "全設定の送受信".
  forms::Edit* Edit7 = nullptr;  // milliseconds per line of the whole-settings send
  forms::UpDown* UpDown6 = nullptr;
  forms::Label* Label6 = nullptr;  // state of the whole-settings send
  forms::Button* Button6 = nullptr;  // "送信"
  forms::Button* Button7 = nullptr;  // "受信"
  // Group "８人モニター" / "位置・大きさ・名前枠": left, top, width, height,
  // name column width, and the step of their up-downs.
  forms::Edit* Edit15 = nullptr;
  forms::Edit* Edit16 = nullptr;
  forms::Edit* Edit17 = nullptr;
  forms::Edit* Edit18 = nullptr;
  forms::Edit* Edit19 = nullptr;
  forms::UpDown* UpDown13 = nullptr;
  forms::UpDown* UpDown14 = nullptr;
  forms::UpDown* UpDown15 = nullptr;
  forms::UpDown* UpDown16 = nullptr;
  forms::UpDown* UpDown17 = nullptr;
  forms::Edit* Edit20 = nullptr;
  forms::UpDown* UpDown18 = nullptr;
  forms::CheckBox* CheckBox3 = nullptr;  // "連続送信"

  // === Page "2000・XP" =====================================================
  forms::TabSheet* TabSheet4 = nullptr;  // "2000・XP"
  // Group "メインウィンド・フェードイン".
  forms::TrackBar* TrackBar1 = nullptr;
  forms::CheckBox* CheckBox1 = nullptr;  // "２５５段階にフェード"
  forms::Label* Label12 = nullptr;  // the fade value sent
  // Group "連絡窓": width, height, left, top, top-row height, second-row
  // height, input height.
  forms::Edit* Edit23 = nullptr;
  forms::Edit* Edit24 = nullptr;
  forms::Edit* Edit25 = nullptr;
  forms::Edit* Edit26 = nullptr;
  forms::Edit* Edit27 = nullptr;
  forms::Edit* Edit28 = nullptr;
  forms::Edit* Edit29 = nullptr;
  forms::CheckBox* CheckBox4 = nullptr;  // "「常に前面にする」チェック"

  // === Page "位置・行数・保存" =============================================
  forms::TabSheet* TabSheet5 = nullptr;  // "位置・行数・保存"
  // Group "ウィンドの位置と大きさ": width, height, left, top, and the step.
  forms::Edit* Edit5 = nullptr;
  forms::Edit* Edit6 = nullptr;
  forms::Edit* Edit10 = nullptr;
  forms::Edit* Edit11 = nullptr;
  forms::UpDown* UpDown3 = nullptr;
  forms::UpDown* UpDown4 = nullptr;
  forms::UpDown* UpDown5 = nullptr;
  forms::UpDown* UpDown9 = nullptr;
  forms::Edit* Edit12 = nullptr;
  forms::UpDown* UpDown10 = nullptr;
  forms::CheckBox* CheckBox2 = nullptr;  // "連続送信"
  // Groups "表示行数" and "行間".
  forms::Edit* Edit13 = nullptr;
  forms::UpDown* UpDown11 = nullptr;
  forms::Edit* Edit14 = nullptr;  // line spacing; also the partner's answer
  forms::UpDown* UpDown12 = nullptr;
  // Group "設定の保存・読込".
  forms::Edit* Edit21 = nullptr;  // file name for the remote save and load
  forms::Button* Button10 = nullptr;  // "ﾌｧｲﾙ名指定"

  forms::ColorDialog* ColorDialog1 = nullptr;
  forms::Timer* Timer2 = nullptr;  // the whole-settings send, one line per tick

  // Blocks for the partner: header, the lines, "$end$". While the whole
  // settings text is being sent, a block waits for its "$end$".
  void SendSettingsBlock(const std::vector<std::string>& lines);
  void SendOneSetting(const std::string& line);
  void SendMainWindowGeometry();
  void SendMonitorGeometry();
  void SendColourChangeOn();
  void SendColourChangeOff();
  bool SendingAllSettings() const;
  void StartSendAllSettings();

  void Button6Click(forms::Component* Sender);
  void Button7Click(forms::Component* Sender);
  void Timer2Timer(forms::Component* Sender);
  // The colour buttons: Button1, Button3, Button4, Button8.
  void Button1Click(forms::Component* Sender);
  void Button3Click(forms::Component* Sender);
  void Button4Click(forms::Component* Sender);
  void Button8Click(forms::Component* Sender);
  // The file-name buttons: Button2, Button5, Button9, Button10.
  void Button2Click(forms::Component* Sender);
  void Button5Click(forms::Component* Sender);
  void Button9Click(forms::Component* Sender);
  void Button10Click(forms::Component* Sender);
  // Bound to Edit5, Edit6, Edit10 and Edit11.
  void Edit5Change(forms::Component* Sender);
  // Bound to Edit15 to Edit19.
  void Edit15Change(forms::Component* Sender);
  void Edit12Change(forms::Component* Sender);
  void Edit20Change(forms::Component* Sender);
  // Bound to Edit13 and Edit14.
  void Edit13Change(forms::Component* Sender);
  void CheckBox1Click(forms::Component* Sender);
  void TrackBar1Change(forms::Component* Sender);
  void FormResize(forms::Component* Sender);

  // The buttons that send a fixed block of lines made from the window's
  // controls, in the order of the pages.
  struct BlockButton {
    forms::TabSheet* TFsettei_soushin::*page;
    const char8_t* group;
    const char8_t* caption;
    std::function<void(TFsettei_soushin&)> send;
  };

private:
  static const std::vector<BlockButton>& BlockButtons();
  void CreateBlockButtons();

  // The whole-settings send: its own copy of the text, taken at "送信", and
  // the index of the line that goes next.
  std::vector<std::string> AllSettingsLines;
  int NextLineIndex = 0;
  // Blocks pressed while the whole settings text is being sent.
  std::deque<std::vector<std::string>> WaitingBlocks;
  void EmitBlock(const std::vector<std::string>& block);
  void FinishSendAllSettings();

  void ChooseColourFor(forms::Label* label);
  void ChooseFileNameFor(forms::Edit* edit, const char* extension, const char8_t* proposed, const char8_t* filter);
  // Moves the up-down to the edit's number; false when the edit holds none.
  static bool FollowEdit(forms::Edit* edit, forms::UpDown* upDown);
};

inline TFsettei_soushin* Fsettei_soushin = nullptr;
