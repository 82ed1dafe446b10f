// Form description of TFpad_input: its controls and their design-time properties.
#include "side_channels/pad_input.h"

#include <utility>

#include "main_window/udp_endpoint.h"
#include "main_window/window_lists.h"
#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

using forms::Box;
using forms::Choice;
using forms::Handler;
using forms::PushButton;

namespace {

constexpr gfx::Color kSplitterGreen = gfx::RGB(0, 128, 0);

// The text quotes the captions of the check boxes, buttons and pages created below, so a caption
// changed there has to be changed here too. It is passed through sj before it reaches RichEdit1.
constexpr const char8_t* kHelpText =
    u8"手書き ― マウスやペンタブレットで字幕の上に書き込みます。\n"
    u8"\n"
    u8"【書く側】「パートナーに送信する。」と「メインウィンドの「枠なし」画面に表示する。」にチェックを入れ、"
    u8"「ステージ」ページにマウスの左ボタンを押したまま書きます。ステージは枠なし表示と同じ大きさで、"
    u8"書いたものは字幕の背景に重なり、字幕と一緒にスクロールします。\n"
    u8"枠なし表示の上で左ボタンを押したまま範囲を囲むと、その部分が「カットシート」ページに写ります。"
    u8"カットシートに書いたものは、表示のその位置に書き込まれます。範囲を囲んでいる間は、自分とパートナーの表示が止まります。\n"
    u8"\n"
    u8"【表示側】「パートナーから受信する。」と「メインウィンドの「枠なし」画面に表示する。」にチェックを入れます。"
    u8"受信中は自分のペンでは書けません。\n"
    u8"\n"
    u8"ペンの色と太さ、「ｽﾃｰｼﾞ･ｸﾘｱ」はパートナーにも伝わります。"
    u8"パートナーの表示が止まったままのときは「再描画＆停止」「ｽｸﾛｰﾙ再開」でやり直せます。\n"
    u8"「ｶｯﾄｼｰﾄ･ｸﾘｱ」はカットシートだけを消します。";

}  // namespace

// Builds the window from the outside in: the endpoint, the top panel with its controls, the pages,
// and the event handlers last. Parents come before their children, and PlacePanel1 runs only when
// everything it positions exists, because it uses the member pointers without checking them.
TFpad_input::TFpad_input(forms::Component* owner, std::string name) : TFpad_inputShared(owner, std::move(name)) {
  SetCaption(sj(u8"手書き"));
  // The address of PadPort is passed, not its value, which is still 0 at this point.
  // CreateStrokeReceiver uses the endpoint pointer, so this has to come before that call.
  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1", &PadPort);

  // Besides carrying the controls, this panel gives the fixed cut sheet its width: CheckBox2Click
  // reads Panel1's width when the box is ticked.
  Panel1 = forms::AlignedPanel(*this, "Panel1", this, forms::Align::Top);
  Panel1->SetHeight(105);
  CreatePenGroups();
  CheckBox1 = Box(*this, "CheckBox1", Panel1, u8"パートナーから受信する。");
  CheckBox3 = Box(*this, "CheckBox3", Panel1, u8"パートナーに送信する。");
  CheckBox4 = Box(*this, "CheckBox4", Panel1, u8"メインウィンドの「枠なし」画面に表示する。");
  CheckBox2 = Box(*this, "CheckBox2", Panel1, u8"カットシートを固定の大きさにする。");
  Button2 = PushButton(*this, "Button2", Panel1, u8"ｶｯﾄｼｰﾄ･ｸﾘｱ");
  Button1 = PushButton(*this, "Button1", Panel1, u8"ｽﾃｰｼﾞ･ｸﾘｱ");
  Button3 = PushButton(*this, "Button3", Panel1, u8"再描画＆停止");
  Button4 = PushButton(*this, "Button4", Panel1, u8"ｽｸﾛｰﾙ再開");
  PlacePanel1();

  Splitter1 = forms::Place(Make<forms::Splitter>("Splitter1"), this);
  Splitter1->SetAlign(forms::Align::Top);
  Splitter1->SetHeight(3);
  Splitter1->SetColor(kSplitterGreen);

  PageControl1 = forms::Place(Make<forms::PageControl>("PageControl1"), this);
  PageControl1->SetAlign(forms::Align::Client);
  TabSheet1 = forms::Page(*this, "TabSheet1", PageControl1, u8"カットシート");
  TabSheet2 = forms::Page(*this, "TabSheet2", PageControl1, u8"ステージ");
  TabSheet3 = forms::Page(*this, "TabSheet3", PageControl1, u8"説明");
  // The numbers cross over: the first page holds Image2, the cut sheet, and the second holds
  // Image1, the stage. Neither gets a size here; FormCreate gives both their bounds, background
  // and pen.
  Image2 = forms::Place(Make<forms::Image>("Image2"), TabSheet1);
  Image1 = forms::Place(Make<forms::Image>("Image1"), TabSheet2);
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), TabSheet3);
  RichEdit1->SetAlign(forms::Align::Client);
  RichEdit1->SetPlainText(true);
  RichEdit1->SetReadOnly(true);
  RichEdit1->SetText(sj(kHelpText));
  PageControl1->SetActivePage(TabSheet3);

  OnCreate = Handler(this, &TFpad_input::FormCreate);
  OnResize = Handler(this, &TFpad_input::FormResize);
  // There is no mouse-down handler: moves without the left button are handled too, and shift the
  // drawing position. A line therefore starts at the last point passed with the button up, here
  // and at the partner, which receives those moves as negative numbers. Dropping them would join
  // separate strokes.
  Image1->OnMouseMove = Handler(this, &TFpad_input::Image1MouseMove);
  Image2->OnMouseMove = Handler(this, &TFpad_input::Image2MouseMove);
  Button1->OnClick = Handler(this, &TFpad_input::Button1Click);
  Button2->OnClick = Handler(this, &TFpad_input::Button2Click);
  Button3->OnClick = Handler(this, &TFpad_input::Button3Click);
  Button4->OnClick = Handler(this, &TFpad_input::Button4Click);
  // CheckBox1 and CheckBox3 exclude each other by unticking the other box. Both handlers do that
  // only when their own box is ticked, so an untick made by one cannot set off a chain between
  // them.
  CheckBox1->OnClick = Handler(this, &TFpad_input::CheckBox1Click);
  CheckBox2->OnClick = Handler(this, &TFpad_input::CheckBox2Click);
  CheckBox3->OnClick = Handler(this, &TFpad_input::CheckBox3Click);
  CheckBox4->OnClick = Handler(this, &TFpad_input::CheckBox4Click);
  CreateStrokeReceiver();
  FollowWindowColours(*this);
}

