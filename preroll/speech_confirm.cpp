// The options of the "確認" tab: confirmation mode of roll 1, the display
// echo into roll 3, the reading script and the keys they bring. Ticking one
// may tick or untick others, whose handlers run in turn; explanations and
// questions wait until start-up is complete.
#include <string>

#include "correction/teisei.h"
#include "input/sub_input_9i.h"
#include "base/notice_text.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"
#include "preroll/temp_mae_9i.h"

namespace {

// Starts in the middle of a sentence: the callers put the roll's name in front, giving
// "「ロール1」の右端で…".
constexpr const char8_t* kWrapNote = u8"の右端で折り返して表示します。\n【注意】\nF1キーで表示に流れるのは右端までです。";

void Explain(const std::string& text) { talk2e->ShowOptionMessage(text); }

void Explain(const char8_t* text) { Explain(sj(text)); }

// Setting the state after Show brings a minimised window back to normal size.
void ShowNormal(forms::Form& window) {
  window.Show();
  window.SetWindowState(forms::WindowState::Normal);
}

void Untick(forms::CheckBox* box) { box->SetChecked(false); }

}  // namespace

// === Confirmation mode of roll 1 ===

void TFtemp_mae_9i::CheckBox30Click(forms::Component*) {
  // Unticking takes the dependent options along and stops the feed. Memo7Change sets the interval
  // again only while CheckBox30 is ticked, so lines left in Memo7 wait there until the next tick
  // clears them.
  if (!CheckBox30->Checked()) {
    Untick(talk2e->CheckBox120);
    Untick(CheckBox28);
    Untick(CheckBox33);
    Timer1->SetInterval(0);
    return;
  }
  if (CheckBox12->Checked()) {
    Untick(CheckBox12);
    talk2e->PostOptionNotice(sj(u8"「自動流し開始」チェックを外ししました。"));
  }
  // Choices 1, 4 and 5 ("１", "１２", "１２３") already show roll 1 and stay. From "２" or "３" the layout
  // changes to roll 1 alone, so that the focus below goes to a roll on view.
  if (!RadioButton1->Checked() && !RadioButton4->Checked() && !RadioButton5->Checked()) RadioButton1->SetChecked(true);
  // Confirmation and the reading script both use roll 1 and exclude each other. CheckBox40Click
  // unticks CheckBox30 in return, but the untick branches of both handlers leave the other box
  // alone, so this does not loop.
  Untick(CheckBox40);
  Untick(CheckBox48);
  EmptyRollOnRequest(*RichEdit1, u8"前ロール1を消去しますか？", true);
  // Both waiting stages are emptied whatever the answer was, so texts from an earlier session of
  // the mode do not follow into a roll that was kept.
  Memo4->Lines().Clear();
  Memo7->Lines().Clear();
  if (Visible()) RichEdit1->SetFocus();
  ImeComposing = false;
}

void TFtemp_mae_9i::CheckBox33Click(forms::Component*) {
  if (!CheckBox33->Checked() || CheckBox30->Checked()) return;
  Explain(u8"「ロール1確認修正」チェックが入っていません。\nこのチェックは、音声認識文の「、」で改行してロール1に入れる機能です。");
  // Runs this handler again, which then returns at its first test.
  Untick(CheckBox33);
}

void TFtemp_mae_9i::CheckBox31Click(forms::Component*) {
  const bool ticked = CheckBox31->Checked();
  // Called for both states, before the early return, because unticking has to give the shortcuts
  // back to the main menu.
  talk2e->LendCtrlShortcuts(*this, ticked);
  if (!ticked) return;
  Explain(u8"「ロール1」で次のキーが使えます。\n"
          u8"Ctrl+A：行頭へ　　Ctrl+E：行末へ\n"
          u8"Ctrl+B：１文字戻る　Ctrl+F：１文字進む\n"
          u8"Ctrl+K：カーソルから行末までを切り取る\n\n"
          u8"Ctrl+C（コピー）、Ctrl+X（切り取り）、Ctrl+V（貼り付け）、Ctrl+Z（元に戻す）と\n"
          u8"矢印キー、Home、Endはそのまま使えます。\n"
          u8"メインメニューのCtrl+F、Ctrl+E、Ctrl+B、Ctrl+Kは、チェックを外すと戻ります。");
}

void TFtemp_mae_9i::CheckBox32Click(forms::Component*) {
  const bool ticked = CheckBox32->Checked();
  RichEdit1->SetWordWrap(ticked);
  if (!ticked) return;
  // Wrapping and sending by Enter exclude each other; CheckBox50Click unticks this box in the same
  // way.
  Untick(CheckBox50);
  Explain(sj(u8"「ロール1」") + sj(kWrapNote));
}

