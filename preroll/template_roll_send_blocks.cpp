// Settings blocks that the pre-roll sends to the partner's display, and the
// telop window's end options for a telop sent from a roll.
#include <string>

#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "preroll/temp_mae_9i.h"
#include "side_channels/oshirase_9i.h"

namespace {

constexpr std::string_view kHttp = "http://";

void SendBlockHeader() {
  talk2e->Memo5->Lines().Clear();
  talk2e->SendToPartner(sj(u8"$set$999:＜番号付き表示設定ファイル２＞"), false);
}

}  // namespace

void TFtemp_mae_9i::SendDisplaySettingsBlock(const std::string& line) {
  SendBlockHeader();
  talk2e->SendToPartner(line, false);
  talk2e->SendToPartner("$end$", false);
}

// The value may hold no colon, so "*" stands for the scheme of a web address.
void TFtemp_mae_9i::SendHtmlCoverBlock(const std::string& name) {
  SendBlockHeader();
  if (name.starts_with(kHttp))
    talk2e->SendToPartner("$set$618:*" + name.substr(kHttp.size()) + ":" +
                              sj(u8"urlの背景画名、*はｈｔｔｐ：／／の代わり"),
                          false);
  else
    talk2e->SendToPartner("$set$618:" + name + ":" + sj(u8"デスクトップをhtmlでカバーするファイル名セット"), false);
  talk2e->SendToPartner(sj(u8"$set$405:true:デスクトップをhtmlでカバーする"), false);
  talk2e->SendToPartner("$end$", false);
}

void TFtemp_mae_9i::PrepareTelopEndOptions() {
  TFoshirase_9i& telop = *Foshirase_9i;
  const bool stopAtLeftEdge = CheckBox13->Checked();
  telop.CheckBox11->SetChecked(stopAtLeftEdge);
  if (stopAtLeftEdge) telop.CheckBox9->SetChecked(false);
  telop.CheckBox5->SetChecked(!stopAtLeftEdge);
  telop.CheckBox8->SetChecked(false);
}
