// Form description of TFoshirase_9i: its controls and their design-time properties.
#include "side_channels/oshirase_9i.h"

#include "main_window/udp_endpoint.h"
#include "main_window/window_lists.h"
#include "platform/forms/designer.h"
#include "platform/text/numbers.h"

using forms::Arrows;
using forms::Box;
using forms::Field;
using forms::Group;
using forms::Handler;
using forms::LabelText;
using forms::PushButton;

namespace {

// The system's window-text colour: the ticker font's colour at creation.
constexpr gfx::Color kWindowTextColour = static_cast<gfx::Color>(0x80000008);

// Arrows beside a field, standing at the number it shows.
forms::UpDown* FieldArrows(forms::Component& owner, const char* name, forms::Edit* field, int min, int max,
                           int step = 1) {
  forms::UpDown* arrows = Arrows(owner, name, field, min, max, step);
  // The field's starting text is the only source for the arrows' start: "50" puts them at 50, and
  // a text that is no number would put them at min.
  arrows->SetPosition(text::ParseInt(field->Text()).value_or(min));
  return arrows;
}

}  // namespace

// Builds the window from the outside in: the picture and the page control, then the helpers
// without a place on a page, then the contents of the two pages, and last the window's own events.
// The pages must exist before CreateSendPage and CreateSettingsPage, which use them as parents.
// Each control is also given its name as a string, and the placement tables refer to it by that
// name, so a rename has to be made in both places.
TFoshirase_9i::TFoshirase_9i(forms::Component* owner, std::string name) : TFoshirase_9iShared(owner, std::move(name)) {
  SetCaption(sj(u8"お知らせ(ctrl+o)"));
  SetFormStyle(forms::FormStyle::StayOnTop);  // as "前面に表示" starts
  // The ticker picture lies under the pages, which hide it in the settings look.
  Image2 = forms::Place(Make<forms::Image>("Image2"), this);
  Image2->OnMouseMove = Handler(this, &TFoshirase_9i::Image2MouseMove);
  PageControl1 = forms::Place(Make<forms::PageControl>("PageControl1"), this);
  PageControl1->SetAlign(forms::Align::Client);
  TabSheet3 = forms::Page(*this, "TabSheet3", PageControl1, u8"送信");
  TabSheet2 = forms::Page(*this, "TabSheet2", PageControl1, u8"設定");
  Edit77 = Field(*this, "Edit77", this, u8"");
  // No width rather than hidden: a hidden control cannot take the keyboard focus, and this one has
  // to.
  Edit77->SetBounds(0, 0, 0, 22);
  Edit77->OnKeyDown = Handler(this, &TFoshirase_9i::Edit77KeyDown);
  Timer1 = Make<forms::Timer>("Timer1");
  // The clock stays off, with no interval, until StartTelopDisplay sets the interval and then
  // enables it.
  Timer1->SetEnabled(false);
  Timer1->SetInterval(0);
  Timer1->OnTimer = Handler(this, &TFoshirase_9i::Timer1Timer);
  FontDialog1 = Make<forms::FontDialog>("FontDialog1");
  FontDialog1->Font.SetHeight(48);
  FontDialog1->Font.Color = kWindowTextColour;
  ColorDialog1 = Make<forms::ColorDialog>("ColorDialog1");
  ColorDialog1->SelColor = gfx::kWhite;
  Memo5 = forms::Place(Make<forms::Memo>("Memo5"), this);
  Memo5->SetVisible(false);
  // Each memo line is sent as one datagram. With wrapping on, a long telop text could come back as
  // several lines and break its block.
  Memo5->SetWordWrap(false);
  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1", &TelopPort);
  CreateSendPage();
  CreateSettingsPage();
  PageControl1->SetActivePage(TabSheet3);
  // Hooked only after both pages are filled, because FormResize works on GroupBox1 and Edit1,
  // which are null before CreateSendPage.
  OnResize = Handler(this, &TFoshirase_9i::FormResize);
  OnCreate = Handler(this, &TFoshirase_9i::FormCreate);
  CreateTelopReceiver();
  // The labels are given by name, so this call follows the creation of the pages.
  FollowWindowColours(*this, {"Label9", "Label4"});
  ShowChannelInCaption(*this, u8" : お知らせ(ctrl+o)");
  JoinWindowGroup(WindowGroup::FrontMost, *this);
}

