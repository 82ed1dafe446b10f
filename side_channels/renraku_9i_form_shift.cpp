// Form description of TFrenraku_9i, continued: the timed contact in Panel3,
// and the reminder, the shift-change rows and Edit10's quick send in Panel5.
#include <array>
#include <string>

#include "platform/forms/designer.h"
#include "side_channels/renraku_9i.h"

using forms::Box;
using forms::Field;
using forms::Handler;
using forms::LabelText;
using forms::PushButton;

namespace {

using ButtonOf = forms::Button* TFrenraku_9i::*;
using Click = void (TFrenraku_9i::*)(forms::Component*);

// One shift-change row in the order the flow lays it out: the pair's mark,
// members A and B, "準備", "交代" with its extra text, "念押".
struct ShiftRowControls {
  const char8_t* Mark;
  // These are pointers to members: they name a field of the window and hold no control. The field
  // stays null until CreateShiftControls assigns it through this row.
  forms::Label* TFrenraku_9i::*MemberA;
  forms::Label* TFrenraku_9i::*MemberB;
  ButtonOf Prepare;
  // Stands beside its button so that the loop can wire each button without a switch over pairs; a
  // handler put in the wrong row would act for another pair.
  Click PrepareClick;
  ButtonOf Change;
  Click ChangeClick;
  forms::Edit* TFrenraku_9i::*Extra;
  ButtonOf Remind;
  Click RemindClick;
};

// The row's index also yields the controls' names in CreateShiftControls, so fields and numbers
// must agree. Index 2 (③) gives Label12, Label13, Button8, Button15, Edit8 and Button19, just what
// its row lists. Reordering rows would leave fields pointing to controls with other names.
const std::array<ShiftRowControls, 4> kShiftRowControls = {{
    {u8"①", &TFrenraku_9i::Label8, &TFrenraku_9i::Label9, &TFrenraku_9i::Button6, &TFrenraku_9i::Button6Click,
     &TFrenraku_9i::Button13, &TFrenraku_9i::Button13Click, &TFrenraku_9i::Edit6, &TFrenraku_9i::Button17,
     &TFrenraku_9i::Button17Click},
    {u8"②", &TFrenraku_9i::Label10, &TFrenraku_9i::Label11, &TFrenraku_9i::Button7, &TFrenraku_9i::Button7Click,
     &TFrenraku_9i::Button14, &TFrenraku_9i::Button14Click, &TFrenraku_9i::Edit7, &TFrenraku_9i::Button18,
     &TFrenraku_9i::Button18Click},
    {u8"③", &TFrenraku_9i::Label12, &TFrenraku_9i::Label13, &TFrenraku_9i::Button8, &TFrenraku_9i::Button8Click,
     &TFrenraku_9i::Button15, &TFrenraku_9i::Button15Click, &TFrenraku_9i::Edit8, &TFrenraku_9i::Button19,
     &TFrenraku_9i::Button19Click},
    {u8"④", &TFrenraku_9i::Label14, &TFrenraku_9i::Label15, &TFrenraku_9i::Button9, &TFrenraku_9i::Button9Click,
     &TFrenraku_9i::Button16, &TFrenraku_9i::Button16Click, &TFrenraku_9i::Edit9, &TFrenraku_9i::Button20,
     &TFrenraku_9i::Button20Click},
}};

// A designed name: the kind of control and its number ("Button6").
std::string Named(const char* kind, int number) { return kind + std::to_string(number); }

}  // namespace

// Fills Panel3 after the constructor has placed the sender name, the options and the buttons
// there. Everything starts in the stopped state: the second tick off, the pause button hidden and
// the label showing "停止中".
void TFrenraku_9i::CreateTimedContactControls() {
  CheckBox2 = Box(*this, "CheckBox2", Panel3, u8"定時連絡");
  Edit2 = Field(*this, "Edit2", Panel3, u8"5");
  UpDown1 = forms::Arrows(*this, "UpDown1", Edit2, 1, 999);
  // The arrows' position, the edit's "5" and the initial TimedContactPeriod have to be the same
  // number; change one and the others must follow.
  UpDown1->SetPosition(5);
  Label4 = LabelText(*this, "Label4", Panel3, u8"分");
  Button5 = PushButton(*this, "Button5", Panel3, u8"停止");
  // There is nothing to pause until the timed contact is switched on.
  Button5->SetVisible(false);
  Label3 = LabelText(*this, "Label3", Panel3, u8"定時連絡：＜停止中＞");
  Edit3 = Field(*this, "Edit3", Panel3, u8"交代です！");
  CheckBox3 = Box(*this, "CheckBox3", Panel3, u8"30秒前に予告する。", true);
  Edit4 = Field(*this, "Edit4", Panel3, u8"３０秒前です。");
  CheckBox4 = Box(*this, "CheckBox4", Panel3, u8"ＬＡＮに流す");
  CheckBox5 = Box(*this, "CheckBox5", Panel3, u8"定時連絡に時刻表示", true);
  Timer2 = Make<forms::Timer>("Timer2");
  Timer2->SetEnabled(false);
  Timer2->SetInterval(1000);  // the clocks tick every second while on

  // Attached after the starting values are set, so filling in the "5" does not run Edit2Change
  // during construction.
  CheckBox2->OnClick = Handler(this, &TFrenraku_9i::CheckBox2Click);
  Edit2->OnChange = Handler(this, &TFrenraku_9i::Edit2Change);
  UpDown1->OnClick = Handler(this, &TFrenraku_9i::UpDown1Click);
  Button5->OnClick = Handler(this, &TFrenraku_9i::Button5Click);
  Timer2->OnTimer = Handler(this, &TFrenraku_9i::Timer2Timer);
}

