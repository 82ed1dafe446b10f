// Picture mode of sending to browsers: every new caption line is drawn in
// one scroll tick, so that each snapshot shows a settled display.
#include "base/notice_text.h"
#include "main_window/talk2e.h"

void Ttalk2e::CheckBox89Click(forms::Component*) {
  ScrollBeforePicture& saved = ScrollBeforePictureMode;
  if (!CheckBox89->Checked()) {
    Edit9->SetText(saved.StepText);
    Edit8->SetText(saved.VisibleLinesText);
    Scroll.LinePitch = saved.LinePitch;
    Scroll.ScrollStep = saved.ScrollStep;
    Scroll.TicksPerLine = saved.TicksPerLine;
    ShowPageFontSize(true);
    return;
  }
  CheckBox103->SetChecked(true);
  saved = ScrollBeforePicture{Edit9->Text(), Edit8->Text(), Scroll.LinePitch, Scroll.ScrollStep, Scroll.TicksPerLine};
  const int pitch = PitchFieldValue();
  Edit9->SetText(Edit12->Text());
  Scroll.ScrollStep = pitch;
  Scroll.LinePitch = pitch;
  Scroll.TicksPerLine = 1;
  // A picture has no font size.
  ShowPageFontSize(false);
  PostOptionNotice(NoticeText(
      {u8"「文字を画像にして送信」のチェックが入りました。",
       u8"表示が画像で送られるので、ブラウザーでも字幕表示と全く同じに見えます。",
       u8"遅いブラウザーでは、画像が替わる間に画面が白くなることがあります。",
       u8"文字の大きさの欄は消えます。スクロールは一行ずつ進みます。",
       u8"チェックを外すと元のスクロールの設定に戻ります（フォントやウィンドの大きさを変えた後は戻りません）。"}));
}

void Ttalk2e::ShowPageFontSize(bool visible) {
  for (forms::Control* control : std::initializer_list<forms::Control*>{Label248, Edit33, UpDown15})
    control->SetVisible(visible);
}
