// The markup switch, the ruby options and the inline-picture width, with
// the up-downs that follow their fields.
#include <optional>
#include <string>

#include "base/notice_text.h"
#include "main_window/feature_controls.h"
#include "main_window/karaoke_shared.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

// Ticking starts both colour states from the display font's colour, so the first markup row does
// not take up an old one, and clears the options that exclude markup. Unticking clears the options
// that depend on it. Both ways end in a redraw.
void Ttalk2e::CheckBox_9s_32Click(forms::Component*) {
  if (CheckBox_9s_32->Checked()) {
    TopColour = EndColour = RichEdit2->Font().Color;
    if (CheckBox_9s_13->Checked() || CheckBox_9s_29->Checked()) {
      PostOptionNotice(sj(u8"「縦書き」または「ラップアランド」の時は指定できません。"));
      CheckBox_9s_13->SetChecked(false);
      CheckBox_9s_29->SetChecked(false);
    }
    if (CheckBox40->Checked()) {
      CheckBox40->SetChecked(false);
      PostOptionNotice(sj(u8"「訂正」ページのUndoの「再描画する」のチェックを外しました。 "));
    }
  } else {
    for (forms::CheckBox* box : {CheckBox_9s_34, CheckBox_sub_37, CheckBox_sub_45, CheckBox46}) box->SetChecked(false);
  }
  RenderBothSurfaces();
}

// The reverse of the check in CheckBox_9s_32Click: ticking markup clears this box, but ticking
// this box does not clear markup.
void Ttalk2e::CheckBox40Click(forms::Component*) {
  if (!CheckBox40->Checked() || !CheckBox_9s_32->Checked()) return;
  CheckBox40->SetChecked(false);
  PostOptionNotice(sj(
      u8"「表示１」ページの「ルビ・文字色・行内画を表示する。」の「文字色・行内画を表示する。」の時は指定できません。 "));
}

void Ttalk2e::CheckBox_9s_34Click(forms::Component*) {
  if (CheckBox67->Checked() && StartupComplete) AutoFitLines();
  if (!CheckBox_9s_34->Checked()) {
    // CharacterY adds RubyBase to each row, so zero puts the text back at the row's top.
    RubyBase = 0;
    CheckBox_sub_45->SetChecked(false);
    CheckBox46->SetChecked(false);
    if (!CheckBox83->Checked()) return;
    CheckBox83->SetChecked(false);
    PostOptionNotice(sj(u8"「入力過程表示」のチェックを外しました。"));
    return;
  }
  // Picture karaoke draws through DrawPlainRows, which writes the line as it stands, codes
  // included. Character karaoke colours inside DrawMarkupCharacter and so works with ruby.
  if (FkaraokeShared->CheckBox58->Checked()) {
    FkaraokeShared->CheckBox58->SetChecked(false);
    PostOptionNotice(NoticeText({u8"「カラオケ表示」と「ルビを表示する」は同時に指定できません。",
                                u8"「カラオケ」の「自分に表示」チェックを外しました。",
                                u8"「ルビ」と「カラオケ」を同時に使いたい場合は「文字カラオケ」を使ってください。"}));
  }
  if (CheckBox_9s_32->Checked()) {
    RubyBase = RubyOffsetY;
  } else {
    PostOptionNotice(sj(u8"「文字色・行内画を表示する。」のチェックを入れます。"));
    CheckBox_9s_32->SetChecked(true);
  }
  for (forms::CheckBox* box : {CheckBox_sub_37, CheckBox_sub_45, CheckBox_sub_1, CheckBox46}) box->SetChecked(true);
  SubInput().CheckBox2->SetChecked(false);
}

// A refused value leaves the setting and the up-down as they were. The picture size must be scaled
// before the redraw, which reads it at each reading: a width of 40 with ruby size 10 and a
// 20-point font gives 20.
void Ttalk2e::Edit_9s_18Change(forms::Component*) {
  const auto size = SettingValue(*Edit_9s_18, u8"ルビ大きさ", RubySize, 1, kDisplayLimit);
  if (!size) return;
  RubySize = *size;
  if (MarkupShown()) {
    ScaleRubyPictureSize();
    RenderBothSurfaces();
  }
  UpDown13->SetPosition(RubySize);
}

void Ttalk2e::Edit_9s_22Change(forms::Component*) {
  const auto offset = SettingValue(*Edit_9s_22, u8"ルビ位置(ｵﾌｾｯﾄ)の縦", RubyOffsetY, -kDisplayLimit, kDisplayLimit);
  if (!offset) return;
  RubyOffsetY = *offset;
  if (CheckBox67->Checked() && StartupComplete) AutoFitLines();
  // The base text moves down by the offset and the reading up by the same amount: with 8, base
  // characters start 8 below the row's top and readings at 0.
  if (MarkupShown()) RubyBase = RubyOffsetY;
  UpDown12->SetPosition(RubyOffsetY);
}

void Ttalk2e::Edit_9s_31Change(forms::Component*) {
  const auto offset = SettingValue(*Edit_9s_31, u8"ルビ位置(ｵﾌｾｯﾄ)の横", RubyOffsetX, -kDisplayLimit, kDisplayLimit);
  if (!offset) return;
  // Nothing is redrawn here; DrawMarkupRow reads the offset the next time it draws.
  RubyOffsetX = *offset;
  UpDown11->SetPosition(RubyOffsetX);
}

// MeasurePictureSizes multiplies the width of a full-width space by this factor: 3 with a 20-pixel
// space gives 60.
void Ttalk2e::Edit_9s_19Change(forms::Component*) {
  const auto factor = SettingValue(*Edit_9s_19, u8"画の幅", PictureWidthFactor, 0, kDisplayLimit);
  if (!factor) return;
  PictureWidthFactor = *factor;
  if (MarkupShown()) RenderBothSurfaces();
  UpDown10->SetPosition(PictureWidthFactor);
}

// The up-downs change only the field's text; checking and storing the value is left to the field's
// Change handler.
void Ttalk2e::UpDown10Click(forms::Component*) { Edit_9s_19->SetText(std::to_string(UpDown10->Position())); }
void Ttalk2e::UpDown11Click(forms::Component*) { Edit_9s_31->SetText(std::to_string(UpDown11->Position())); }
void Ttalk2e::UpDown12Click(forms::Component*) { Edit_9s_22->SetText(std::to_string(UpDown12->Position())); }
void Ttalk2e::UpDown13Click(forms::Component*) { Edit_9s_18->SetText(std::to_string(UpDown13->Position())); }