// "送信": the text, this PC's test display, and the sends. FormResize
// widens the group and the text with the window.
void TFoshirase_9i::CreateSendPage() {
  // Created first, as the parent of the text and the buttons. The two receive boxes and Label9 sit
  // directly on the page instead.
  GroupBox1 = Group(*this, "GroupBox1", TabSheet3, u8"お知らせ（テロップ）");
  Edit1 = Field(*this, "Edit1", GroupBox1, u8"");
  // A hint is only painted: the text stays empty, so the hint itself is neither shown as a telop
  // nor sent.
  Edit1->SetTextHint(TelopTextHint());
  // 1000 bytes are 500 double-byte characters. Against the limit of 1023 bytes for a telop
  // datagram this leaves 23 for the rest of the line, before any growth by enciphering.
  Edit1->SetMaxLength(1000);
  Edit1->OnChange = Handler(this, &TFoshirase_9i::Edit1Change);
  Button1 = PushButton(*this, "Button1", GroupBox1, u8"表示");
  Button1->OnClick = Handler(this, &TFoshirase_9i::Button1Click);
  Button2 = PushButton(*this, "Button2", GroupBox1, u8"表示停止");
  Button2->OnClick = Handler(this, &TFoshirase_9i::Button2Click);
  Label4 = LabelText(*this, "Label4", GroupBox1, u8"テスト表示は、F1キーを押してから「表示停止」で終わります。");
  Button5 = PushButton(*this, "Button5", GroupBox1, u8"送信");
  Button5->OnClick = Handler(this, &TFoshirase_9i::Button5Click);
  Button6 = PushButton(*this, "Button6", GroupBox1, u8"停止送信");
  Button6->OnClick = Handler(this, &TFoshirase_9i::Button6Click);
  Button7 = PushButton(*this, "Button7", GroupBox1, u8"前ロールにする");
  Button7->OnClick = Handler(this, &TFoshirase_9i::Button7Click);
  // Starts ticked, so a new window is set not to receive telops, while the box for refusing only
  // the settings starts clear.
  CheckBox12 = Box(*this, "CheckBox12", TabSheet3, u8"テロップを受信しない", true);
  CheckBox12->OnClick = Handler(this, &TFoshirase_9i::CheckBox12Click);
  CheckBox13 = Box(*this, "CheckBox13", TabSheet3, u8"設定を受信しない");
  Label9 = LabelText(*this, "Label9", TabSheet3, u8"入力者は、「受信しない」のチェックを必ず入れてください。");
  // Each entry is left, top, width and height within the control's own parent. Edit1 ends at 8 +
  // 586 = 594 inside a group 604 wide, and the group ends at 122, above CheckBox12 at 130.
  forms::PlaceNamed(*this, {
      {"GroupBox1", 6, 6, 604, 116},
      {"Edit1", 8, 22, 586, 22},
      {"Button1", 8, 52, 80, 24},
      {"Button2", 94, 52, 80, 24},
      {"Label4", 182, 56, 380, 16},
      {"Button5", 8, 84, 80, 24},
      {"Button6", 94, 84, 80, 24},
      {"Button7", 180, 84, 110, 24},
      {"CheckBox12", 6, 130, 240, 20},
      {"CheckBox13", 6, 152, 240, 20},
      {"Label9", 6, 178, 380, 16},
  });
}

