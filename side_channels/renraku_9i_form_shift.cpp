// Form description of TFrenraku_9i, continued: the timed contact in Panel3,
// and the reminder, the shift-change rows and Edit10's quick send in Panel5.
#include <string>

#include "platform/forms/designer.h"
#include "side_channels/renraku_9i.h"

using forms::Box;
using forms::Field;
using forms::Handler;
using forms::LabelText;
using forms::PushButton;

// PLACEHOLDER (foundation): the timed contacts helper completes these.
void TFrenraku_9i::CreateTimedContactControls() {
  CheckBox2 = Box(*this, "CheckBox2", Panel3, u8"定時連絡");
  Edit2 = Field(*this, "Edit2", Panel3, u8"5");
  UpDown1 = forms::Arrows(*this, "UpDown1", Edit2, 1, 999);
  UpDown1->SetPosition(5);
  Label4 = LabelText(*this, "Label4", Panel3, u8"分");
  Label3 = LabelText(*this, "Label3", Panel3, u8"定時連絡：＜停止中＞");
  Edit3 = Field(*this, "Edit3", Panel3, u8"交代です！");
  CheckBox3 = Box(*this, "CheckBox3", Panel3, u8"30秒前に予告する。", true);
  Edit4 = Field(*this, "Edit4", Panel3, u8"３０秒前です。");
  CheckBox4 = Box(*this, "CheckBox4", Panel3, u8"ＬＡＮに流す");
  CheckBox5 = Box(*this, "CheckBox5", Panel3, u8"定時連絡に時刻表示", true);
  Button5 = PushButton(*this, "Button5", Panel3, u8"停止");
  Button5->SetVisible(false);
  Timer2 = Make<forms::Timer>("Timer2");
  Timer2->SetEnabled(false);
}

// Each pair's mark, then the names of its members A and B.
void TFrenraku_9i::CreateShiftControls() {
  CheckBox8 = Box(*this, "CheckBox8", Panel5, u8"自分だけに知らせる");
  Edit5 = Field(*this, "Edit5", Panel5, u8"5");
  UpDown2 = forms::Arrows(*this, "UpDown2", Edit5, 1, 100);
  UpDown2->SetPosition(5);
  Label6 = LabelText(*this, "Label6", Panel5, u8"分");
  Label7 = LabelText(*this, "Label7", Panel5, u8"残り時間");
  Edit11 = Field(*this, "Edit11", Panel5, u8"連絡時間です！");
  Timer3 = Make<forms::Timer>("Timer3");
  Timer3->SetEnabled(false);
  forms::Label** const labels[8] = {&Label8, &Label9, &Label10, &Label11, &Label12, &Label13, &Label14, &Label15};
  forms::Edit** const extras[4] = {&Edit6, &Edit7, &Edit8, &Edit9};
  const char8_t* const marks[4] = {u8"①", u8"②", u8"③", u8"④"};
  for (size_t pair = 0; pair < 4; ++pair) {
    LabelText(*this, ("Label_pair" + std::to_string(pair + 1)).c_str(), Panel5, marks[pair]);
    for (size_t member = 0; member < 2; ++member) {
      const size_t k = 2 * pair + member;
      *labels[k] = LabelText(*this, ("Label" + std::to_string(8 + k)).c_str(), Panel5, u8"指定なし");
    }
    *extras[pair] = Field(*this, ("Edit" + std::to_string(6 + pair)).c_str(), Panel5, u8"");
  }
  Button6 = PushButton(*this, "Button6", Panel5, u8"準備");
  Button7 = PushButton(*this, "Button7", Panel5, u8"準備");
  Button8 = PushButton(*this, "Button8", Panel5, u8"準備");
  Button9 = PushButton(*this, "Button9", Panel5, u8"準備");
  Button13 = PushButton(*this, "Button13", Panel5, u8"交代");
  Button14 = PushButton(*this, "Button14", Panel5, u8"交代");
  Button15 = PushButton(*this, "Button15", Panel5, u8"交代");
  Button16 = PushButton(*this, "Button16", Panel5, u8"交代");
  Button17 = PushButton(*this, "Button17", Panel5, u8"念押");
  Button18 = PushButton(*this, "Button18", Panel5, u8"念押");
  Button19 = PushButton(*this, "Button19", Panel5, u8"念押");
  Button20 = PushButton(*this, "Button20", Panel5, u8"念押");
  Edit10 = Field(*this, "Edit10", Panel5, u8"");
  Button10 = PushButton(*this, "Button10", Panel5, u8"送信");
}
