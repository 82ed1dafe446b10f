// Controls of the external tools window for this topic.
#include "external/dll_main.h"

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

namespace {



// A working field the bridges use but nobody sees.
template <class T>
T* Hidden(T* control) {
  control->SetVisible(false);
  // Handing back the same pointer with its own type lets the call wrap a creation and still be
  // assigned to a typed member.
  return control;
}

}  // namespace

// Needs TabSheet3 and TabSheet4. Handlers are bound at the end, so the initial texts do not start
// the cutting or the width check.
void TF_DLL_main::CreateSpeechBridgeControls() {
  using forms::Handler;
  // "DLL-2": the Chrome bridge.
  GroupBox8 = forms::Group(*this, "GroupBox8", TabSheet3, u8"Google Chrome の音声認識");
  Button12 = forms::PushButton(*this, "Button12", GroupBox8, u8"Hanaso_s2t_Chromeを起動");
  Label17 = forms::LabelText(*this, "Label17", GroupBox8, u8"ＤＤＥ通信のリンク状態");
  // The two boxes do not exclude each other: with both ticked a piece goes to the caret and to
  // roll 1. Only with both clear is it appended to the input and committed.
  GroupBox9 = forms::Group(*this, "GroupBox9", GroupBox8, u8"転送先指定　(ﾁｪｯｸ無しは表示に流れる)");
  CheckBox3 = forms::Box(*this, "CheckBox3", GroupBox9, u8"認識文を前ロール1へ転送");
  CheckBox4 = forms::Box(*this, "CheckBox4", GroupBox9, u8"認識文を入力部カーソル位置に挿入");
  CheckBox6 = forms::Box(*this, "CheckBox6", GroupBox8, u8"他のHanasoの確認修正パレットへも送信");
  // Hidden but essential: writing a text here is what starts the cutting, through Edit6Change.
  // CutIntoPieces empties it at the end, and the change this causes returns at once because the
  // text is empty.
  Edit6 = Hidden(forms::Field(*this, "Edit6", GroupBox8, u8""));
  // The initial text is only a note. CutIntoPieces overwrites it before reading the buffer.
  Edit8 = Hidden(forms::Field(*this, "Edit8", GroupBox8, u8"これは250文字づつ送信するバッファ"));
  // Only the group is hidden. Its field and button are left as they are, so showing the group
  // brings back the whole test panel.
  GroupBox21 = Hidden(forms::Group(*this, "GroupBox21", GroupBox8, u8"テスト"));
  Edit7 = forms::Field(*this, "Edit7", GroupBox21, u8"音声認識文を入力する枠あいうえおかきくけこさしすせそた");
  Button13 = forms::PushButton(*this, "Button13", GroupBox21, u8"Chrome音声認識文をテストするボタン");

  // "LiveTalk": the bridge in the upper half; the practice keeps the lower half.
  Button33 = forms::PushButton(*this, "Button33", TabSheet4, u8"Hanaso_s2t_LiveTalkを起動");
  Button33->SetBounds(8, 4, 200, 24);
  Label48 = forms::LabelText(*this, "Label48", TabSheet4, u8"Hanaso_s2t_LiveTalkとのDDEとのリンク状態");
  Label48->SetBounds(216, 8, 300, 16);
  GroupBox23 = forms::Group(*this, "GroupBox23", TabSheet4, u8"転送先指定　(ﾁｪｯｸ無しは表示に流れる)");
  // Covers 30 to 94, and CheckBox18 below runs from 96 to 114. Anything taller here would overlap
  // it and push towards the practice controls on the same sheet.
  GroupBox23->SetBounds(8, 30, 636, 64);
  CheckBox16 = forms::Box(*this, "CheckBox16", GroupBox23, u8"認識文を前ロール1へ転送");
  CheckBox16->SetBounds(8, 20, 200, 18);
  CheckBox17 = forms::Box(*this, "CheckBox17", GroupBox23, u8"認識文を入力部カーソル位置に挿入");
  CheckBox17->SetBounds(8, 42, 220, 18);
  // Only the LiveTalk route looks at this box. The Chrome route passes a null pointer in its
  // place, so its pieces go to roll 1 without sentence splitting.
  CheckBox19 = forms::Box(*this, "CheckBox19", GroupBox23, u8"ロール1転送時に「。」で改行する");
  CheckBox19->SetBounds(236, 20, 210, 18);
  CheckBox20 = forms::Box(*this, "CheckBox20", GroupBox23, u8"「、」も改行する。");
  CheckBox20->SetBounds(452, 20, 140, 18);
  // Ticking it also ticks CheckBox20 and clears CheckBox33 of the template pre-roll, so the cut at
  // 「、」 comes before the cut by width.
  CheckBox21 = forms::Box(*this, "CheckBox21", GroupBox23, u8"指定桁数(全角)で行を分割");
  CheckBox21->SetBounds(236, 42, 180, 18);
  // Counted in full-width characters of two bytes: 40 allows lines of 80 bytes. An entry that is
  // no number or is below 1 is replaced by 20, which gives 40 bytes.
  Edit17 = forms::Field(*this, "Edit17", GroupBox23, u8"40");
  Edit17->SetBounds(420, 41, 40, 20);
  CheckBox18 = forms::Box(*this, "CheckBox18", TabSheet4, u8"他のHanasoの確認修正パレットへも送信");
  CheckBox18->SetBounds(8, 96, 300, 18);
  Edit12 = Hidden(forms::Field(*this, "Edit12", TabSheet4, u8""));
  Edit13 = Hidden(forms::Field(*this, "Edit13", TabSheet4, u8"LiveTalk 送信するバッファ。250文字づつに分解するバッファ"));
  RichEdit1 = Hidden(forms::Place(Make<forms::RichEdit>("RichEdit1"), TabSheet4));
  // A note as well: HandPieceToRoll1 replaces it with the piece before the splitter reads this
  // buffer.
  RichEdit1->Lines().Add(sj(u8"「。」で改行用のバッファ。入力部の代わり。"));
  Memo6 = Hidden(forms::Place(Make<forms::Memo>("Memo6"), TabSheet4));
  Memo6->Lines().Add(sj(u8"ロール1に桁数で改行するための作業バッファ"));
  GroupBox22 = Hidden(forms::Group(*this, "GroupBox22", TabSheet4, u8"テスト"));
  Edit14 = forms::Field(*this, "Edit14", GroupBox22, u8"テスト用の受信文を入力する枠");
  // Copies Edit14 into Edit12 and so runs the receiving path without DDE. The three buttons below
  // use a real link instead: Button35 sets it, Button36 sends through it and Button37 closes it.
  Button34 = forms::PushButton(*this, "Button34", GroupBox22, u8"★下の文を受信した場合のテスト(Hanaso側の動作確認用)");
  Button35 = forms::PushButton(*this, "Button35", GroupBox22, u8"Hanaso_s2t_LieveTalk DDEオープン");
  Button36 = forms::PushButton(*this, "Button36", GroupBox22, u8"Hanaso_s2t_LiveTalkへ DDE送信　(文は上の枠)");
  Button37 = forms::PushButton(*this, "Button37", GroupBox22, u8"Hanaso_s2t_LieveTalk DDEクローズ");

  Button12->OnClick = Handler(this, &TF_DLL_main::Button12Click);
  Button13->OnClick = Handler(this, &TF_DLL_main::Button13Click);
  Button33->OnClick = Handler(this, &TF_DLL_main::Button33Click);
  Button34->OnClick = Handler(this, &TF_DLL_main::Button34Click);
  Button35->OnClick = Handler(this, &TF_DLL_main::Button35Click);
  Button36->OnClick = Handler(this, &TF_DLL_main::Button36Click);
  Button37->OnClick = Handler(this, &TF_DLL_main::Button37Click);
  CheckBox3->OnClick = Handler(this, &TF_DLL_main::CheckBox3Click);
  CheckBox6->OnClick = Handler(this, &TF_DLL_main::CheckBox6Click);
  CheckBox16->OnClick = Handler(this, &TF_DLL_main::CheckBox16Click);
  CheckBox18->OnClick = Handler(this, &TF_DLL_main::CheckBox18Click);
  CheckBox19->OnClick = Handler(this, &TF_DLL_main::CheckBox19Click);
  CheckBox20->OnClick = Handler(this, &TF_DLL_main::CheckBox20Click);
  CheckBox21->OnClick = Handler(this, &TF_DLL_main::CheckBox21Click);
  // Bound after the initial 40 is in place. A replacement value set by the handler may raise the
  // event again, but 20 passes the check and ends it.
  Edit17->OnChange = Handler(this, &TF_DLL_main::Edit17Change);
  Edit6->OnChange = Handler(this, &TF_DLL_main::Edit6Change);
  Edit12->OnChange = Handler(this, &TF_DLL_main::Edit12Change);
}
