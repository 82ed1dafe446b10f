// The numbered remote commands: the dispatch of a code to its entry, and the
// codes that tick boxes or operate the internet and contact windows.
#include <array>
#include <string>

#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "peer_command/numeric_command_table.h"
#include "platform/forms/forms.h"
#include "platform/text/cp932.h"
#include "side_channels/renraku_9i.h"

namespace {

using BoxOf = forms::CheckBox* (*)();

// A command that sets one box, or two in order, to a state; the boxes' own
// click handling runs only when the state changes.
struct TickCommand {
  // Index of the command's entry in the table. It must stay below kNumericCommandCount, because
  // the table is indexed with it unchecked; if two rows share a code, the one assigned last wins.
  int Code;
  // Unused places are null and are skipped when the command runs: codes 3 and 4 name one box,
  // codes 1 and 2 name two, which are set in this order.
  std::array<BoxOf, 2> Boxes;
  bool State;
  const char8_t* Received;
  const char8_t* Answer;
};

// The box functions read the window's global at the moment a command runs, so the constant table
// below holds no pointer to a control and does not depend on the windows being there yet.
forms::CheckBox* EchoBackBox() { return Fip_list->CheckBox16; }
forms::CheckBox* DropNoticeBox() { return talk2e->CheckBox100; }
forms::CheckBox* TeamOnlyContactBox() { return Frenraku_9i->CheckBox9; }
forms::CheckBox* RemoteModeBox() { return Fip_list->CheckBox48; }
forms::CheckBox* MemberFixingBox() { return talk2e->CheckBox6; }
forms::CheckBox* CipherBox() { return talk2e->CheckBox42; }
forms::CheckBox* ListAddByNameBox() { return Fip_list->CheckBox26; }
forms::CheckBox* PeriodicPunchBox() { return Fip_list->CheckBox41; }
forms::CheckBox* RemoteAutoSearchBox() { return Fip_list->CheckBox67; }
forms::CheckBox* AntiDropBox() { return talk2e->CheckBox99; }
forms::CheckBox* DisplayPcBox() { return Fip_list->CheckBox75; }

// Each on code is followed directly by its off code, such as 57 and 58 for CheckBox48. Both rows
// must name the same boxes, or the off command would leave something ticked.
const TickCommand kTickCommands[] = {
    {1, {EchoBackBox, DropNoticeBox}, true, u8"★IPアドレスリストのエコーバツクon命令を受信した：",
     u8"【応答】【エコーバツクon】【連絡on】"},
    {2, {EchoBackBox, DropNoticeBox}, false, u8"★IPアドレスリストのエコーバツクoff命令を受信した：",
     u8"【応答】【エコーバツクoff】【連絡off】"},
    {3, {TeamOnlyContactBox}, true, u8"★「連絡窓」の「入力班内のみ連絡」チェツクon命令を受信した：",
     u8"【応答】【「入力班内のみ連絡」チェツクon】"},
    {4, {TeamOnlyContactBox}, false, u8"★「連絡窓」の「入力班内のみ連絡」チェツクoff命令を受信した：",
     u8"【応答】【「入力班内のみ連絡」チェツクoff】"},
    {57, {RemoteModeBox}, true, u8"①「リモートで接続する」チェックonの遠隔操作命令を受信した：",
     u8"【応答】【①「リモートで接続する」チェックon】"},
    {58, {RemoteModeBox}, false, u8"②●「リモートで接続する」チェックoffの遠隔操作命令を受信した：",
     u8"【応答】【②●「リモートで接続する」チェックoff】"},
    {59, {MemberFixingBox}, true, u8"③「メンバー固定」チェックonの遠隔操作命令を受信した：",
     u8"【応答】【③「メンバー固定」チェックon】"},
    {60, {MemberFixingBox}, false, u8"④●「メンバー固定」チェックoffの遠隔操作命令を受信した：",
     u8"【応答】【④●「メンバー固定」チェックoff】"},
    {62, {CipherBox}, true, u8"⑥「通信を暗号化する」チェックonの遠隔操作命令を受信した：",
     u8"【応答】【⑥「通信を暗号化する」チェックon】"},
    {63, {CipherBox}, false, u8"⑦●「通信を暗号化する」チェックoffの遠隔操作命令を受信した：",
     u8"【応答】【⑦●「通信を暗号化する」チェックoff】"},
    {65, {ListAddByNameBox}, true, u8"⑨「ﾘｽﾄ追加を名前で」ﾁｪｯｸonの遠隔操作命令を受信した：",
     u8"【応答】【⑨「ﾘｽﾄ追加を名前で」ﾁｪｯｸon】"},
    {66, {ListAddByNameBox}, false, u8"⑩●「ﾘｽﾄ追加を名前で」ﾁｪｯｸoffの遠隔操作命令を受信した：",
     u8"【応答】【⑩●「ﾘｽﾄ追加を名前で」ﾁｪｯｸoff】"},
    {69, {PeriodicPunchBox}, true, u8"⑬「定期的なパンチ」ﾁｪｯｸonの遠隔操作命令を受信した：",
     u8"【応答】【⑬「定期的なパンチ」ﾁｪｯｸon】"},
    {70, {PeriodicPunchBox}, false, u8"⑭●「定期的なパンチ」ﾁｪｯｸoffの遠隔操作命令を受信した：",
     u8"【応答】【⑭●「定期的なパンチ」ﾁｪｯｸoff】"},
    // The answer of 72 has lost its last letter; the operators' PCs show it so.
    {72, {RemoteAutoSearchBox}, true, u8"⑮「自動IP読込・ﾒﾝﾊﾞ探索」ﾁｪｯｸonの遠隔操作命令を受信した：",
     u8"【応答】【⑮「自動IP読込・ﾒﾝﾊﾞ探索」ﾁｪｯｸo】"},
    {73, {RemoteAutoSearchBox}, false, u8"⑯●「自動IP読込・ﾒﾝﾊﾞ探索」ﾁｪｯｸoffの遠隔操作命令を受信した：",
     u8"【応答】【⑯●「自動IP読込・ﾒﾝﾊﾞ探索」ﾁｪｯｸoff】"},
    {74, {AntiDropBox}, true, u8"★「 表示落ち防止」チェックon命令を受信した：", u8"【応答】【「 表示落ち防止」ﾁｪｯｸon】"},
    {75, {AntiDropBox}, false, u8"★「 表示落ち防止」チェックoff命令を受信した：", u8"【応答】【「 表示落ち防止」ﾁｪｯｸoff】"},
    {77, {DisplayPcBox}, true, u8"★「このﾊﾟｿｺﾝは表示機ﾁｪｯｸ」on命令を受信した：", u8"【応答】【「このﾊﾟｿｺﾝは表示機ﾁｪｯｸ」on】"},
    {78, {DisplayPcBox}, false, u8"★「このﾊﾟｿｺﾝは表示機ﾁｪｯｸ」off命令を受信した：",
     u8"【応答】【「このﾊﾟｿｺﾝは表示機ﾁｪｯｸ」off】"},
};

// A command whose texts are fixed and whose action is its own.
struct PlainCommand {
  int Code;
  const char8_t* Received;
  const char8_t* Answer;
  // Gets no throughBridge, unlike NumericCommand::Action: the dispatcher has already sent the
  // fixed answer when this runs, so the action has nothing to answer itself.
  void (*Act)(TFip_list& window, const PeerCommandDatagram& command);
};

void RequestRoomList(TFip_list& window, const PeerCommandDatagram&) { window.SendRoomRequest("on"); }

void BringContactWindowToCentre(TFip_list&, const PeerCommandDatagram&) {
  TFrenraku_9i& contact = *Frenraku_9i;
  contact.CheckBox11->SetChecked(true);
  // Half the screen less half the window: on a screen 1920 wide, a window 400 wide gets 960 - 200
  // = 760. The place is set before Show, so a hidden window appears already centred.
  contact.SetLeft(forms::Screen().Width / 2 - contact.Width() / 2);
  contact.SetTop(forms::Screen().Height / 2 - contact.Height() / 2);
  if (!contact.Visible()) contact.Show();
}

void HideContactWindow(TFip_list&, const PeerCommandDatagram&) { Frenraku_9i->Hide(); }

void SearchMembersAfresh(TFip_list& window, const PeerCommandDatagram&) {
  // With CheckBox89 on, CheckBox40 is ticked first, so that the search starts with it already set.
  // PressSearchButton restarts the search without this step, which is the difference between codes
  // 61 and 67.
  if (window.CheckBox89->Checked()) {
    talk2e->PostMessageLog(sj(u8"◆Ｃブリッジなので「ブリッジする」チェックを念のため入れた。"));
    window.CheckBox40->SetChecked(true);
  }
  talk2e->PostMessageLog(sj(u8"◆遠隔操作で「メンバーを探す」ボタンを押した。"));
  talk2e->RestartMemberSearch();
}

void PressSearchButton(TFip_list&, const PeerCommandDatagram&) {
  talk2e->PostMessageLog(sj(u8"◆「メンバーを探す」ボタンを遠隔で押した。"));
  talk2e->RestartMemberSearch();
}

// The pass phrase travels as the command's first field, in clear.
void SetCipherKey(TFip_list&, const PeerCommandDatagram& command) { talk2e->Edit1->SetText(command.Field[1]); }

const PlainCommand kPlainCommands[] = {
    {0, u8"★IPアドレスリストの更新ボタン命令を受信した：", u8"☆【更新ボタン命令の応答】", RequestRoomList},
    {5, u8"★「連絡窓」の「常に前面にする」チェツクonにし、ディスプレイの中央に表示を遠隔操作命令を受信した：",
     u8"【応答】【「連絡窓表示」ﾁｪｯｸon】", BringContactWindowToCentre},
    {61, u8"⑤「メンバーを探す」ボタンonの遠隔操作命令を受信した：", u8"【応答】【⑤「メンバーを探す」ボタンon】",
     SearchMembersAfresh},
    {64, u8"★暗号ﾊﾟｽﾜｰﾄﾞの送信の遠隔操作命令を受信した：", u8"【応答】【★暗号ﾊﾟｽﾜｰﾄﾞの送信】", SetCipherKey},
    {67, u8"⑪★「ﾒﾝﾊﾞｰを探す｣ﾎﾀﾞﾝを押すの遠隔操作命令を受信した：", u8"【応答】【⑪★「ﾒﾝﾊﾞｰを探す｣ﾎﾀﾞﾝを押す】",
     PressSearchButton},
    {76, u8"★「連絡窓表示」ﾁｪｯｸoff命令を受信した：", u8"【応答】【「連絡窓表示」ﾁｪｯｸoff】", HideContactWindow},
};

// The LAN cipher's switch and pass phrase, and the start-up settings file:
// a stranger could cut this PC off its team, or change how it starts.
constexpr int kKnownSenderCodes[] = {62, 63, 64, 68};

NumericCommandTable BuildNumericCommandTable() {
  NumericCommandTable table;
  AddWindowAndSettingsCommands(table);
  AddCameraCommands(table);
  AddPairingCommand(table);
  AddAlertCommands(table);
  AddOwnSettingsCommands(table);
  // Must come after all the adders: they assign whole entries, and an entry assigned later would
  // put the flag back to its default of false.
  for (const int code : kKnownSenderCodes) table[static_cast<size_t>(code)].KnownSendersOnly = true;
  return table;
}

}  // namespace

