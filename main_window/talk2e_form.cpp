// Form description of Ttalk2e: its controls and their design-time properties.
#include "main_window/talk2e.h"

#include "main_window/udp_start.h"
#include "platform/forms/designer.h"

Ttalk2e* talk2e = nullptr;

using forms::Handler;
using forms::Place;
using forms::Field;

namespace {

forms::TabSheet* Page(Ttalk2e& form, const char* name, const char8_t* caption) {
  return Place(form.Make<forms::TabSheet>(name, form.PageControl1), form.PageControl1, caption);
}

}  // namespace

const std::string& MainCaption() { return sj(u8"Hanaso1.0.0 (ctrl+d)"); }

Ttalk2e::Ttalk2e(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(MainCaption());

  PageControl1 = Place(Make<forms::PageControl>("PageControl1"), this);
  PageControl1->SetVisible(false);
  TabSheet1 = Page(*this, "TabSheet1", u8"表示・入力");
  TabSheet4 = Page(*this, "TabSheet4", u8"選択");
  TabSheet5 = Page(*this, "TabSheet5", u8"補W1");
  TabSheet12 = Page(*this, "TabSheet12", u8"補W2");
  partner = Page(*this, "partner", u8"ﾊﾟｰﾄﾅ");
  TabSheet2 = Page(*this, "TabSheet2", u8"表示1");
  TabSheet3 = Page(*this, "TabSheet3", u8"表示2");
  TabSheet10 = Page(*this, "TabSheet10", u8"表示3");
  TabSheet8 = Page(*this, "TabSheet8", u8"表示4");
  TabSheet13 = Page(*this, "TabSheet13", u8"訂正");
  TabSheet6 = Page(*this, "TabSheet6", u8"入力1");
  TabSheet11 = Page(*this, "TabSheet11", u8"入力2");
  TabSheet7 = Page(*this, "TabSheet7", u8"保存");
  TabSheet9 = Page(*this, "TabSheet9", u8"説明");

  // Display and input.
  Panel6 = Place(Make<forms::Panel>("Panel6"), TabSheet1);
  Panel6->SetBounds(0, 0, 640, 330);
  Image1 = Place(Make<forms::Image>("Image1"), Panel6);
  Image2 = Place(Make<forms::Image>("Image2"), this);
  Image2->SetVisible(false);
  RichEdit2 = Place(Make<forms::RichEdit>("RichEdit2"), Panel6);
  RichEdit2->Lines().Add(sj(u8"文先頭　"));
  for (int i = 0; i < 19; ++i) RichEdit2->Lines().Add("");
  Panel1 = Place(Make<forms::Panel>("Panel1"), TabSheet1);
  RichEdit1 = Place(Make<forms::RichEdit>("RichEdit1"), Panel1);
  RichEdit27 = Place(Make<forms::RichEdit>("RichEdit27"), Panel1);
  Button12 = Place(Make<forms::Button>("Button12"), Panel1, u8"ワ");
  Button13 = Place(Make<forms::Button>("Button13"), Panel1, u8"再");
  Button14 = Place(Make<forms::Button>("Button14"), Panel1, u8"送");
  for (forms::Button* button : {Button12, Button13, Button14}) button->SetHeight(22);
  Edit77 = Field(*this, "Edit77", TabSheet1, u8"");
  Memo1 = Place(Make<forms::Memo>("Memo1"), TabSheet1);
  Memo3 = Place(Make<forms::Memo>("Memo3"), TabSheet1);
  RichEdit6 = Place(Make<forms::RichEdit>("RichEdit6"), this);
  RichEdit6->SetVisible(false);
  RichEdit3 = Place(Make<forms::RichEdit>("RichEdit3"), TabSheet9);
  RichEdit8 = Place(Make<forms::RichEdit>("RichEdit8"), TabSheet10);
  RichEdit8->SetVisible(false);

  // Own PC and members.
  GroupBox1 = Place(Make<forms::GroupBox>("GroupBox1"), partner, u8"自分のパソコン");
  GroupBox3 = Place(Make<forms::GroupBox>("GroupBox3"), partner, u8"班のメンバー一覧");
  Edit30 = Field(*this, "Edit30", GroupBox1, u8"");
  Edit35 = Field(*this, "Edit35", GroupBox1, u8"読込み失敗");
  ListBox2 = Place(Make<forms::ListBox>("ListBox2"), GroupBox1);
  ListBox2->SetVisible(false);
  Button39 = Place(Make<forms::Button>("Button39"), GroupBox1, u8"ＩＰ再読込み");
  const char* enableNames[8] = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4",
                                "CheckBox25", "CheckBox26", "CheckBox27", "CheckBox28"};
  const char* nameNames[8] = {"Edit36", "Edit37", "Edit38", "Edit39", "Edit81", "Edit82", "Edit83", "Edit84"};
  const char* addressNames[8] = {"Edit3", "Edit13", "Edit14", "Edit15", "Edit85", "Edit86", "Edit87", "Edit88"};
  for (int k = 0; k < 8; ++k) {
    MemberEnable[k] = Place(Make<forms::CheckBox>(enableNames[k]), GroupBox3);
    MemberName[k] = Field(*this, nameNames[k], GroupBox3, u8"");
    MemberAddress[k] = Field(*this, addressNames[k], GroupBox3, u8"");
  }
  CheckBox1 = MemberEnable[0];
  CheckBox2 = MemberEnable[1];
  CheckBox25 = MemberEnable[4];
  Edit3 = MemberAddress[0];
  ComboBox2 = Place(Make<forms::ComboBox>("ComboBox2"), partner);
  for (int c = 1; c <= 12; ++c) ComboBox2->Items().Add(std::to_string(c) + "ch");
  ComboBox2->SetItemIndex(0);
  CheckBox22 = Place(Make<forms::CheckBox>("CheckBox22"), partner, u8"入力をＬＡＮに流す。");
  Edit1 = Field(*this, "Edit1", partner, u8"仮の合言葉をここに入れる");
  Edit1->SetMaxLength(254);

  // Display options.
  CheckBox_9s_23 = Place(Make<forms::CheckBox>("CheckBox_9s_23"), TabSheet2, u8"警告、操作説明ﾒｯｾｰｼﾞを表示する。");
  CheckBox_9s_23->SetChecked(true);
  RadioButton14 = Place(Make<forms::RadioButton>("RadioButton14"), TabSheet4, u8"初心者用");
  RadioButton18 = Place(Make<forms::RadioButton>("RadioButton18"), TabSheet4, u8"上級者用（全機能）");
  CheckBox5 = Place(Make<forms::CheckBox>("CheckBox5"), TabSheet3, u8"スクロール速度自動加速");
  CheckBox124 = Place(Make<forms::CheckBox>("CheckBox124"), TabSheet3, u8"行桁固定で拡大表示(枠なし画面)");
  Edit8 = Field(*this, "Edit8", TabSheet2, u8"6");
  Edit9 = Field(*this, "Edit9", TabSheet3, u8"2");
  Edit10 = Field(*this, "Edit10", TabSheet3, u8"30");
  Edit11 = Field(*this, "Edit11", TabSheet3, u8"30");
  Edit12 = Field(*this, "Edit12", TabSheet2, u8"60");
  Edit43 = Field(*this, "Edit43", TabSheet3, u8"5");
  Edit44 = Field(*this, "Edit44", TabSheet3, u8"2");
  Edit_9s_21 = Field(*this, "Edit_9s_21", TabSheet8, u8"2");
  Edit_9s_18 = Field(*this, "Edit_9s_18", TabSheet8, u8"18");
  Edit_9s_19 = Field(*this, "Edit_9s_19", TabSheet8, u8"2");

  // Windows.
  Button15 = Place(Make<forms::Button>("Button15"), TabSheet5, u8"メッセージウィンド");
  CheckBox106 = Place(Make<forms::CheckBox>("CheckBox106"), TabSheet5, u8"常に前面にする");
  CheckBox106->SetChecked(true);
  CheckBox115 = Place(Make<forms::CheckBox>("CheckBox115"), TabSheet5, u8"ウィンドを最小化しても自動的に戻る");

  // Saving and others.
  CheckBox39 = Place(Make<forms::CheckBox>("CheckBox39"), TabSheet7, u8"Hanaso終了時に自動保存する。");
  CheckBox127 = Place(Make<forms::CheckBox>("CheckBox127"), TabSheet7);
  CheckBox127->SetVisible(false);
  CheckBox131 = Place(Make<forms::CheckBox>("CheckBox131"), TabSheet7,
                      u8"【テスト用】Ｚｅｄｒａページのチェックライト枠を出す");
  CheckBox131->SetVisible(false);
  Edit92 = Field(*this, "Edit92", TabSheet7, u8"10");
  CheckBox44 = Place(Make<forms::CheckBox>("CheckBox44"), TabSheet11, u8"一分間の文字数表示");
  CheckBox32 = Place(Make<forms::CheckBox>("CheckBox32"), TabSheet11, u8"記録を説明ページに保存");
  CheckBox81 = Place(Make<forms::CheckBox>("CheckBox81"), TabSheet10, u8"ＰＣテイクでノートを取る");
  CheckBox88 = Place(Make<forms::CheckBox>("CheckBox88"), TabSheet10, u8"送信開始");
  Memo5 = Place(Make<forms::Memo>("Memo5"), TabSheet7);
  Memo5->SetVisible(false);
  Label67 = Place(Make<forms::Label>("Label67"), TabSheet7, u8"読み込み無し");

  OpenDialog1 = Make<forms::OpenDialog>("OpenDialog1");
  SaveDialog1 = Make<forms::SaveDialog>("SaveDialog1");
  Timer1 = Make<forms::Timer>("Timer1");
  Timer1->SetInterval(0);
  Timer2 = Make<forms::Timer>("Timer2");
  Timer2->SetInterval(0);

  IdUDPServer1 = Make<net::UdpServer>("IdUDPServer1");
  IdUDPServer2 = Make<net::UdpServer>("IdUDPServer2");
  IdUDPServer3 = Make<net::UdpServer>("IdUDPServer3");
  IdUDPServer4 = Make<net::UdpServer>("IdUDPServer4");
  IdUDPServer5 = Make<net::UdpServer>("IdUDPServer5");
  IdUDPServer6 = Make<net::UdpServer>("IdUDPServer6");
  IdUDPServer7 = Make<net::UdpServer>("IdUDPServer7");
  IdUDPServer8 = Make<net::UdpServer>("IdUDPServer8");
  IdUDPServer9 = Make<net::UdpServer>("IdUDPServer9");
  IdUDPServer10 = Make<net::UdpServer>("IdUDPServer10");
  StartUdpServer(*IdUDPServer1, 6711, true);
  StartUdpServer(*IdUDPServer2, 6712, true);
  StartUdpServer(*IdUDPServer3, 6713, true);
  StartUdpServer(*IdUDPServer4, 6719, true);
  StartUdpServer(*IdUDPServer5, 6740, true);
  StartUdpServer(*IdUDPServer6, 6718, true);
  StartUdpServer(*IdUDPServer7, 6721, true);
  StartUdpServer(*IdUDPServer8, 6722, true);
  StartUdpServer(*IdUDPServer9, 6723, true);
  StartUdpServer(*IdUDPServer10, 6724, true);

  CreateDisplayControls();
  CreateRouterControls();
  CreateInputControls();

  OnCreate = Handler(this, &Ttalk2e::FormCreate);
  OnClose = [this](forms::Component* sender, forms::CloseAction& action) { FormClose(sender, action); };
  Timer2->OnTimer = Handler(this, &Ttalk2e::Timer2Timer);
  CheckBox_9s_23->OnClick = Handler(this, &Ttalk2e::CheckBox_9s_23Click);
  Button15->OnClick = Handler(this, &Ttalk2e::Button15Click);
  CheckBox106->OnClick = Handler(this, &Ttalk2e::CheckBox106Click);
  Edit1->OnChange = Handler(this, &Ttalk2e::Edit1Change);
}
