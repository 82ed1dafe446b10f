// The karaoke remote's window, options and buttons: the rules between the
// show, send and receive boxes, the step fields, the colours and the
// partner's switches, and the help page's save.
#include <optional>
#include <string>
#include <vector>

#include "base/notice_text.h"
#include "external/dll_main.h"
#include "main_window/field_integer.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "main_window/window_restore.h"
#include "platform/text/cp932.h"
#include "settings/settei_soushin.h"
#include "side_channels/karaoke.h"

namespace {

const std::string& NoPartnerNotice() { return sj(u8"パートナーが指名されていません。"); }

// Builds one setting line of key, value and remark, parted by colons. The colour goes out as a
// decimal number: key "184" with colour 255 gives "$set$184:255:" followed by the remark.
std::string ColourLine(const char* key, gfx::Color colour, const char8_t* comment) {
  return "$set$" + std::string(key) + ":" + std::to_string(colour) + ":" + sj(comment);
}

// The picture karaoke's colour is OR-ed onto a white display: the display
// background turns white, and a white font black.
void WhitenDisplayForKaraoke() {
  // The colours are changed first, and the images are filled and the display drawn after that, so
  // that they come out in the new colours. White text would vanish on the white background, hence
  // the change to black; other font colours stay.
  talk2e->RichEdit2->SetColor(gfx::kWhite);
  if (talk2e->RichEdit2->Font().Color == gfx::kWhite) talk2e->SetFontColour(*talk2e->RichEdit2, gfx::kBlack);
  talk2e->FillWithDisplayColour(*talk2e->Image1);
  talk2e->FillWithDisplayColour(*talk2e->Image2);
  talk2e->RenderDisplay();
}

// The group flows its shown controls: the label takes the button's place.
void ShowBackgroundButton(bool shown) {
  // Exactly one of the two is visible at a time, so the group keeps its layout.
  talk2e->Button2->SetVisible(shown);
  talk2e->Label_9s_281->SetVisible(!shown);
}

}  // namespace

// === The window ===

void TFkaraoke::FormCreate(forms::Component*) {
  const forms::Panel& display = *talk2e->Panel6;
  // Places the window relative to the main one: a quarter of the display panel's width to the
  // right, and lower by the panel's height. With the main window at 100, 50 and a panel of 800 by
  // 400, it opens at 300, 450.
  SetBounds(talk2e->Left() + display.Width() / 4, talk2e->Top() + display.Height(), 530, Height());
}

void TFkaraoke::FormResize(forms::Component*) { RestoreWhenMinimised(*this); }

// Gives the keyboard back to a slider after a box was clicked. Code sets these boxes as well,
// possibly while the window is hidden or another page is in front, and a slider that is not
// showing must not be given the focus.
void TFkaraoke::FocusSlider(forms::TabSheet& page, forms::TrackBar& slider) {
  if (Visible() && PageControl1->ActivePage() == &page) slider.SetFocus();
}

// === Show, send and receive ===

void TFkaraoke::CheckBox58Click(forms::Component*) {
  // This runs for both states of the box. Picture karaoke fixes the background at white, so the
  // button gives way to the label while the box is ticked and comes back when it is cleared.
  ShowBackgroundButton(!CheckBox58->Checked());
  if (CheckBox58->Checked()) {
    // The inner test makes sure that the notice about clearing a box appears only if that box
    // really was ticked.
    if (talk2e->CheckBox_9s_34->Checked()) {
      talk2e->CheckBox_9s_34->SetChecked(false);
      talk2e->PostOptionNotice(NoticeText({u8"「カラオケ表示」と「ルビを表示する」は同時に指定できません。",
                                   u8"「ルビを表示する」チェックを外しました。",
                                   u8"「ルビ」も使いたい場合は「文字カラオケ」を使ってください。"}));
    }
    WhitenDisplayForKaraoke();
    talk2e->PostOptionNotice(NoticeText({u8"「カラオケ表示」と「「`」（ﾊﾞｯｸｺｰﾄ）＋半角文字で表示指定」を",
                                 u8"同時に使うことはできません。",
                                 u8"「カラオケ」をする時は、「`」を前ロール文中に入れないでください。",
                                 u8"「`」が機能しないので表示が乱れます。", u8"",
                                 u8"「「`」（ﾊﾞｯｸｺｰﾄ）＋半角文字で表示指定」を使う場合は、",
                                 u8"「文字カラオケ」を使ってください。"}));
    // Picture and character karaoke exclude each other, and CheckBox2Click holds the opposite half
    // of this rule. Both act only when their own box is ticked, so clearing the other one cannot
    // set off a chain back.
    if (CheckBox2->Checked()) {
      CheckBox2->SetChecked(false);
      talk2e->PostOptionNotice(NoticeText({u8"「カラオケ」と「文字カラ」は同時に使えません。",
                                   u8"「文字カラオケ」のチェックを外します。"}));
    }
  }
  FocusSlider(*TabSheet1, *TrackBar1);
}