// The buttons are made with their design selection ("文字", "４") before
// their handlers are bound, so that creating the window sends nothing.
void TFpad_input::CreatePenGroups() {
  GroupBox1 = forms::Group(*this, "GroupBox1", Panel1, u8"ペンの色");
  RadioButton1 = Choice(*this, "RadioButton1", GroupBox1, u8"文字");
  RadioButton2 = Choice(*this, "RadioButton2", GroupBox1, u8"背景");
  RadioButton3 = Choice(*this, "RadioButton3", GroupBox1, u8"赤");
  RadioButton4 = Choice(*this, "RadioButton4", GroupBox1, u8"青");
  RadioButton5 = Choice(*this, "RadioButton5", GroupBox1, u8"黄");
  // The numbers do not follow the groups: 14 to 16 are colours, while 6 to 13 are widths. The
  // parent given here and the entry in kPenButtons have to agree.
  RadioButton14 = Choice(*this, "RadioButton14", GroupBox1, u8"黒");
  RadioButton15 = Choice(*this, "RadioButton15", GroupBox1, u8"白");
  RadioButton16 = Choice(*this, "RadioButton16", GroupBox1, u8"緑");
  GroupBox2 = forms::Group(*this, "GroupBox2", Panel1, u8"ペンの太さ");
  RadioButton6 = Choice(*this, "RadioButton6", GroupBox2, u8"１");
  RadioButton7 = Choice(*this, "RadioButton7", GroupBox2, u8"２");
  RadioButton8 = Choice(*this, "RadioButton8", GroupBox2, u8"４");
  RadioButton9 = Choice(*this, "RadioButton9", GroupBox2, u8"８");
  RadioButton10 = Choice(*this, "RadioButton10", GroupBox2, u8"16");
  RadioButton11 = Choice(*this, "RadioButton11", GroupBox2, u8"32");
  RadioButton12 = Choice(*this, "RadioButton12", GroupBox2, u8"64");
  RadioButton13 = Choice(*this, "RadioButton13", GroupBox2, u8"128");
  // One choice is ticked in each group. No handler runs for these ticks, so the pens are not set
  // from them; FormCreate sets the same state separately, the display's font colour and width 4.
  RadioButton1->SetChecked(true);
  RadioButton8->SetChecked(true);
  // The sixteen pen buttons' designed handlers are one rule each: their
  // clicks PenButtonClick, their mouse-ups PenButtonMouseUp.
  for (forms::RadioButton* button : {
           // The order in this list is free, since PenButtonClick looks up the sender in
           // kPenButtons. A new pen button needs an entry in both places: without this one a click
           // does nothing, and without the other the handler finds no match.
           RadioButton1,   // RadioButton1Click, RadioButton1MouseUp
           RadioButton2,   // RadioButton2Click, RadioButton2MouseUp
           RadioButton3,   // RadioButton3Click, RadioButton3MouseUp
           RadioButton4,   // RadioButton4Click, RadioButton4MouseUp
           RadioButton5,   // RadioButton5Click, RadioButton5MouseUp
           RadioButton14,  // RadioButton14Click, RadioButton14MouseUp
           RadioButton15,  // RadioButton15Click, RadioButton15MouseUp
           RadioButton16,  // RadioButton16Click, RadioButton16MouseUp
           RadioButton6,   // RadioButton6Click, RadioButton6MouseUp
           RadioButton7,   // RadioButton7Click, RadioButton7MouseUp
           RadioButton8,   // RadioButton8Click, RadioButton8MouseUp
           RadioButton9,   // RadioButton9Click, RadioButton9MouseUp
           RadioButton10,  // RadioButton10Click, RadioButton10MouseUp
           RadioButton11,  // RadioButton11Click, RadioButton11MouseUp
           RadioButton12,  // RadioButton12Click, RadioButton12MouseUp
           RadioButton13,  // RadioButton13Click, RadioButton13MouseUp
       }) {
    button->OnClick = Handler(this, &TFpad_input::PenButtonClick);
    button->OnMouseUp = Handler(this, &TFpad_input::PenButtonMouseUp);
  }
}

