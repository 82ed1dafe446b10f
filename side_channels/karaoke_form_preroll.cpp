// Form description of TFkaraoke's page "ｶﾗｵｹ前ロール".
#include "side_channels/karaoke.h"

#include "main_window/replay_timing.h"
#include "platform/forms/designer.h"

namespace {

// The controls keep this fixed height and RichEdit1 takes the rest of the page, so a taller window
// shows more of the roll.
constexpr int kControlsHeight = 215;

}  // namespace

// Needs CheckBox1 from the picture page, so CreatePicturePage must have run. Apart from that box,
// handlers are attached last, after the start values are set, so that setting them cannot start a
// replay step or change the delay.
void TFkaraoke::CreatePrerollPage() {
  using forms::Handler;
  CheckBox1->OnClick = Handler(this, &TFkaraoke::CheckBox1Click);

  forms::Panel* controls = forms::AlignedPanel(*this, "PrerollControlsPanel", TabSheet2, forms::Align::Top);
  controls->SetHeight(kControlsHeight);
  forms::GroupBox* flow = forms::Group(*this, "AutoFlowGroup", controls, u8"自動流し");
  Button32 = forms::PushButton(*this, "Button32", flow, u8"始/再開");
  Button33 = forms::PushButton(*this, "Button33", flow, u8"停止");
  Button1 = forms::PushButton(*this, "Button1", flow, u8"初に戻す");
  Label57 = forms::LabelText(*this, "Label57", flow, u8"残り時間");
  Edit38 = forms::Field(*this, "Edit38", flow, u8"0");
  Label45 = forms::LabelText(*this, "Label45", flow, u8"今");
  Edit39 = forms::Field(*this, "Edit39", flow, u8"00:00:00:000");
  Label56 = forms::LabelText(*this, "Label56", flow, u8"次");
  Edit40 = forms::Field(*this, "Edit40", flow, u8"00:00:00:000");
  // These fields are more than a display: SchedulePrerollStep reads the next time back from
  // Edit40, and Timer3Timer counts down the number in Edit38. Typing into them would change the
  // replay.
  for (forms::Edit* shown : {Edit38, Edit39, Edit40}) shown->SetReadOnly(true);
  CheckBox7 = forms::Box(*this, "CheckBox7", flow, u8"時刻指定");
  Label58 = forms::LabelText(*this, "Label58", flow, u8"表示を全体に遅らせる");
  Edit41 = forms::Field(*this, "Edit41", flow, u8"0");
  Label59 = forms::LabelText(*this, "Label59", flow, u8"秒");
  forms::LabelText(*this, "DelayEarliestLabel", flow, u8"-60");
  TrackBar3 = forms::Place(Make<forms::TrackBar>("TrackBar3"), flow);
  // The range is widened before the position is set, because a track bar keeps its position inside
  // its range. No delay lies at kDelayBarCentre, not at 0.
  TrackBar3->SetMax(1810);
  TrackBar3->SetPosition(replay_timing::kDelayBarCentre);
  TrackBar3->SetPageSize(10);
  TrackBar3->SetFrequency(100);
  forms::LabelText(*this, "DelayNoneLabel", flow, u8"0");
  forms::LabelText(*this, "DelayLatestLabel", flow, u8"+60");
  Label63 = forms::LabelText(*this, "Label63", flow, u8"指定時間を伸縮させる");
  Edit42 = forms::Field(*this, "Edit42", flow, u8"0");
  // By its label the field counts seconds per hour. At -3240 an hour of 3600 seconds shrinks to
  // 360, a tenth; at 32400 it grows to 36000, ten times as long.
  UpDown18 = forms::Arrows(*this, "UpDown18", Edit42, -3240, 32400);
  Label64 = forms::LabelText(*this, "Label64", flow, u8"１時間当たりの秒数");

  forms::GroupBox* files = forms::Group(*this, "RollFileGroup", controls, u8"読込・保存");
  Button4 = forms::PushButton(*this, "Button4", files, u8"読込");
  Button2 = forms::PushButton(*this, "Button2", files, u8"保存");
  Label6 = forms::LabelText(*this, "Label6", files, u8"読み込み無し");

  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), TabSheet2);
  RichEdit1->SetAlign(forms::Align::Client);
  RichEdit1->SetPlainText(true);
  // Replay finds its records by line index, so a record has to stay a single line and must not be
  // wrapped.
  RichEdit1->SetWordWrap(false);
  RichEdit1->SetMaxLength(static_cast<int>(kPrerollCapacityChars));
  // The notice has the shape of a roll line, so ReadPrerollEntry can split it: an empty time, "●"
  // as who and the sentence as command.
  RichEdit1->Lines().Add(sj(u8",●,カラオケ前ロールは、ここに記録、読み込みされます。"));

  Timer2 = Make<forms::Timer>("Timer2");
  // An interval of 0 means stopped. Replay starts both timers by giving them an interval, and
  // StopPreroll sets them back to 0.
  Timer2->SetInterval(0);
  Timer3 = Make<forms::Timer>("Timer3");
  Timer3->SetInterval(0);

  Button32->OnClick = Handler(this, &TFkaraoke::Button32Click);
  Button33->OnClick = Handler(this, &TFkaraoke::Button33Click);
  Button1->OnClick = Handler(this, &TFkaraoke::Button1Click);
  Button2->OnClick = Handler(this, &TFkaraoke::Button2Click);
  Button4->OnClick = Handler(this, &TFkaraoke::Button4Click);
  CheckBox7->OnClick = Handler(this, &TFkaraoke::CheckBox7Click);
  Edit41->OnChange = Handler(this, &TFkaraoke::Edit41Change);
  TrackBar3->OnChange = Handler(this, &TFkaraoke::TrackBar3Change);
  Edit42->OnChange = Handler(this, &TFkaraoke::Edit42Change);
  UpDown18->OnClick = Handler(this, &TFkaraoke::UpDown18Click);
  Timer2->OnTimer = Handler(this, &TFkaraoke::Timer2Timer);
  Timer3->OnTimer = Handler(this, &TFkaraoke::Timer3Timer);
}