// Decides whether a send box that was just ticked may stay ticked. With the relay open it stays
// and a notice says so, partner or not. With a partner linked, or before the main window is shown,
// it stays without a word. Otherwise the box is cleared and the given notice goes to the log.
void TFkaraoke::ConfirmSendBox(forms::CheckBox& box, const char8_t* relayNotice, const std::string& noPartnerNotice) {
  if (F_DLL_main->RelayOpen()) return talk2e->PostOptionNotice(sj(relayNotice));
  if (talk2e->PartnerLinkFlag || !talk2e->MainWindowShown) return;
  box.SetChecked(false);
  talk2e->PostMessageLog(noPartnerNotice);
}

void TFkaraoke::CheckBox59Click(forms::Component*) {
  if (CheckBox59->Checked()) {
    // Sending and receiving exclude each other, so receiving is dropped before the link is looked
    // at. It stays off even if ConfirmSendBox then clears the send box again.
    CheckBox60->SetChecked(false);
    ConfirmSendBox(*CheckBox59, u8"telecomで、カラオケ送信します。",
                NoticeText({u8"パートナーが指名されていません。", u8"色変わり表示は、パートナーに送信します。",
                            u8"送信する場合は、パートナーを指名した後に",
                            u8"「送信する」のチェックを入れてください。"}));
  }
  FocusSlider(*TabSheet1, *TrackBar1);
}

void TFkaraoke::CheckBox60Click(forms::Component*) {
  if (CheckBox60->Checked()) {
    CheckBox59->SetChecked(false);
    // Received colour changes have to be shown to be of use, so receiving turns on the display
    // here. The reverse does not hold: clearing the receive box leaves CheckBox58 as it is.
    CheckBox58->SetChecked(true);
  }
  FocusSlider(*TabSheet1, *TrackBar1);
}

void TFkaraoke::CheckBox2Click(forms::Component*) {
  if (CheckBox2->Checked()) {
    // Character karaoke works through the backquote notation, so that option is switched on if
    // needed. CheckBox58Click warns of the same notation, because picture karaoke cannot be
    // combined with it.
    if (!talk2e->CheckBox_9s_32->Checked()) {
      talk2e->PostOptionNotice(sj(u8"「「`」（ﾊﾞｯｸｺｰﾄ）＋半角文字で表示指定」のチェックを入れます。"));
      talk2e->CheckBox_9s_32->SetChecked(true);
    }
    if (CheckBox58->Checked()) {
      CheckBox58->SetChecked(false);
      talk2e->PostOptionNotice(NoticeText(
        {u8"「カラオケ」と「文字カラ」は同時に使えません。", u8"「カラオケ」のチェックを外します。"}));
    }
  }
  FocusSlider(*TabSheet4, *TrackBar2);
}

