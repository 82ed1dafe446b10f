// The ways the internet window joins PCs that share no LAN: internet-only
// operation, remote (VPN) operation, router crossing, the venue-hub bridge
// and the reverse-C bridge keeper with its echo-back and display-side
// address; and the logging options of the online address list.
#include <string>
#include <string_view>
#include <vector>

#include "base/notice_text.h"
#include "base/udp_port_plan.h"
#include "internet/ip_list.h"
#include "lan/endpoint_binding.h"
#include "main_window/message_log.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"

namespace {

// Blank lines under "ログ消去" when internet-only operation ends.
constexpr size_t kBlankLinesAfterLogErase = 20;

// A refused tick changes nothing but the box: the address is checked before
// the bridge is switched off.
void EnterInternetOnlyMode(TFip_list& w) {
  // Only 0 passes: an empty Edit1 gives 2, and a private address gives 3 while CheckBox7 is
  // ticked. The check posts its own notice, so none is added here.
  if (w.CheckInternetAddress(w.Edit1->Text(), sj(u8"自分のグローバルＩＰアドレス")) != 0) {
    // The flag has to span SetChecked, because CheckBox6Click reads it when the change raises a
    // click; lowered earlier, a refusal would run the steps that end the mode.
    w.RefusingInternetOnly = true;
    w.CheckBox6->SetChecked(false);
    w.RefusingInternetOnly = false;
    return;
  }
  if (w.CheckBox40->Checked()) {
    talk2e->PostMessageLog(sj(u8"ブリッジするのチェックを外しました。"));
    w.CheckBox40->SetChecked(false);
  }
  talk2e->Label46->Show();
  talk2e->Label47->Show();
  talk2e->Button39->Hide();
  w.Button8->Show();
  w.Button1->Show();
  w.Label4->Hide();
  for (forms::CheckBox* everyTeam : {talk2e->CheckBox73, talk2e->CheckBox18, talk2e->CheckBox33})
    everyTeam->SetChecked(false);
}

// One heading plus 20 blanks makes 21 lines, since resize fills the added entries with empty
// strings.
std::vector<std::string> LogEraseLines() {
  std::vector<std::string> lines{sj(u8"ログ消去")};
  lines.resize(1 + kBlankLinesAfterLogErase);
  return lines;
}

// The notice of the venue-hub bridge's set-up, blanks as they are shown.
constexpr const char8_t* kVenueHubBridgeSetUp =
    u8" 会場ＨＵＢありブリッジ係り(GP02使用)のチェックを入れました。\n"
    u8"この機能は、有線LANでHUBに接続し、同時にGP02でインターネットに接続している必要があります。\n"
    u8"手順は、以下の通りです。\n"
    u8"--【この機能はトライ中です】-- \n"
    u8"・GP02のDMZを有効にし、USB接続でパソコンに割り振られるIPを指定する。\n"
    u8"・GP02は、パソコンとUSB接続しG3でインターネット接続する。WiFiをOffする。\n"
    u8"・パソコンの有線LAN(または、無線LAN)はインターネットに接続していないこと。\n"
    u8"・パソコンの有線LANにHUBを接続し、入力班を作る。\n"
    u8"①Hanasoを起動するとパートナーページで、2つIPアドレスが出て来る。\n"
    u8"有線LANのローカルIPを選択する。 \n"
    u8"⇒他のHanasoがパートナーページのメンバー一覧に出る。 \n"
    u8"②「補W2」の「インターネット」ボタンで「インターネット」ウィンドを表示する。\n"
    u8"⇒「会場HUBありブリッジ係り」のIP枠に、①で選択しなかったGP02のローカルIPアドレスが入っている。\n"
    u8"③「会場HUBありブリッジ係り」の「ルーター越え」のチェックを入れる。\n"
    u8"⇒「ルータ越え(在宅、HUBなしBrg)」のチッェクが消える。  \n"
    u8"④後は、いつもと同じ。「IP自動セット」のボタンを押す。\n"
    u8"--【この機能はトライ中です】--";

}  // namespace

