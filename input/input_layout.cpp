// The input layout: display only, one typist, or two typists with the
// partner's monitor line above the input box.
#include "base/notice_text.h"
#include "main_window/talk2e.h"

void Ttalk2e::SetDisplayOnlyLayout() {
  InputLayout = 0;
  // A note taker still needs the pointer on the display.
  if (!CheckBox81->Checked()) { Panel6->SetCursor(forms::cursor::None); SetCursor(forms::cursor::None); }
  LayoutPanels();
  PostMessageLog(NoticeText({u8"表示専用（「０人」）にしたのでスムーズ画面上ではマウスカーソルが消えるようになります。"
                             u8"「１人」「２人」に戻せば、元通り現れます。",
                             u8"「ＰＣテイクでノートを取る」にチェックを入れると、カーソルは消えません。",
                             u8"Ｆ１：枠を消す　Ｆ２：枠を戻す　Ｆ３：全画面表示"}));
}

void Ttalk2e::SetOneTypistLayout() {
  InputLayout = 1;
  FitInputLayout();
}

void Ttalk2e::SetTwoTypistLayout() {
  InputLayout = 2;
  FitInputLayout();
}

void Ttalk2e::FitInputLayout() {
  LayoutPanels();
  AutoFitLines();
  LayoutPanels();
  ResetCursors({Panel6, this});
}

void Ttalk2e::RadioButton13Click(forms::Component*) {
  if (StartupComplete) SetDisplayOnlyLayout();
}

void Ttalk2e::RadioButton5Click(forms::Component*) {
  if (StartupComplete) SetOneTypistLayout();
}

void Ttalk2e::RadioButton4Click(forms::Component*) {
  if (StartupComplete) SetTwoTypistLayout();
}
