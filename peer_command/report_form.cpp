// Form description of the settings report's controls of the internet window
// and of the remote page's twins of option boxes the report reads.
#include "internet/ip_list.h"
#include "platform/forms/designer.h"

namespace {

// The option boxes that stand on both the communication page and the
// remote page: ticking either ticks the other.
void KeepTwinsEqual(forms::CheckBox* first, forms::CheckBox* second) {
  first->OnClick = [first, second](forms::Component*) { second->SetChecked(first->Checked()); };
  second->OnClick = [first, second](forms::Component*) { first->SetChecked(second->Checked()); };
}

}  // namespace

void TFip_list::CreateReportControls() {
  CheckBox12 = forms::Box(*this, "CheckBox12", Panel7, u8"聞かれた時、相手を確認する");
  Button7 = forms::Place(Make<forms::Button>("Button7"), GroupBox2, u8"ﾒﾝﾊﾞｰ全員");
  Button7->OnClick = forms::Handler(this, &TFip_list::Button7Click);
  Button76 = forms::Place(Make<forms::Button>("Button76"), GroupBox2, u8"ﾗｼﾞｵﾎﾞﾀﾝで指定");
  Button76->OnClick = forms::Handler(this, &TFip_list::Button76Click);
  CheckBox52 = forms::Box(*this, "CheckBox52", GroupBox37, u8"ﾘｽﾄ追加を名前でﾁｪｯｸ(従来通り)");
  CheckBox51 = forms::Box(*this, "CheckBox51", GroupBox37, u8"遅延記録");
  CheckBox53 = forms::Box(*this, "CheckBox53", GroupBox37, u8"ﾊﾟﾝﾁ記録");
  CheckBox56 = forms::Box(*this, "CheckBox56", GroupBox37, u8"不整通信ﾁｪｯｸ");
  KeepTwinsEqual(CheckBox26, CheckBox52);
  KeepTwinsEqual(CheckBox15, CheckBox51);
  KeepTwinsEqual(CheckBox31, CheckBox53);
  KeepTwinsEqual(CheckBox47, CheckBox56);
}
