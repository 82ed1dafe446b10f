// Form description of TFmoni8_9i: its controls and their design-time properties.
#include "side_channels/moni8_9i.h"

#include <initializer_list>

#include "main_window/talk2e.h"
#include "main_window/window_lists.h"
#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

using forms::AlignedPanel;
using forms::Box;
using forms::Handler;
using forms::LabelText;
using forms::PushButton;

namespace {

constexpr int kDesignedRowPitch = 24;
constexpr int kDesignedRowHeight = 20;
constexpr gfx::Color kHintGreen = 0x008000;
// The pane column's hints stand right of "背景色".
constexpr int kHintLeft = 64;

forms::Splitter* ColumnSplitter(forms::Component& owner, const char* name, forms::Control* parent) {
  forms::Splitter* splitter = forms::Place(owner.Make<forms::Splitter>(name), parent);
  splitter->SetAlign(forms::Align::Left);
  splitter->SetWidth(3);
  return splitter;
}

forms::Label* GreenHint(forms::Component& owner, const char* name, forms::Control* parent, const char8_t* caption) {
  forms::Label* label = LabelText(owner, name, parent, caption);
  label->SetFontColor(kHintGreen);
  return label;
}

}  // namespace

TFmoni8_9i::TFmoni8_9i(forms::Component* owner, std::string name) : TFmoni8_9iShared(owner, std::move(name)) {
  SetCaption(sj(u8"８人モニター(ctrl+8)"));
  SetBounds(0, 0, 433, 323);
  CreateColumns();
  CreateRows();
  CreatePartnerButtons();
  CreateAlertMarkButtons();
  CreateControlsBelowRows();
  OnCreate = Handler(this, &TFmoni8_9i::FormCreate);
  OnResize = Handler(this, &TFmoni8_9i::FormResize);
  FollowWindowColours(*this);
  JoinWindowGroup(WindowGroup::DisplayEffects, *this);
  KeepInFrontOfCovers(*this, 0);
  ShowChannelInCaption(*this, u8" : ８人モニター(ctrl+8)");
}

// From the left: buttons, names, panes.
void TFmoni8_9i::CreateColumns() {
  Panel3 = AlignedPanel(*this, "Panel3", this, forms::Align::Left);
  Panel3->SetWidth(67);
  Splitter2 = ColumnSplitter(*this, "Splitter2", this);
  Panel1 = AlignedPanel(*this, "Panel1", this, forms::Align::Left);
  Panel1->SetWidth(64);
  Splitter1 = ColumnSplitter(*this, "Splitter1", this);
  Panel2 = AlignedPanel(*this, "Panel2", this, forms::Align::Client);
  Panel1->OnResize = Handler(this, &TFmoni8_9i::Panel1Resize);
  Panel2->OnResize = Handler(this, &TFmoni8_9i::Panel2Resize);
  Panel3->OnResize = Handler(this, &TFmoni8_9i::Panel3Resize);
  Splitter1->OnMoved = Handler(this, &TFmoni8_9i::Splitter1Moved);
  Splitter2->OnMoved = Handler(this, &TFmoni8_9i::Splitter2Moved);
  Panel1->OnMouseDown = [this](forms::Component*, forms::MouseButton, forms::ShiftState shift, int, int) {
    BackgroundMouseDown(shift);
  };
  Panel2->OnMouseDown = Panel1->OnMouseDown;
}

