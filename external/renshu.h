#pragma once
// The practice remote: model lines from roll A of the manuscript pre-roll at
// a set pace, with a countdown, speech, clipboard and partner copies, a
// verbatim test and a check page.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"

class TF_renshu : public forms::Form {
public:
  TF_renshu(forms::Component* owner, std::string name);

  // What the practice windows need of the windows above this folder; set
  // when the program is put together.
  struct PracticeRoutines {
    // Practice mode of the main window; entered runs once it is entered (its
    // display saved and emptied), never when the save failed.
    std::function<void(std::function<void()> entered)> StartPracticeMode;
    std::function<void()> RestartMemberSearch;
    std::function<void()> EvaluateVerbatimSpeed;
    std::function<void()> StartSkillMeasure;
    std::function<void()> ShowFirstPage;
    // Roll A of the manuscript pre-roll: built anew from its source, one
    // line on unless its end is shown, moved to a line.
    std::function<void()> RebuildRollA;
    std::function<void()> AdvanceRollA;
    std::function<void(int line)> PositionRollA;
    // Empties the main window's display once a log holds what it showed,
    // then runs erased; a save that fails empties nothing and runs nothing.
    std::function<void(std::function<void()> erased)> EraseDisplayOnceSaved;
  } Routines;

  forms::PageControl* PageControl1 = nullptr;
  forms::TabSheet* TabSheet1 = nullptr;  // "お手本"
  forms::TabSheet* TabSheet2 = nullptr;  // "チェック"
  forms::TabSheet* TabSheet3 = nullptr;  // "設定"
  forms::TabSheet* TabSheet4 = nullptr;  // "練習の仕方"

  // Page "お手本".
  forms::Panel* Panel1 = nullptr;  // the controls above the model lines
  forms::RichEdit* RichEdit1 = nullptr;  // the model lines shown so far
  forms::Panel* Panel3 = nullptr;  // the seconds left and the bar's scale
  forms::ProgressBar* ProgressBar1 = nullptr;  // the countdown: SecondsLeft × 10
  forms::Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
               *Label6 = nullptr, *Label10 = nullptr;  // "残り秒：", "10秒" … "50秒", the seconds left
  forms::Button* Button3 = nullptr;      // "開始"
  forms::Button* Button2 = nullptr;      // "終了"
  forms::Button* Button7 = nullptr;      // "問題読込"
  forms::GroupBox* GroupBox15 = nullptr;  // "流す速度"
  forms::Edit* Edit2 = nullptr;          // flow speed, characters per minute
  forms::UpDown* UpDown1 = nullptr;      // 10 to 500 in steps of 10
  forms::CheckBox* CheckBox1 = nullptr;  // "自動調整"
  forms::Button* Button4 = nullptr;      // "フォント"
  forms::Button* Button5 = nullptr;      // "背景色"
  forms::CheckBox* CheckBox4 = nullptr;  // "逐字入力速度計測"
  // Page "チェック".
  forms::Panel* Panel2 = nullptr;  // the scroll buttons above the panes
  forms::RichEdit* RichEdit2 = nullptr;  // model lines
  forms::Splitter* Splitter1 = nullptr;
  forms::RichEdit* RichEdit3 = nullptr;  // the displayed captions
  forms::GroupBox* GroupBox7 = nullptr;  // "下にスクロール"
  forms::Button *Button10 = nullptr, *Button11 = nullptr, *Button12 = nullptr;  // "お手本", "入力文", "同時"
  forms::GroupBox* GroupBox9 = nullptr;  // "上にスクロール"
  forms::Button *Button13 = nullptr, *Button14 = nullptr, *Button15 = nullptr;
  forms::Button* Button8 = nullptr;  // "フォント"
  forms::Button* Button9 = nullptr;  // "背景色"
  // Page "設定".
  forms::CheckBox* CheckBox2 = nullptr;  // "リモコンへ"
  forms::CheckBox* CheckBox5 = nullptr;  // "ｸﾘｯﾌﾟﾎﾞｰﾄﾞへ"
  forms::CheckBox* CheckBox3 = nullptr;  // "SofTalkで読み上げる"
  forms::CheckBox* CheckBox7 = nullptr;  // "SofTalk古いVer(2022年7月以前)"
  forms::GroupBox* GroupBox2 = nullptr;  // "残り時間を音で知らせる"
  forms::Edit* Edit1 = nullptr;          // beep at this many seconds left or fewer; "0": none
  forms::CheckBox* CheckBox6 = nullptr;  // "お手本が表示されたら音で知らせる"
  forms::Button* Button21 = nullptr;     // "保存"
  forms::Label* Label29 = nullptr;       // the last saved file
  forms::ListBox* ListBox1 = nullptr;    // the built-in problems
  // Page "練習の仕方".
  forms::Memo* Memo2 = nullptr;
  // Hidden: the built-in problems in ListBox1's order, the verbatim test's
  // text and the clipboard buffer.
  std::array<forms::RichEdit*, 7> Problems{};  // RichEdit19 to RichEdit25
  forms::Memo* Memo1 = nullptr;
  forms::RichEdit* RichEdit4 = nullptr;

