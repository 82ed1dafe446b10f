// Form description of TFoshirase_9i: its controls and their design-time properties.
#include "side_channels/oshirase_9i.h"

#include "main_window/udp_endpoint.h"
#include "platform/forms/designer.h"

using forms::Arrows;
using forms::Box;
using forms::Field;
using forms::Group;
using forms::Handler;
using forms::LabelText;
using forms::PushButton;

TFoshirase_9i::TFoshirase_9i(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"お知らせ(ctrl+o)"));
  // The ticker picture lies under the pages, which hide it in the settings look.
  Image2 = forms::Place(Make<forms::Image>("Image2"), this);
  Image2->OnMouseMove = Handler(this, &TFoshirase_9i::Image2MouseMove);
  PageControl1 = forms::Place(Make<forms::PageControl>("PageControl1"), this);
  PageControl1->SetAlign(forms::Align::Client);
  TabSheet3 = forms::Page(*this, "TabSheet3", PageControl1, u8"送信");
  TabSheet2 = forms::Page(*this, "TabSheet2", PageControl1, u8"設定");
  Edit77 = Field(*this, "Edit77", this, u8"");
  Edit77->SetWidth(0);
  Edit77->OnKeyDown = Handler(this, &TFoshirase_9i::Edit77KeyDown);
  Timer1 = Make<forms::Timer>("Timer1");
  Timer1->SetEnabled(false);
  Timer1->SetInterval(0);
  Timer1->OnTimer = Handler(this, &TFoshirase_9i::Timer1Timer);
  FontDialog1 = Make<forms::FontDialog>("FontDialog1");
  ColorDialog1 = Make<forms::ColorDialog>("ColorDialog1");
  ColorDialog1->SelColor = gfx::kWhite;
  Memo5 = forms::Place(Make<forms::Memo>("Memo5"), this);
  Memo5->SetVisible(false);
  Memo5->SetWordWrap(false);
  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1", &TelopPort);

  // "送信": the text, this PC's test display, and the sends.
  GroupBox1 = Group(*this, "GroupBox1", TabSheet3, u8"お知らせ（テロップ）");
  Edit1 = Field(*this, "Edit1", GroupBox1, u8"ここにお知らせを入力します。（最大５００文字）");
  Edit1->SetMaxLength(1000);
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
  CheckBox12 = Box(*this, "CheckBox12", TabSheet3, u8"テロップを受信しない", true);
  CheckBox12->OnClick = Handler(this, &TFoshirase_9i::CheckBox12Click);
  CheckBox13 = Box(*this, "CheckBox13", TabSheet3, u8"設定を受信しない");
  Label9 = LabelText(*this, "Label9", TabSheet3, u8"入力者は、「受信しない」のチェックを必ず入れてください。");

  // "設定": the look and the end actions.
  CheckBox4 = Box(*this, "CheckBox4", TabSheet2, u8"表示上部に同じ幅で重ねて表示する", true);
  CheckBox4->OnClick = Handler(this, &TFoshirase_9i::CheckBox4Click);
  CheckBox14 = Box(*this, "CheckBox14", TabSheet2, u8"表示下部に同じ幅で重ねて表示する");
  CheckBox14->OnClick = Handler(this, &TFoshirase_9i::CheckBox14Click);
  CheckBox3 = Box(*this, "CheckBox3", TabSheet2, u8"高さを文字大きさで自動調整する。", true);
  CheckBox3->OnClick = Handler(this, &TFoshirase_9i::CheckBox3Click);
  GroupBox2 = Group(*this, "GroupBox2", TabSheet2, u8"位置・大きさを指定する（*1)");
  Edit5 = Field(*this, "Edit5", GroupBox2, u8"100");
  UpDown4 = Arrows(*this, "UpDown4", Edit5, 1, 9999, 10);
  Edit6 = Field(*this, "Edit6", GroupBox2, u8"640");
  UpDown5 = Arrows(*this, "UpDown5", Edit6, 1, 9999, 10);
  Edit7 = Field(*this, "Edit7", GroupBox2, u8"0");
  UpDown6 = Arrows(*this, "UpDown6", Edit7, -999, 9999, 10);
  Edit8 = Field(*this, "Edit8", GroupBox2, u8"0");
  UpDown7 = Arrows(*this, "UpDown7", Edit8, -999, 9999, 10);
  Edit9 = Field(*this, "Edit9", GroupBox2, u8"10");
  UpDown8 = Arrows(*this, "UpDown8", Edit9, 1, 999);
  CheckBox6 = Box(*this, "CheckBox6", GroupBox2, u8"ﾊﾟｰﾄﾅに連続送信");
  CheckBox6->OnClick = Handler(this, &TFoshirase_9i::CheckBox6Click);
  CheckBox11 = Box(*this, "CheckBox11", TabSheet2, u8"スクロールを左端で止める");
  CheckBox11->OnClick = Handler(this, &TFoshirase_9i::CheckBox11Click);
  CheckBox7 = Box(*this, "CheckBox7", TabSheet2, u8"この枠内の基本設定も送信する", true);
  Edit2 = Field(*this, "Edit2", TabSheet2, u8"50");
  UpDown1 = Arrows(*this, "UpDown1", Edit2, 0, 1000, 5);
  Edit3 = Field(*this, "Edit3", TabSheet2, u8"3");
  UpDown2 = Arrows(*this, "UpDown2", Edit3, 0, 9999);
  CheckBox1 = Box(*this, "CheckBox1", TabSheet2, u8"繰り返す");
  Edit4 = Field(*this, "Edit4", TabSheet2, u8"0");
  UpDown3 = Arrows(*this, "UpDown3", Edit4, 0, 9999);
  Button3 = PushButton(*this, "Button3", TabSheet2, u8"フォント");
  Button3->OnClick = Handler(this, &TFoshirase_9i::Button3Click);
  Button4 = PushButton(*this, "Button4", TabSheet2, u8"背景色");
  Button4->OnClick = Handler(this, &TFoshirase_9i::Button4Click);
  CheckBox2 = Box(*this, "CheckBox2", TabSheet2, u8"前面に表示", true);
  CheckBox2->OnClick = Handler(this, &TFoshirase_9i::CheckBox2Click);
  CheckBox5 = Box(*this, "CheckBox5", TabSheet2, u8"テロップウィンドを消す(*2)", true);
  CheckBox8 = Box(*this, "CheckBox8", TabSheet2, u8"設定画面を表示する(*2)", true);
  CheckBox10 = Box(*this, "CheckBox10", TabSheet2, u8"その時、高さを初期値に戻す", true);
  CheckBox9 = Box(*this, "CheckBox9", TabSheet2, u8"上(*1)で指定した位置に移動する", true);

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
  PageControl1->SetActivePage(TabSheet3);
  OnResize = Handler(this, &TFoshirase_9i::FormResize);
  OnCreate = Handler(this, &TFoshirase_9i::FormCreate);
  CreateTelopReceiver();
}
