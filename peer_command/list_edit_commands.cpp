// Remote edits of the address lists: "Add" and "Del" as another PC sends
// them here, with one answer per list to the reply-to address, and the two
// buttons that send them to the bridge list's PCs and then edit the own
// lists the same way.
#include <string>

#include "base/notice_text.h"
#include "internet/ip_list.h"
#include "main_window/message_log.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "peer_command/address_rows.h"
#include "peer_command/own_identity.h"
#include "platform/text/cp932.h"
#include "platform/text/datetime.h"

namespace {

bool IsOwnAddress(const std::string& address) {
  return address == OwnLanAddress() || address == OwnGlobalAddress();
}

// "Ans," + mark and kind + who answers + "：" + the command's name and address.
std::string ShortAnswer(const char8_t* kind, const std::string& name, const std::string& address) {
  return "Ans," + sj(kind) + OwnPcName() + sj(u8"：") + name + "," + address;
}
std::string LongAnswer(const char8_t* kind, const std::string& name, const std::string& address) {
  return "Ans," + sj(kind) + OwnIdentity() + sj(u8"：") + name + "," + address;
}

void Log(const char8_t* text) { talk2e->PostMessageLog(sj(text)); }

// What an "Add" answers for one list, and the tags of its failed answers.
struct AddAnswers {
  const char8_t* heldLog;
  const char8_t* held;
  bool heldLong;
  const char8_t* added;
  const char8_t* noRoom;
  const char* heldTag;
  const char* changeTag;
};

// The member slots' answers go as SendPeerLine sends.
const AddAnswers kMemberAddAnswers{u8"☆メンバーページに同じアドレスがあった。", u8"◎【メンバに同じIPあり】", false,
                                   u8"○【メンバにIP追加した】", u8"▲【メンバに空きが無い】", "ip18", "ip18"};
const AddAnswers kBridgeAddAnswers{u8"★ブリッジに同じアドレスがあった。", u8"◎【ブリッジに同じIPあり】", true,
                                   u8"○【ブリッジにIPを追加した】", u8"▲【ブリッジの空きが無い】", "ip9", "ip10"};
const AddAnswers kSearchAddAnswers{u8"☆インターネットで接続に同じアドレスがあった。",
                                   u8"◎【探索するIPに同じIPあり】", false, u8"○【探索するIPにIPを追加した】",
                                   u8"▲【探索するIPに空きが無い】", "ip11", "ip12"};

// The answer to an "Add" for one list, from server.
void AnswerListAdd(RowAdd outcome, const AddAnswers& answers, net::UdpServer& server, const std::string& name,
                   const std::string& address, const std::string& replyTo) {
  if (outcome == RowAdd::AlreadyHeld) {
    Log(answers.heldLog);
    const auto shape = answers.heldLong ? LongAnswer : ShortAnswer;
    Fip_list->SendToPeer(server, replyTo, shape(answers.held, name, address), answers.heldTag);
    return;
  }
  const char8_t* kind = outcome == RowAdd::Added ? answers.added : answers.noRoom;
  Fip_list->SendToPeer(server, replyTo, ShortAnswer(kind, name, address), answers.changeTag);
}

// The own lists after "追加送信": as a received "Add" changes them, with log
// lines in place of answers.
struct OwnAddLogs {
  const char8_t* held;
  const char8_t* noRoom;
};

void AddToOwnList(const MemberSlots& rows, const OwnAddLogs& logs, const std::string& name,
                  const std::string& address, bool bridged) {
  switch (AddRow(rows, name, address, bridged)) {
    case RowAdd::AlreadyHeld:
      return Log(logs.held);
    case RowAdd::NoRoom:
      return Log(logs.noRoom);
    case RowAdd::Added:
      return;
  }
}

}  // namespace

