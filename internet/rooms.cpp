// Address-exchange rooms: the room requests of the communication and remote
// pages, the server's reply list in the online lists and the roles a join
// gives this PC (home typist, bridge keeper, management).
#include <optional>
#include <string>

#include "base/notice_text.h"
#include "external/dll_main.h"
#include "internet/address_exchange.h"
#include "internet/ip_list.h"
#include "main_window/message_log.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"
#include "platform/text/datetime.h"
#include "side_channels/renraku_9i.h"

namespace ax = address_exchange;

// Selects which page's controls a request works on. With remote set, the room comes from
// ComboBox2, the access code from Edit73 and the list goes to ListBox2; otherwise
// CommunicationRoom, Edit29 and ListBox1 are used.
struct TFip_list::RoomPage {
  bool remote;
};

namespace {

constexpr TFip_list::RoomPage kCommunicationPage{false};
constexpr TFip_list::RoomPage kRemotePage{true};
// SendRoom uses this one in place of kRoomCgi while CheckBox26 is ticked.
constexpr const char* kNameCheckingRoomCgi = "all_room_hanaso05.cgi";
constexpr const char* kRoomCgi = "all_room_hanaso06.cgi";
constexpr const char* kDeleteCgi = "all_room_hanaso07.cgi";
constexpr const char* kEraseCgi = "all_circle_cls04.cgi";
constexpr const char* kFormType = "application/x-www-form-urlencoded";

// Two overloads, so that ASCII literals and ready-made strings are logged as they are, while u8
// literals go through sj first.
void AppendLogLine(const std::string& line) { AddBareLogLine(line); }
void AppendLogLine(const char8_t* line) { AddBareLogLine(sj(line)); }

// A request's record in the log starts with a rule and the time.
void AppendRequestHeading() {
  AppendLogLine("-------------------");
  AppendLogLine(text::FormatLongTime(forms::App()->Loop().LocalTime()));
}

// Fills a list box with the reply's valid pairs and selects the last.
void FillList(forms::ListBox& list, std::string_view span) {
  const ax::ReplyPairs pairs = ax::RoomReplyPairs(span);
  list.Items().Clear();
  for (const std::string& item : pairs.Items) list.Items().Add(item);
  // Three items select index 2; an empty list gives -1, which leaves nothing selected.
  list.SetItemIndex(list.Items().Count() - 1);
  if (pairs.Skipped > 0)
    talk2e->PostMessageLog(sj(u8"オンライン・アドレスリストの項目のうち、長すぎるか文字の欠けた") + std::to_string(pairs.Skipped) +
               sj(u8"件を読み飛ばした。"));
}

std::string ExchangeFailedNotice() {
  return ax::UnreachableServerNotice(u8"メンバーのＩＰアドレスの情報が得られませんでした。");
}

std::string RoomErrorNotice() {
  return NoticeText({u8" オンラインのＩＰアドレスの情報が得られませんでした。",
                     u8"パスワードが間違えていないか確認してください。", u8"【注意】 ",
                     u8"離脱して誰もいなくなった場合もこのメッセージが出ます。"});
}

// The combo box's selected room; typed text that is no item refuses the request.
std::optional<std::string> ChosenRoom(const forms::ComboBox& rooms) {
  // The index is checked at both ends because it is -1 while the box holds typed text that matches
  // no item.
  const int index = rooms.ItemIndex();
  if (index >= 0 && index < rooms.Items().Count()) return rooms.Items()[index];
  talk2e->PostMessageLog(sj(u8"部屋が選ばれていません。部屋は一覧から選んでください。"));
  return std::nullopt;
}

// TakeHomeTypistRole locks the address boxes of all member slots with this; the bridge keeper and
// management roles open them again.
void SetMemberAddressesReadOnly(bool readOnly) {
  for (auto& slot : talk2e->Members) slot.Address->SetReadOnly(readOnly);
}

// Leaving a room, or finding none, ends the modes a join switched on.
void LeaveBridgeAndInternetOnlyModes(TFip_list& window) {
  // ChangeChannel also looks at CheckBox40 to decide whether the bridge servers are bound again,
  // so a tick left here would outlive the room.
  window.CheckBox40->SetChecked(false);
  window.CheckBox6->SetChecked(false);
}

void SetShown(std::initializer_list<forms::Control*> controls, bool shown) {
  for (forms::Control* control : controls) control->SetVisible(shown);
}

}  // namespace

