// The bridge on and off: the checks of the internet-side address, the
// bridge servers bound to it, and everything undone when it is switched off.
#include <string>

#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

// Turns the bridge on or off to follow CheckBox40. Turning on runs the address checks first and
// binds the servers last. A refusal at any step unticks CheckBox40, so the off steps undo a
// partial start just as they do for a user's own untick. Turning off also drops the members
// reached through the bridge.
void TFip_list::CheckBox40Click(forms::Component*) {
  if (CheckBox40->Checked())
    StartBridge();
  else
    StopBridge();
}

// A refusal unticks the box, which runs the off steps.
void TFip_list::StartBridge() {
  // The bridge joins two networks, so its internet address must differ from the own LAN address in
  // Edit35. CheckBox89 lifts this rule.
  if (Edit1->Text() == talk2e->Edit35->Text() && !CheckBox89->Checked()) {
    talk2e->PostMessageLog(sj(u8"グローバルIPアドレスと同じIPアドレスがパートナーページにセットされています。"
                              u8"ブリッジするのチェクを入れることはできません。"));
    return CheckBox40->SetChecked(false);
  }
  if (CheckBox89->Checked()) {
    TryConnect();
  } else {
    for (forms::Control* control : std::initializer_list<forms::Control*>{Button25, Button2, CheckBox43})
      control->SetVisible(true);
    Label3->SetVisible(false);
  }
  if (CheckBox6->Checked()) {
    talk2e->PostMessageLog(sj(u8"インターネットで通信するのチェックを外しました。"));
    CheckBox6->SetChecked(false);
  }
  if (CheckInternetAddress(Edit1->Text(), sj(u8"自分のグローバルＩＰアドレス")) != 0)
    return CheckBox40->SetChecked(false);
  // False means that a socket error stopped the binding partway, so servers earlier in the table
  // may already be bound.
  if (BindBridgeServers()) return;
  RefuseBridgeAddress();
  talk2e->ChangeChannel();
}

void TFip_list::StopBridge() {
  Button25->SetVisible(false);
  Button2->SetVisible(false);
  Label3->SetVisible(true);
  for (const MemberSlot& member : talk2e->Members) {
    // Only bridged members are disabled; the members on the own LAN stay enabled.
    if (!member.Bridge->Checked()) continue;
    member.Bridge->SetChecked(false);
    member.Enable->SetChecked(false);
  }
  talk2e->ChangeChannel();
  ShowPartnerPage();
}

void TFip_list::CheckBox43Click(forms::Component*) {
  // Only the notice is posted here. The servers' filter reads the box for each datagram, so the
  // tick takes effect at once.
  talk2e->PostOptionNotice(
      CheckBox43->Checked()
          ? sj(u8"■「ブリッジ先のＩＰアドレス(ｲﾝﾀｰﾈｯﾄ)」にチェックを入れた。\n"
               u8"「ブリッジ先のＩＰアドレス(ｲﾝﾀｰﾈｯﾄ)」にチェックの入ったIPアドレスのみ通信を受信します。")
          : sj(u8"■「ブリッジ先のＩＰアドレス(ｲﾝﾀｰﾈｯﾄ)」にチェックを外した。"));
}

void TFip_list::CheckBox44Click(forms::Component*) {
  talk2e->PostOptionNotice(CheckBox44->Checked()
                               ? sj(u8"■「インターネット固定」のチェックを入れました。\n"
                                    u8"「探索するＩＰアドレス」にチェックの入ったIPアドレスのみ通信を受信します。")
                               : sj(u8"■「インターネット固定」のチェックを外した。"));
}