void TFkaraoke::CheckBox3Click(forms::Component*) {
  if (CheckBox3->Checked()) {
    // Same rule as for the picture page's send box, applied to the character pair CheckBox3 and
    // CheckBox4.
    CheckBox4->SetChecked(false);
    ConfirmSendBox(*CheckBox3, u8"telecomで、文字カラオケ送信します。",
                NoticeText({u8"「カラオケリモコン」は、パートナーに送信します。",
                            u8"パートナーが指名されていません。", u8""}));
  }
  FocusSlider(*TabSheet4, *TrackBar2);
}

void TFkaraoke::CheckBox4Click(forms::Component*) {
  if (CheckBox4->Checked()) {
    CheckBox3->SetChecked(false);
    // As on the picture page, receiving brings the display with it, here the character one.
    CheckBox2->SetChecked(true);
  }
  FocusSlider(*TabSheet4, *TrackBar2);
}

// === Step fields ===

void TFkaraoke::StepFieldChanged(forms::Edit& edit, forms::UpDown& arrows) {
  const std::optional<int> value = TypedInteger(edit);
  if (!value) return;
  if (*value < 1) return edit.SetText("1");
  arrows.SetPosition(*value);
}

// The opposite direction: the arrows' position is written into the field, and the keyboard returns
// to the slider, whose keys move the karaoke. The focus needs no check here, since a click on the
// arrows means that their page is showing.
void TFkaraoke::ArrowsClicked(forms::UpDown& arrows, forms::Edit& edit, forms::TrackBar& slider) {
  edit.SetText(std::to_string(arrows.Position()));
  slider.SetFocus();
}

void TFkaraoke::Edit2Change(forms::Component*) { StepFieldChanged(*Edit2, *UpDown1); }
void TFkaraoke::Edit3Change(forms::Component*) { StepFieldChanged(*Edit3, *UpDown2); }
void TFkaraoke::Edit4Change(forms::Component*) { StepFieldChanged(*Edit4, *UpDown4); }
void TFkaraoke::Edit5Change(forms::Component*) { StepFieldChanged(*Edit5, *UpDown5); }

void TFkaraoke::Edit7Change(forms::Component*) {
  // The lower limit of 1 for steps does not apply to the column count, whose arrows start at 0.
  if (const std::optional<int> value = TypedInteger(*Edit7)) UpDown6->SetPosition(*value);
}

void TFkaraoke::UpDown1Click(forms::Component*) { ArrowsClicked(*UpDown1, *Edit2, *TrackBar1); }
void TFkaraoke::UpDown2Click(forms::Component*) { ArrowsClicked(*UpDown2, *Edit3, *TrackBar1); }
void TFkaraoke::UpDown4Click(forms::Component*) { ArrowsClicked(*UpDown4, *Edit4, *TrackBar2); }
void TFkaraoke::UpDown5Click(forms::Component*) { ArrowsClicked(*UpDown5, *Edit5, *TrackBar2); }

// === Colours and the partner's switches ===

void TFkaraoke::SendSettingsToPartner(const std::vector<std::string>& lines) {
  // A missing partner is reported but does not end the call; the lines are handed on in either
  // case.
  if (!talk2e->PartnerLinkFlag) talk2e->PostMessageLog(NoPartnerNotice());
  Fsettei_soushin->SendSettingsBlock(lines);
}

void TFkaraoke::SetKaraokeBoxes(bool picture, bool pictureSend, bool character, bool characterSend) {
  // Receiving is cleared first, as none of the four switches leaves this side receiving.
  // CheckBox58 is set before CheckBox2, so when a switch goes over to character karaoke, the
  // picture box is already off and CheckBox2Click finds nothing to clear or announce.
  for (forms::CheckBox* receive : {CheckBox60, CheckBox4}) receive->SetChecked(false);
  CheckBox58->SetChecked(picture);
  CheckBox59->SetChecked(pictureSend);
  CheckBox2->SetChecked(character);
  CheckBox3->SetChecked(characterSend);
}