void TFtemp_mae_9i::CheckBox50Click(forms::Component*) {
  if (!CheckBox50->Checked()) return;
  // The side effects below are added to this text, so the operator gets one notice for all of
  // them.
  std::string notice = NoticeText({u8"「Enterで流す(Shiftで改行)」チェックをいれました。",
                                   u8"「Enterキー」で表示に流します。流した行の下に空行が入ります。",
                                   u8"「Shift+Enterキー」で改行が入ります。", u8"「F1キー」も使えます。"});
  if (!CheckBox30->Checked()) {
    notice += sj(u8"\nEnterで流す(Shiftで改行)」チェックを入れたので「ロール1確認修正」チェックも入れました。");
    // Runs the whole tick branch of CheckBox30Click, including its question about emptying roll 1,
    // before the notice collected here is posted.
    CheckBox30->SetChecked(true);
  }
  if (CheckBox32->Checked()) {
    Untick(CheckBox32);
    notice += sj(u8"\n「Enterで流す(Shiftで改行)」チェックを入れたので「端で折り返す」チェックを外しました。");
  }
  talk2e->PostOptionNotice(notice);
}

void TFtemp_mae_9i::CheckBox55Click(forms::Component*) {
  if (!CheckBox55->Checked()) return;
  if (CheckBox50->Checked()) return talk2e->PostOptionNotice(sj(u8"「Enterで空行入れる」チェックを入れた。"));
  talk2e->PostOptionNotice(
      NoticeText({u8"「Enterで空行入れる」チェックを入れた。", u8"「Enterで流す(Shiftで改行)」チェックも入れました。"}));
  // Ticked after the post, so the notice of CheckBox50Click follows this one. That handler may in
  // turn tick CheckBox30.
  CheckBox50->SetChecked(true);
}

void TFtemp_mae_9i::CheckBox49Click(forms::Component*) {
  // Reset on ticking and unticking alike, so a selection targeted earlier does not count for the
  // next correction.
  TargetIsSelection.Of(1) = false;
  if (!CheckBox49->Checked()) return;
  CheckBox36->SetChecked(true);
  ShowCorrectionSendWindow(
      u8"「F6訂正送信」チェックを入れると「訂正送信」ウィンドの\n訂正機能をF6キーで使うことができるようになります。\n\n"
      u8"「元文」を確認して使う事を想定しているので「訂正送信」ウィンドを表示します。");
  PrepareDisplayCorrection();
  ImeComposing = false;
}

// === Display echo into roll 3 ===

void TFtemp_mae_9i::CheckBox25Click(forms::Component*) {
  TargetIsSelection.Of(3) = false;
  // Ruby, reading script and target-only correction all build on the echo and go with it;
  // unticking CheckBox40 also drops its history, CheckBox41.
  if (!CheckBox25->Checked()) {
    Untick(CheckBox29);
    Untick(CheckBox40);
    Untick(CheckBox57);
    Timer2->SetInterval(0);
    return;
  }
  // Only "３" and "１２３" show roll 3; from "１", "２" or "１２" the layout becomes "１２３".
  if (!RadioButton3->Checked() && !RadioButton5->Checked()) RadioButton5->SetChecked(true);
  // The word list is also kept in roll 3, so it cannot share the roll with the echo.
  Untick(CheckBox48);
  ShowCorrectionSendWindow(
      u8"「ロール3に表示を残す(F6訂正送信)」チェックを入れると「訂正送信」ウィンドの\n"
      u8"訂正機能をF6キーで使うことができるようになります。\n\n"
      u8"「F6キー」でカーソルのある行を「元文」枠に転送します。\n"
      u8"「Shift+F6キー」でカーソルのある行を「訂正」枠に転送し「送信」します。\n\n"
      u8"「元文」を確認して使う事を想定しているので「訂正送信」ウィンドを表示します。");
  PrepareDisplayCorrection();
  EmptyRollOnRequest(*RichEdit3, u8"前ロール3を消去しますか？", false);
  if (talk2e->StartupComplete) RichEdit3->SetFocus();
  Roll3ImeComposing = false;
  Memo5->Lines().Clear();
  Memo8->Lines().Clear();
}

void TFtemp_mae_9i::ShowCorrectionSendWindow(const char8_t* explanation) {
  // A window already on view is left as it is, and its explanation is not repeated.
  if (F_teisei->Visible()) return;
  Explain(explanation);
  ShowNormal(*F_teisei);
}

void TFtemp_mae_9i::PrepareDisplayCorrection() {
  Ttalk2e& main = *talk2e;
  // Fixed-width display is dropped when ruby is not being exchanged; with ruby on it stays, and
  // the operator is told about the line breaks instead.
  if (!main.CheckBox46->Checked() && main.CheckBox_sub_45->Checked()) {
    Untick(main.CheckBox_sub_45);
    Explain(u8"「「補助W1」の「ルビを送受信する」チェックが入っていないのに\n「固定桁数で表示」チェックが入っていました。\n\n"
            u8"「固定桁数で表示」チェックをはずします。");
  }
  if (main.CheckBox46->Checked())
    Explain(u8"「補助W1」の「ルビを送受信する」チェックが入っています。\n\n"
            u8"訂正「元文」指定で、表示部の行末に「改行」が入っている事に注意してください。。");
  main.CheckBox66->SetChecked(true);
}