// A tick goes to EnterInternetOnlyMode; an untick reverses its changes to the controls and leaves
// the members. The bridge box that the tick cleared is not ticked again.
void TFip_list::CheckBox6Click(forms::Component*) {
  if (CheckBox6->Checked()) return EnterInternetOnlyMode(*this);
  if (RefusingInternetOnly) return;
  talk2e->EraseDisplayOnceSaved(LogEraseLines());
  RereadOwnAddresses();
  talk2e->ReadAutoLoadHostName();
  talk2e->Button47->Show();
  talk2e->Label46->Hide();
  talk2e->Label47->Hide();
  ShowPartnerPage();
  Button8->Hide();
  Button1->Hide();
  Label4->Show();
  LeaveMembers();
  for (forms::CheckBox* row : SearchRowEnables) row->SetChecked(false);
}

void TFip_list::ShowPartnerPage() { talk2e->PageControl1->SetActivePage(talk2e->partner); }

// ListBox2 is tested only after ReadOwnAddresses, so the branch follows the state that read
// leaves: a visible list brings up the partner page, otherwise Button39 comes back.
void TFip_list::RereadOwnAddresses() {
  talk2e->ReadOwnAddresses();
  if (!talk2e->ListBox2->Visible()) {
    talk2e->Button39->Show();
    return;
  }
  talk2e->Button39->Hide();
  ShowPartnerPage();
  talk2e->Show();
}

// Remote operation excludes internet-only operation and bridging. Unticking also takes off the
// reverse-C keeper box, whose own handler then unticks CheckBox40 and CheckBox93.
void TFip_list::CheckBox48Click(forms::Component*) {
  if (!CheckBox48->Checked()) {
    talk2e->PostOptionNotice(sj(u8"◇リモート接続のチェックを外した。"));
    CheckBox89->SetChecked(false);
    return;
  }
  talk2e->PostOptionNotice(sj(u8"◇リモート接続のチェックを入れた。"));
  // RefusingInternetOnly is down here, so if internet-only mode was on, the click raised by this
  // untick ends it in full, erasing the display and leaving the members.
  CheckBox6->SetChecked(false);
  CheckBox40->SetChecked(false);
  talk2e->KeepVpnSegmentWithOwnAddress();
}

// With router crossing on, the global address in Edit1 stands in Edit35 as the own address; with
// it off, the PC's own addresses are read again.
void TFip_list::CheckBox29Click(forms::Component*) {
  const bool crossing = CheckBox29->Checked();
  if (crossing) {
    CheckBox30->SetChecked(false);
    GroupBox33->Hide();
  } else {
    GroupBox33->Show();
  }
  // Without a global address only the boxes and the group change; FetchGlobalIp copies the address
  // it finds to Edit35 later, if this box is still ticked.
  if (Edit1->Text().empty()) return;
  if (crossing) {
    talk2e->Edit35->SetText(Edit1->Text());
    talk2e->Button39->Hide();
  } else {
    RereadOwnAddresses();
  }
  ShowPartnerPage();
}

void TFip_list::CheckBox30Click(forms::Component*) {
  if (!CheckBox30->Checked()) {
    CheckBox29->Show();
    return;
  }
  CheckBox29->SetChecked(false);
  CheckBox29->Hide();
  talk2e->PostOptionNotice(sj(kVenueHubBridgeSetUp));
}

void TFip_list::CheckBox89Click(forms::Component*) {
  const bool keeper = CheckBox89->Checked();
  talk2e->PostOptionNotice(keeper ? sj(u8"「逆Ｃ方式ブリッジ係り」のチェックを入れた。")
                                  : sj(u8"「逆Ｃ方式ブリッジ係り」のチェックを外した。"));
  Button87->SetVisible(keeper);
  CheckBox40->SetCaption(keeper ? sj(u8"逆C方式時LAN側をブリッジする") : sj(u8"ブリッジする(イーモバイル使用)"));
  GroupBox6->SetCaption(keeper ? sj(u8"ブリッジ先のＩＰアドレス(LANとリモート)")
                               : sj(u8"ブリッジ先のＩＰアドレス(ｲﾝﾀｰﾈｯﾄ)"));
  // Bridging and the display-side address both end with the keeper role. The notice is posted even
  // if CheckBox40 was already clear.
  if (!keeper) {
    talk2e->PostOptionNotice(sj(u8"「ブリッジする」のチェックも外した。"));
    CheckBox40->SetChecked(false);
  }
  GroupBox55->SetVisible(keeper);
  GroupBox56->SetVisible(keeper);
  if (!keeper) CheckBox93->SetChecked(false);
}