// Two radio buttons are tested in turn, and with neither set the room is Hanaso-ML. Just the
// ComboBox1 case can come back empty, and ChosenRoom has then told the user already.
std::optional<std::string> TFip_list::CommunicationRoom() const {
  if (RadioButton5->Checked()) return sj(u8"ミロナ");
  if (RadioButton27->Checked()) return ChosenRoom(*ComboBox1);
  return std::string("Hanaso-ML");
}

void TFip_list::SendRoomRequest(const std::string& onOff) { SendRoom(kCommunicationPage, onOff); }
void TFip_list::SendRemoteRoomRequest(const std::string& onOff) { SendRoom(kRemotePage, onOff); }

// Cleans the values in place and leaves the keys, which are literals in this code. It has to run
// before EncodeRoomForm, which turns the fields into the request body.
void TFip_list::SanitizeFields(ax::FormFields& fields) {
  for (auto& field : fields) field.second = SanitizeText(field.second);
}

// Joins with "on" and leaves with "off" along one path: choose the room, refuse what cannot be
// sent, log, post, then hand the reply to HandleRoomList, or to HandleRoomError when it has no
// list between its rules.
void TFip_list::SendRoom(const RoomPage& page, const std::string& onOff) {
  const std::optional<std::string> room = page.remote ? ChosenRoom(*ComboBox2) : CommunicationRoom();
  if (!room) return;
  // The caption goes into both the log line and the comment field, so it is sanitized in the
  // window itself before either is built.
  talk2e->SetCaption(SanitizeText(talk2e->Caption()));
  // The room's name alone decides the role: it selects the checks below, the mark in the comment
  // and, in HandleRoomList, which role is taken.
  const bool keeper = ax::IsBridgeKeeperRoom(*room);
  const text::Strings& ownAddresses = talk2e->ListBox2->Items();
  // GroupBox21 doubles as state: the bridge keeper role on the communication page and the
  // management role show it, and a failed communication request hides it. While it is visible,
  // this PC is not treated as a home typist there.
  if (!keeper && ownAddresses.Count() >= 2 && (page.remote || !GroupBox21->Visible()))
    AppendLogLine(sj(page.remote ? u8"■VPN複数ﾈｯﾄﾜｰｸ接続：" : u8"■在宅で複数ﾈｯﾄﾜｰｸ接続：") + ownAddresses[0] + sj(u8"：") +
                  ownAddresses[1]);
  if (!keeper && F_DLL_main->PluginOpen(Plugin::kQuosk) && !GroupBox21->Visible() &&
      *room != ax::RoomNames()[ax::kManagementRoom])
    return talk2e->PostMessageLog(sj(u8"QuoskはIPアドレスリストの在宅入力と同時には使えません。"));
  // Cleared after the refusals above, so a request that is not sent leaves the last reply on view.
  RichEdit2->Lines().Clear();
  LogRoomRequest(*room, onOff);
  std::string comment = talk2e->Caption() + ":" + Edit29->Text();
  if (page.remote) comment += sj(u8"【VPN】");
  if (keeper) comment += sj(u8"★ブリッジ");
  ax::FormFields fields = {{"name02", talk2e->Edit30->Text()},
                           {"pass_wd", (page.remote ? Edit73 : Edit29)->Text()},
                           {"circle", *room},
                           {"comment02", comment},
                           {"on_line", onOff}};
  SanitizeFields(fields);
  const char* cgi = kRoomCgi;
  if (CheckBox26->Checked()) {
    AppendLogLine(u8"■旧版:名前でチェック");
    cgi = kNameCheckingRoomCgi;
  }
  const std::string reply = PostRoomForm(cgi, ax::EncodeRoomForm(fields), ExchangeFailedNotice());
  const auto span = ax::ExtractBetweenRules(reply);
  if (!span) return HandleRoomError(page, *room);
  // The list is passed on as a view, so the text behind it must stay alive until HandleRoomList
  // returns.
  HandleRoomList(page, *room, onOff, *span);
}

