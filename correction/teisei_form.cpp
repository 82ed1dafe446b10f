// Form description of TF_teisei: its controls and their design-time properties.
#include "correction/teisei.h"

#include "main_window/feature_controls.h"
#include "main_window/udp_endpoint.h"
#include "main_window/window_lists.h"
#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

using forms::Handler;

TF_teisei::TF_teisei(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"訂正送信　(Ctrl + 2)"));
  SetBounds(0, 0, 350, 280);
  // The endpoint gets the address of CorrectionSendPort, not its value, because the member is
  // still 0 here and the port plan sets it.
  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1", &CorrectionSendPort);
  // Controls whose values the settings text keeps.
  CheckBox1 = forms::Box(*this, "CheckBox1", this, u8"訂正箇所をテロップで流す。");
  // The position buttons and the colour buttons sit in separate groups, so one of each can be
  // checked at the same time. ChosenPosition and ChosenColour each read their own group.
  GroupBox1 = forms::Group(*this, "GroupBox1", this, u8"訂正文字の位置");
  RadioButton1 = forms::Place(Make<forms::RadioButton>("RadioButton1"), GroupBox1, u8"全部");
  RadioButton2 = forms::Place(Make<forms::RadioButton>("RadioButton2"), GroupBox1, u8"最後");
  // The preset is the last match from the end, the same choice ChosenPosition and ChoosePosition
  // fall back to.
  RadioButton2->SetChecked(true);
  RadioButton3 = forms::Place(Make<forms::RadioButton>("RadioButton3"), GroupBox1, u8"２番目");
  RadioButton4 = forms::Place(Make<forms::RadioButton>("RadioButton4"), GroupBox1, u8"３番目");
  RadioButton5 = forms::Place(Make<forms::RadioButton>("RadioButton5"), GroupBox1, u8"４番目");
  RadioButton6 = forms::Place(Make<forms::RadioButton>("RadioButton6"), GroupBox1, u8"５番目");
  GroupBox2 = forms::Group(*this, "GroupBox2", this, u8"色指定（「表示４」ページの「色指定」で指定）");
  RadioButton7 = forms::Place(Make<forms::RadioButton>("RadioButton7"), GroupBox2, u8"`1");
  // The preset is colour 0, which ColouredText writes as the code "`1".
  RadioButton7->SetChecked(true);
  RadioButton8 = forms::Place(Make<forms::RadioButton>("RadioButton8"), GroupBox2, u8"`2");
  RadioButton9 = forms::Place(Make<forms::RadioButton>("RadioButton9"), GroupBox2, u8"`3");
  RadioButton10 = forms::Place(Make<forms::RadioButton>("RadioButton10"), GroupBox2, u8"`4");
  RadioButton11 = forms::Place(Make<forms::RadioButton>("RadioButton11"), GroupBox2, u8"`5");
  RadioButton12 = forms::Place(Make<forms::RadioButton>("RadioButton12"), GroupBox2, u8"`6");
  RadioButton13 = forms::Place(Make<forms::RadioButton>("RadioButton13"), GroupBox2, u8"`7");
  RadioButton14 = forms::Place(Make<forms::RadioButton>("RadioButton14"), GroupBox2, u8"`8");
  RadioButton15 = forms::Place(Make<forms::RadioButton>("RadioButton15"), GroupBox2, u8"無し");

  // Sending and receiving.
  Label1 = forms::Place(Make<forms::Label>("Label1"), this, u8"●表示部の訂正する文字を文末からの順番で指定。");
  Label2 = forms::Place(Make<forms::Label>("Label2"), this, u8"●半角カンマは、使えません。");
  // Each field after the label that names it.
  Label3 = forms::Place(Make<forms::Label>("Label3"), this, u8"元文");
  Edit1 = forms::Field(*this, "Edit1", this, u8"入力部");
  Label4 = forms::Place(Make<forms::Label>("Label4"), this, u8"訂正");
  Edit2 = forms::Field(*this, "Edit2", this, u8"にゅうりょくぶ");
  Button1 = forms::Place(Make<forms::Button>("Button1"), this, u8"訂正（送信）");
  Button2 = forms::Place(Make<forms::Button>("Button2"), this, u8"ﾃﾛｯﾌﾟ停止");
  Button1->OnClick = Handler(this, &TF_teisei::Button1Click);
  Button2->OnClick = Handler(this, &TF_teisei::Button2Click);
  CheckBox1->OnClick = Handler(this, &TF_teisei::CheckBox1Click);
  // RadioButtonClick casts its Sender to a radio button without a check, so it may be attached to
  // radio buttons only.
  for (forms::RadioButton* button :
       {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6, RadioButton7, RadioButton8,
        RadioButton9, RadioButton10, RadioButton11, RadioButton12, RadioButton13, RadioButton14, RadioButton15}) {
    button->OnClick = Handler(this, &TF_teisei::RadioButtonClick);
    button->OnMouseUp = [this](forms::Component* sender, forms::MouseButton b, forms::ShiftState s, int x, int y) {
      RadioButtonMouseUp(sender, b, s, x, y);
    };
  }
  // RadioButtonClick takes the tab stop from a button when it is clicked. These two were checked
  // before the handlers were attached, so that handler could not do it for them.
  RadioButton2->SetTabStop(false);
  RadioButton7->SetTabStop(false);
  OnResize = Handler(this, &TF_teisei::FormResize);
  // This needs IdUDPServer1 to exist, since it builds the receive route on it and attaches the
  // read handler.
  CreateCorrectionReceiver();
  FollowWindowColours(*this, {"Label2"});
  // The assignment replaces the whole record, so any member other than Window returns to its
  // default. It comes last, when the controls that others may reach through the window are in
  // place.
  CorrectionSend() = {.Window = this};
}
