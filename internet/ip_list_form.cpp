// Form description of TFip_list: its controls and their design-time properties.
#include "internet/ip_list.h"

#include <initializer_list>

#include "internet/address_exchange.h"

#include "main_window/talk2e.h"
#include "main_window/udp_endpoint.h"
#include "platform/forms/designer.h"

namespace {

// The explanation page's fixed help; record lines of the checks follow it.
constexpr const char8_t* kExplanation =
    u8"インターネットウィンドの使い方\r\n"
    u8"\r\n"
    u8"【通信】\r\n"
    u8"・「IP自動ｾｯﾄ」を押すと、このパソコンのグローバルＩＰアドレスが入ります。\r\n"
    u8"・「ＩＰアドレスの連絡」で部屋とパスワードを指定して「ｱﾄﾞﾚｽﾘｽﾄに参加」を押すと、"
    u8"同じ部屋のメンバーがオンライン・アドレスリストに並びます。\r\n"
    u8"・リストから選んで「探索するＩＰアドレス」（在宅入力）か「ブリッジ先のＩＰアドレス」にセットし、"
    u8"「ﾊﾟﾝﾁ」で自分のルータに穴を開けてから探索します。\r\n"
    u8"・「定期的なパンチ」を入れると、30秒か60秒おきにパンチを繰り返してルータの穴を開けておきます。"
    u8"応答の速さは８人モニターの名前の色で分かります（水色は1秒以内、赤は5秒以上）。\r\n"
    u8"・「○号室ブリッジ係」の部屋に参加すると、会場のLANと在宅の入力者をつなぐブリッジ係になります。\r\n"
    u8"\r\n"
    u8"【ﾘﾓｰﾄ通信】\r\n"
    u8"・VPNルーターでつないだメンバーと通信する時に使います。部屋への参加は通信ページと同じです。\r\n"
    u8"・「負荷テスト用」は、決まった速さで入力と確定を繰り返し、回線の具合を確かめます。\r\n"
    u8"\r\n"
    u8"【ブリッジ8人モニタ】表示のエコーバックとブリッジ先の８人モニターです。\r\n"
    u8"【カメラ遠隔操作】【ﾊﾟｰﾄﾅ操作】離れたパソコンのカメラや設定を操作します。\r\n"
    u8"【説明】このページです。「保存」でテキストファイルに保存できます。"
    u8"2重表示チェックの記録もここに書かれます。";

}  // namespace

