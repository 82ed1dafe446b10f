// Form description of TFip_list: display echo-back.
#include "internet/ip_list.h"
#include "platform/forms/designer.h"

// Builds the echo-back group on TabSheet3 and the monitor record box in GroupBox53, then sets up
// the route that receives echoes.
void TFip_list::CreateEchoBackControls() {
  GroupBox_echo = forms::Group(*this, "GroupBox_echo", TabSheet3, u8"表示エコーバック(現場パソコンで指定)");
  forms::Place(Make<forms::Label>("Label_echo_hint"), GroupBox_echo, u8"●現場のパソコンの表示を在宅パソコンに転送します。");
  forms::Place(Make<forms::Label>("Label_echo_port"), GroupBox_echo, u8"在宅入力者は、ポート6752開放すること。");
  CheckBox16 = forms::Box(*this, "CheckBox16", GroupBox_echo, u8"ﾃﾝﾌﾟﾚｰﾄ前ﾛｰﾙﾓﾆﾀに表示をエコーバックする");
  CheckBox16->OnClick = forms::Handler(this, &TFip_list::CheckBox16Click);
  GroupBox_echo->Hide();
  CheckBox88 = forms::Box(*this, "CheckBox88", GroupBox53, u8"テンプレート前ロールモニタ通信チェック");
  CheckBox88->OnClick = forms::Handler(this, &TFip_list::CheckBox88Click);
  // CreateEchoRoute sets the read handler on IdUDPServer14, so that server must have been created
  // earlier.
  CreateEchoRoute();
}