  forms::FontDialog* FontDialog1 = nullptr;
  forms::ColorDialog* ColorDialog1 = nullptr;

  forms::Timer* Timer1 = nullptr;  // shows the next model line
  forms::Timer* Timer2 = nullptr;  // the countdown, every second
  // The model line last taken from roll A; the input box is compared with it
  // in the verbatim test.
  std::string ModelText;
  int SecondsLeft = 0;
  bool ModelPageShown = true;
  bool EmptyModelLine = false;
  int ModelPageHeight = 0;

  void FormCreate(forms::Component* Sender);
  void FormShow(forms::Component* Sender);
  void FormResize(forms::Component* Sender);
  void FormClose(forms::Component* Sender, forms::CloseAction& Action);
  void PageControl1Change(forms::Component* Sender);
  void Timer1Timer(forms::Component* Sender);
  void Timer2Timer(forms::Component* Sender);
  void Button2Click(forms::Component* Sender);
  void Button3Click(forms::Component* Sender);
  void Button4Click(forms::Component* Sender);
  void Button5Click(forms::Component* Sender);
  void Button7Click(forms::Component* Sender);
  void Button8Click(forms::Component* Sender);
  void Button9Click(forms::Component* Sender);
  void Button10Click(forms::Component* Sender);
  void Button11Click(forms::Component* Sender);
  void Button12Click(forms::Component* Sender);
  void Button13Click(forms::Component* Sender);
  void Button14Click(forms::Component* Sender);
  void Button15Click(forms::Component* Sender);
  void Button21Click(forms::Component* Sender);
  void Edit2Change(forms::Component* Sender);
  void ListBox1DblClick(forms::Component* Sender);
  void CheckBox3Click(forms::Component* Sender);
  void CheckBox4Click(forms::Component* Sender);
  void RichEdit1Change(forms::Component* Sender);

  // Roll A of the manuscript pre-roll replaced by these lines, or by built-in
  // problem k (0 to 6), and built anew.
  void LoadRollA(const std::vector<std::string>& lines);
  void LoadProblem(size_t k);

  // SofTalk's speed parameter for the flow speed, on the current or the older
  // version's scale.
  static int SofTalkSpeed(int charsPerMinute, bool olderVersion);

private:
  void CreateModelPage();
  void CreateCheckPage();
  void CreateSettingsPage();
  void CreateHiddenTexts();
  void BindEvents();
  // The built-in problems, the verbatim test's text and the help page
  // (practice_problems.cpp).
  void FillProblems();

  // The flow speed; a text that is no number keeps the last one, with one
  // notice until a number is entered again.
  int FlowSpeed();
  int LastFlowSpeed = 120;
  bool FlowSpeedNoticed = false;
  void StopTimers();
  // The panes emptied, the timers started: what follows the emptied display.
  void BeginPracticeRun();
  // The evaluation and the check page when the practice ends.
  void FinishPractice();
  bool MakingPartnerProblem() const;
  // The roll line as the model shows it: cut to the longest line shown.
  std::string ModelLineShown(const std::string& text);
  void ShowModelLine(const std::string& line);
  void SpeakModelLine(const std::string& line);
  void ScrollPanes(int lines, bool model, bool captions);
};

inline TF_renshu* F_renshu = nullptr;