// Records the addresses, the name, the room and the direction, then a line for each setting that
// is in a notable state. A setting without a line was in its other state, which matters when
// reading an old log.
void TFip_list::LogRoomRequest(const std::string& room, const std::string& onOff) {
  AppendRequestHeading();
  AppendLogLine("LAN" + talk2e->Edit35->Text() + ": WAN" + Edit1->Text());
  AppendLogLine(talk2e->Edit30->Text() + ":" + room + ":" + talk2e->Caption() + ":" + onOff);
  if (CheckBox29->Checked()) AppendLogLine(u8"■ルータ越え(在宅、HUBなしBrg)のﾁｪｯｸon");
  if (CheckBox30->Checked()) AppendLogLine(u8"■会場ＨＵＢありブリッジ係り(GP02使用)のﾁｪｯｸon");
  if (talk2e->TeamNumber != 1) AppendLogLine(u8"■A班ではない");
  if (talk2e->CheckBox6->Checked()) AppendLogLine(u8"■ﾒﾝﾊﾞｰ固定のﾁｪｯｸon");
  if (talk2e->CheckBox7->Checked()) AppendLogLine(u8"■ﾊﾟｰﾄﾅｰ固定のﾁｪｯｸon");
  if (talk2e->CheckBox86->Checked()) AppendLogLine(u8"■クラス標準のサブネットマスクではない時のﾁｪｯｸon");
  // Logged when both boxes are off; one ticked box is enough to keep the line out.
  if (!talk2e->CheckBox100->Checked() && !Frenraku_9i->CheckBox12->Checked())
    AppendLogLine(u8"■エコーバックで表示落ちを監視ﾁｪｯｸoff");
}

// The reply body, also kept in Memo1 and RichEdit2 and appended to the log;
// empty, with the failure notice, when the exchange fails.
std::string TFip_list::PostRoomForm(const std::string& cgi, const std::string& body, const std::string& failure) {
  // The folder and the CGI name are joined without a separator, so CgiFolder must end with its
  // own. The addresses are read anew for each request.
  const net::HttpExchange reply = IdHTTP1->Post(ReadServerAddresses().CgiFolder + cgi, kFormType, body);
  if (!reply.Ok) {
    talk2e->PostMessageLog(failure);
    return {};
  }
  // Memo1 splits the body into lines, which AddStrings below then copies to the log. Both need a
  // good reply, so a failed exchange leaves Memo1 and RichEdit2 untouched.
  Memo1->Lines().SetText(reply.Body);
  // Callers that find a list replace this with the list alone; when the server answers with an
  // error, the whole body stays readable here.
  RichEdit2->SetText(reply.Body);
  F_msg_box->RichEdit1->Lines().AddStrings(Memo1->Lines());
  return reply.Body;
}

// Puts the page back to its state outside a room. The remote page, the management room and the
// other communication rooms are undone separately, so that a failure on one page does not clear
// the other page's list.
void TFip_list::HandleRoomError(const RoomPage& page, const std::string& room) {
  GroupBox_echo->Hide();
  if (page.remote) {
    GroupBox34->Hide();
    talk2e->GroupBox26->Show();
    ListBox2->Items().Clear();
    talk2e->PostMessageLog(RoomErrorNotice());
    GroupBox16->Show();
    SetShown({GroupBox37, GroupBox52, GroupBox26}, false);
    // Ends remote mode: Timer4Timer stops updating the send suppression, and Button69Click goes
    // back to the communication room.
    CheckBox48->SetChecked(false);
    SetShown({Button73, Label45}, false);
    return;
  }
  // A failed management request closes just the management group; the list, the modes and the
  // punch of a room joined earlier stay as they are.
  if (room == ax::RoomNames()[ax::kManagementRoom]) {
    GroupBox9->Hide();
    talk2e->PostMessageLog(RoomErrorNotice());
    return;
  }
  LeaveBridgeAndInternetOnlyModes(*this);
  talk2e->GroupBox26->Show();
  GroupBox4->Hide();
  ListBox1->Items().Clear();
  SetShown({GroupBox21, Label25, GroupBox5, GroupBox15}, false);
  // Its click handler stops Timer4, and with it the periodic punch, since there is no longer a
  // room list to work from.
  CheckBox41->SetChecked(false);
  SetShown({Button22, Label30}, false);
  talk2e->PostMessageLog(RoomErrorNotice());
  GroupBox35->Show();
}

