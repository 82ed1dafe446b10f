// The relay group's options: bridging in both directions, the contact
// window's exclusion and the typist's live input for the members' monitors.
#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"

// Keeps the relay options consistent with each other and tells the user and the relay about
// changes. Bridging in from the relay excludes the main window's CheckBox73, and CheckBox30 may be
// ticked only together with CheckBox24. A tick that breaks a rule is taken back with a message.
void TF_DLL_main::CheckBox23Click(forms::Component*) {
  if (CheckBox23->Checked() && talk2e->CheckBox73->Checked()) {
    CheckBox23->SetChecked(false);
    talk2e->PostOptionNotice(sj(u8"ブリッジ時は 「（同じチャンネルの）他の入力班の全員に送信する。」を外してください。"));
  }
  // Comes after the possible unticking, so the status is posted once the box has its final state.
  if (RelayOpen()) PostRelayStatus();
}

void TF_DLL_main::CheckBox24Click(forms::Component*) {
  if (RelayOpen()) PostRelayStatus();
  // CheckBox30 only narrows this direction, so it cannot stay ticked without it.
  if (!CheckBox24->Checked()) CheckBox30->SetChecked(false);
}

void TF_DLL_main::CheckBox30Click(forms::Component*) {
  // Goes on only for a tick without CheckBox24; unticking is always allowed.
  if (!CheckBox30->Checked() || CheckBox24->Checked()) return;
  CheckBox30->SetChecked(false);
  talk2e->ShowOptionMessage(sj(u8"「Brg.送信(LAN→このPC→Web)」チェックを入れてください。"));
}

void TF_DLL_main::CheckBox31Click(forms::Component*) {
  if (CheckBox31->Checked())
    talk2e->ShowOptionMessage(sj(u8"「このPCの入力部を「Tarvik」の「8人モニタ」に送信」チェックを入れると\n"
                                 u8"他のHanasoの「Tarvik」ウィンドウの「8人モニター」に、このPCの「入力部」を表示します。\n\n"
                                 u8"「Tarvik接続」で入力する「入力者」は、チェックを入れてください。\n\n"
                                 u8"「Tarvik」ウィンドウの「8人モニター」の通信は、\n"
                                 u8"「パートナー」ページの「通信の暗号化のパスワード」で暗号化されていません。\n"
                                 u8"このため「通信の暗号化パスワード」が間違えていても「8人モニター」で「入力部」が読めてしまいます。\n"
                                 u8"「表示部」の暗号化は、このチェックに関係なく「パートナー」ページの「通信を暗号化する」チェックのみで有効です。\n\n"
                                 u8"字幕閲覧を「Tarvik接続」した「表示専用Hanaso」で実施する場合、\n"
                                 u8"「表示担当」は、このチェックを外して閲覧者の「8人モニター」に自分のPCの「入力部」が表示されないようにしてください。"));
  talk2e->PostOptionNotice(sj(u8"「このPCの入力部を「Tarvik」の「8人モニタ」に送信」チェックを入れた。"));
}
