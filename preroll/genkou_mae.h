#pragma once
#include <array>
#include <functional>
#include <string>

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"

class TFgenkou_mae : public forms::Form {
public:
  TFgenkou_mae(forms::Component* owner, std::string name);

  // Controls whose values the settings text keeps; their features build on them.
  forms::FontDialog* FontDialog1 = nullptr;
  forms::ColorDialog* ColorDialog1 = nullptr;
  forms::Panel* Panel1 = nullptr;
  forms::Panel* Panel7 = nullptr;
  forms::Panel* Panel5 = nullptr;
  forms::CheckBox* CheckBox6 = nullptr;  // "Chrom音声入力の代わりに流す"
  forms::CheckBox* CheckBox4 = nullptr;  // "確認修正パレットへ1行づつ流す"
  forms::CheckBox* CheckBox5 = nullptr;  // "表示に1行づつ流す"
  forms::Edit* Edit1 = nullptr;

  forms::RichEdit* RichEdit9 = nullptr;  // roll 1
  forms::RichEdit* RichEdit12 = nullptr;  // roll 2
  forms::RichEdit* RichEdit15 = nullptr;  // roll 3
  forms::CheckBox* CheckBox10 = nullptr;  // "他のパソコンから動かしてもらう。": the manuscript port listens

  // === The rolls A, B and C and their line link (genkou_rolls.cpp) ===========
  forms::CheckBox* CheckBox9 = nullptr;   // "他のパソコンのロールを動かす。"
  forms::CheckBox* CheckBox17 = nullptr;  // "A"
  forms::CheckBox* CheckBox18 = nullptr;  // "B"
  forms::CheckBox* CheckBox19 = nullptr;  // "C"
  // Line-number edits.
  forms::Edit* Edit46 = nullptr;
  forms::Edit* Edit76 = nullptr;
  forms::Edit* Edit47 = nullptr;
  // The last line number sent or received.
  forms::Edit* Edit55 = nullptr;
  forms::Edit* Edit74 = nullptr;
  forms::Edit* Edit75 = nullptr;
  // Source texts.
  forms::RichEdit* RichEdit7 = nullptr;
  forms::RichEdit* RichEdit10 = nullptr;
  forms::RichEdit* RichEdit17 = nullptr;
  // Context views above and below the current line.
  forms::Memo* Memo6 = nullptr;
  forms::Memo* Memo4 = nullptr;
  forms::Memo* Memo2 = nullptr;
  forms::Memo* Memo5 = nullptr;
  forms::Memo* Memo3 = nullptr;
  forms::Memo* Memo1 = nullptr;

  // One roll's controls; the current line number is the main window's.
  struct Roll {
    forms::CheckBox* Box = nullptr;
    forms::Edit* LineNumber = nullptr;
    forms::Edit* LastNumber = nullptr;
    forms::RichEdit* Source = nullptr;
    forms::RichEdit* Current = nullptr;
    forms::Memo* Above = nullptr;
    forms::Memo* Below = nullptr;
  };
  std::array<Roll, 3> Rolls;
  // The context views hold this many empty lines above line 1.
  static constexpr int kBlankLinesAbove = 8;

  // Lay out roll A, B or C around its current line.
  void ShowRollA();
  void ShowRollB();
  void ShowRollC();
  void ShowRoll(int roll);
  // A line-number edit changed: the number goes to the other PCs while this
  // PC leads the roll, unless it is the one last sent or received.
  void LineNumberChange(int roll);
  // Another PC moved the linked roll to line n (1 to the roll's line count).
  void FollowLinkedLine(int roll, int n);
  // Set by the main window's manuscript line link.
  std::function<void(const std::string& number)> OnSendManuscriptLine;

private:
  void CreateRollControls();
};

inline TFgenkou_mae* Fgenkou_mae = nullptr;
