// The input team, the two restarts of the member table (a team change and a
// search restart), the punch buttons, and the partner page's options of the
// search and the punch.
#include <algorithm>

#include "base/notice_text.h"
#include "base/udp_port_plan.h"
#include "external/dll_main.h"
#include "main_window/ip_list_shared.h"
#include "main_window/moni8_9i_shared.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

// Tags of PunchSearchPorts' send errors for slot 1; one more per slot.
constexpr int kFirstSearchPunchTag = 89;
// The first team of the list beside RadioButton12 ("Ｇ班").
constexpr int kFirstListedTeam = 7;
constexpr int kNoticeTimerMs = 3000;
std::string AllPunchHelp() {
  return NoticeText(
      {u8"「全パンチ」ボタンは「通信できない」不具合に有効です。",
       u8" 「班のメンバー一覧」に出ているIPアドレスにパンチするので、メンバー一覧に表示されている必要があります。", u8"",
       u8"「通信できない」不具合はファイアウォールが、他のHanasoからの通信(外からの通信)をブロックしてしまう場合がほとんどです。",
       u8"ファイアウォールは、外からの通信はブロックしても、その相手に自分から通信すると「しばらくは」外からの通信を許可します。",
       u8"この性質を利用して、入力班の全員に自分から通信を行って、外からの通信を「一時的に」許可させるのが「全パンチ」ボタンです。",
       u8"", u8"このボタンで通信できても、しばらくすると、また通信できなくなる場合があります。",
       u8"その場合は、もう一度「全パンチ」を押すか、「自動パンチ」チェックを入れてください。",
       u8"「全パンチ」を押す必要があるのはブロックしているパソコンで、現象が出ているパソコンとは限らないので無いので注意が必要です。",
       u8"恒久的には、ファイアウォールの設定を変更してください。"});
}

std::string ScanHelp() {
  return NoticeText(
      {u8"「個別探索」チェックは「メンバーを探せない」という不具合に有効です。", u8"",
       u8"「個別探索」チェックは、ブロードキャストをファイアウォールがブロックする場合に効果があります。 ",
       u8"VPNなどで、ルーターがブロードキャストを通さないネットワークにも効果があります。", u8"",
       u8"大学の学内ネットワークなどでは「クラス標準でないサブネットマスク」の場合があります。",
       u8"その場合は、「クラス標準でないサブネットマスク」チェックをまず試してみてください。", u8"",
       u8"「個別探索」チェックを入れ「メンバーを探す」ボタンを押します。次に「全パンチ」ボタンを押してください。 ",
       u8" 正常な人も含めて入力班の全員がこの操作を2回くらいしてください。", u8"",
       u8"「メンバーを探せない」などの不具合はファイアウォールが原因の場合がほとんどです。",
       u8"Hanasoの通信が許可されているか確認してください。", u8"ファイアウォールを一時的に止めてしまう事も原因究明に有効です。",
       u8"「ネットワークの場所」が「パブリック」になっているとHanasoの通信はブロツクされます。",
       u8"Windows10では、WiFiの「ネットワークの場所」は「パブリック」になるので設定変更が必要です。", u8"",
       u8"「個別探索」チェックと「全パンチ」はファイアウォールがブロックしていても強引に通信しようとします。", u8"",
       u8"チェックを入れると「メンバーを探す」ボタンでIPアドレスの4桁目を2～250までの範囲を順番に探して行きます。",
       u8"このため時間が10秒程度かかります。", u8"", u8"自分のパソコンのファイアウォールが通信をブロックしている場合",
       u8"「メンバーを探す」ボタンを押した時に期待できる動作は「他の人のパソコンのメンバー一覧に自分が出る」ことです。",
       u8"自分のメンバー一覧に他の人を表示させるためには、「他の人に押してもらう」必要があります。",
       u8"このため、両方でボタンを押す必要があるため、入力班の全員で2度くらい押してみるのが早道です。", u8"",
       u8"効果がある場合でも、恒久的には、ファイアウォールの設定を変更してください。"});
}

std::string AutoPunchHelp() {
  return NoticeText({u8"「自動パンチ」チェックは「通信できない」不具合に有効です。",
                     u8"「班のメンバー一覧」に出ているIPアドレスに60秒おきに「全パンチ」します。", u8"",
                     u8"「全パンチ」ボタンで「通信できない」不具合が解消する場合にチェックを入れます。",
                     u8"「全パンチ」で一時的に通信できても、しばらくするとまた通信できなくなる場合に有効です。", u8"",
                     u8"「8人モニター」に通信できたメンバーは空色、できないメンバーは赤色表示します。", u8"",
                     u8"「定期パンチ」チェックを入れる必要があるのは通信をブロックしているパソコンで、",
                     u8"　現象が出ているパソコンとは限らないので無いので注意が必要です。", u8"",
                     u8"効果がある場合でも、恒久的には、ファイアウォールの設定を変更してください。"});
}

}  // namespace

std::string Ttalk2e::AntiDropHelp() {
  return NoticeText({u8"「表示落ち防止」チェックはWiFiなどで通信が不安定な時に有効です。",
                     u8" 入力文を2回送信します。チェックが入っていれば2回受信しても1回しか表示しません。",
                     u8" このため使う場合は、入力班の全員がチェックを入れる必要があります。", u8"",
                     u8"このチェックは設定保存されます。"});
}