void TFip_list::Button87Click(forms::Component*) {
  talk2e->PostMessageLog(sj(u8"「C方式ブリッジ探索ボタン」を押した。"));
  if (!CheckBox89->Checked()) {
    talk2e->PostMessageLog(sj(u8"「Ｃ方式ブリッジ係り」のチェックが入っていない。"));
    return;
  }
  talk2e->PostMessageLog(sj(u8"「LANで通信しない(ﾛｰｶﾙIP不許可)」のチェックを外した"));
  // While CheckBox7 is ticked CheckInternetAddress refuses private addresses, so it comes off
  // before Edit1 takes the venue address from Edit72.
  CheckBox7->SetChecked(false);
  talk2e->PostMessageLog(sj(u8"「「ブリッジする(イーモバイル使用)」のチェックを入れた。"));
  CheckBox40->SetChecked(true);
  talk2e->PostMessageLog(sj(u8"グローバル枠に「会場ＨＵＢありブリッジ係り(GP02使用)」のIPをセットした"));
  Edit1->SetText(Edit72->Text());
  // The slots are cleared once, before both searches; clearing between them could lose members the
  // venue search had already brought in.
  talk2e->ClearMemberSlots();
  ProbeCBridgeLan();
  talk2e->PostMessageLog(sj(u8"リモート接続の「追加探索」をする。"));
  talk2e->SearchMembersRemote(talk2e->Edit35->Text());
}

// The plan row is used only when port is 0, and must then exist. A socket error is posted and goes
// no further, so a caller that needs the outcome tests IdUDPServer14->Active(), as CheckBox92Click
// does.
void TFip_list::RebindEchoServer(const std::string& address, std::string_view tag, int port) {
  const UdpPortPlanEntry* plan = UdpPortPlan::Find("Fip_list", "IdUDPServer14");
  try {
    BindEndpoint(*IdUDPServer14, address, port != 0 ? port : UdpPortPlan::FirstChannelPort(plan->Offset));
  } catch (const net::SocketError&) {
    talk2e->PostMessageLog(SocketErrorNotice(tag));
  }
}

// CheckBox91 and CheckBox92 exclude each other. Unticking either returns at once and leaves the
// server bound as it was, so clearing the other box causes no second rebind.
void TFip_list::CheckBox91Click(forms::Component*) {
  if (!CheckBox91->Checked()) return;
  const std::string own = talk2e->Edit35->Text();
  talk2e->PostOptionNotice(sj(u8"【逆Cﾌﾞﾘｯｼﾞ時】ｴｺｰﾊﾞｯｸ送受信をﾊﾟｰﾄﾅｰﾍﾟｰｼﾞの「自分のIP」にした。") + own);
  CheckBox92->SetChecked(false);
  RebindEchoServer(own, "ip26 Bindings");
}

void TFip_list::CheckBox92Click(forms::Component*) {
  if (!CheckBox92->Checked()) return;
  const std::string global = Edit1->Text();
  talk2e->PostOptionNotice(sj(u8"【逆Cﾌﾞﾘｯｼﾞ時】ｴｺｰﾊﾞｯｸ送受信をｲﾝﾀｰﾈｯﾄｳｨﾝﾄﾞの「ｸﾞﾛｰﾊﾞﾙIP」にした。") + global);
  CheckBox91->SetChecked(false);
  RebindEchoServer(global, "ip27 Bindings");
  // The echo-back keeps listening, on every address, when the global one cannot be bound.
  if (!IdUDPServer14->Active()) RebindEchoServer("", "ip27 Bindings");
}

