// Form description of TFkakunin: its controls and their design-time properties.
#include "correction/kakunin.h"

#include <initializer_list>

#include "main_window/udp_endpoint.h"
#include "main_window/talk2e.h"
#include "main_window/feature_controls.h"
#include "main_window/window_lists.h"
#include "platform/forms/designer.h"

// Builds the palette window in dependency order: first the six panes and the three UDP servers,
// then the tabs, buttons and handlers around them. CreatePaneControls goes on to
// CreateChannelControls, and that ends in CreatePaletteReceivers, so this one call wires keys,
// pane changes and network input. The panes and servers must exist before it, because those steps
// dereference them. From then on a key or change event goes from its numbered handler to a shared
// method that takes the pane number.
TFkakunin::TFkakunin(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"確認修正パレット"));
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), this);
  RichEdit2 = forms::Place(Make<forms::RichEdit>("RichEdit2"), this);
  RichEdit3 = forms::Place(Make<forms::RichEdit>("RichEdit3"), this);
  RichEdit4 = forms::Place(Make<forms::RichEdit>("RichEdit4"), this);
  RichEdit5 = forms::Place(Make<forms::RichEdit>("RichEdit5"), this);
  RichEdit6 = forms::Place(Make<forms::RichEdit>("RichEdit6"), this);
  // The endpoint gets the address of the port member, not its value; the senders read the same
  // member whenever they send.
  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1", &PaletteTextPort);
  IdUDPServer2 = MakeUdpEndpoint(*this, "IdUDPServer2", &PaletteMonitorPort);
  IdUDPServer3 = MakeUdpEndpoint(*this, "IdUDPServer3", &PaletteSyncPort);
  CreatePaneControls();
  KeepKeyboardIn(*this, {RichEdit1, RichEdit2, RichEdit3, RichEdit4, RichEdit5, RichEdit6});
  FollowWindowColours(*this);
  ShowChannelInCaption(*this, u8" :確認修正パレット(ctrl+p)");
  // Filled in last, when the window and its text server are fully set up.
  CorrectionPalette() = {.Window = this, .IdUDPServer1 = IdUDPServer1};
}

// === Panes, keys and the window (kakunin_form.cpp) ===
void TFkakunin::CreatePaneControls() {
  using forms::Handler;
  using forms::Place;
  // Replaces the caption set at the start of the constructor.
  SetCaption(sj(u8"確認・修正パレット(ctrl+p)"));
  PageControl1 = Place(Make<forms::PageControl>("PageControl1"), this);
  PageControl1->SetAlign(forms::Align::Client);
  TabSheet1 = Place(Make<forms::TabSheet>("TabSheet1", PageControl1), PageControl1, u8"確認・修正");
  TabSheet2 = Place(Make<forms::TabSheet>("TabSheet2", PageControl1), PageControl1, u8"設定・説明");
  for (int k = 1; k <= 6; ++k) {
    forms::RichEdit& pane = Pane(k);
    // The constructor placed the panes on the form itself; this moves them to the first tab.
    pane.SetParent(TabSheet1);
    // PutIntoFirstEmptyPane stops appending received text to pane 6 at 253 bytes, one below this
    // limit.
    pane.SetMaxLength(254);
    pane.SetWordWrap(false);
  }
  Button1 = Place(Make<forms::Button>("Button1"), TabSheet2, u8"フォント");
  Button2 = Place(Make<forms::Button>("Button2"), TabSheet2, u8"背景色");
  CheckBox1 = forms::Box(*this, "CheckBox1", TabSheet2, u8"Ctrl+abefkショートカットキー");
  Label1 = Place(Make<forms::Label>("Label1"), TabSheet2, u8"Ｅｎｔｅｒ：表示に流す　Ｅｓｃ：消去　　");
  Label2 = Place(Make<forms::Label>("Label2"), TabSheet2, u8"Ｆ１２：空行を送る。　Ｔａｂ：修正窓間移動　");
  Label3 = Place(Make<forms::Label>("Label3"), TabSheet2, u8"Ctrl+kで削除した部分はCtrl+vで貼付可");
  for (forms::Label* label : {Label1, Label2, Label3}) label->SetFontColor(gfx::RGB(0, 128, 0));
  RichEdit7 = Place(Make<forms::RichEdit>("RichEdit7"), TabSheet2);
  RichEdit7->SetPlainText(true);
  RichEdit7->SetMaxLength(65536);
  for (const char8_t* line :
       {u8"確認・修正パレットの使い方", u8"受信した文は空いている一番上の窓に入ります。",
        u8"窓の文を確認・修正してＥｎｔｅｒで表示に流します。Ctrl+Enterで窓の中で改行します。",
        u8"Ｆ９：表示の最新行を窓に戻す（Shift+Ｆ９は窓の文の後ろに付ける）。",
        u8"２行をつなぐ時は、２行とも窓に戻し、間の改行を消してから流します。",
        u8"１行を分ける時は、窓に戻してCtrl+Enterで改行してから流します。",
        u8"Ｆ１～Ｆ８、Ｆ１１：Ｆキーメモの文を入れる。Ｆ１２：空行を送る。"})
    RichEdit7->Lines().Add(sj(line));
  Button3 = Place(Make<forms::Button>("Button3"), TabSheet2, u8"保存");
  FontDialog1 = Make<forms::FontDialog>("FontDialog1");
  ColorDialog1 = Make<forms::ColorDialog>("ColorDialog1");

  OnCreate = Handler(this, &TFkakunin::FormCreate);
  OnResize = Handler(this, &TFkakunin::FormResize);
  OnClose = [this](forms::Component* sender, forms::CloseAction& action) { FormClose(sender, action); };
  Button1->OnClick = Handler(this, &TFkakunin::Button1Click);
  Button2->OnClick = Handler(this, &TFkakunin::Button2Click);
  Button3->OnClick = Handler(this, &TFkakunin::Button3Click);
  CheckBox1->OnClick = Handler(this, &TFkakunin::CheckBox1Click);
  using KeyPress = void (TFkakunin::*)(forms::Component*, char&);
  using KeyDown = void (TFkakunin::*)(forms::Component*, uint16_t&, forms::ShiftState);
  // The order matters: entry k - 1 must be the handler of pane k, or Enter in one pane would
  // commit another.
  const KeyPress presses[] = {&TFkakunin::RichEdit1KeyPress, &TFkakunin::RichEdit2KeyPress,
                              &TFkakunin::RichEdit3KeyPress, &TFkakunin::RichEdit4KeyPress,
                              &TFkakunin::RichEdit5KeyPress, &TFkakunin::RichEdit6KeyPress};
  const KeyDown downs[] = {&TFkakunin::RichEdit1KeyDown, &TFkakunin::RichEdit2KeyDown, &TFkakunin::RichEdit3KeyDown,
                           &TFkakunin::RichEdit4KeyDown, &TFkakunin::RichEdit5KeyDown, &TFkakunin::RichEdit6KeyDown};
  for (int k = 1; k <= 6; ++k) {
    // Copied out and captured by value, because the tables are gone when this method returns while
    // the lambdas stay in the panes. For k = 3, presses[2] is RichEdit3KeyPress, which calls
    // PaneKeyPress(3, key).
    const KeyPress press = presses[k - 1];
    const KeyDown down = downs[k - 1];
    // The key is passed on by reference, so that PaneKeyPress can set it to 0 once Enter has
    // committed the pane.
    Pane(k).OnKeyPress = [this, press](forms::Component* sender, char& key) { (this->*press)(sender, key); };
    Pane(k).OnKeyDown = [this, down](forms::Component* sender, uint16_t& key, forms::ShiftState shift) {
      (this->*down)(sender, key, shift);
    };
  }
  // Needs talk2e to be set before the palette is constructed.
  talk2e->OnDisplayLineFollowed = [this](const std::string& line) { PushDisplayedLine(line); };
  // Comes after the tabs are made, since CheckBox2 is placed on TabSheet2.
  CreateChannelControls();
}

