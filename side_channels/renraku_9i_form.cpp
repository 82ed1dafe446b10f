// Form description of TFrenraku_9i: its controls and their design-time properties.
#include "side_channels/renraku_9i.h"

#include <string>

#include "main_window/talk2e.h"
#include "main_window/udp_endpoint.h"
#include "main_window/window_lists.h"
#include "platform/forms/designer.h"

using forms::AlignedPanel;
using forms::Box;
using forms::Field;
using forms::Handler;
using forms::LabelText;
using forms::PushButton;

namespace {

// Makes a splitter on owner under the given name, puts it into parent and returns it, so the
// caller can keep it in the field of the same name. The parent decides what a drag can divide: the
// window itself for Splitter1 and Splitter3, Panel4 for Splitter2.
forms::Splitter* AlignedSplitter(forms::Component& owner, const char* name, forms::Control* parent, forms::Align align,
                             gfx::Color colour) {
  forms::Splitter* splitter = forms::Place(owner.Make<forms::Splitter>(name), parent);
  splitter->SetAlign(align);
  splitter->SetHeight(4);
  splitter->SetColor(colour);
  return splitter;
}

}  // namespace

// Builds in an order the later steps rely on: endpoint and main-window hooks, dialogs and timers,
// then the panels from top to bottom, each before the controls that take it as parent.
// CreateTimedContactControls needs Panel3 and CreateShiftControls needs Panel5, so neither call
// can move above its panel. The event handlers and the receiver come after the controls.
TFrenraku_9i::TFrenraku_9i(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"連絡(ctrl+r)"));
  // Of these 200 pixels the top pieces take 33 + 4 + 2 + 4 = 43, which leaves Panel4 at most 157;
  // less the input box's 38 and its splitter's 4, the history starts with at most 115.
  SetBounds(0, 0, 255, 200);
  // The endpoint is handed the address of ContactPort, not its value, which is still 0 here.
  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1", &ContactPort);
  // Without a main window the form is built with no hooks. Each hook captures this, so none may be
  // called once the form is gone.
  if (talk2e) {
    talk2e->OnPostContact = [this](int send, const std::string& text) { PostContact(send, text); };
    // The ABAB notice goes to the bridged members only.
    talk2e->OnSendContactNumbered = [this](const std::string& text) { SendContactNumbered(text, false, true); };
    talk2e->OnBroadcastContact = [this](const std::string& datagram) { BroadcastContact(datagram); };
  }
  FontDialog1 = Make<forms::FontDialog>("FontDialog1");
  ColorDialog1 = Make<forms::ColorDialog>("ColorDialog1");
  ColorDialog1->SelColor = gfx::kRed;
  ColorDialog2 = Make<forms::ColorDialog>("ColorDialog2");
  ColorDialog2->SelColor = gfx::kWhite;
  Timer1 = Make<forms::Timer>("Timer1");
  // The three timers start switched off, so none of their handlers runs until other code enables
  // them.
  Timer1->SetEnabled(false);
  Timer1->OnTimer = Handler(this, &TFrenraku_9i::Timer1Timer);
  Timer4 = Make<forms::Timer>("Timer4");
  Timer4->SetEnabled(false);
  Timer4->OnTimer = Handler(this, &TFrenraku_9i::Timer4Timer);
  Timer5 = Make<forms::Timer>("Timer5");
  Timer5->SetEnabled(false);
  Timer5->OnTimer = Handler(this, &TFrenraku_9i::Timer5Timer);

  // Top: sender name, options, buttons and the timed contact.
  Panel3 = AlignedPanel(*this, "Panel3", this, forms::Align::Top);
  Panel3->SetHeight(33);
  Label1 = LabelText(*this, "Label1", Panel3, u8"発信者名");
  Edit1 = Field(*this, "Edit1", Panel3, u8"");
  CheckBox1 = Box(*this, "CheckBox1", Panel3, u8"全員送信");
  // The sender's name and send-to-all stay in sight in the panel's 33
  // pixels; the rest flows below them and scrolls.
  Label1->SetLeft(6);
  // The fixed controls fit the 33 pixels: Edit1 runs from 4 to 30 in height and from 57 to 129
  // across, and CheckBox1 starts 6 pixels after it at 135.
  Label1->SetTop(9);
  Edit1->SetBounds(57, 4, 72, 26);
  CheckBox1->SetLeft(135);
  CheckBox1->SetTop(7);
  CheckBox6 = Box(*this, "CheckBox6", Panel3, u8"連絡文に時刻表示");
  Button1 = PushButton(*this, "Button1", Panel3, u8"保存");
  Button2 = PushButton(*this, "Button2", Panel3, u8"ﾌｫﾝﾄ");
  Button3 = PushButton(*this, "Button3", Panel3, u8"背景色");
  Button4 = PushButton(*this, "Button4", Panel3, u8"受信時背景色");
  Label2 = LabelText(*this, "Label2", Panel3, u8"↓下に設定");
  Label2->SetFontColor(kOpenModeColour);
  CreateTimedContactControls();
  // The top-aligned pieces are created in the order they stack: Panel3, Splitter1, Panel5,
  // Splitter3. Panel4 is client-aligned and takes whatever height they leave.
  Splitter1 = AlignedSplitter(*this, "Splitter1", this, forms::Align::Top, kOpenModeColour);

  // The folded panel: reminder, shift rows, team options, quick sends.
  Panel5 = AlignedPanel(*this, "Panel5", this, forms::Align::Top);
  // Folding only makes the panel 2 pixels high; its controls are created and wired all the same.
  // Splitter3, right below, is what the user drags to open it.
  Panel5->SetHeight(2);
  Label5 = LabelText(*this, "Label5", Panel5, u8"↓下に設定あり");
  Label5->SetFontColor(kOpenModeColour);
  CreateShiftControls();
  CheckBox7 = Box(*this, "CheckBox7", Panel5, u8"Hanaso終了時自動保存");
  CheckBox9 = Box(*this, "CheckBox9", Panel5, u8"入力班内のみ連絡");
  CheckBox10 = Box(*this, "CheckBox10", Panel5, u8"班外送信");
  CheckBox11 = Box(*this, "CheckBox11", Panel5, u8"常に前面にする");
  CheckBox12 = Box(*this, "CheckBox12", Panel5, u8"エコーバックで表示落ちを監視");
  CheckBox13 = Box(*this, "CheckBox13", Panel5, u8"入力部ﾓﾆﾀｰ部境界の色も変える");
  Edit12 = Field(*this, "Edit12", Panel5, u8"");
  Button11 = PushButton(*this, "Button11", Panel5, u8"送信");
  Edit13 = Field(*this, "Edit13", Panel5, u8"");
  Button12 = PushButton(*this, "Button12", Panel5, u8"送信");
  Splitter3 = AlignedSplitter(*this, "Splitter3", this, forms::Align::Top, kOpenModeColour);

  // The history over the input box.
  Panel4 = AlignedPanel(*this, "Panel4", this, forms::Align::Client);
  Panel1 = AlignedPanel(*this, "Panel1", Panel4, forms::Align::Bottom);
  Panel1->SetHeight(38);
  // Its parent is Panel4, so dragging it shares out height between history and input box and
  // leaves the top panels alone.
  Splitter2 = AlignedSplitter(*this, "Splitter2", Panel4, forms::Align::Bottom, kOpenModeColour);
  Panel2 = AlignedPanel(*this, "Panel2", Panel4, forms::Align::Client);
  RichEdit2 = forms::Place(Make<forms::RichEdit>("RichEdit2"), Panel2);
  RichEdit2->SetAlign(forms::Align::Client);
  RichEdit2->SetPlainText(true);
  // 640 × 1024, far above the input box's 254, as the history gathers many messages.
  RichEdit2->SetMaxLength(655360);
  // A passage selected in the history stays highlighted while the input box has the keyboard.
  RichEdit2->SetHideSelection(false);
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), Panel1);
  RichEdit1->SetAlign(forms::Align::Client);
  RichEdit1->SetMaxLength(254);
  RichEdit1->OnKeyPress = Handler(this, &TFrenraku_9i::RichEdit1KeyPress);
  RichEdit1->OnKeyDown = Handler(this, &TFrenraku_9i::RichEdit1KeyDown);

  // All three splitters share one handler, which can tell them apart only by Sender.
  for (forms::Splitter* splitter : {Splitter1, Splitter2, Splitter3})
    splitter->OnMoved = Handler(this, &TFrenraku_9i::Splitter1Moved);
  Button1->OnClick = Handler(this, &TFrenraku_9i::Button1Click);
  Button2->OnClick = Handler(this, &TFrenraku_9i::Button2Click);
  Button3->OnClick = Handler(this, &TFrenraku_9i::Button3Click);
  Button4->OnClick = Handler(this, &TFrenraku_9i::Button4Click);
  Button11->OnClick = Handler(this, &TFrenraku_9i::Button11Click);
  Button12->OnClick = Handler(this, &TFrenraku_9i::Button12Click);
  CheckBox9->OnClick = Handler(this, &TFrenraku_9i::CheckBox9Click);
  CheckBox10->OnClick = Handler(this, &TFrenraku_9i::CheckBox10Click);
  CheckBox11->OnClick = Handler(this, &TFrenraku_9i::CheckBox11Click);
  CheckBox12->OnClick = Handler(this, &TFrenraku_9i::CheckBox12Click);
  CheckBox13->OnClick = Handler(this, &TFrenraku_9i::CheckBox13Click);
  // The window's own events are attached once every control exists, so the SetBounds at the top of
  // the constructor could not call FormResize while the panels were still null.
  OnActivate = Handler(this, &TFrenraku_9i::FormActivate);
  OnClose = Handler(this, &TFrenraku_9i::FormClose);
  OnResize = Handler(this, &TFrenraku_9i::FormResize);
  // Comes after the history and the input box are in place, and needs IdUDPServer1 from the start
  // of the constructor.
  CreateContactReceiver();
  FollowWindowColours(*this);
  KeepInFrontOfCovers(*this, 2);
  ShowChannelInCaption(*this, u8" : 連絡(ctrl+r)");
}