// Builds the whole control tree in one run, from the pages down to the late option groups, and
// hooks the event handlers as it goes. The steps depend on each other through the pointer fields
// they fill: a control can be placed only in a parent made by an earlier step, so moving a call up
// can hand a parent pointer that is not set yet.
void TFip_list::CreateInternetControls() {
  SetCaption(sj(u8"インターネット (ctrl + 1)"));
  // Size and position are set while OnResize is still unhooked, so this call cannot reach
  // FormResize before the pages and panels exist.
  SetBounds(50, 50, 707, 520);
  // Must come before the other Create calls and the boxes below, because it makes the tab sheets,
  // panels and outer group boxes they name as parents. CheckBox46, for example, goes into
  // GroupBox15 on the very next line.
  CreatePageControls();
  CheckBox46 = forms::Box(*this, "CheckBox46", GroupBox15, u8"2重表示ﾁｪｯｸ");
  CheckBox40 = forms::Box(*this, "CheckBox40", GroupBox21, u8"ブリッジする(イーモバイル使用)");
  CheckBox89 = forms::Box(*this, "CheckBox89", Panel7, u8"逆Ｃ方式ブリッジ係り");
  CheckBox48 = forms::Box(*this, "CheckBox48", GroupBox34, u8"リモート接続で通信する。");
  CheckBox57 = forms::Box(*this, "CheckBox57", GroupBox34, u8"ﾒﾝﾊﾞﾍﾞｰｼﾞのIPを自動ｾｯﾄする");
  CheckBox94 = forms::Box(*this, "CheckBox94", GroupBox34, u8"接続先VPN 192.168.123.＊");
  // Has to run before CreateCaptionNetworkControls, which fills GroupBox7 with the search rows.
  // That group is made in here, inside GroupBox5.
  CreateAddressListControls();
  // The button strip takes the bottom edge of the page, and RichEdit1, aligned Client, fills what
  // is left above it. The panel is held in a local variable because it serves here only as the
  // parent of Button17.
  forms::Panel* explanationButtons = forms::Place(Make<forms::Panel>("Panel_explanation"), TabSheet2);
  explanationButtons->SetAlign(forms::Align::Bottom);
  Button17 = forms::Place(Make<forms::Button>("Button17"), explanationButtons, u8"保存");
  Button17->OnClick = forms::Handler(this, &TFip_list::Button17Click);
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), TabSheet2);
  RichEdit1->SetAlign(forms::Align::Client);
  // The help text goes in before OnChange is attached, so filling the page at start does not run
  // RichEdit1Change. With the two steps swapped, the fixed text would count as a change.
  RichEdit1->Lines().SetText(sj(kExplanation));
  RichEdit1->OnChange = forms::Handler(this, &TFip_list::RichEdit1Change);
  CheckBox87 = forms::Box(*this, "CheckBox87", GroupBox26, u8"⑤消去・通信");
  CheckBox85 = forms::Box(*this, "CheckBox85", GroupBox26, u8"⑫追加・ﾓﾆﾀ空白");
  CheckBox73 = forms::Box(*this, "CheckBox73", GroupBox26, u8"⑪追加・8人空白");
  CheckBox76 = forms::Box(*this, "CheckBox76", GroupBox26, u8"間隔をおく");
  // Timer1, Timer2 and Timer3 follow one pattern: the interval is set to 0 first and the handler
  // attached second, so a timer's default interval never has a handler to call during
  // construction.
  Timer1 = Make<forms::Timer>("Timer1");
  Timer1->SetInterval(0);
  Timer1->OnTimer = forms::Handler(this, &TFip_list::Timer1Timer);
  Timer2 = Make<forms::Timer>("Timer2");
  Timer2->SetInterval(0);
  Timer2->OnTimer = forms::Handler(this, &TFip_list::Timer2Timer);
  Timer3 = Make<forms::Timer>("Timer3");
  Timer3->SetInterval(0);
  Timer3->OnTimer = forms::Handler(this, &TFip_list::Timer3Timer);
  // The main window pointer may be null here, and then the two timers are simply not handed over;
  // this routine does not try again later. The block has to stay below the creation of Timer2 and
  // Timer3, otherwise it would pass on pointers that are not set yet.
  if (talk2e) {
    talk2e->PageServedRaiser = Timer2;
    talk2e->PageServedLowerer = Timer3;
  }
  OnCreate = forms::Handler(this, &TFip_list::FormCreate);
  OnResize = forms::Handler(this, &TFip_list::FormResize);
  // The fourteen endpoints differ only in name, except that IdUDPServer2 and IdUDPServer14 also
  // pass the address of InquiryPort and EchoPort. The other twelve leave that argument at its
  // default.
  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1");
  IdUDPServer2 = MakeUdpEndpoint(*this, "IdUDPServer2", &InquiryPort);
  IdUDPServer3 = MakeUdpEndpoint(*this, "IdUDPServer3");
  IdUDPServer4 = MakeUdpEndpoint(*this, "IdUDPServer4");
  IdUDPServer5 = MakeUdpEndpoint(*this, "IdUDPServer5");
  IdUDPServer6 = MakeUdpEndpoint(*this, "IdUDPServer6");
  IdUDPServer7 = MakeUdpEndpoint(*this, "IdUDPServer7");
  IdUDPServer8 = MakeUdpEndpoint(*this, "IdUDPServer8");
  IdUDPServer9 = MakeUdpEndpoint(*this, "IdUDPServer9");
  IdUDPServer10 = MakeUdpEndpoint(*this, "IdUDPServer10");
  IdUDPServer11 = MakeUdpEndpoint(*this, "IdUDPServer11");
  IdUDPServer12 = MakeUdpEndpoint(*this, "IdUDPServer12");
  IdUDPServer13 = MakeUdpEndpoint(*this, "IdUDPServer13");
  IdUDPServer14 = MakeUdpEndpoint(*this, "IdUDPServer14", &EchoPort);
  // Called once the fourteen endpoints exist, so the route can refer to them.
  CreateBridgeInquiryRoute();
  CreateCaptionNetworkControls();
  CreateMemberPunchControls();
  CreateConnectionControls();
  // Runs after the earlier Create calls because it sets properties on Edit1, which it does not
  // make itself. Edit1 must therefore be a live control by this point.
  CreateRoomControls();
  // Controls whose values the settings text keeps.
  CheckBox7 = forms::Box(*this, "CheckBox7", Panel7, u8"LANで通信しない(ﾛｰｶﾙIP不許可)", true);
  // The box is hidden but not left out: the control still exists, so its value can be read and
  // kept with the settings although the user cannot see or click it.
  CheckBox7->Hide();
  CheckBox5 = forms::Box(*this, "CheckBox5", Panel7, u8"聞かれたら教える", true);
  CheckBox15 = forms::Box(*this, "CheckBox15", Panel6, u8"遅延記録");
  CheckBox45 = forms::Box(*this, "CheckBox45", Panel6, u8"全パンチ");
  CheckBox26 = forms::Box(*this, "CheckBox26", Panel6, u8"ﾘｽﾄ追加を名前でﾁｪｯｸ(従来通り)");
  CheckBox67 = forms::Box(*this, "CheckBox67", GroupBox34, u8"ﾘﾓｰﾄ時の自動IP読込・ﾒﾝﾊﾞ探索");
  CheckBox82 = forms::Box(*this, "CheckBox82", GroupBox26, u8"②班内8人");
  CheckBox83 = forms::Box(*this, "CheckBox83", GroupBox26, u8"ゆっくり1");
  CheckBox84 = forms::Box(*this, "CheckBox84", GroupBox26, u8"ゆっくり2");
  CheckBox79 = forms::Box(*this, "CheckBox79", GroupBox26, u8"③現場機に表示・8人送信しない");
  Edit75 = forms::Field(*this, "Edit75", GroupBox26, u8"ruv");
  CheckBox80 = forms::Box(*this, "CheckBox80", GroupBox26, u8"④表示機に8人送信しない");
  Edit76 = forms::Field(*this, "Edit76", GroupBox26, u8"表示");
  CheckBox86 = forms::Box(*this, "CheckBox86", GroupBox26, u8"間隔をおく");
  CheckBox95 = forms::Box(*this, "CheckBox95", Panel7, u8"IP50探索");
  // These calls come last, when the pages, the group boxes, the address rows and the room controls
  // are already in place to serve as parents or partners.
  CreatePeriodicPunchControls();
  CreateLoadTestControls();
  CreateBridgeRelayControls();
  CreateConnectionModeControls();
  CreateBridgeMonitorControls();
  CreateEchoBackControls();
}

