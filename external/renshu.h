#pragma once
#include <functional>
#include <string>

#include "platform/forms/forms.h"

class TF_renshu : public forms::Form {
public:
  TF_renshu(forms::Component* owner, std::string name);

  // What the practice windows need of the windows above this folder; set
  // when the program is put together.
  struct PracticeRoutines {
    std::function<void()> StartPracticeMode;
    std::function<void()> RestartMemberSearch;
  } Routines;

  // Page "お手本".
  forms::RichEdit* RichEdit1 = nullptr;  // the model lines shown so far
  forms::ProgressBar* ProgressBar1 = nullptr;  // the countdown: SecondsLeft × 10
  forms::Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
               *Label6 = nullptr, *Label10 = nullptr;  // "残り秒：", "10秒" … "50秒", the seconds left
  forms::Button* Button3 = nullptr;      // "開始"
  forms::Button* Button2 = nullptr;      // "終了"
  forms::Button* Button7 = nullptr;      // "問題読込"
  forms::GroupBox* GroupBox15 = nullptr;  // "流す速度"
  forms::Edit* Edit2 = nullptr;          // flow speed, characters per minute
  forms::CheckBox* CheckBox1 = nullptr;  // "自動調整"
  forms::CheckBox* CheckBox4 = nullptr;  // "逐字入力速度計測"
  // Page "設定".
  forms::CheckBox* CheckBox3 = nullptr;  // "SofTalkで読み上げる"
  forms::CheckBox* CheckBox7 = nullptr;  // "SofTalk古いVer(2022年7月以前)"
  forms::Edit* Edit1 = nullptr;          // beep at this many seconds left or fewer; "0": none

  forms::Timer* Timer1 = nullptr;  // shows the next model line
  forms::Timer* Timer2 = nullptr;  // the countdown, every second
  // The model line last taken from roll A; the input box is compared with it
  // in the verbatim test.
  std::string ModelText;
  int SecondsLeft = 0;

  void CheckBox4Click(forms::Component* Sender);
};

inline TF_renshu* F_renshu = nullptr;