// Edit72 must hold the venue address before the call; CheckBox93Click and SetUpCBridge both fill
// it first.
void TFip_list::StartCBridgeOnVenueAddress() {
  Edit1->SetText(Edit72->Text());
  CheckBox7->SetChecked(false);
  AddBareLogLine(sj(u8"【接続トライ】【c方式ﾌﾞﾘｯｼﾞ】C法式ブリッジ側をブロードキャストする"));
  ProbeCBridgeLan();
}

// The tick stays on only for a private address outside the VPN segment, which starts the bridge at
// once. For the other kinds a notice is posted and the box is cleared again.
void TFip_list::CheckBox93Click(forms::Component*) {
  if (!CheckBox93->Checked()) {
    talk2e->PostOptionNotice(sj(u8"【逆Cﾌﾞﾘｯｼﾞ】表示機側IP指定チッェクを外した"));
    return;
  }
  talk2e->PostOptionNotice(sj(u8"【逆Cﾌﾞﾘｯｼﾞ】表示機側IP指定チッェクを入れた"));
  for (forms::CheckBox* excluded : {CheckBox40, CheckBox91, CheckBox92}) excluded->SetChecked(false);
  const std::string display = Edit77->Text();
  switch (talk2e->ClassifyRemoteAddress(display)) {
    case kVpnSegment:
      talk2e->PostOptionNotice(sj(u8"【逆Cﾌﾞﾘｯｼﾞ】VPN側のアドレスを指定した。") + display);
      break;
    case kOtherPrivateAddress:
      talk2e->PostOptionNotice(sj(u8"【逆Cﾌﾞﾘｯｼﾞ】ローカルアドレスにセットする。") + display + "\n" +
                               sj(u8"【接続トライ】【c方式ﾌﾞﾘｯｼﾞ】指定したIPだった。"));
      Edit72->SetText(display);
      StartCBridgeOnVenueAddress();
      return;
    case kPublicAddress:
      talk2e->PostOptionNotice(sj(u8"【逆Cﾌﾞﾘｯｼﾞ】グローバルIPを指定した。") + display);
      break;
    default:
      talk2e->PostOptionNotice(sj(u8"【逆Cﾌﾞﾘｯｼﾞ】表示機側に指定したIPｱﾄﾞﾚｽがおかしい。") + display);
      break;
  }
  CheckBox93->SetChecked(false);
}

// A click clears CheckBox93 even when no row is chosen, so a new address in Edit77 is classified
// only once the box is ticked again.
void TFip_list::ListBox3Click(forms::Component*) {
  CheckBox93->SetChecked(false);
  const int chosen = ListBox3->ItemIndex();
  if (chosen >= 0 && chosen < ListBox3->Items().Count()) Edit77->SetText(ListBox3->Items()[chosen]);
}

// The copy to the remote page's twin comes first, from the twin pairing.
void TFip_list::CheckBox46Click(forms::Component*) {
  if (!GroupBox21->Visible() && !GroupBox34->Visible()) {
    CheckBox46->SetChecked(false);
    talk2e->PostOptionNotice(sj(u8"■二重表示チェックは、ブリッジ係りのみが入れられます。\n"
                                u8"リモート接続時は、管理者で一度入ってください。"));
    return;
  }
  if (!CheckBox46->Checked()) {
    talk2e->PostOptionNotice(sj(u8"■二重表示チェックを外した。"));
    return;
  }
  talk2e->PostOptionNotice(sj(u8"■二重表示チェック用記録開始"));
  // RichEdit1 holds both the explanation and the records, so answering no keeps the existing text
  // and the records follow it.
  if (talk2e->OptionQuestionAnsweredYes(sj(u8"説明ページを消去しますか？"))) RichEdit1->Lines().Clear();
}

// The copy to the remote page's twin comes first, from the twin pairing.
void TFip_list::CheckBox47Click(forms::Component*) {
  if (!CheckBox47->Checked()) {
    talk2e->PostOptionNotice(sj(u8"■不整通信チェック記録を外した。"));
    return;
  }
  talk2e->PostOptionNotice(sj(u8"■不整通信チェック記録開始"));
  talk2e->PostOptionNotice(
      sj(u8"表示部と8人モニタに想定していない通信を受信した時に「【不整通信-」に続いて番号と内容を表示します。"));
}
