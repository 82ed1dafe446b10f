// The tabs "ﾃﾛｯﾌﾟ", "設送1" and "設送2": the send mode of each roll, the
// partner's pictures, covers and scroll step as settings blocks, and the end
// of the telop.
#include <optional>
#include <string>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "preroll/temp_mae_9i.h"
#include "side_channels/oshirase_9i.h"

namespace {

// The most digits a scroll step may have; any such number fits an int.
constexpr size_t kMaxStepDigits = 9;

}  // namespace

bool TFtemp_mae_9i::PartnerBlockWanted(const forms::CheckBox& mode) const {
  if (!mode.Checked()) return false;
  if (talk2e->PartnerSlot != 0 || F_DLL_main->RelayOpen()) return true;
  PostNoPartner();
  return false;
}

void TFtemp_mae_9i::Button10Click(forms::Component*) {
  if (PartnerBlockWanted(*CheckBox14)) SendDisplaySettingsBlock(sj(u8"$set$605:true:ビットマップ表示ｏｎ／ｏｆｆ"));
}

void TFtemp_mae_9i::Button11Click(forms::Component*) {
  if (PartnerBlockWanted(*CheckBox14)) SendDisplaySettingsBlock(sj(u8"$set$605:false:ビットマップ表示ｏｆｆ"));
}

void TFtemp_mae_9i::Button12Click(forms::Component*) {
  if (PartnerBlockWanted(*CheckBox15)) SendCoverOnBlock();
}

void TFtemp_mae_9i::Button13Click(forms::Component*) {
  if (PartnerBlockWanted(*CheckBox15))
    SendDisplaySettingsBlock(sj(u8"$set$272:false:デスクトップを画でカバーしない"));
}

void TFtemp_mae_9i::Button14Click(forms::Component*) {
  if (PartnerBlockWanted(*CheckBox16))
    SendDisplaySettingsBlock(sj(u8"$set$405:true:デスクトップをhtmlでカバーする"));
}

void TFtemp_mae_9i::Button15Click(forms::Component*) {
  if (PartnerBlockWanted(*CheckBox16))
    SendDisplaySettingsBlock(sj(u8"$set$405:false:デスクトップをhtmlでカバーしない"));
}

void TFtemp_mae_9i::ExcludeModes(const forms::CheckBox& ticked, std::initializer_list<forms::CheckBox*> others) {
  if (!ticked.Checked()) return;
  for (forms::CheckBox* other : others) other->SetChecked(false);
}

void TFtemp_mae_9i::CheckBox6Click(forms::Component*) {
  ExcludeModes(*CheckBox6, {CheckBox17});
  FocusShownRoll();
}

void TFtemp_mae_9i::CheckBox7Click(forms::Component*) {
  ExcludeModes(*CheckBox7, {CheckBox14});
  FocusShownRoll();
}

void TFtemp_mae_9i::CheckBox8Click(forms::Component*) {
  ExcludeModes(*CheckBox8, {CheckBox15, CheckBox16});
  FocusShownRoll();
}

// The picture and page modes warn as soon as they are ticked without a
// partner, the relay companion notwithstanding.
void TFtemp_mae_9i::CheckBox14Click(forms::Component*) {
  if (CheckBox14->Checked() && talk2e->PartnerSlot == 0) PostNoPartner();
  ExcludeModes(*CheckBox14, {CheckBox7});
}

void TFtemp_mae_9i::CheckBox15Click(forms::Component*) {
  if (CheckBox15->Checked() && talk2e->PartnerSlot == 0) PostNoPartner();
  ExcludeModes(*CheckBox15, {CheckBox8, CheckBox16});
}

void TFtemp_mae_9i::CheckBox16Click(forms::Component*) {
  if (CheckBox16->Checked() && talk2e->PartnerSlot == 0) PostNoPartner();
  ExcludeModes(*CheckBox16, {CheckBox8, CheckBox15});
}

void TFtemp_mae_9i::CheckBox4Click(forms::Component*) { FocusShownRoll(); }
void TFtemp_mae_9i::CheckBox5Click(forms::Component*) { FocusShownRoll(); }
void TFtemp_mae_9i::CheckBox13Click(forms::Component*) { FocusShownRoll(); }

void TFtemp_mae_9i::CheckBox23Click(forms::Component*) {
  if (!CheckBox23->Checked()) return;
  talk2e->PostOptionNotice(
      sj(u8"テロップ文の後に、半角のカンマで区切った設定を送信します。\nテロップ文に半角のカンマは使えません。\n"
         u8"テロップ文に半角のカンマを入れたい時は、チェックを外してください。\n\n"
         u8"設定付きテロップ前ロールは、「お知らせ」ウィンドの「送信」ページの\n"
         u8"「 テンプレート前ロールに設定付きテロップ文を追記する」で作ります。"));
}

void TFtemp_mae_9i::Button9Click(forms::Component*) {
  TFoshirase_9i& telop = *Foshirase_9i;
  telop.CheckBox8->SetChecked(false);
  telop.CheckBox5->SetChecked(true);
  if (CheckBox4->Checked()) telop.SendTelopStop();
  if (CheckBox5->Checked()) telop.StopTelopDisplay();
  FocusShownRoll();
}

// Only a positive whole number goes to the partner and moves the up-down;
// an emptied field becomes "1", whose own change sends it.
void TFtemp_mae_9i::Edit3Change(forms::Component*) {
  const std::string step = Edit3->Text();
  if (step.empty()) return Edit3->SetText("1");
  const std::optional<int> value = text::ParseDigits(step, kMaxStepDigits);
  if (!value || *value <= 0) return;
  if (talk2e->StartupComplete) SendDisplaySettingsBlock("$set$620:" + step + ":" + sj(u8"スクロール速度即変更"));
  if (step != std::to_string(UpDown2->Position())) UpDown2->SetPosition(*value);
}

void TFtemp_mae_9i::UpDown2Click(forms::Component*) { Edit3->SetText(std::to_string(UpDown2->Position())); }