// The six pages; on "通信" three panels side by side, the third split in two.
void TFip_list::CreatePageControls() {
  PageControl1 = forms::Place(Make<forms::PageControl>("PageControl1"), this);
  PageControl1->SetAlign(forms::Align::Client);
  // A sheet receives PageControl1 twice, as constructor argument and as parent, so PageControl1
  // has to be made before the first call. The lambda captures this and reads the field at call
  // time.
  auto page = [this](const char* name, const char8_t* caption) {
    return forms::Place(Make<forms::TabSheet>(name, PageControl1), PageControl1, caption);
  };
  // The sheets are made in the order in which the help text describes them, not in the order of
  // their numbers: 1, 6, 3, 4, 5, 2. Keep the two orders in step when adding a page.
  TabSheet1 = page("TabSheet1", u8"通信");
  TabSheet6 = page("TabSheet6", u8"ﾘﾓｰﾄ通信");
  TabSheet3 = page("TabSheet3", u8"ブリッジ8人モニタ");
  TabSheet4 = page("TabSheet4", u8"カメラ遠隔操作");
  TabSheet5 = page("TabSheet5", u8"ﾊﾟｰﾄﾅ操作");
  TabSheet2 = page("TabSheet2", u8"説明");
  auto panel = [this](const char* name, forms::Control* parent, forms::Align align) {
    forms::Panel* made = forms::Place(Make<forms::Panel>(name), parent);
    made->SetAlign(align);
    return made;
  };
  auto splitter = [this](const char* name, forms::Control* parent, forms::Align align) {
    forms::Splitter* made = forms::Place(Make<forms::Splitter>(name), parent);
    made->SetAlign(align);
    // A splitter aligned to the top is a horizontal bar, so its thickness is its height; one
    // aligned to the left is a vertical bar, and its thickness is its width. Top and Left are the
    // two cases used, and Top is the sole horizontal one the test knows.
    if (align == forms::Align::Top)
      made->SetHeight(4);
    else
      made->SetWidth(4);
    return made;
  };
  // Each splitter is made straight after the panel it resizes, and the last panel takes the rest
  // through Align::Client. With the starting sizes, 218 + 4 + 203 + 4 = 429 pixels go to the two
  // left panels and their splitters, which leaves Panel3 at most 278 of the form's 707.
  Panel1 = panel("Panel1", TabSheet1, forms::Align::Left);
  Panel1->SetWidth(218);
  Splitter1 = splitter("Splitter1", TabSheet1, forms::Align::Left);
  Panel2 = panel("Panel2", TabSheet1, forms::Align::Left);
  Panel2->SetWidth(203);
  Splitter2 = splitter("Splitter2", TabSheet1, forms::Align::Left);
  Panel3 = panel("Panel3", TabSheet1, forms::Align::Client);
  // Panel3 repeats the scheme vertically: Panel4 and its splitter use 124 + 4 = 128 pixels at the
  // top, and Panel5 gets the remaining height.
  Panel4 = panel("Panel4", Panel3, forms::Align::Top);
  Panel4->SetHeight(124);
  Splitter3 = splitter("Splitter3", Panel3, forms::Align::Top);
  Panel5 = panel("Panel5", Panel3, forms::Align::Client);
  Splitter1->OnMoved = forms::Handler(this, &TFip_list::Splitter1Moved);
  Splitter2->OnMoved = forms::Handler(this, &TFip_list::Splitter2Moved);
  Splitter3->OnMoved = forms::Handler(this, &TFip_list::Splitter3Moved);
  // Panel4 is divided again into three columns. Panel6 and Panel7 have fixed starting widths, and
  // Panel8 takes whatever width remains.
  Panel6 = panel("Panel6", Panel4, forms::Align::Left);
  Panel6->SetWidth(216);
  Panel7 = panel("Panel7", Panel4, forms::Align::Left);
  Panel7->SetWidth(210);
  Panel8 = panel("Panel8", Panel4, forms::Align::Client);

  // Nineteen outer groups are made from here on, and the loop at the end of the routine hides
  // sixteen of them, including five on TabSheet6. GroupBox1, GroupBox26 and GroupBox32 are not in
  // that list. Controls placed later in a hidden group stay out of sight with it, so a new mode
  // group needs an entry in the list if it should start hidden.
  GroupBox1 = forms::Group(*this, "GroupBox1", Panel1, u8"グローバルＩＰアドレス");
  GroupBox16 = forms::Group(*this, "GroupBox16", Panel1, u8"ＩＰアドレスの連絡");
  GroupBox15 = forms::Group(*this, "GroupBox15", Panel1, u8"オンライン・アドレスリスト");
  GroupBox9 = forms::Group(*this, "GroupBox9", Panel1, u8"IPアドレスを遠隔操作する");
  GroupBox5 = forms::Group(*this, "GroupBox5", Panel2, u8"在宅入力(インターネットで通信)");
  GroupBox4 = forms::Group(*this, "GroupBox4", Panel8, u8"");
  GroupBox10 = forms::Group(*this, "GroupBox10", Panel8, u8"ＤＴ送受信");
  GroupBox2 = forms::Group(*this, "GroupBox2", Panel8, u8"いろいろ問い合わせ");
  GroupBox21 = forms::Group(*this, "GroupBox21", Panel5, u8"ブリッジ(LANとｲﾝﾀﾈｯﾄで通信する)");
  // The venue-hub and reverse-C bridge settings, shown by their modes.
  GroupBox33 = forms::Group(*this, "GroupBox33", Panel5, u8"会場ＨＵＢありブリッジ係り(GP02使用)");
  GroupBox55 = forms::Group(*this, "GroupBox55", Panel5, u8"逆Cﾌﾞﾘｯｼﾞ時のｴｺｰﾊﾞｯｸ送受信先");
  // These labels get no field: the pointer that Place returns is dropped, because the captions are
  // fixed. Labels that need to be reached later, such as Label30, are stored in a field instead.
  forms::Place(Make<forms::Label>("Label_echo_side"), GroupBox55, u8"ｴｺｰﾊﾞｯｸを送受信する側を指定");
  forms::Place(Make<forms::Label>("Label_echo_side_note"), GroupBox55, u8"送信先も変わるので注意");
  GroupBox56 = forms::Group(*this, "GroupBox56", Panel5, u8"逆Cﾌﾞﾘｯｼﾞ時の表示機側IP指定");
  GroupBox34 = forms::Group(*this, "GroupBox34", TabSheet6, u8"リモート接続");
  GroupBox35 = forms::Group(*this, "GroupBox35", TabSheet6, u8"ＩＰアドレスの連絡");
  GroupBox37 = forms::Group(*this, "GroupBox37", TabSheet6, u8"オンライン・アドレスリスト");
  GroupBox52 = forms::Group(*this, "GroupBox52", TabSheet6, u8"");
  GroupBox26 = forms::Group(*this, "GroupBox26", TabSheet6, u8"通信コリジョン対策");
  GroupBox53 = forms::Group(*this, "GroupBox53", TabSheet6, u8"管理用");
  CheckBox28 = forms::Box(*this, "CheckBox28", TabSheet4, u8"web_LANを遠隔操作");
  GroupBox32 = forms::Group(*this, "GroupBox32", TabSheet4, u8"現場入力用");
  // At start the communication page shows only the global address.
  for (forms::Control* hidden : std::initializer_list<forms::Control*>{
           GroupBox5, GroupBox15, GroupBox16, GroupBox21, GroupBox9, GroupBox2, GroupBox4, GroupBox10, GroupBox33,
           GroupBox55, GroupBox56, GroupBox34, GroupBox35, GroupBox37, GroupBox52, GroupBox53})
    hidden->Hide();
}

