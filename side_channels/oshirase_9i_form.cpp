// Form description of TFoshirase_9i: its controls and their design-time properties.
#include "side_channels/oshirase_9i.h"

#include "main_window/udp_endpoint.h"
#include "platform/forms/designer.h"

TFoshirase_9i::TFoshirase_9i(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"お知らせ"));
  CheckBox12 = forms::Box(*this, "CheckBox12", this, u8"テロップを受信しない");
  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1", &TelopPort);
  // Controls whose values the settings text keeps.
  CheckBox7 = forms::Box(*this, "CheckBox7", this, u8"この枠内の基本設定も送信する");
  CheckBox13 = forms::Box(*this, "CheckBox13", this, u8"設定を受信しない");
  Edit1 = forms::Field(*this, "Edit1", this, u8"ここにお知らせを入力します。（最大５００文字）");
  CheckBox5 = forms::Box(*this, "CheckBox5", this, u8"テロップウィンドを消す(*2)", true);
  CheckBox1 = forms::Box(*this, "CheckBox1", this, u8"繰り返す");
  CheckBox2 = forms::Box(*this, "CheckBox2", this, u8"前面に表示", true);
  Edit4 = forms::Field(*this, "Edit4", this, u8"0");
  Edit2 = forms::Field(*this, "Edit2", this, u8"50");
  Edit3 = forms::Field(*this, "Edit3", this, u8"3");
  Image2 = forms::Place(Make<forms::Image>("Image2"), this);
  Image2->Canvas().Font.Name = sj(u8"ＭＳ Ｐゴシック");
  Image2->Canvas().Font.Color = -2147483640;
  Image2->Canvas().Font.Size = 36;
  Image2->Canvas().Brush.Color = 16777215;
  CheckBox4 = forms::Box(*this, "CheckBox4", this, u8"表示上部に同じ幅で重ねて表示する", true);
  CheckBox9 = forms::Box(*this, "CheckBox9", this, u8"上(*1)で指定した位置に移動する", true);
  CheckBox8 = forms::Box(*this, "CheckBox8", this, u8"設定画面を表示する(*2)", true);
  CheckBox11 = forms::Box(*this, "CheckBox11", this, u8"スクロールを左端で止める");
  CheckBox3 = forms::Box(*this, "CheckBox3", this, u8"高さを文字大きさで自動調整する。", true);
  CheckBox10 = forms::Box(*this, "CheckBox10", this, u8"その時、高さを初期値に戻す", true);
  CheckBox14 = forms::Box(*this, "CheckBox14", this, u8"表示下部に同じ幅で重ねて表示する");
  Edit5 = forms::Field(*this, "Edit5", this, u8"100");
  Edit6 = forms::Field(*this, "Edit6", this, u8"640");
  Edit7 = forms::Field(*this, "Edit7", this, u8"0");
  Edit8 = forms::Field(*this, "Edit8", this, u8"0");
  Edit9 = forms::Field(*this, "Edit9", this, u8"10");

  // === Telop blocks to the members and telop lines of the pre-roll (telop_send.cpp) ===
  Memo5 = forms::Place(Make<forms::Memo>("Memo5"), this);
  Memo5->SetVisible(false);
  Memo5->SetWordWrap(false);
  // === Telop display and its stop (oshirase_9i_display.cpp) ===
  Timer1 = Make<forms::Timer>("Timer1");
  Timer1->SetEnabled(false);
  Timer1->OnTimer = forms::Handler(this, &TFoshirase_9i::Timer1Timer);
}