// First switches the groups for joining or leaving, then shows the list and applies the role. It
// runs for "off" replies too, because the server still returns a list while others remain in the
// room.
void TFip_list::HandleRoomList(const RoomPage& page, const std::string& room, const std::string& onOff,
                               std::string_view span) {
  // Any other text than "on" counts as leaving.
  const bool on = onOff == "on";
  const bool management = room == ax::RoomNames()[ax::kManagementRoom];
  if (page.remote) {
    CheckBox48->SetChecked(on);
    if (on) SetShown({GroupBox16, GroupBox15}, false);
    if (!on) {
      GroupBox16->Show();
      SetShown({GroupBox37, GroupBox52, GroupBox26, Button73, Label45}, false);
    }
    // Returns before the list is filled, so the management room leaves ListBox2 alone and no
    // typist or keeper role is taken.
    if (management) return SetShown({GroupBox34, CheckBox48, Button73, Label45}, true);
    FillRemoteOnlineList(span);
    RichEdit2->SetText(span);
    SetShown({GroupBox37, GroupBox52, GroupBox26}, true);
  } else {
    if (on) SetShown({GroupBox35, GroupBox37, GroupBox52, GroupBox26}, false);
    if (!on) GroupBox35->Show();
    if (management) return TakeManagementRole(onOff);
    FillOnlineList(span);
    RichEdit2->SetText(span);
    GroupBox15->Show();
    // Starts the periodic punch through CheckBox41Click. If the box is ticked already, no handler
    // runs and the cycle goes on undisturbed.
    CheckBox41->SetChecked(true);
  }
  // The role is applied after leaving as well, which is why its messages speak of joining or
  // leaving. Button19Click and Button70Click undo part of it afterwards.
  if (ax::IsBridgeKeeperRoom(room))
    TakeBridgeKeeperRole(page);
  else
    TakeHomeTypistRole(page);
}

void TFip_list::FillOnlineList(std::string_view span) { FillList(*ListBox1, span); }
void TFip_list::FillRemoteOnlineList(std::string_view span) { FillList(*ListBox2, span); }

// Opens what TakeHomeTypistRole locks: the key, the member addresses and the partner controls. The
// four option boxes are shown again but not ticked again.
void TFip_list::TakeBridgeKeeperRole(const RoomPage& page) {
  // Puts back the tick that TakeHomeTypistRole removed. The flag is not cleared here, so later
  // role changes restore the tick too.
  if (AutoSaveRemembered) talk2e->CheckBox39->SetChecked(true);
  talk2e->GroupBox20->Show();
  talk2e->GroupBox26->Hide();
  GroupBox_echo->Show();
  if (page.remote) GroupBox34->Show();
  if (!page.remote) SetShown({GroupBox21, Label25, GroupBox10}, true);
  GroupBox4->Show();
  // GroupBox2 is shown by the management role; while it is open, Button5 is left as it is.
  if (!page.remote && !GroupBox2->Visible()) Button5->Show();
  talk2e->CheckBox42->SetChecked(true);
  SetShown({talk2e->Edit1, talk2e->CheckBox42, talk2e->CheckBox39, talk2e->Button7}, true);
  talk2e->RichEdit2->SetReadOnly(false);
  SetShown({talk2e->CheckBox18, talk2e->CheckBox71, talk2e->CheckBox72, talk2e->CheckBox73}, true);
  SetMemberAddressesReadOnly(false);
  if (page.remote) {
    SetShown({Button73, Label45}, true);
    return talk2e->PostMessageLog(sj(u8"【リモート】ブリッジ係としてオンライン・アドレスリストに参加、または、離脱した。"));
  }
  SetShown({Button22, Label30}, true);
  // GroupBox5 is shown by a home typist join or the management role. While it is visible, the
  // bridge is not switched on by itself and CheckBox40 keeps its state.
  if (!GroupBox5->Visible()) CheckBox40->SetChecked(true);
  talk2e->PostMessageLog(sj(u8"ブリッジ係としてオンライン・アドレスリストに参加、または、離脱した。"));
}

// The room's access code becomes the LAN cipher key, and what a home typist
// must not change is locked.
void TFip_list::TakeHomeTypistRole(const RoomPage& page) {
  if (!page.remote) GroupBox5->Show();
  talk2e->Edit1->SetText((page.remote ? Edit73 : Edit29)->Text());
  talk2e->CheckBox42->SetChecked(true);
  // On the communication page, a PC that already has the keeper's or management's groups open
  // keeps its partner controls; on the remote page they are hidden regardless.
  if (page.remote || !GroupBox21->Visible()) {
    talk2e->GroupBox20->Hide();
    talk2e->CheckBox32->SetChecked(false);
    SetShown({talk2e->GroupBox26, talk2e->Edit1, talk2e->CheckBox42}, false);
  }
  // The flag is set just when the box is ticked. A second join finds it unticked and skips the
  // block, so the remembered tick is not lost.
  if (talk2e->CheckBox39->Checked()) {
    AutoSaveRemembered = true;
    talk2e->CheckBox39->SetChecked(false);
    SetShown({talk2e->CheckBox39, talk2e->Button7}, false);
  }
  talk2e->RichEdit2->SetReadOnly(true);
  // Each box is unticked before it is hidden, or an option could stay on with no control left to
  // turn it off.
  for (forms::CheckBox* box : {talk2e->CheckBox18, talk2e->CheckBox71, talk2e->CheckBox72, talk2e->CheckBox73}) {
    box->SetChecked(false);
    box->Hide();
  }
  SetMemberAddressesReadOnly(true);
  if (page.remote) {
    SetShown({Button73, Label45}, false);
    return talk2e->PostMessageLog(sj(u8"【リモート】在宅入力者としてオンライン・アドレスリストに参加、または、離脱した。"));
  }
  SetShown({Button22, Label30}, false);
  // LeaveBridgeAndInternetOnlyModes takes this tick away again, so on leaving it has to be called
  // after the request.
  CheckBox6->SetChecked(true);
  talk2e->PostMessageLog(sj(u8"在宅入力者としてオンライン・アドレスリストに参加、または、離脱した。"));
}