void TFip_list::ApplyAddCommand(const std::string& name, const std::string& address, const std::string& replyTo,
                                bool throughBridge) {
  talk2e->PostMessageLog(sj(u8"★IPアドレスリストの追加命令を受信した：") + name + sj(u8"：") + address);
  SendPeerLine(replyTo, LongAnswer(u8"☆【Addの応答】", name, address), throughBridge);
  // A member slot's enable box does not check the address it is ticked
  // with: what is not a plain dotted address stays out of every list. It is
  // checked first, as an empty global address would pass for an own one.
  if (talk2e->CheckIpAddress(address) != 0) {
    talk2e->PostMessageLog(sj(u8"★追加命令のIPアドレスが正しくないので、リストに入れなかった：") + QuotedText(address));
    SendPeerLine(replyTo, ShortAnswer(u8"×【IPアドレスが正しくない】", name, address), throughBridge);
    return;
  }
  if (IsOwnAddress(address)) {
    Log(u8"☆自分のアドレスの追加命令だったので無視した。");
    SendPeerLine(replyTo, ShortAnswer(u8"◎【自分のIPだった】", name, address), throughBridge);
    return;
  }
  AnswerListAdd(AddRow(talk2e->Members, name, address, throughBridge), kMemberAddAnswers,
                InquiryServerFor(throughBridge), name, address, replyTo);
  if (throughBridge)
    AnswerListAdd(AddRow(BridgeRows(*this), name, address, false), kBridgeAddAnswers, *IdUDPServer1, name, address,
                  replyTo);
  else
    AnswerListAdd(AddRow(SearchRows(*this), name, address, false), kSearchAddAnswers, *IdUDPServer2, name, address,
                  replyTo);
}

void TFip_list::ApplyDelCommand(const std::string& name, const std::string& address, const std::string& replyTo,
                                bool throughBridge) {
  talk2e->PostMessageLog(sj(u8"★★IPアドレスリストの削除命令を受信した：") + name + "(L)" + OwnLanAddress() + "(I)" +
                         OwnGlobalAddress() + sj(u8"：") + address);
  SendToPeer(InquiryServerFor(throughBridge), replyTo, LongAnswer(u8"☆【Delの応答】", name, address),
             "ip13");
  const bool member = EmptyHeldRow(talk2e->Members, address);
  SendPeerLine(replyTo, LongAnswer(member ? u8"○【メンバのIPをDelした】" : u8"◎【メンバにDel対象なし】", name, address),
               throughBridge);
  const bool bridge = EmptyHeldRow(BridgeRows(*this), address);
  SendToPeer(*IdUDPServer1, replyTo,
             LongAnswer(bridge ? u8"○【ブリッジのIPをDelした】" : u8"◎【ブリッジにDel対象なし】", name, address), "ip14");
  const bool search = EmptyHeldRow(SearchRows(*this), address);
  SendToPeer(*IdUDPServer2, replyTo,
             LongAnswer(search ? u8"○【探索するIPをDelした】" : u8"◎【探索するIPにDel対象なし】", name, address),
             "ip15");
}

// A row that cannot be sent to is named by its tag and address; the rows
// after it still get the command.
void TFip_list::SendListEditToRow(const std::string& address, const std::string& text, const char* tag) {
  SendToPeer(*IdUDPServer1, address, text, std::string(tag) + sj(u8"⇒") + QuotedText(address));
}

// Every bridge row whose address is a plain dotted address, ticked or not.
void TFip_list::SendListEditToAllBridgeRows(const std::string& text) {
  for (const forms::Edit* row : BridgeRowAddresses)
    if (talk2e->CheckIpAddress(row->Text()) == 0) SendListEditToRow(row->Text(), text, "ip42");
}

void TFip_list::SendListEditToTickedBridgeRows(const std::string& text) {
  const std::string clean = SanitizeText(text);
  for (size_t row = 0; row < BridgeRowEnables.size(); ++row) {
    if (!BridgeRowEnables[row]->Checked()) continue;
    const std::string address = BridgeRowAddresses[row]->Text();
    if (talk2e->CheckIpAddress(address) != 0) {
      talk2e->PostMessageLog(sj(u8"送信するＩＰアドレスが不正⇒") + address);
      continue;
    }
    SendListEditToRow(address, clean, "ip43");
  }
}

namespace {

// The seven texts with which the message window opens a list edit's answers.
void WriteSendLog(const char8_t* title, const char8_t* answerLegend, const std::string& name,
                  const std::string& address) {
  F_msg_box->Show();
  AddBareLogLine(sj(title));
  AddBareLogLine(name + sj(u8"　") + address);
  AddBareLogLine(text::FormatLongTime(forms::App()->Loop().LocalTime()));
  // One text of two lines, as two lines of the log.
  AddBareLogLine(sj(u8"◎○正常、▲空きがない"));
  AddBareLogLine(sj(u8"ﾏｰｸ【ﾒｯｾｰｼﾞ種類】ﾊﾟｿｺﾝ名：受信したﾊﾟｿｺﾝ名とIP"));
  AddBareLogLine(sj(answerLegend));
  AddBareLogLine(sj(u8"「☆」印が人数分あるかチェック！"));
  AddBareLogLine(sj(u8"---------------"));
}

}  // namespace

