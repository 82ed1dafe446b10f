// Settings blocks that the pre-roll sends to the partner's display, and the
// telop window's end options for a telop sent from a roll.
#include <initializer_list>
#include <string>

#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "preroll/temp_mae_9i.h"
#include "side_channels/oshirase_9i.h"

namespace {

constexpr std::string_view kHttp = "http://";

// One settings block: the main window's settings buffer emptied, the header, the lines, "$end$".
void SendBlock(std::initializer_list<std::string> lines) {
  talk2e->Memo5->Lines().Clear();
  talk2e->SendToPartner(sj(u8"$set$999:＜番号付き表示設定ファイル２＞"), false);
  for (const std::string& line : lines) talk2e->SendToPartner(line, false);
  talk2e->SendToPartner("$end$", false);
}

// The value may hold no colon, so "*" stands for the scheme of a web address.
std::string HtmlCoverNameLine(const std::string& name) {
  if (name.starts_with(kHttp))
    return "$set$618:*" + name.substr(kHttp.size()) + ":" + sj(u8"urlの背景画名、*はｈｔｔｐ：／／の代わり");
  return "$set$618:" + name + ":" + sj(u8"デスクトップをhtmlでカバーするファイル名セット");
}

}  // namespace

void TFtemp_mae_9i::SendDisplaySettingsBlock(const std::string& line) { SendBlock({line}); }

// Off, then on: the partner shows the cover anew even when it was already on.
void TFtemp_mae_9i::SendCoverOnBlock() {
  SendBlock({sj(u8"$set$272:false:デスクトップを画でカバーする"), sj(u8"$set$272:true:デスクトップを画でカバーする")});
}

void TFtemp_mae_9i::SendHtmlCoverBlock(const std::string& name) {
  SendBlock({HtmlCoverNameLine(name), sj(u8"$set$405:true:デスクトップをhtmlでカバーする")});
}

void TFtemp_mae_9i::PostNoPartner() { talk2e->PostMessageLog(sj(u8"パートナーが指名されていません。")); }

void TFtemp_mae_9i::PrepareTelopEndOptions() {
  TFoshirase_9i& telop = *Foshirase_9i;
  const bool stopAtLeftEdge = CheckBox13->Checked();
  telop.CheckBox11->SetChecked(stopAtLeftEdge);
  if (stopAtLeftEdge) telop.CheckBox9->SetChecked(false);
  telop.CheckBox5->SetChecked(!stopAtLeftEdge);
  telop.CheckBox8->SetChecked(false);
}