// Opens the controls of both roles at once. Leaving hides just the menu groups and the erase
// button with its label; the address boxes stay editable until a home typist role locks them.
void TFip_list::TakeManagementRole(const std::string& onOff) {
  // Comes before the "on" test, so the remembered tick returns on leaving management as well.
  if (AutoSaveRemembered) talk2e->CheckBox39->SetChecked(true);
  if (onOff != "on") {
    forms::ShowMessage(sj(u8"【管理メニューoff】"));
    return SetShown({GroupBox9, GroupBox2, Button22, Label30}, false);
  }
  // Showing GroupBox21 also lifts SendRoom's Quosk refusal for later requests.
  SetShown({talk2e->GroupBox20, GroupBox4, GroupBox9, GroupBox10, GroupBox21, Label25, GroupBox5, GroupBox15, CheckBox43, CheckBox44,
            talk2e->Edit1, talk2e->CheckBox42, GroupBox2, talk2e->CheckBox39, talk2e->Button7, Button22, Label30,
            GroupBox_echo},
           true);
  talk2e->RichEdit2->SetReadOnly(false);
  SetMemberAddressesReadOnly(false);
  for (forms::Edit* address : SearchRowAddresses) address->SetReadOnly(false);
}

// Joining needs one chosen own address, and on the communication page a
// valid global address.
bool TFip_list::JoinAllowed(const std::string& remoteLine) {
  // The list being visible means the choice is still open: Ttalk2e::ListBox2Click hides it once an
  // address is picked. The caller's line ends the message, and the partner page is brought up for
  // the choice.
  if (talk2e->ListBox2->Visible()) {
    talk2e->PostMessageLog(sj(u8"パートナーーページにIPアドレスが2個以上表示されています。\n") + remoteLine);
    ShowPartnerPage();
    talk2e->Show();
    return false;
  }
  return true;
}

void TFip_list::Button20Click(forms::Component*) {
  if (!JoinAllowed(sj(u8"ローカルIPアドレスを選択してくだい。"))) return;
  // CheckIpAddress returns 0 for a valid address. The test is here and not in JoinAllowed because
  // the remote page joins without a global address.
  if (talk2e->CheckIpAddress(Edit1->Text()) != 0)
    return talk2e->PostMessageLog(sj(u8"グローバルIP枠が空白かIPアドレスが不正です。\n「IP自動セット」ボタンを押してください。"));
  SendRoomRequest("on");
}

void TFip_list::Button6Click(forms::Component* Sender) { Button20Click(Sender); }

void TFip_list::Button19Click(forms::Component*) {
  SendRoomRequest("off");
  // Must follow the request: an "off" reply that still has a list applies the role again, which
  // can tick CheckBox40 or CheckBox6 and hide GroupBox26.
  LeaveBridgeAndInternetOnlyModes(*this);
  talk2e->GroupBox26->Show();
}

void TFip_list::Button72Click(forms::Component*) {
  if (!JoinAllowed(sj(u8"リモートIPアドレスを選択してくだい。"))) return;
  SendRemoteRoomRequest("on");
  // The remote roles tick neither mode, so this ends what an earlier join on the communication
  // page left on.
  LeaveBridgeAndInternetOnlyModes(*this);
}

void TFip_list::Button71Click(forms::Component* Sender) { Button72Click(Sender); }

void TFip_list::Button70Click(forms::Component*) {
  SendRemoteRoomRequest("off");
  LeaveBridgeAndInternetOnlyModes(*this);
  talk2e->GroupBox26->Show();
}