// Fills Panel5 in three parts: the reminder, the four shift rows, then Edit10 with its button. The
// constructor adds the team options and the other quick sends after it returns.
void TFrenraku_9i::CreateShiftControls() {
  CheckBox8 = Box(*this, "CheckBox8", Panel5, u8"自分だけに知らせる");
  Edit5 = Field(*this, "Edit5", Panel5, u8"5");
  // The reminder's arrows stop at 100 minutes, while the timed contact's go to 999.
  UpDown2 = forms::Arrows(*this, "UpDown2", Edit5, 1, 100);
  // Must match the "5" in Edit5 and the initial OwnReminderPeriod.
  UpDown2->SetPosition(5);
  Label6 = LabelText(*this, "Label6", Panel5, u8"分");
  Label7 = LabelText(*this, "Label7", Panel5, u8"残り時間");
  Edit11 = Field(*this, "Edit11", Panel5, u8"連絡時間です！");
  Timer3 = Make<forms::Timer>("Timer3");
  Timer3->SetEnabled(false);
  Timer3->SetInterval(1000);
  CheckBox8->OnClick = Handler(this, &TFrenraku_9i::CheckBox8Click);
  Edit5->OnChange = Handler(this, &TFrenraku_9i::Edit5Change);
  UpDown2->OnClick = Handler(this, &TFrenraku_9i::UpDown2Click);
  Timer3->OnTimer = Handler(this, &TFrenraku_9i::Timer3Timer);

  // pair runs from 0 because it is both the table index and the offset added to each control's
  // first number.
  for (int pair = 0; pair < 4; ++pair) {
    const ShiftRowControls& row = kShiftRowControls[static_cast<size_t>(pair)];
    // The mark's label is kept in no field and can be told only by its name, "Label_pair1" to
    // "Label_pair4". The string from Named lives until the call ends, so its c_str() is valid just
    // for that long.
    LabelText(*this, Named("Label_pair", pair + 1).c_str(), Panel5, row.Mark);
    // Each pair uses two label numbers, hence the step of 2: pair 0 takes 8 and 9, pair 3 takes 14
    // and 15. Buttons and edits advance by 1. Both members read "指定なし" until a name is set.
    this->*row.MemberA = LabelText(*this, Named("Label", 8 + 2 * pair).c_str(), Panel5, u8"指定なし");
    this->*row.MemberB = LabelText(*this, Named("Label", 9 + 2 * pair).c_str(), Panel5, u8"指定なし");
    this->*row.Prepare = PushButton(*this, Named("Button", 6 + pair).c_str(), Panel5, u8"準備");
    this->*row.Change = PushButton(*this, Named("Button", 13 + pair).c_str(), Panel5, u8"交代");
    // The extra text starts empty; its numbers 6 to 9 match those of the "準備" buttons, though the
    // kinds differ.
    this->*row.Extra = Field(*this, Named("Edit", 6 + pair).c_str(), Panel5, u8"");
    this->*row.Remind = PushButton(*this, Named("Button", 17 + pair).c_str(), Panel5, u8"念押");
    (this->*row.Prepare)->OnClick = Handler(this, row.PrepareClick);
    (this->*row.Change)->OnClick = Handler(this, row.ChangeClick);
    (this->*row.Remind)->OnClick = Handler(this, row.RemindClick);
  }
  // Created after the loop, so this quick send follows the fourth row in the panel.
  Edit10 = Field(*this, "Edit10", Panel5, u8"");
  Button10 = PushButton(*this, "Button10", Panel5, u8"送信");
  Button10->OnClick = Handler(this, &TFrenraku_9i::Button10Click);
}