void AddWindowAndSettingsCommands(NumericCommandTable& table) {
  // The actions keep a reference to the array's element, not a copy. That holds because
  // kTickCommands and kPlainCommands live as long as the program; rows from a local container
  // would leave the actions with dangling references.
  for (const TickCommand& tick : kTickCommands)
    table[tick.Code] = {sj(tick.Received), 0, sj(tick.Answer), [&tick](TFip_list&, const PeerCommandDatagram&, bool) {
                          for (BoxOf box : tick.Boxes)
                            if (box) box()->SetChecked(tick.State);
                        }};
  for (const PlainCommand& plain : kPlainCommands)
    table[plain.Code] = {sj(plain.Received), 0, sj(plain.Answer),
                         [&plain](TFip_list& window, const PeerCommandDatagram& command, bool) {
                           plain.Act(window, command);
                         }};
}

// Runs one command in a fixed order: range check, sender check, log, answer, action. The answer is
// thus sent before the action starts, so it tells that the command was taken, not how it ended.
void TFip_list::RunNumericCommand(int code, const PeerCommandDatagram& command, bool throughBridge,
                                  const std::string& sender) {
  // Built once, at the first command, and shared by all later calls; the entries do not change
  // after that.
  static const NumericCommandTable table = BuildNumericCommandTable();
  // Valid codes are 0 to 78; a code of 79 is dropped with no log line and no answer. The check
  // must stay ahead of the indexing below.
  if (code < 0 || code >= kNumericCommandCount) return;
  const NumericCommand& entry = table[static_cast<size_t>(code)];
  if (entry.KnownSendersOnly && !KnowsPc(sender)) {
    talk2e->PostMessageLog(sj(u8"【遠隔操作エラー】メンバーでもリストのPCでもパートナーでもないPCからの遠隔操作命令") +
                           std::to_string(code) + sj(u8"は受け付けなかった⇒") + sender);
    return;
  }
  // ReceivedField 0 means that no field is appended, so field 0 itself cannot be logged this way.
  // Code 52 has 3 there and logs its text with the address from field 3; the codes of this file
  // log their text alone.
  if (!entry.Received.empty())
    talk2e->PostMessageLog(entry.ReceivedField == 0 ? entry.Received
                                                    : entry.Received + command.Field[entry.ReceivedField]);
  if (!entry.Answer.empty()) SendAnswer(entry.Answer, throughBridge, command.Field[3]);
  // A code without an entry has an empty Action, and calling an empty std::function would throw.
  if (entry.Action) entry.Action(*this, command, throughBridge);
}
