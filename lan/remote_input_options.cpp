// Options of page "補W2" for typists who join from far away: network delay
// colours, the team's settings check, the two no-log modes that lock the
// member list, and operations reported to the contact window.
#include <functional>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "main_window/feature_controls.h"
#include "main_window/ip_list_shared.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

// The texts of one no-log mode; the rest of the two modes is alike.
struct NoLogTexts {
  const char8_t* ContactOn;
  const char8_t* PostOn;
  const char8_t* NoticeOn;
  const char8_t* ContactOff;
  const char8_t* PostOff;
};

const NoLogTexts kVpnNoLog{
    u8"【VPN接続②】「VPN接続」枠の「ログを残さない」チェックを入れた。",
    u8"「VPN接続」枠の「ログを残さない」チェックを入れた。",
    u8"「VPN接続」枠の「ログを残さない」チェックを入れたので\n「お休みボタン」を押してVPN接続やLAN側の通信を一度切りました。\n"
    u8"「メンバーを探す」ボタンを押して入力班に再参加してください。",
    u8"【VPN接続③】「VPN接続」枠の「ログを残さない」チェックを外した。",
    u8"「VPN接続」枠の「ログを残さない」チェックを外した。",
};

const NoLogTexts kTarvikNoLog{
    u8"【Tarvik入力者②】「Tarvik接続」枠の「ログを残さない」チェックを入れた。",
    u8"「Tarvik接続」枠の「ログを残さない」チェックを入れた。",
    u8"「Tarvik接続」枠の「ログを残さない」チェックを入れたので\n字幕をLAN側に転送したりWebに表示するなどができなくなります。\n",
    u8"【Tarvik入力者③】「Tarvik接続」枠の「ログを残さない」チェックを外した。",
    u8"「Tarvik接続」枠の「ログを残さない」チェックを外した。",
};

void EnableAll(const std::vector<forms::Control*>& controls, bool enabled) {
  for (forms::Control* control : controls) control->SetEnabled(enabled);
}

void UntickAndDisable(const std::vector<forms::CheckBox*>& boxes) {
  for (forms::CheckBox* box : boxes) {
    box->SetChecked(false);
    box->SetEnabled(false);
  }
}

// What lets the user change the team: rest, sending, the member rows, settings loads.
std::vector<forms::Control*> TeamControls(Ttalk2e& w) {
  std::vector<forms::Control*> controls{w.Button53, w.CheckBox22, w.CheckBox6, w.Button20, w.Button67};
  for (const MemberSlot& member : w.Members) controls.insert(controls.end(), {member.Enable, member.Name, member.Address});
  return controls;
}

std::vector<forms::CheckBox*> RelayForwardingBoxes() {
  return {F_DLL_main->CheckBox23, F_DLL_main->CheckBox24, F_DLL_main->CheckBox30, F_DLL_main->CheckBox25,
          F_DLL_main->CheckBox28};
}

// The features that keep or forward captions, which the lock unticks and
// the unlock only enables again.
std::vector<forms::CheckBox*> RecordBoxes(Ttalk2e& w) {
  return {TemplatePreroll().CheckBox25, w.CheckBox32, w.CheckBox20, w.CheckBox39,
          w.CheckBox18, w.CheckBox71, w.CheckBox72};
}
std::vector<forms::CheckBox*> ForwardingBoxes(Ttalk2e& w) {
  return {w.CheckBox101, w.CheckBox24, w.CheckBox41, w.CheckBox_9g_21, w.CheckBox88, w.CheckBox116};
}

template <typename Box>
std::vector<forms::Control*> AsControls(const std::vector<Box*>& boxes) {
  return std::vector<forms::Control*>(boxes.begin(), boxes.end());
}

}  // namespace

void Ttalk2e::CheckBox98Click(forms::Component*) {
  Fip_listShared->SetFormStyle(CheckBox98->Checked() ? forms::FormStyle::StayOnTop : forms::FormStyle::Normal);
}

void Ttalk2e::CheckBox130Click(forms::Component*) {
  if (!CheckBox130->Checked()) {
    Fip_listShared->CheckBox67->SetChecked(false);
    CheckBox118->SetChecked(false);
    return;
  }
  if (!Fip_listShared->CheckBox67->Checked()) {
    if (!Fip_listShared->Visible())
      ShowOptionMessage(sj(u8"「ネットワーク遅延表示」チェックを入れると、インターネットウィンドの"
                           u8"「ﾘﾓｰﾄ時の自動IP読込・ﾒﾝﾊﾞ探索」と「自動ﾊﾟﾝﾁ」のチェックも入り、"
                           u8"メンバーとの通信の遅れを色で表示します。"));
    Fip_listShared->CheckBox67->SetChecked(true);
  }
  CheckBox118->SetChecked(true);
}