void Ttalk2e::RadioButton6Click(forms::Component*) { SelectTeam(1); }
void Ttalk2e::RadioButton7Click(forms::Component*) { SelectTeam(2); }
void Ttalk2e::RadioButton8Click(forms::Component*) { SelectTeam(3); }
void Ttalk2e::RadioButton9Click(forms::Component*) { SelectTeam(4); }
void Ttalk2e::RadioButton10Click(forms::Component*) { SelectTeam(5); }
void Ttalk2e::RadioButton11Click(forms::Component*) { SelectTeam(6); }

// A text that names no item of the list stands for its first team.
void Ttalk2e::RadioButton12Click(forms::Component*) { SelectTeam(kFirstListedTeam + std::max(ComboBox1->ItemIndex(), 0)); }

void Ttalk2e::ComboBox1Change(forms::Component* Sender) {
  if (RadioButton12->Checked()) RadioButton12Click(Sender);
}

void Ttalk2e::SelectTeam(int team) {
  TeamNumber = team;
  ChangeTeam();
}

// Leaves the old team, with a leave notice to its members, and searches
// the new one. A scan still running would send the old team's request.
void Ttalk2e::ChangeTeam() {
  CancelMemberScan();
  if (CheckIpAddress(Edit35->Text()) != 0) return;
  LeaveInputTeam();
  if (OnClearBridgedMembers) OnClearBridgedMembers();
  SearchMembers();
}

void Ttalk2e::Button47Click(forms::Component*) {
  if (Button47->Caption() != IdleSearchCaption()) return;
  PostMessageLog(sj(u8"◆「メンバーを探す」ボタンを押した。"));
  RestartMemberSearch();
  if (CheckBox132->Checked()) F_DLL_main->Timer3->SetInterval(kNoticeTimerMs);
}

// Empties the member table and searches again, without a leave notice.
void Ttalk2e::RestartMemberSearch() {
  CancelMemberScan();
  if (CheckIpAddress(Edit35->Text()) != 0) return;
  StartOverWithoutPartner();
  CheckBox22->SetChecked(true);
  // The members are punched while they are still in their slots.
  if (Fip_listShared->CheckBox40->Checked()) PunchSearchPorts();
  CheckBox6->SetChecked(false);
  ClearMemberSlots();
  SearchMembers();
}

void Ttalk2e::PunchAllMembers() {
  for (const MemberSlot& slot : Members) {
    if (!slot.Enable->Checked()) continue;
    const auto& punch = slot.Bridge->Checked() ? OnPunchBridgePorts : OnPunchAllPorts;
    if (punch) punch(slot.Address->Text());
  }
}

void Ttalk2e::PunchSearchPorts() {
  for (size_t k = 0; k < Members.size(); ++k) {
    const MemberSlot& slot = Members[k];
    if (!slot.Enable->Checked() || slot.Bridge->Checked()) continue;
    try {
      IdUDPServer6->SendBuffer(slot.Address->Text(), UdpPortPlan::kFirstChannelSearchAnswerPort, "$UPP1$");
      IdUDPServer8->SendBuffer(slot.Address->Text(), UdpPortPlan::kFirstChannelSearchRequestPort, "$UPP1$");
    } catch (const net::SocketError&) {
      PostMessageLog(SocketErrorNotice(std::to_string(kFirstSearchPunchTag + static_cast<int>(k))));
    }
  }
}

void Ttalk2e::Button50Click(forms::Component*) {
  PunchAllMembers();
  PostMessageLog(sj(u8"◆パートナーページの「パンチ」ボタンを押した。"));
}

// Every member from every port: the internet window's "全パンチ" is ticked
// for the punch and left as it was.
void Ttalk2e::Button63Click(forms::Component*) {
  PostMessageLog(sj(u8"◆パートナーページの全「パンチ」ボタンを押した。"));
  if (Button47->Caption() != IdleSearchCaption()) {
    forms::ShowMessage(sj(u8"「メンバーを探す」ボタンを押している時は、「全パンチ」はできません。"));
    return;
  }
  Button47->SetCaption(sj(u8"全パンチ中！"));
  forms::ShowMessage(AllPunchHelp());
  const bool allPorts = Fip_listShared->CheckBox45->Checked();
  Fip_listShared->CheckBox45->SetChecked(true);
  PunchAllMembers();
  Fip_listShared->CheckBox45->SetChecked(allPorts);
  Button47->SetCaption(IdleSearchCaption());
}

void Ttalk2e::CheckBox117Click(forms::Component*) {
  if (CheckBox117->Checked()) ShowOptionMessage(ScanHelp());
}

// Coupled with "ネットワーク遅延表示" and the internet window's periodic
// punch: a box set to the state it has runs no handler, so one change
// settles in one pass.
void Ttalk2e::CheckBox118Click(forms::Component*) {
  if (CheckBox118->Checked()) {
    CheckBox130->SetChecked(true);
    Fip_listShared->CheckBox41->SetChecked(true);
    Fip_listShared->CheckBox45->SetChecked(true);
    if (!Fip_listShared->Visible()) ShowOptionMessage(AutoPunchHelp());
    return;
  }
  Fip_listShared->CheckBox41->SetChecked(false);
  CheckBox130->SetChecked(false);
  for (forms::Edit* name : Fmoni8_9iShared->NameBoxes()) name->SetColor(gfx::kWindowColour);
}