// Deletes the remote-operation target's address from the room's list.
void TFip_list::Button69Click(forms::Component*) {
  PageControl1->SetActivePage(TabSheet6);
  // The mode decides which room is meant, not the page in view: HandleRoomList ticks CheckBox48 on
  // a remote join.
  const bool remote = CheckBox48->Checked();
  AppendRequestHeading();
  AppendLogLine(sj(u8"アドレスリストの指定IP削除：") + Edit52->Text() + ":" + Edit53->Text());
  const std::optional<std::string> room = remote ? ChosenRoom(*ComboBox2) : CommunicationRoom();
  if (!room) return;
  talk2e->SetCaption(SanitizeText(talk2e->Caption()));
  // The name is that of the member to be deleted, while the comment carries this PC's caption and
  // name to show who asked.
  ax::FormFields fields = {{"name02", Edit53->Text()},
                           {"pass_wd", (remote ? Edit73 : Edit29)->Text()},
                           {"circle", *room},
                           {"comment02", talk2e->Caption() + ":" + talk2e->Edit30->Text() + sj(u8"【指定削除】off")}};
  SanitizeFields(fields);
  const std::string reply = PostRoomForm(
      kDeleteCgi, ax::EncodeRoomForm(fields), sj(u8"アドレスリストの指定削除でメンバーのＩＰアドレスの情報が得られませんでした。"));
  const auto span = ax::ExtractBetweenRules(reply);
  // An error can also mean that the last entry is gone, as the message says, so the list box is
  // left as it was.
  if (!span)
    return talk2e->PostMessageLog(sj(u8"アドレスリストの指定削除でサーバーが、「error」を応答しました。\n"
                         u8"アドレスリストが空白になった時も「error」を応答します。"));
  FillList(remote ? *ListBox2 : *ListBox1, *span);
  RichEdit2->SetText(*span);
  talk2e->PostMessageLog(sj(u8"在宅入力者としてオンライン・アドレスリストに参加、または、離脱した。"));
}

// Erases a room's whole list. A bridge-keeper position erases its numbered
// room with the LAN pass phrase; the management position the first room.
void TFip_list::EraseRoomList(const RoomPage& page) {
  forms::ComboBox& rooms = page.remote ? *ComboBox2 : *ComboBox1;
  std::optional<std::string> room = page.remote ? ChosenRoom(rooms) : CommunicationRoom();
  if (!room) return;
  const int position = rooms.ItemIndex();
  std::string accessCode = (page.remote ? Edit73 : Edit29)->Text();
  std::string notice;
  // A position of -1, with no item selected, also comes here and keeps the room and access code
  // chosen above.
  if (position < static_cast<int>(ax::kFirstBridgeKeeperRoom)) {
    notice = *room + sj(u8"のIPアドレスリストを消去しました。\nインターネットウィンドのパスワードを使用。");
  } else {
    // The keeper positions repeat the order of the rooms at the top of the list: two places after
    // kFirstBridgeKeeperRoom gives item 2. Reordering the combo box would erase a different room.
    room = rooms.Items()[position - static_cast<int>(ax::kFirstBridgeKeeperRoom)];
    accessCode = talk2e->Edit1->Text();
    notice = *room + sj(u8"のIPアドレスリストを消去しました。\nパートナーページのパスワードを使用。\n"
                        u8"【注意】消えない時は、パスワードに注意!!");
  }
  talk2e->PostMessageLog(notice);
  const ax::FormFields fields = {
      {"name02", talk2e->Edit30->Text()},
      {"pass_wd", accessCode},
      {"circle", *room},
      {"comment02", talk2e->Caption() + sj(page.remote ? u8"【VPN】消去ボタン" : u8"消去ボタン")}};
  const std::string reply = PostRoomForm(kEraseCgi, ax::EncodeRoomForm(fields),
                                         sj(u8"メンバーのＩＰアドレスの情報が得られませんでした。"));
  forms::ListBox& list = page.remote ? *ListBox2 : *ListBox1;
  const auto span = ax::ExtractBetweenRules(reply);
  if (!span) {
    talk2e->PostMessageLog(sj(u8" 【エラー】\nサーバーとの通信がエラーになった。"));
    // Unlike the deletion of a single address, an error here empties the list box.
    return list.Items().Clear();
  }
  FillList(list, *span);
  RichEdit2->SetText(*span);
}

void TFip_list::Button22Click(forms::Component*) { EraseRoomList(kCommunicationPage); }
void TFip_list::Button73Click(forms::Component*) { EraseRoomList(kRemotePage); }