void TFtemp_mae_9i::CheckBox29Click(forms::Component*) {
  if (!CheckBox29->Checked()) return;
  if (!CheckBox25->Checked()) {
    Explain(u8"「ロール3に表示を残す」チェックを入れてください。");
    return Untick(CheckBox29);
  }
  Ttalk2e& main = *talk2e;
  // Either ruby option will do: the exchange in the main window or the bracketed display of the
  // sub input window.
  if (!main.CheckBox46->Checked() && !Fsub_input_9i->CheckBox2->Checked()) {
    Untick(CheckBox29);
    return Explain(u8"「表示1」ページの「ルビを送受信する」チェックか\n"
                   u8"「サブ入力」ウィンドの「ルビ送信」ページの「ルビを( )で囲って表示」チェックを入れてください。");
  }
  if (!Fsub_input_9i->Visible()) {
    Fsub_input_9i->PageControl1->SetActivePage(Fsub_input_9i->TabSheet3);
    ShowNormal(*Fsub_input_9i);
  }
  if (!main.CheckBox9->Checked()) return;
  Untick(main.CheckBox9);
  Explain(u8"「表示部改行で表示」チェックは平行表示では使えません。\n「平行表示方式（通訳入力）」チェックを外しました。");
}

void TFtemp_mae_9i::CheckBox36Click(forms::Component*) {
  // The reading script needs corrections appended to roll 2; CheckBox40Click ticks this box for
  // the same reason.
  if (!CheckBox36->Checked()) Untick(CheckBox40);
}

void TFtemp_mae_9i::CheckBox47Click(forms::Component*) {
  const bool ticked = CheckBox47->Checked();
  RichEdit3->SetWordWrap(ticked);
  if (ticked) Explain(sj(u8"「ロール3」") + sj(kWrapNote));
}

void TFtemp_mae_9i::CheckBox57Click(forms::Component*) {
  if (!CheckBox57->Checked()) return;
  CheckBox25->SetChecked(true);
  talk2e->PostOptionNotice(sj(u8"「ロール3に表示を残す(F6訂正送信)」チェックを入れた。"));
}

// === Reading script ===

void TFtemp_mae_9i::CheckBox40Click(forms::Component*) {
  if (!CheckBox40->Checked()) return Untick(CheckBox41);
  Untick(CheckBox30);
  Untick(CheckBox48);
  // Brings the tick branch of CheckBox25Click: layout, correction window and the question about
  // roll 3, all before roll 1 is asked about below.
  CheckBox25->SetChecked(true);
  CheckBox36->SetChecked(true);
  // With none of the six targets ticked, CheckBox35 is chosen as a default, though not during
  // start-up.
  if (!AnyTargetTicked() && talk2e->StartupComplete) CheckBox35->SetChecked(true);
  EmptyRollOnRequest(*RichEdit1, u8"前ロール1を消去しますか？", false);
}

// From afar, a history kept before is kept; one is begun only where there is none.
void TFtemp_mae_9i::CheckBox41Click(forms::Component*) {
  if (!CheckBox41->Checked()) return;
  // Comes first because the history belongs to the script mode; unticking CheckBox40 unticks this
  // box.
  CheckBox40->SetChecked(true);
  if (SettingFromAfar() && Memo1->Lines().Count() > 0) return;
  // A tick made here restarts even a filled history: 50 old lines become the single heading line.
  Memo1->Lines().Clear();
  Memo1->Lines().Add(sj(u8"---ロール1原稿, 表示文, 生の認識文, 訂正ルール履歴---"));
}

bool TFtemp_mae_9i::SettingFromAfar() { return talk2e->ApplyingPartnerSettings; }

// A partner's settings block switches the mode and keeps the roll: what the
// operator typed or loaded is never emptied from afar.
void TFtemp_mae_9i::EmptyRollOnRequest(forms::RichEdit& roll, const char8_t* question, bool askEvenWhenEmpty) {
  if (SettingFromAfar()) return;
  if (!askEvenWhenEmpty && roll.Text().empty()) return;
  // Until start-up is complete the test stops at its first half, so the roll is emptied without a
  // question. Afterwards any answer but Yes keeps it.
  if (talk2e->StartupComplete &&
      forms::MessageDlg(sj(question), forms::MsgDlgType::Confirmation, forms::mbYes | forms::mbNo) != forms::mrYes)
    return;
  roll.Lines().Clear();
}