// The name boxes and panes, read-only and out of the tab order.
void TFmoni8_9i::CreateRows() {
  forms::Edit** const names[8] = {&Edit36, &Edit37, &Edit38, &Edit39, &Edit81, &Edit82, &Edit83, &Edit84};
  // Row by row, the name box and its pane. Their designed handlers are the
  // row's routines bound below: the name box's change NameChanged, the
  // pane's PaneChanged, both mouse-downs RowMouseDown.
  const char* const nameNames[8] = {
      "Edit36",  // Edit36Change, Edit36MouseDown; RichEdit1Change, RichEdit1MouseDown
      "Edit37",  // Edit37Change, Edit37MouseDown; RichEdit2Change, RichEdit2MouseDown
      "Edit38",  // Edit38Change, Edit38MouseDown; RichEdit3Change, RichEdit3MouseDown
      "Edit39",  // Edit39Change, Edit39MouseDown; RichEdit4Change, RichEdit4MouseDown
      "Edit81",  // Edit81Change, Edit81MouseDown; RichEdit5Change, RichEdit5MouseDown
      "Edit82",  // Edit82Change, Edit82MouseDown; RichEdit6Change, RichEdit6MouseDown
      "Edit83",  // Edit83Change, Edit83MouseDown; RichEdit7Change, RichEdit7MouseDown
      "Edit84",  // Edit84Change, Edit84MouseDown; RichEdit8Change, RichEdit8MouseDown
  };
  forms::RichEdit** const panes[8] = {&RichEdit1, &RichEdit2, &RichEdit3, &RichEdit4,
                                      &RichEdit5, &RichEdit6, &RichEdit7, &RichEdit8};
  for (int k = 0; k < 8; ++k) {
    const int row = k + 1;
    const int top = k * kDesignedRowPitch;
    forms::Edit* nameBox = *names[k] = forms::Field(*this, nameNames[k], Panel1, u8"");
    nameBox->SetBounds(0, top, Panel1->Width(), kDesignedRowHeight);
    forms::RichEdit* pane = *panes[k] = forms::Place(Make<forms::RichEdit>("RichEdit" + std::to_string(row)), Panel2);
    pane->SetBounds(0, top, Panel2->Width(), kDesignedRowHeight);
    pane->SetPlainText(true);
    pane->SetHideSelection(false);
    for (forms::TextControl* box : {static_cast<forms::TextControl*>(nameBox), static_cast<forms::TextControl*>(pane)}) {
      box->SetReadOnly(true);
      box->SetTabStop(false);
      forms::Control* clicked = box;
      box->OnMouseDown = [this, row, clicked](forms::Component*, forms::MouseButton button, forms::ShiftState shift,
                                               int, int) { RowMouseDown(row, button, shift, *clicked); };
    }
    nameBox->OnChange = [this, row](forms::Component*) { NameChanged(row); };
    pane->OnChange = [this, row](forms::Component*) { PaneChanged(row); };
  }
}

// The main window's pairing buttons of each member, mirrored: the pairing
// shows one button of each pair, "な" at first.
void TFmoni8_9i::CreatePartnerButtons() {
  // Row by row, the request and release buttons, with their designed clicks:
  // the main window's request or release of the row's slot.
  forms::Button** const requests[8] = {
      &Button3,   // Button3Click
      &Button5,   // Button5Click
      &Button7,   // Button7Click
      &Button9,   // Button9Click
      &Button11,  // Button11Click
      &Button13,  // Button13Click
      &Button15,  // Button15Click
      &Button17,  // Button17Click
  };
  forms::Button** const releases[8] = {
      &Button4,   // Button4Click
      &Button6,   // Button6Click
      &Button8,   // Button8Click
      &Button10,  // Button10Click
      &Button12,  // Button12Click
      &Button14,  // Button14Click
      &Button16,  // Button16Click
      &Button18,  // Button18Click
  };
  const char8_t* const requestCaptions[8] = {u8"な1", u8"な2", u8"な3", u8"な4", u8"な5", u8"な6", u8"な7", u8"な8"};
  for (int k = 0; k < 8; ++k) {
    const int slot = k + 1;
    const int top = k * kDesignedRowPitch;
    *requests[k] = forms::Place(Make<forms::Button>("Button" + std::to_string(3 + 2 * k)), Panel3, requestCaptions[k]);
    *releases[k] = forms::Place(Make<forms::Button>("Button" + std::to_string(4 + 2 * k)), Panel3, u8"パ");
    (*requests[k])->SetBounds(0, top, 22, kDesignedRowHeight);
    (*releases[k])->SetBounds(22, top, 22, kDesignedRowHeight);
    (*releases[k])->SetVisible(false);
    (*requests[k])->OnClick = [slot](forms::Component*) { talk2e->PartnerRequestClick(slot); };
    (*releases[k])->OnClick = [slot](forms::Component*) { talk2e->PartnerReleaseClick(slot); };
  }
}