void TFkaraoke::Button3Click(forms::Component*) {
  // Cancelling keeps the old colour and posts nothing. A choice stays on this side until
  // Button12Click sends it. The notice describes the OR: black 0x000000 takes on the chosen colour
  // in full, while white 0xFFFFFF stays white whatever is added.
  if (!ColorDialog1->Execute()) return;
  talk2e->PostMessageLog(NoticeText({u8"指定した色は、元の文字色に「加算」されます。",
                                     u8"「加算」は、絵の具を混ぜるのではなく光線のそれです。", u8"",
                                     u8"元が黒ならば、指定した色がそのまま出ます。",
                                     u8"元が白の場合は、どの様な色を加算しても白のままです。", u8"",
                                     u8"元の文字色は、黒を推奨します。", u8"また、背景色は、白の固定です。"}));
}

void TFkaraoke::Button8Click(forms::Component*) {
  // Here the colour is painted directly instead of being added, so the notice has no advice about
  // the base colour.
  if (!ColorDialog2->Execute()) return;
  talk2e->PostMessageLog(NoticeText({u8"背景色、背景画、バックコート＋英字と併用できます。",
                                     u8"ただし、バックコート＋英字で挿入された画は色が変わりません。",
                                     u8"変化色は、従来のカラオケの様な「加算」ではなく直接塗ります。"}));
}

void TFkaraoke::Button12Click(forms::Component*) {
  // The colour comes before the redraw line, so that the redraw already has the new colour if the
  // lines are worked through in order.
  SendSettingsToPartner({ColourLine("184", ColorDialog1->SelColor, u8"「カラオケ」ウインドの変化色"),
                         sj(u8"$set$619:true:再描画")});
}

void TFkaraoke::Button9Click(forms::Component*) {
  SendSettingsToPartner({ColourLine("450", ColorDialog2->SelColor, u8"「文字カラオケ」ウインドの変化色"),
                         sj(u8"$set$619:true:再描画")});
}

void TFkaraoke::Button6Click(forms::Component*) {
  // The partner is told to switch on, and this side then becomes the sender that also shows the
  // picture karaoke itself, with the character pair off.
  Fsettei_soushin->SendColourChangeOn();
  SetKaraokeBoxes(true, true, false, false);
}

void TFkaraoke::Button5Click(forms::Component*) {
  Fsettei_soushin->SendColourChangeOff();
  SetKaraokeBoxes(false, false, false, false);
}

void TFkaraoke::Button10Click(forms::Component*) {
  // Only the message depends on the link; the settings and the own boxes below are handled the
  // same way with or without a partner.
  talk2e->PostMessageLog(
      talk2e->PartnerLinkFlag
          ? NoticeText({u8"表示機に「文字カラオケ」での表示を送信しました。",
                        u8"表示機を『「`」＋半角文字で表示指定』をｏｎにします。", u8"",
                        u8"「設定送信」ウィンドで「文字色」を変更した時に、",
                        u8"「`0」（元の色に戻す）を指定するまで、直前の色が継続されて、",
                        u8"指定した文字色が表示されないことに注意してください。"})
          : NoPartnerNotice());
  // The two settings tick the partner's own display box and its receive box, the pair that
  // receiving needs, while this side takes the showing and sending pair.
  Fsettei_soushin->SendSettingsBlock(
      {sj(u8"$set$441:true:「文字カラオケ」ウインドの「自分の色を変える」のチェック"),
       sj(u8"$set$443:true:「文字カラオケ」ウインドの「受信する」のチェック")});
  SetKaraokeBoxes(false, false, true, true);
}

void TFkaraoke::Button11Click(forms::Component*) {
  // Takes back the two settings that Button10Click sends. This side then drops out of both kinds
  // of karaoke, not just the character one.
  Fsettei_soushin->SendSettingsBlock(
      {sj(u8"$set$441:false:「文字カラオケ」ウインドの「自分の色を変える」のチェック"),
       sj(u8"$set$443:false:「文字カラオケ」ウインドの「受信する」のチェック")});
  SetKaraokeBoxes(false, false, false, false);
}

// === Help page ===

void TFkaraoke::Button7Click(forms::Component*) {
  SaveLinesAsText(*talk2e->SaveDialog1, sj(u8"説明ページ.txt"), *Memo1);
}