void Ttalk2e::Button68Click(forms::Component*) { PostContactWithOwnPc(u8"【遠隔接続⑩】入力班の設定確認通信:"); }

void Ttalk2e::PostContactWithOwnPc(const char8_t* text) {
  if (OnPostContact) OnPostContact(1, sj(text) + Edit30->Text() + ":" + Edit35->Text());
}

namespace {

// Steps of either no-log box; self is the box clicked, other the one of the
// other mode.
void NoLogClick(Ttalk2e& w, forms::CheckBox* self, forms::CheckBox* other, const NoLogTexts& texts,
                const std::function<void(bool locked)>& ownControls) {
  if (!self->Checked()) {
    if (w.StartupComplete) w.PostContactWithOwnPc(texts.ContactOff);
    w.PostOptionNotice(sj(texts.PostOff));
    w.UnlockMemberListForNoLog();
    ownControls(false);
    return;
  }
  other->SetChecked(false);
  if (w.StartupComplete) w.PostContactWithOwnPc(texts.ContactOn);
  w.PostOptionNotice(sj(texts.PostOn));
  w.TakeRest();
  // CheckBox127: the display-only edition.
  if (!w.CheckBox127->Checked()) {
    w.ShowOptionMessage(sj(texts.NoticeOn));
    // Unlike the other notices, this one is logged at start-up too: this PC rested.
    w.PostMessageLog(sj(texts.NoticeOn));
  }
  w.LockMemberListForNoLog();
  ownControls(true);
}

}  // namespace

void Ttalk2e::CheckBox132Click(forms::Component*) {
  NoLogClick(*this, CheckBox132, CheckBox133, kVpnNoLog, [](bool locked) {
    F_DLL_main->Button49->SetEnabled(!locked);
    if (locked) F_DLL_main->CloseRelayDll();
  });
}

void Ttalk2e::CheckBox133Click(forms::Component*) {
  NoLogClick(*this, CheckBox133, CheckBox132, kTarvikNoLog,
             [this](bool locked) { EnableAll({Button47, CheckBox6}, !locked); });
}

void Ttalk2e::LockMemberListForNoLog() {
  if (OnCheckInternetAddress &&
      OnCheckInternetAddress(Fip_listShared->Edit1->Text(), sj(u8"グローバルＩＰアドレス")) != 0)
    Fip_listShared->Edit1->SetText(kNoGlobalAddress);
  F_DLL_main->Edit20->SetText(Fip_listShared->Edit1->Text());
  EnableAll(TeamControls(*this), false);
  UntickAndDisable(RelayForwardingBoxes());
  CheckBox42->SetChecked(true);
  EnableAll({CheckBox42, RichEdit2}, false);
  UntickAndDisable(RecordBoxes(*this));
  Button7->SetEnabled(false);
  if (CheckBox133->Checked() || DisplayOnlyEdition()) UntickAndDisable({CheckBox73});
  UntickAndDisable(ForwardingBoxes(*this));
  EnableAll({CheckBox132, CheckBox133, CheckBox134}, false);
  if (CheckBox133->Checked()) CheckBox134->SetChecked(true);
  UntickAndDisable({CheckBox126, CheckBox100});
  Fip_listShared->Edit1->SetEnabled(false);
}

// The no-log boxes, the echo-back and drop report and the global address stay disabled.
void Ttalk2e::UnlockMemberListForNoLog() {
  EnableAll(TeamControls(*this), true);
  EnableAll(AsControls(RelayForwardingBoxes()), true);
  EnableAll({CheckBox42, RichEdit2, Button7, CheckBox73}, true);
  EnableAll(AsControls(RecordBoxes(*this)), true);
  EnableAll(AsControls(ForwardingBoxes(*this)), true);
}

void Ttalk2e::CheckBox134Click(forms::Component*) {
  const bool relayOpen = F_DLL_main->RelayOpen();
  if (CheckBox134->Checked()) {
    if (relayOpen) F_DLL_main->SendRelayFeedInfo();
    if (relayOpen && StartupComplete)
      PostContactWithOwnPc(u8"【Tarvik】「操作を連絡窓に送信」チェックを入れた。");
    PostOptionNotice(sj(u8"「Tarvik接続」の「操作を連絡窓に送信信」チェックを入れた。"));
    CheckBox134->SetEnabled(false);
    return;
  }
  if (relayOpen && StartupComplete)
    PostContactWithOwnPc(u8"【Tarvik】「操作を連絡窓に送信」チェックを外した。");
  PostOptionNotice(sj(u8"「Tarvik接続」の「操作を連絡窓に送信信」チェックを外した。"));
}