// === Palette channels (palette_channels.cpp) ===
void TFkakunin::CreateChannelControls() {
  CheckBox2 = forms::Box(*this, "CheckBox2", TabSheet2, u8"受信文の行頭に「J/」追加");
  // Starting lines, replaced one at a time: the datagram "3,abc" sets MonitorLines[2] to "abc",
  // and the others keep what they had.
  MonitorLines = {sj(u8"1訂正係りが修正している様子がモニターできます。"), "2", "3", "4", "5", "6"};
  // Connected after the panes' set-up above. A change sends a monitor copy and, with talk2e's
  // CheckBox30 ticked, a sync, except while SyncApplying is set, so a received sync is not echoed.
  RichEdit1->OnChange = forms::Handler(this, &TFkakunin::RichEdit1Change);
  RichEdit2->OnChange = forms::Handler(this, &TFkakunin::RichEdit2Change);
  RichEdit3->OnChange = forms::Handler(this, &TFkakunin::RichEdit3Change);
  RichEdit4->OnChange = forms::Handler(this, &TFkakunin::RichEdit4Change);
  RichEdit5->OnChange = forms::Handler(this, &TFkakunin::RichEdit5Change);
  RichEdit6->OnChange = forms::Handler(this, &TFkakunin::RichEdit6Change);
  // Key releases are sent as well because a change event does not tell which key emptied the pane.
  // An empty pane 2 goes out as "2," on a change, but as "2,○消去○" when Escape is released.
  RichEdit1->OnKeyUp = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { RichEdit1KeyUp(s, k, sh); };
  RichEdit2->OnKeyUp = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { RichEdit2KeyUp(s, k, sh); };
  RichEdit3->OnKeyUp = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { RichEdit3KeyUp(s, k, sh); };
  RichEdit4->OnKeyUp = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { RichEdit4KeyUp(s, k, sh); };
  RichEdit5->OnKeyUp = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { RichEdit5KeyUp(s, k, sh); };
  RichEdit6->OnKeyUp = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { RichEdit6KeyUp(s, k, sh); };
  // Last, because received texts are prepared according to CheckBox2 and monitor datagrams write
  // into MonitorLines.
  CreatePaletteReceivers();
}
