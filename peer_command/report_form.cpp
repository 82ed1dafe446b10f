// Form description of the settings report's controls of the internet window
// and of the remote page's twins of option boxes the report reads.
#include <functional>
#include <utility>

#include "internet/ip_list.h"
#include "platform/forms/designer.h"

namespace {

// The option boxes that stand on both the communication page and the
// remote page: ticking either ticks the other, and the first box's own
// handler (if any) runs after the copy. A box whose state does not change
// runs nothing, so a pair settles after one exchange.
void KeepTwinsEqual(forms::CheckBox* first, forms::CheckBox* second,
                    std::function<void(forms::Component*)> firstsOwn = nullptr) {
  first->OnClick = [first, second, firstsOwn = std::move(firstsOwn)](forms::Component* sender) {
    second->SetChecked(first->Checked());
    if (firstsOwn) firstsOwn(sender);
  };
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
  CheckBox54 = forms::Box(*this, "CheckBox54", GroupBox37, u8"全パンチ");
  CheckBox50 = forms::Box(*this, "CheckBox50", GroupBox37, u8"詳細");
  CheckBox55 = forms::Box(*this, "CheckBox55", GroupBox37, u8"二重表示ﾁｪｯｸ");
  KeepTwinsEqual(CheckBox26, CheckBox52);
  KeepTwinsEqual(CheckBox15, CheckBox51);
  KeepTwinsEqual(CheckBox31, CheckBox53);
  KeepTwinsEqual(CheckBox47, CheckBox56, forms::Handler(this, &TFip_list::CheckBox47Click));
  KeepTwinsEqual(CheckBox45, CheckBox54);
  KeepTwinsEqual(CheckBox42, CheckBox50);
  KeepTwinsEqual(CheckBox46, CheckBox55, forms::Handler(this, &TFip_list::CheckBox46Click));
}