// "設定": the look on the left, the basic settings that a block carries
// with "この枠内の基本設定も送信する" and the end actions on the right.
void TFoshirase_9i::CreateSettingsPage() {
  // The starting tick is given before the click handler is attached, so building the page does not
  // run CheckBox4Click. The other boxes that start ticked and have a handler follow the same
  // order.
  CheckBox4 = Box(*this, "CheckBox4", TabSheet2, u8"表示上部に同じ幅で重ねて表示する", true);
  CheckBox4->OnClick = Handler(this, &TFoshirase_9i::CheckBox4Click);
  CheckBox14 = Box(*this, "CheckBox14", TabSheet2, u8"表示下部に同じ幅で重ねて表示する");
  CheckBox14->OnClick = Handler(this, &TFoshirase_9i::CheckBox14Click);
  CheckBox3 = Box(*this, "CheckBox3", TabSheet2, u8"高さを文字大きさで自動調整する。", true);
  CheckBox3->OnClick = Handler(this, &TFoshirase_9i::CheckBox3Click);
  GroupBox2 = Group(*this, "GroupBox2", TabSheet2, u8"位置・大きさを指定する（*1)");
  // This label and the ones below are kept in no member. Their names exist so that
  // PlaceSettingsPage can find them.
  LabelText(*this, "Edit5Label", GroupBox2, u8"高さ");
  Edit5 = Field(*this, "Edit5", GroupBox2, u8"100");
  UpDown4 = FieldArrows(*this, "UpDown4", Edit5, 1, 9999, 10);
  LabelText(*this, "Edit6Label", GroupBox2, u8"幅");
  Edit6 = Field(*this, "Edit6", GroupBox2, u8"640");
  UpDown5 = FieldArrows(*this, "UpDown5", Edit6, 1, 9999, 10);
  LabelText(*this, "Edit7Label", GroupBox2, u8"縦位置");
  Edit7 = Field(*this, "Edit7", GroupBox2, u8"0");
  // Unlike height and width, which start at 1, the two positions may be negative: a window can lie
  // partly off the screen or on a monitor to the left or above.
  UpDown6 = FieldArrows(*this, "UpDown6", Edit7, -999, 9999, 10);
  LabelText(*this, "Edit8Label", GroupBox2, u8"横位置");
  Edit8 = Field(*this, "Edit8", GroupBox2, u8"0");
  UpDown7 = FieldArrows(*this, "UpDown7", Edit8, -999, 9999, 10);
  LabelText(*this, "Edit9Label", GroupBox2, u8"増分");
  Edit9 = Field(*this, "Edit9", GroupBox2, u8"10");
  // The field starts at 10, the same step the four pairs of arrows above are created with, so the
  // shown increment holds from the start. Its own arrows go by 1.
  UpDown8 = FieldArrows(*this, "UpDown8", Edit9, 1, 999);
  CheckBox6 = Box(*this, "CheckBox6", GroupBox2, u8"ﾊﾟｰﾄﾅに連続送信");
  CheckBox6->OnClick = Handler(this, &TFoshirase_9i::CheckBox6Click);
  CheckBox11 = Box(*this, "CheckBox11", TabSheet2, u8"スクロールを左端で止める");
  CheckBox11->OnClick = Handler(this, &TFoshirase_9i::CheckBox11Click);

  forms::GroupBox* basic = Group(*this, "BasicSettingsGroup", TabSheet2, u8"基本設定");
  CheckBox7 = Box(*this, "CheckBox7", basic, u8"この枠内の基本設定も送信する", true);
  LabelText(*this, "Edit2Label", basic, u8"スクロール間隔");
  Edit2 = Field(*this, "Edit2", basic, u8"50");
  // The arrows reach 0, but StartTelopDisplay takes 0 as its default of 50 ms, so the shortest
  // interval they can really set is 5.
  UpDown1 = FieldArrows(*this, "UpDown1", Edit2, 0, 1000, 5);
  LabelText(*this, "Edit3Label", basic, u8"スクロール移動量");
  // Three pixels every 50 ms are nominally 60 pixels a second: the front of the text needs 214
  // ticks, about 10.7 seconds, to cross a picture 640 wide. A value of 0 is taken as 1 by the
  // timer.
  Edit3 = Field(*this, "Edit3", basic, u8"3");
  UpDown2 = FieldArrows(*this, "UpDown2", Edit3, 0, 9999);
  // Starts clear, so a telop runs one pass and then ends through StopTelopDisplay.
  CheckBox1 = Box(*this, "CheckBox1", basic, u8"繰り返す");
  LabelText(*this, "Edit4Label", basic, u8"回数");
  Edit4 = Field(*this, "Edit4", basic, u8"0");
  UpDown3 = FieldArrows(*this, "UpDown3", Edit4, 0, 9999);
  Button3 = PushButton(*this, "Button3", basic, u8"フォント");
  Button3->OnClick = Handler(this, &TFoshirase_9i::Button3Click);
  Button4 = PushButton(*this, "Button4", basic, u8"背景色");
  Button4->OnClick = Handler(this, &TFoshirase_9i::Button4Click);
  // Has to agree with the StayOnTop style set in the constructor: the handler is attached after
  // the tick, so nothing brings the two into line at creation.
  CheckBox2 = Box(*this, "CheckBox2", basic, u8"前面に表示", true);
  CheckBox2->OnClick = Handler(this, &TFoshirase_9i::CheckBox2Click);

  forms::GroupBox* ending = Group(*this, "EndActionsGroup", TabSheet2, u8"表示が終わった時");
  // Ticked, this makes StopTelopDisplay hide the whole window when a telop ends.
  CheckBox5 = Box(*this, "CheckBox5", ending, u8"テロップウィンドを消す(*2)", true);
  CheckBox8 = Box(*this, "CheckBox8", ending, u8"設定画面を表示する(*2)", true);
  CheckBox10 = Box(*this, "CheckBox10", ending, u8"その時、高さを初期値に戻す", true);
  CheckBox9 = Box(*this, "CheckBox9", ending, u8"上(*1)で指定した位置に移動する", true);
  LabelText(*this, "LeftEdgeNote", ending, u8"(*2)は、左端で止める時は外します。");
  // Follows the last control of the page, since the table places controls by name and they must
  // exist by then.
  PlaceSettingsPage();

  // The change and arrow handlers are attached last. Filling the fields and setting the arrows
  // above therefore runs none of them, and when one does run, every field and arrow pair on the
  // page exists.
  Edit2->OnChange = Handler(this, &TFoshirase_9i::Edit2Change);
  Edit3->OnChange = Handler(this, &TFoshirase_9i::Edit3Change);
  Edit4->OnChange = Handler(this, &TFoshirase_9i::Edit4Change);
  Edit5->OnChange = Handler(this, &TFoshirase_9i::Edit5Change);
  Edit6->OnChange = Handler(this, &TFoshirase_9i::Edit6Change);
  Edit7->OnChange = Handler(this, &TFoshirase_9i::Edit7Change);
  Edit8->OnChange = Handler(this, &TFoshirase_9i::Edit8Change);
  Edit9->OnChange = Handler(this, &TFoshirase_9i::Edit9Change);
  UpDown1->OnClick = Handler(this, &TFoshirase_9i::UpDown1Click);
  UpDown2->OnClick = Handler(this, &TFoshirase_9i::UpDown2Click);
  UpDown3->OnClick = Handler(this, &TFoshirase_9i::UpDown3Click);
  UpDown4->OnClick = Handler(this, &TFoshirase_9i::UpDown4Click);
  UpDown5->OnClick = Handler(this, &TFoshirase_9i::UpDown5Click);
  UpDown6->OnClick = Handler(this, &TFoshirase_9i::UpDown6Click);
  UpDown7->OnClick = Handler(this, &TFoshirase_9i::UpDown7Click);
  UpDown8->OnClick = Handler(this, &TFoshirase_9i::UpDown8Click);
}