// The address to edit, checked for the mode this PC is in; a refusal is
// appended to the message window.
bool TFip_list::ListEditAddressPasses(const std::string& address) {
  const int result = CheckInternetAddress(address, "null");
  if (CheckBox48->Checked()) {
    if (result == 3) return true;
    AddBareLogLine(sj(u8"ローカルIP以外は送信しない。"));
    return false;
  }
  if (result == 0 || (result == 3 && CheckBox25->Checked())) return true;
  AddBareLogLine(sj(u8"正常なグルーバルか、ローカルIPでテスト中以外は送信しない。"));
  return false;
}

// The command to the bridge list's PCs; false when it was refused.
bool TFip_list::SendListEdit(const char* word, const std::string& name, const std::string& address) {
  // A comma would split the name into the address at every receiver.
  if (name.find(',') != std::string::npos) {
    AddBareLogLine(sj(u8"送信する名前に「,」（カンマ）は使えません。"));
    return false;
  }
  if (!ListEditAddressPasses(address)) return false;
  const std::string command = std::string(word) + "," + name + "," + address + ",";
  if (CheckBox48->Checked())
    SendListEditToAllBridgeRows(command + OwnLanAddress());
  else if (CheckBox6->Checked() || CheckBox25->Checked())
    SendListEditToTickedBridgeRows(command + OwnLanAddress());
  else if (CheckBox40->Checked())
    SendListEditToTickedBridgeRows(command + OwnGlobalAddress());
  return true;
}

void TFip_list::Button3Click(forms::Component*) {
  const std::string name = Edit52->Text(), address = Edit53->Text();
  WriteSendLog(u8"---追加送信------------", u8"【Addの応答】ﾊﾟｿｺﾝ名(L)LANｱﾄﾞﾚｽ(I)ｲﾝﾀｰﾈｯﾄｱﾄﾞﾚｽ：受信したﾊﾟｿｺﾝ名とIP", name,
               address);
  if (SendListEdit("Add", name, address)) AddToOwnLists(name, address);
}

void TFip_list::Button4Click(forms::Component*) {
  const std::string name = Edit52->Text(), address = Edit53->Text();
  WriteSendLog(u8"---削除送信------------", u8"【Delの応答】ﾊﾟｿｺﾝ名(L)LANｱﾄﾞﾚｽ(I)ｲﾝﾀｰﾈｯﾄｱﾄﾞﾚｽ：受信したﾊﾟｿｺﾝ名とIP", name,
               address);
  if (SendListEdit("Del", name, address)) DeleteFromOwnLists(address);
}

void TFip_list::AddToOwnLists(const std::string& name, const std::string& address) {
  if (IsOwnAddress(address)) return;
  if (!CheckBox6->Checked() && !CheckBox40->Checked() && !CheckBox48->Checked()) return;
  const bool bridged = !CheckBox6->Checked() && CheckBox40->Checked();
  AddToOwnList(talk2e->Members, {u8"★自分のメンバーページに同じアドレスがあった。", u8"▲自分のメンバページに空きが無い"},
               name, address, bridged);
  if (CheckBox48->Checked()) return CopyMembersToBridgeRows();
  AddToOwnList(BridgeRows(*this), {u8"★自分のブリッジに同じアドレスがあった。", u8"▲自分のブリッジに空きが無い"}, name,
               address, false);
  AddToOwnList(SearchRows(*this),
               {u8"★自分のインターネットで接続に同じアドレスがあった。", u8"▲自分の探索するIPに空きが無い"}, name,
               address, false);
}

// In remote mode the bridge list mirrors the member slots' names and
// addresses; its ticks stay as they are.
void TFip_list::CopyMembersToBridgeRows() {
  for (size_t row = 0; row < BridgeRowNames.size(); ++row) {
    BridgeRowNames[row]->SetText(talk2e->Members[row].Name->Text());
    BridgeRowAddresses[row]->SetText(talk2e->Members[row].Address->Text());
  }
}

void TFip_list::DeleteFromOwnLists(const std::string& address) {
  EmptyHeldRow(talk2e->Members, address);
  const MemberSlots bridgeRows = BridgeRows(*this);
  if (!CheckBox48->Checked())
    EmptyHeldRow(bridgeRows, address);
  else if (const int row = bridgeRows.Find(address); row > 0)
    EmptyRow(bridgeRows[static_cast<size_t>(row - 1)]);
  EmptyHeldRow(SearchRows(*this), address);
}