// The pen groups on the left, two rows of four each; the options and the
// buttons beside them, all within the panel's 105 pixels.
void TFpad_input::PlacePanel1() {
  // Below the group's caption line.
  constexpr int kCaptionHeight = 20;
  // The two groups take 50 + 1 + 50 = 101 pixels in height. Four choices across end at 6 + 4 × 46
  // = 190 of 196, and the second row ends at 20 + 2 × 14 = 48 of 50.
  constexpr int kGroupWidth = 196, kGroupHeight = 50, kChoiceWidth = 46, kChoiceHeight = 14;
  GroupBox1->SetBounds(0, 0, kGroupWidth, kGroupHeight);
  GroupBox2->SetBounds(0, kGroupHeight + 1, kGroupWidth, kGroupHeight);
  // The position in these arrays decides the place on screen, row by row. Both need exactly eight
  // entries, as the loop fills them together.
  forms::RadioButton* const colours[] = {RadioButton1, RadioButton2,  RadioButton3,  RadioButton4,
                                         RadioButton5, RadioButton14, RadioButton15, RadioButton16};
  forms::RadioButton* const widths[] = {RadioButton6,  RadioButton7,  RadioButton8,  RadioButton9,
                                        RadioButton10, RadioButton11, RadioButton12, RadioButton13};
  for (int k = 0; k < 8; ++k) {
    // For k = 5 this gives left 6 + 1 × 46 = 52 and top 20 + 1 × 14 = 34, the second place in the
    // lower row: RadioButton14 among the colours, RadioButton11 among the widths.
    const int left = 6 + (k % 4) * kChoiceWidth, top = kCaptionHeight + (k / 4) * kChoiceHeight;
    colours[k]->SetBounds(left, top, kChoiceWidth, kChoiceHeight);
    widths[k]->SetBounds(left, top, kChoiceWidth, kChoiceHeight);
  }
  constexpr int kOptionsLeft = kGroupWidth + 4, kOptionsWidth = 262, kBoxHeight = 16;
  int top = 1;
  // The order here is the order from top to bottom, with receive and send next to each other. The
  // boxes start at 1, 18, 35 and 52, which leaves top at 69 for the row of buttons.
  for (forms::CheckBox* box : {CheckBox1, CheckBox3, CheckBox4, CheckBox2}) {
    box->SetBounds(kOptionsLeft, top, kOptionsWidth, kBoxHeight);
    top += kBoxHeight + 1;
  }
  int left = kOptionsLeft;
  // With 2 pixels between them the buttons start at 200, 264, 322 and 402, and the last ends at
  // 464, inside the width of 470 that FormCreate gives the window. A wider button uses up that
  // remainder.
  const std::pair<forms::Button*, int> buttons[] = {{Button2, 62}, {Button1, 56}, {Button3, 78}, {Button4, 62}};
  for (const auto& [button, width] : buttons) {
    // The row runs from 69 + 4 = 73 to 97, so it stays within the panel's height; another option
    // box of 17 pixels would push it out.
    button->SetBounds(left, top + 4, width, 24);
    left += width + 2;
  }
}