// The search and bridge lists, the online list of the communication page
// and the remote-operation target.
void TFip_list::CreateAddressListControls() {
  // Only the frame and its heading are made here. The eight rows inside it, with tick box, name
  // and address, are added by CreateCaptionNetworkControls.
  GroupBox7 = forms::Group(*this, "GroupBox7", GroupBox5, u8"探索するＩＰアドレス");
  forms::Place(Make<forms::Label>("Label_search"), GroupBox7, u8"名前　　　　　　ＩＰアドレス");
  Button16 = forms::Place(Make<forms::Button>("Button16"), GroupBox5, u8"クリア");
  Button16->OnClick = forms::Handler(this, &TFip_list::Button16Click);

  ListBox1 = forms::Place(Make<forms::ListBox>("ListBox1"), GroupBox15);
  Button13 = forms::Place(Make<forms::Button>("Button13"), GroupBox15, u8"←「探索するＩＰｱﾄﾞﾚｽ」にｾｯﾄ");
  Button13->OnClick = forms::Handler(this, &TFip_list::Button13Click);
  Button23 = forms::Place(Make<forms::Button>("Button23"), GroupBox15, u8"「ﾌﾞﾘｯｼﾞ先のIPｱﾞﾄﾚｽ」にセット⇒");
  Button23->OnClick = forms::Handler(this, &TFip_list::Button23Click);

  forms::Place(Make<forms::Label>("Label_target_name"), GroupBox9, u8"送信する名前");
  Edit52 = forms::Field(*this, "Edit52", GroupBox9, u8"");
  forms::Place(Make<forms::Label>("Label_target_address"), GroupBox9, u8"送信するIP");
  Edit53 = forms::Field(*this, "Edit53", GroupBox9, u8"");
  Button9 = forms::Place(Make<forms::Button>("Button9"), GroupBox9, u8"【A】左リスト【C】下ﾎﾞﾀﾝのIPｾｯﾄ");
  Button9->OnClick = forms::Handler(this, &TFip_list::Button9Click);
  Button69 = forms::Place(Make<forms::Button>("Button69"), GroupBox9, u8"ﾘｽﾄ削除");
  Button69->OnClick = forms::Handler(this, &TFip_list::Button69Click);

  // The "IPs below" of the caption are the eight bridge rows of GroupBox6, which are made next in
  // the same parent.
  CheckBox43 = forms::Box(*this, "CheckBox43", GroupBox21, u8"ブリッジ固定(下のIPのみ通信)");
  GroupBox6 = forms::Group(*this, "GroupBox6", GroupBox21, u8"ブリッジ先のＩＰアドレス(ｲﾝﾀｰﾈｯﾄ)");
  // Holds the addresses of the Edit fields, not their values, so the loop can assign the fields
  // through it. The first eight entries are the address fields and the last eight the name fields;
  // row r uses entry r for the address and entry 8 + r for the name.
  forms::Edit** const bridgeFields[16] = {&Edit30, &Edit31, &Edit32, &Edit33, &Edit34, &Edit35, &Edit36, &Edit37,
                                          &Edit38, &Edit39, &Edit40, &Edit41, &Edit42, &Edit43, &Edit44, &Edit45};
  // The rows' tick boxes with their designed clicks, all served by BridgeRowClick.
  const char* const enableNames[8] = {
      "CheckBox32",  // CheckBox32Click
      "CheckBox33",  // CheckBox33Click
      "CheckBox34",  // CheckBox34Click
      "CheckBox35",  // CheckBox35Click
      "CheckBox36",  // CheckBox36Click
      "CheckBox37",  // CheckBox37Click
      "CheckBox38",  // CheckBox38Click
      "CheckBox39",  // CheckBox39Click
  };
  // The row count comes from BridgeRowEnables and must not exceed 8, since enableNames has 8
  // entries and bridgeFields 2 x 8. Row 0 becomes RadioButton11, CheckBox32, name Edit38 and
  // address Edit30; row 7 becomes RadioButton18, CheckBox39, Edit45 and Edit37.
  for (size_t row = 0; row < BridgeRowEnables.size(); ++row) {
    // The eight radio buttons share GroupBox6 as parent and so form one group, in which choosing a
    // row clears the others. The tick boxes are independent, so several rows can be enabled at
    // once.
    BridgeRowChoices[row] = forms::Place(Make<forms::RadioButton>("RadioButton" + std::to_string(11 + row)), GroupBox6);
    BridgeRowEnables[row] = forms::Box(*this, enableNames[row], GroupBox6, nullptr);
    BridgeRowEnables[row]->OnClick = forms::Handler(this, &TFip_list::BridgeRowClick);
    *bridgeFields[8 + row] = forms::Field(*this, ("Edit" + std::to_string(38 + row)).c_str(), GroupBox6, u8"");
    *bridgeFields[row] = forms::Field(*this, ("Edit" + std::to_string(30 + row)).c_str(), GroupBox6, u8"");
    // The row arrays are second handles to the same controls, not copies. Text set through Edit38
    // is what BridgeRowNames[0] shows, and if a field were ever pointed at another control, its
    // array entry would have to follow.
    BridgeRowNames[row] = *bridgeFields[8 + row];
    BridgeRowAddresses[row] = *bridgeFields[row];
  }
  Button24 = forms::Place(Make<forms::Button>("Button24"), GroupBox21, u8"クリア");
  Button24->OnClick = forms::Handler(this, &TFip_list::Button24Click);
}

