// Display effects: chroma key, fade and opacity of the display window and the
// eight-person monitor, the front-most band, vertical writing, wrap-around
// and the outline of the caption text.
#include <optional>
#include <string>
#include <vector>

#include "base/notice_text.h"
#include "main_window/sub_disp.h"
#include "main_window/talk2e.h"
#include "main_window/window_lists.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace {

// window, then the feature windows of group that go with it.
std::vector<forms::Form*> WithGroup(forms::Form& window, WindowGroup group) {
  std::vector<forms::Form*> windows{&window};
  const std::vector<forms::Form*>& members = WindowGroupMembers(group);
  // Duplicates are not removed, so a window that is also a member of the group would appear twice.
  windows.insert(windows.end(), members.begin(), members.end());
  return windows;
}

// Every window an effect may have been put on: it is taken off all of them.
std::vector<forms::Form*> AllEffectWindows() {
  std::vector<forms::Form*> windows = WithGroup(*talk2e, WindowGroup::DisplayEffects);
  // EffectWindow() may have changed since the effect was put on, so both the main window and the
  // sub-display are listed whatever CheckBox_9s_38 says now.
  windows.insert(windows.begin(), Fsub_disp);
  return windows;
}

}  // namespace

// Effects go on the sub-display while CheckBox_9s_38 is ticked and on the main window otherwise.
forms::Form& Ttalk2e::EffectWindow() {
  if (CheckBox_9s_38->Checked()) return *Fsub_disp;
  return *this;
}

void Ttalk2e::CheckBox_9s_10Click(forms::Component*) {
  if (!CheckBox_9s_10->Checked()) {
    for (forms::Form* window : AllEffectWindows()) window->SetTransparentColor(false);
    return;
  }
  // Switching on touches just the current target and its group, while switching off above clears
  // every candidate. The key is the colour in ColorDialog1, which Button2Click paints as the
  // display background, so it is the background that turns transparent.
  for (forms::Form* window : WithGroup(EffectWindow(), WindowGroup::DisplayEffects)) {
    window->SetTransparentColorValue(ColorDialog1->SelColor);
    window->SetTransparentColor(true);
  }
}

void Ttalk2e::CheckBox_9s_11Click(forms::Component*) {
  if (!CheckBox_9s_11->Checked()) {
    for (forms::Form* window : AllEffectWindows()) window->SetAlphaBlend(false);
    return;
  }
  // The caption written by TrackBar1Change is preferred; the slider position serves when the
  // caption is not a number.
  const int opacity = text::ParseInt(Label229->Caption()).value_or(TrackBar1->Position());
  for (forms::Form* window : WithGroup(EffectWindow(), WindowGroup::DisplayEffects)) {
    // The value is set before blending is turned on, so the window does not blend with an old
    // opacity first.
    window->SetAlphaBlendValue(opacity);
    window->SetAlphaBlend(true);
  }
}

// Moving the slider changes the stored opacity but not whether blending is on; CheckBox_9s_11Click
// decides that.
void Ttalk2e::TrackBar1Change(forms::Component*) {
  const int opacity = TrackBar1->Position();
  EffectWindow().SetAlphaBlendValue(opacity);
  for (forms::Form* window : WindowGroupMembers(WindowGroup::DisplayEffects)) window->SetAlphaBlendValue(opacity);
  Label229->SetCaption(std::to_string(opacity));
}

void Ttalk2e::CheckBox_9s_19Click(forms::Component*) {
  const bool front = CheckBox_9s_19->Checked();
  std::vector<forms::Form*> windows = WithGroup(*this, WindowGroup::FrontMost);
  // The sub-display is added by hand because WithGroup starts from the main window here, not from
  // EffectWindow().
  windows.push_back(Fsub_disp);
  for (forms::Form* window : windows)
    window->SetFormStyle(front ? forms::FormStyle::StayOnTop : forms::FormStyle::Normal);
  // The two boxes are twins: each handler copies its state to the other, so either one can be used
  // to switch the band.
  CheckBox129->SetChecked(front);
}

void Ttalk2e::CheckBox129Click(forms::Component*) { CheckBox_9s_19->SetChecked(CheckBox129->Checked()); }