// What each member's PC reported of an alert; "○" while there is none.
void TFmoni8_9i::CreateAlertMarkButtons() {
  // Row by row, with their designed clicks: AlertButtonClick of the row.
  forms::Button** const marks[8] = {
      &Button19,  // Button19Click
      &Button20,  // Button20Click
      &Button21,  // Button21Click
      &Button22,  // Button22Click
      &Button23,  // Button23Click
      &Button24,  // Button24Click
      &Button25,  // Button25Click
      &Button26,  // Button26Click
  };
  for (int k = 0; k < 8; ++k) {
    const int row = k + 1;
    *marks[k] = forms::Place(Make<forms::Button>("Button" + std::to_string(19 + k)), Panel3, u8"○");
    (*marks[k])->SetBounds(44, k * kDesignedRowPitch, 22, kDesignedRowHeight);
    (*marks[k])->OnClick = [this, row](forms::Component*) { AlertButtonClick(row); };
    AlertMarkButtons[static_cast<size_t>(k)] = *marks[k];
  }
}

// Font, colour and options under the rows of each column; their places
// follow the rows (PlaceControlsBelowRows).
void TFmoni8_9i::CreateControlsBelowRows() {
  Button1 = PushButton(*this, "Button1", Panel1, u8"フォント");
  CheckBox3 = Box(*this, "CheckBox3", Panel1, u8"枠無し");
  Label2 = GreenHint(*this, "Label2", Panel1, u8"←移動可");
  FontDialog1 = Make<forms::FontDialog>("FontDialog1");

  Button2 = PushButton(*this, "Button2", Panel2, u8"背景色");
  ColorDialog1 = Make<forms::ColorDialog>("ColorDialog1");
  ColorDialog1->SelColor = gfx::kWhite;
  Label131 = GreenHint(*this, "Label131", Panel2,
                  u8"●枠を左クリックして、次に移動先の枠をクリックすると位置が入れ替わります。");
  Label1 = GreenHint(*this, "Label1", Panel2, u8"●右クリックすると単独に色の指定ができます。");
  CheckBox1 = Box(*this, "CheckBox1", Panel2, u8"「●消去●」「$改行$」を表示しない。");
  CheckBox2 = Box(*this, "CheckBox2", Panel2, u8"自動的に上から入力順に表示する。");

  Label3 = GreenHint(*this, "Label3", Panel3, u8"Shift+ｸﾘｯｸ");
  Button27 = PushButton(*this, "Button27", Panel3, u8"全員注意");
  Label4 = GreenHint(*this, "Label4", Panel3, u8"Ctrl+ｸﾘｯｸ");
  Button28 = PushButton(*this, "Button28", Panel3, u8"全員解除");
  ColorDialog2 = Make<forms::ColorDialog>("ColorDialog2");

  Button1->OnClick = Handler(this, &TFmoni8_9i::Button1Click);
  Button2->OnClick = Handler(this, &TFmoni8_9i::Button2Click);
  CheckBox2->OnClick = Handler(this, &TFmoni8_9i::CheckBox2Click);
  CheckBox3->OnClick = Handler(this, &TFmoni8_9i::CheckBox3Click);
  Button27->OnClick = [this](forms::Component*) { AlertAll(); };          // Button27Click
  Button28->OnClick = [this](forms::Component*) { ReleaseAllAlerts(); };  // Button28Click
  // The tops follow the rows; the lefts are the design's.
  for (forms::Control* control : std::initializer_list<forms::Control*>{
           Button1, CheckBox3, Label2, Button2, CheckBox1, CheckBox2, Label3, Button27, Label4, Button28})
    control->SetLeft(0);
  Label131->SetLeft(kHintLeft);
  Label1->SetLeft(kHintLeft);
}