// The room groups of both pages, the mode boxes a room reply switches and
// the hidden holders of the replies.
void TFip_list::CreateRoomControls() {
  // The three radio buttons made here share this group and exclude each other. RadioButton4 is
  // ticked at once, so a room choice exists from the start.
  GroupBox17 = forms::Group(*this, "GroupBox17", GroupBox16, u8"部屋の指定");
  RadioButton4 = forms::Place(Make<forms::RadioButton>("RadioButton4"), GroupBox17, u8"Hanaso-ML");
  RadioButton4->SetChecked(true);
  RadioButton5 = forms::Place(Make<forms::RadioButton>("RadioButton5"), GroupBox17, u8"Ruv");
  RadioButton27 = forms::Place(Make<forms::RadioButton>("RadioButton27"), GroupBox17);
  ComboBox1 = forms::Place(Make<forms::ComboBox>("ComboBox1"), GroupBox17);
  ComboBox2 = forms::Place(Make<forms::ComboBox>("ComboBox2"), GroupBox35);
  // Both combo boxes are filled in the same pass, so a given index means the same room on either
  // page.
  for (const std::string& room : address_exchange::RoomNames()) {
    ComboBox1->Items().Add(room);
    ComboBox2->Items().Add(room);
  }
  ComboBox1->SetItemIndex(0);
  forms::Place(Make<forms::Label>("Label_access_code"), GroupBox16, u8"ﾊﾟｽﾜｰﾄﾞ");
  Edit29 = forms::Field(*this, "Edit29", GroupBox16, u8"");
  Edit29->OnChange = forms::Handler(this, &TFip_list::Edit29Change);
  // Takes the click handler as a member function pointer and ties it to this form, so a button
  // cannot be made through it without a handler, and one with the wrong signature fails to
  // compile.
  auto button = [this](const char* name, forms::Control* parent, const char8_t* caption,
                       void (TFip_list::*click)(forms::Component*)) {
    forms::Button* made = forms::Place(Make<forms::Button>(name), parent, caption);
    made->OnClick = forms::Handler(this, click);
    return made;
  };
  Button20 = button("Button20", GroupBox16, u8"ｱﾄﾞﾚｽﾘｽﾄに参加", &TFip_list::Button20Click);
  Button6 = button("Button6", GroupBox16, u8"リストの更新(参加)", &TFip_list::Button6Click);
  Button19 = button("Button19", GroupBox16, u8"ﾘｽﾄから離脱", &TFip_list::Button19Click);
  Button18 = button("Button18", GroupBox1, u8"IP自動ｾｯﾄ", &TFip_list::Button18Click);
  // From here on, the remote page gets its own set of the room controls above: Edit73 matches
  // Edit29, and Button72, Button71 and Button70 match Button20, Button6 and Button19. The handlers
  // are separate, so a change to joining, refreshing or leaving on one page does not carry over to
  // the other by itself.
  Edit73 = forms::Field(*this, "Edit73", GroupBox35, u8"");
  Edit73->OnChange = forms::Handler(this, &TFip_list::Edit73Change);
  Button72 = button("Button72", GroupBox35, u8"ｱﾄﾞﾚｽﾘｽﾄに参加", &TFip_list::Button72Click);
  Button71 = button("Button71", GroupBox35, u8"ﾘｽﾄの更新(参加)", &TFip_list::Button71Click);
  Button70 = button("Button70", GroupBox35, u8"ﾘｽﾄから離脱", &TFip_list::Button70Click);
  ListBox2 = forms::Place(Make<forms::ListBox>("ListBox2"), GroupBox37);
  Button77 = button("Button77", GroupBox37, u8"ﾘｽﾄを通信ページの送信IPにセット", &TFip_list::Button77Click);
  // The list erasers come with their roles.
  Button22 = button("Button22", Panel5, u8"アドレスリストを全消去", &TFip_list::Button22Click);
  Label30 = forms::Place(Make<forms::Label>("Label30"), Panel5);
  Button73 = button("Button73", TabSheet6, u8"アドレスリストを全消去", &TFip_list::Button73Click);
  Label45 = forms::Place(Make<forms::Label>("Label45"), TabSheet6);
  Label25 = forms::Place(Make<forms::Label>("Label25"), Panel5);
  Button5 = button("Button5", Panel8, u8"IPアドレス操作", &TFip_list::Button5Click);
  Button82 = button("Button82", Panel8, u8"ｽﾌﾟﾘｯﾀが張り付いた時", &TFip_list::Button82Click);
  Button79 = button("Button79", GroupBox34, u8"通信ﾍﾟｰｼﾞの遠隔操作枠を表示", &TFip_list::Button79Click);
  Button75 = button("Button75", GroupBox34, u8"ﾒﾝﾊﾞｰを通信ﾍﾟｰｼﾞのﾌﾞﾘｯｼﾞにｾｯﾄ", &TFip_list::Button75Click);
  // The element type is spelled out because the list mixes buttons and labels; a plain braced list
  // of different pointer types would not compile.
  for (forms::Control* hidden :
       std::initializer_list<forms::Control*>{Button22, Label30, Button73, Label45, Label25, Button5, Button82})
    hidden->Hide();
  CheckBox6 = forms::Box(*this, "CheckBox6", GroupBox5, u8"インターネットのみで通信する。");
  CheckBox29 = forms::Box(*this, "CheckBox29", Panel2, u8"ルータ越え(在宅、HUBなしBrg)");
  CheckBox30 = forms::Box(*this, "CheckBox30", GroupBox33, u8"ルーター越え");
  // Read-only stops typing, not assignment from code. Edit1Change is still needed, because the
  // text can be changed by the program.
  Edit1->SetReadOnly(true);
  Edit1->SetWidth(110);  // "255.255.255.255" whole
  Edit1->OnChange = forms::Handler(this, &TFip_list::Edit1Change);
  RichEdit2 = forms::Place(Make<forms::RichEdit>("RichEdit2"), TabSheet1);
  Memo1 = forms::Place(Make<forms::Memo>("Memo1"), TabSheet1);
  RichEdit2->Hide();
  Memo1->Hide();
  IdHTTP1 = Make<net::HttpClient>("IdHTTP1");
  // Both header values are the defaults of Indy's HTTP client. They are set explicitly on
  // net::HttpClient, so a server that looks at them sees the same kind of client.
  IdHTTP1->UserAgent = "Mozilla/3.0 (compatible; Indy Library)";
  IdHTTP1->Accept = "text/html, */*";
}