void Ttalk2e::CheckBox_9s_13Click(forms::Component*) {
  if (!CheckBox_9s_13->Checked()) return;
  PostOptionNotice(sj(u8"「＠ＭＳゴシック」の様な頭に「＠」がある縦書き専用のフォントを指定してください。 "));
  LayOutForVerticalWriting();
  // Vertical writing wins over options ticked earlier: wrap-around and half-width display are
  // unticked, each with a notice.
  if (CheckBox_9s_29->Checked()) {
    PostOptionNotice(sj(u8"「ラップラウンド」と同時に指定できません。 "));
    CheckBox_9s_29->SetChecked(false);
  }
  if (CheckBox_9s_32->Checked()) {
    PostOptionNotice(NoticeText({u8"「半角文字で表示を指定」と縦書きは同時に指定できません。", u8"",
                                 u8"「半角文字で表示を指定」のチェックをはずしました。 "}));
    CheckBox_9s_32->SetChecked(false);
  }
}

// The buffer control is square, as high as the display, and the rows turn into columns.
void Ttalk2e::LayOutForVerticalWriting() {
  const bool fixedZoom = CheckBox124->Checked();
  auto makeSquare = [this](forms::Control& control) {
    control.SetWidth(Panel6->Height());
    control.SetHeight(Panel6->Height());
  };
  // The buffer is made square before its lines are counted and fitted, because those steps work on
  // its current shape. With the fixed zoom of CheckBox124 the user's size is left alone.
  if (!fixedZoom) makeSquare(*RichEdit2);
  // Total and bottom line are set to the same count and the phase to 0, which puts the display at
  // rest on its newest line.
  Scroll.LineTotal = Scroll.BottomLine = RichEdit2->Lines().Count();
  Scroll.ScrollPhase = 0;
  AutoFitLines();
  RenderBothSurfaces();
  PlaceDisplayBuffer();
  if (!fixedZoom) {
    makeSquare(*RichEdit2);
    makeSquare(*Memo3);
  }
  PageControl1->SetActivePage(TabSheet1);
  if (KeysOnKeyField()) ShowKeyField("tate_check");
}

void Ttalk2e::CheckBox_9s_29Click(forms::Component*) {
  if (!CheckBox_9s_29->Checked()) return;
  // Here the newcomer loses: if vertical writing or parallel display is already on, wrap-around
  // unticks itself.
  if (VerticalWriting() || CheckBox9->Checked()) {
    PostOptionNotice(sj(u8"「縦書き」または「平行表示」を指定している時は「ラップアラウンド」は指定できません。 "));
    CheckBox_9s_29->SetChecked(false);
  }
  // CheckBox_9s_29 is read again because the block above may have cleared it. With vertical
  // writing and half-width display both ticked, wrap-around is refused and the half-width option
  // stays as it was.
  if (CheckBox_9s_29->Checked() && CheckBox_9s_32->Checked()) {
    PostOptionNotice(NoticeText({u8"「半角文字で表示を指定」と「ラップアラウンド」は同時に指定できません。", u8"",
                                 u8"「半角文字で表示を指定」のチェックをはずしました。 "}));
    CheckBox_9s_32->SetChecked(false);
  }
  if (CheckBox_9s_29->Checked() && CheckBox87->Checked()) {
    PostOptionNotice(NoticeText(
        {u8"「ラップアラウンド」と「グリッチ」は同時に指定できません。", u8"", u8"「グリッチ」のチェックをはずしました。 "}));
    CheckBox87->SetChecked(false);
  }
}

void Ttalk2e::CheckBox_9s_9Click(forms::Component*) { RenderBothSurfaces(); }

void Ttalk2e::Edit_9s_21Change(forms::Component*) {
  // The accepted range runs from 0 to the maximum of UpDown7; without a usable value the previous
  // width stays.
  const std::optional<int> width = SettingValue(*Edit_9s_21, u8"縁取り", OutlineWidth, 0, UpDown7->Max());
  if (!width) return;
  OutlineWidth = *width;
  RenderBothSurfaces();
  // When the text came from UpDown7Click the two already agree and the position is left alone.
  // Typing 5 while the position is 3 moves it to 5.
  if (Edit_9s_21->Text() != std::to_string(UpDown7->Position())) UpDown7->SetPosition(OutlineWidth);
}

void Ttalk2e::UpDown7Click(forms::Component*) { Edit_9s_21->SetText(std::to_string(UpDown7->Position())); }

void Ttalk2e::Button_9s_8Click(forms::Component*) {
  // The colour stays in ColorDialog8 and is not copied here; a cancelled dialog needs no redraw.
  if (ColorDialog8->Execute()) RenderBothSurfaces();
}
