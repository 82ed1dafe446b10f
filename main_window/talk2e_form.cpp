// Form description of Ttalk2e: the pages, the display and input panels and
// the options of the form shell, with their design-time properties.
#include "main_window/talk2e.h"

#include "platform/forms/designer.h"

using forms::Box;
using forms::Handler;
using forms::Place;
using forms::Field;

namespace {

#ifdef HANASO_DISPLAY_ONLY_EDITION
constexpr bool kDisplayOnlyEditionBuild = true;
#else
constexpr bool kDisplayOnlyEditionBuild = false;
#endif

forms::TabSheet* Page(Ttalk2e& form, const char* name, const char8_t* caption) {
  return Place(form.Make<forms::TabSheet>(name, form.PageControl1), form.PageControl1, caption);
}

}  // namespace

const std::string& MainCaption() { return sj(u8"Hanaso1.0.0 (ctrl+d)"); }

void Ttalk2e::CreateCoreControls() {
  SetCaption(MainCaption());
  // The windows' text colour ("項目文字色") starts as the explanation labels' green.
  SetFontColor(gfx::RGB(0, 128, 0));

  // In the pages' place, shown while they are hidden.
  VideoPanel = Place(Make<forms::Panel>("VideoPanel"), this);
  VideoPanel->SetAlign(forms::Align::Client);
  VideoPanel->SetVisible(false);
  PageControl1 = Place(Make<forms::PageControl>("PageControl1"), this);
  PageControl1->SetAlign(forms::Align::Client);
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

  // Display and input: the display panel fills the page above the input panel.
  Panel6 = Place(Make<forms::Panel>("Panel6"), TabSheet1);
  Panel6->SetAlign(forms::Align::Client);
  Image1 = Place(Make<forms::Image>("Image1"), Panel6);
  Image2 = Place(Make<forms::Image>("Image2"), VideoPanel);
  Image2->SetVisible(false);
  RichEdit2 = Place(Make<forms::RichEdit>("RichEdit2"), Panel6);
  RichEdit2->Lines().Add(sj(u8"文先頭　"));
  for (int i = 0; i < 19; ++i) RichEdit2->Lines().Add("");
  Panel1 = Place(Make<forms::Panel>("Panel1"), TabSheet1);
  Panel1->SetAlign(forms::Align::Bottom);
  Panel1->SetHeight(47);
  RichEdit1 = Place(Make<forms::RichEdit>("RichEdit1"), Panel1);
  RichEdit1->SetBounds(0, 23, 640, 20);
  RichEdit27 = Place(Make<forms::RichEdit>("RichEdit27"), Panel1);
  RichEdit27->SetBounds(50, 0, 750, 20);
  Button12 = Place(Make<forms::Button>("Button12"), Panel1, u8"ワ");
  Button13 = Place(Make<forms::Button>("Button13"), Panel1, u8"再");
  Button14 = Place(Make<forms::Button>("Button14"), Panel1, u8"送");
  // The buttons stand side by side at the left, before the monitor line or
  // the input box (at 50, or 75 with "送" shown).
  int buttonLeft = 0;
  for (forms::Button* button : {Button12, Button13, Button14}) {
    button->SetBounds(buttonLeft, 0, 25, 22);
    buttonLeft += 25;
  }
  // The key catcher sits on the form itself, out of sight: the frameless
  // screen hides the pages, and it must keep the keys there.
  Edit77 = Field(*this, "Edit77", this, u8"");
  PlaceOffScreen(*Edit77);
  Memo1 = Place(Make<forms::Memo>("Memo1"), TabSheet1);
  Memo1->SetVisible(false);  // a work memo
  Memo3 = Place(Make<forms::Memo>("Memo3"), TabSheet1);
  Memo3->SetVisible(false);  // holds a correction page until it is shown
  RichEdit3 = Place(Make<forms::RichEdit>("RichEdit3"), TabSheet9);
  RichEdit3->OnChange = Handler(this, &Ttalk2e::RichEdit3Change);
  RichEdit8 = Place(Make<forms::RichEdit>("RichEdit8"), TabSheet10);
  RichEdit8->SetVisible(false);

  // Options of the form shell.
  CheckBox_9s_23 = Box(*this, "CheckBox_9s_23", TabSheet2, u8"警告、操作説明ﾒｯｾｰｼﾞを表示する。", true);
  RadioButton14 = Place(Make<forms::RadioButton>("RadioButton14"), TabSheet4, u8"初心者用");
  RadioButton18 = Place(Make<forms::RadioButton>("RadioButton18"), TabSheet4, u8"上級者用（全機能）");

  // Windows.
  Button15 = Place(Make<forms::Button>("Button15"), TabSheet5, u8"メッセージウィンド");
  CheckBox106 = Box(*this, "CheckBox106", TabSheet5, u8"常に前面にする", true);
  CheckBox115 = Box(*this, "CheckBox115", TabSheet5, u8"ウィンドを最小化しても自動的に戻る");

  // Saving and others.
  CheckBox39 = Box(*this, "CheckBox39", TabSheet7, u8"Hanaso終了時に自動保存する。");
  CheckBox127 = Box(*this, "CheckBox127", TabSheet7, nullptr, kDisplayOnlyEditionBuild);
  CheckBox127->SetVisible(false);
  CheckBox131 = Box(*this, "CheckBox131", TabSheet7, u8"【テスト用】Ｚｅｄｒａページのチェックライト枠を出す");
  CheckBox131->SetVisible(false);
  Edit92 = Field(*this, "Edit92", TabSheet7, u8"10");
  CheckBox44 = Box(*this, "CheckBox44", TabSheet11, u8"一分間の文字数表示");
  GroupBox20 = forms::Group(*this, "GroupBox20", TabSheet11, u8"入力の記録");
  CheckBox32 = Box(*this, "CheckBox32", GroupBox20, u8"記録を説明ページに保存");
  CheckBox81 = Box(*this, "CheckBox81", TabSheet10, u8"ＰＣテイクでノートを取る");
  CheckBox88 = Box(*this, "CheckBox88", TabSheet10, u8"送信開始");
  Memo5 = Place(Make<forms::Memo>("Memo5"), TabSheet7);
  Memo5->SetVisible(false);
  Label67 = Place(Make<forms::Label>("Label67"), TabSheet7, u8"読み込み無し");

  OpenDialog1 = Make<forms::OpenDialog>("OpenDialog1");
  SaveDialog1 = Make<forms::SaveDialog>("SaveDialog1");
  Timer1 = Make<forms::Timer>("Timer1");
  Timer1->SetInterval(0);
  Timer2 = Make<forms::Timer>("Timer2");
  Timer2->SetInterval(0);

  CheckBox_9s_23->OnClick = Handler(this, &Ttalk2e::CheckBox_9s_23Click);
  Button15->OnClick = Handler(this, &Ttalk2e::Button15Click);
  CheckBox106->OnClick = Handler(this, &Ttalk2e::CheckBox106Click);

  // === Screen modes and the display surfaces' mouse (screen_modes.cpp, surface_mouse.cpp) ===
  Button12->SetHint(sj(u8"ワープロ画面へ切り替え。ｔａｂとＥｎｔｅｒで押します。"));
  Button13->SetHint(sj(u8"スムーズ画面の再表示です。この画面を開いたら一度は押す習慣をつけてください。"));
  Button14->SetHint(sj(u8"ワープロ画面の修正をパートナーに転送します。ＴａｂとＥｎｔｅｒで押します。"));
  Button14->SetVisible(false);
  Edit77->SetVisible(false);
  Edit77->OnKeyDown = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { Edit77KeyDown(s, k, sh); };
  Button12->OnClick = Handler(this, &Ttalk2e::Button12Click);
  Button13->OnClick = Handler(this, &Ttalk2e::Button13Click);
  Button14->OnClick = Handler(this, &Ttalk2e::Button14Click);
  Image1->OnMouseDown = [this](forms::Component* s, forms::MouseButton b, forms::ShiftState sh, int x, int y) {
    Image1MouseDown(s, b, sh, x, y);
  };
  Image1->OnMouseMove = [this](forms::Component* s, forms::ShiftState sh, int x, int y) { Image1MouseMove(s, sh, x, y); };
  Image1->OnMouseUp = [this](forms::Component* s, forms::MouseButton b, forms::ShiftState sh, int x, int y) {
    Image1MouseUp(s, b, sh, x, y);
  };
  Image2->OnMouseDown = [this](forms::Component* s, forms::MouseButton b, forms::ShiftState sh, int x, int y) {
    Image2MouseDown(s, b, sh, x, y);
  };
  Image2->OnMouseMove = [this](forms::Component* s, forms::ShiftState sh, int x, int y) { Image2MouseMove(s, sh, x, y); };
  Image2->OnMouseUp = [this](forms::Component* s, forms::MouseButton b, forms::ShiftState sh, int x, int y) {
    Image2MouseUp(s, b, sh, x, y);
  };
}