// Adds option boxes to groups that already exist and builds the eight search rows in GroupBox7.
// CreatePageControls and CreateAddressListControls must both have run before it.
void TFip_list::CreateCaptionNetworkControls() {
  CheckBox31 = forms::Box(*this, "CheckBox31", Panel6, u8"ﾊﾟﾝﾁ記録");
  CheckBox42 = forms::Box(*this, "CheckBox42", Panel6, u8"詳細");
  // Placed in GroupBox5, which also holds GroupBox7; the "IPs below" of the caption are the search
  // rows made at the end of this routine.
  CheckBox44 = forms::Box(*this, "CheckBox44", GroupBox5, u8"ｲﾝﾀｰﾈｯﾄ固定(下のIPのみ通信)");
  CheckBox47 = forms::Box(*this, "CheckBox47", GroupBox15, u8"不整通信ﾁｪｯｸ");
  CheckBox72 = forms::Box(*this, "CheckBox72", GroupBox26, u8"⑩追加・表示");
  CheckBox74 = forms::Box(*this, "CheckBox74", GroupBox26, u8"速く");
  CheckBox75 = forms::Box(*this, "CheckBox75", Panel7, u8"このﾊﾟｿｺﾝは表示機");
  CheckBox77 = forms::Box(*this, "CheckBox77", GroupBox26, u8"①班内表示");
  CheckBox78 = forms::Box(*this, "CheckBox78", GroupBox26, u8"速く");
  CheckBox81 = forms::Box(*this, "CheckBox81", GroupBox26, u8"ハーフ");
  // The rows' tick boxes with their designed clicks, all served by SearchRowClick.
  const char* const enableNames[8] = {
      "CheckBox1",   // CheckBox1Click
      "CheckBox2",   // CheckBox2Click
      "CheckBox3",   // CheckBox3Click
      "CheckBox4",   // CheckBox4Click
      "CheckBox8",   // CheckBox8Click
      "CheckBox9",   // CheckBox9Click
      "CheckBox10",  // CheckBox10Click
      "CheckBox11",  // CheckBox11Click
  };
  // The names are listed in tables because the numbers do not run on evenly, unlike those of the
  // bridge rows. Row 3 is CheckBox4, Edit16 and Edit5, row 4 is CheckBox8, Edit17 and Edit6, and
  // the last address is Edit12, not Edit9. Computing them from the row number would give wrong
  // names.
  const char* const nameNames[8] = {"Edit13", "Edit14", "Edit15", "Edit16", "Edit17", "Edit18", "Edit19", "Edit20"};
  const char* const addressNames[8] = {"Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit12"};
  // The three tables have 8 entries each, so SearchRowEnables, which sets the number of rounds,
  // must not be longer than that.
  for (size_t row = 0; row < SearchRowEnables.size(); ++row) {
    SearchRowEnables[row] = forms::Box(*this, enableNames[row], GroupBox7, nullptr);
    SearchRowEnables[row]->OnClick = forms::Handler(this, &TFip_list::SearchRowClick);
    SearchRowNames[row] = forms::Field(*this, nameNames[row], GroupBox7, u8"");
    SearchRowAddresses[row] = forms::Field(*this, addressNames[row], GroupBox7, u8"");
    // The address cannot be typed in and has to be set by code, while the name beside it stays
    // editable. The loop for the bridge rows does not lock its address fields in this way.
    SearchRowAddresses[row]->SetReadOnly(true);
  }
}

// The bridge options and addresses that the main window's channel change and
// no-log modes set.
void TFip_list::CreateConnectionControls() {
  // The two sides are check boxes, not radio buttons, so ticking one does not clear the other by
  // itself, and no click handler is attached at this point.
  CheckBox91 = forms::Box(*this, "CheckBox91", GroupBox55, u8"VPN入力者側(自分のIP枠)");
  CheckBox92 = forms::Box(*this, "CheckBox92", GroupBox55, u8"表示機側(ｸﾞﾛｰﾊﾞﾙIP枠)");
  CheckBox93 = forms::Box(*this, "CheckBox93", GroupBox56, u8"表示機側IPをIP枠で指定する");
  // The field starts with a prompt, "choose the LAN-side IP from below", and not with an address.
  // Code that reads it has to expect text that is not an IP until an entry has been taken over;
  // the "below" is ListBox3.
  Edit77 = forms::Field(*this, "Edit77", GroupBox56, u8"下からLAN側IPを選択");
  ListBox3 = forms::Place(Make<forms::ListBox>("ListBox3"), GroupBox56);
  Edit72 = forms::Field(*this, "Edit72", GroupBox33, u8"192.168.1.100");
}