// Two columns; each field beside the label that names it, its arrows at its right.
void TFoshirase_9i::PlaceSettingsPage() {
  // In the position group a field starts at 50 and is 50 wide, so its arrows begin at 100 without
  // a gap. Rows are 26 apart, and labels sit 3 lower than their fields to line up with the text.
  // The left column ends at 256 and the right one starts at 268. CheckBox10 is indented to 24
  // because it applies only together with CheckBox8 above it.
  forms::PlaceNamed(*this, {
      {"CheckBox4", 6, 6, 250, 20},
      {"CheckBox14", 6, 28, 250, 20},
      {"CheckBox3", 6, 50, 250, 20},

      {"GroupBox2", 6, 74, 250, 104},
      {"Edit5Label", 8, 24, 40, 16},
      {"Edit5", 50, 21, 50, 22},
      {"UpDown4", 100, 21, 17, 22},
      {"Edit6Label", 126, 24, 40, 16},
      {"Edit6", 168, 21, 50, 22},
      {"UpDown5", 218, 21, 17, 22},
      {"Edit7Label", 8, 50, 40, 16},
      {"Edit7", 50, 47, 50, 22},
      {"UpDown6", 100, 47, 17, 22},
      {"Edit8Label", 126, 50, 40, 16},
      {"Edit8", 168, 47, 50, 22},
      {"UpDown7", 218, 47, 17, 22},
      {"Edit9Label", 8, 76, 40, 16},
      {"Edit9", 50, 73, 50, 22},
      {"UpDown8", 100, 73, 17, 22},
      {"CheckBox6", 126, 75, 118, 20},
      {"CheckBox11", 6, 184, 250, 20},

      {"BasicSettingsGroup", 268, 6, 300, 152},
      {"CheckBox7", 8, 20, 284, 20},
      {"Edit2Label", 8, 47, 110, 16},
      {"Edit2", 120, 44, 50, 22},
      {"UpDown1", 170, 44, 17, 22},
      {"Edit3Label", 8, 73, 110, 16},
      {"Edit3", 120, 70, 50, 22},
      {"UpDown2", 170, 70, 17, 22},
      {"CheckBox1", 8, 97, 80, 20},
      {"Edit4Label", 90, 99, 28, 16},
      {"Edit4", 120, 96, 50, 22},
      {"UpDown3", 170, 96, 17, 22},
      {"Button3", 8, 122, 80, 24},
      {"Button4", 94, 122, 80, 24},
      {"CheckBox2", 184, 124, 108, 20},

      {"EndActionsGroup", 268, 164, 300, 128},
      {"CheckBox5", 8, 20, 284, 20},
      {"CheckBox8", 8, 42, 284, 20},
      {"CheckBox10", 24, 64, 268, 20},
      {"CheckBox9", 8, 86, 284, 20},
      {"LeftEdgeNote", 8, 108, 284, 16},
  });
}
