// Fonts and colours of the caption display and of the input area.
#include <array>
#include <string>

#include "base/notice_text.h"
#include "main_window/feature_controls.h"
#include "main_window/pad_input_shared.h"
#include "main_window/sub_disp.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

// Applies the fonts and colours chosen in the dialogs to the caption display and to the input
// area. A display choice goes to the buffer RichEdit2, to the drawing surfaces, to Memo3 and,
// where it matters, to the pens of the drawing pads. The font dialog and the colour dialog of an
// area are kept in step, so that one does not bring back a colour the other has replaced. A font
// is tested for size before it is applied, and each button handler checks for text that matches
// its background, even after a cancelled dialog.
std::string InputFontNotice() {
  return NoticeText({u8"「フォント色」ボタンで中間色を指定していると",
                     u8"フォントパレットの色指定部は正しい色を表示できません。",
                     u8"この状態でフォントの大きさなど「だけ」を指定しｏｋボタンを押しても、",
                     u8"色指定部で表示されている色は反映されません。",
                     u8"色指定がうまく行かない時は、一度、色指定を変えてからｏｋボタンを押してください。"});
}

// The input font's notice behind a line of its own and an empty line.
std::string FontNotice() {
  return NoticeText({u8"指定が表示に反映されない時は、「再」ボタン(枠なしは、F2キー)を押してください。", u8""}) + '\n' +
         InputFontNotice();
}

std::string MixedColourNotice() {
  return NoticeText({u8"ここで指定した色が、フォントパレットの色指定に無い中間色の場合は、",
                     u8"フォントパレットの色指定部の表示色は変化しません。",
                     u8"この状態でフォントパレットでフォントの大きさなど「だけ」を指定しｏｋボタンを押しても、",
                     u8"フォントパレットの色指定部で表示されている色は反映されません。",
                     u8"色パレットで色指定した後、フォントパレットで色指定がうまく行かない時は、",
                     u8"一度、フォントパレットで色指定を変えてからｏｋボタンを押してください。"});
}

// The input box and the two monitor lines of the main window.
std::array<forms::Control*, 3> MainInputControls(const Ttalk2e& form) {
  return {form.RichEdit1, form.RichEdit27, form.RichEdit11};
}

// Those and the sub-input window's three fields.
std::array<forms::Control*, 6> InputAreaControls(const Ttalk2e& form) {
  // Font and background changes use this full list; Button42Click uses the shorter one, so a
  // colour picked there leaves the sub-input fields as they are.
  return {form.RichEdit1, form.RichEdit27, form.RichEdit11,
          SubInput().RichEdit1, SubInput().RichEdit2, SubInput().Memo1};
}

// Callers pass the text colour while RadioButton1 is chosen and the background colour while
// RadioButton2 is, so that pen paints strokes out.
void SetPadPens(gfx::Color colour) {
  for (forms::Image* pad : {Fpad_inputShared->Image1, Fpad_inputShared->Image2}) pad->Canvas().Pen.Color = colour;
}

}  // namespace

// Code that changes the display's font or background must reach these three canvases as well as
// RichEdit2, because drawing uses the settings of each canvas.
std::array<forms::Image*, 3> Ttalk2e::DisplaySurfaces() { return {Image1, Image2, Fsub_disp->Image2}; }

// A font of no size cannot be drawn; the dialog's choice is refused.
bool Ttalk2e::AcceptFontSize(const gfx::Font& font) {
  // Zero and negative sizes are both refused. The dialog still holds the refused font after this,
  // so the caller has to put the old one back.
  if (font.Size >= 1) return true;
  PostMessageLog(sj(u8"フォントの大きさ（") + std::to_string(font.Size) +
                 sj(u8"）は使えません。フォントは前のままです。"));
  return false;
}

void Ttalk2e::SameColourCheck(const forms::Control& control) {
  // This warns but changes nothing, and it stays quiet during startup while settings are still
  // being applied.
  if (control.Font().Color != control.Color() || !StartupComplete) return;
  PostMessageLog(NoticeText({u8"背景色と文字色を同じに指定しました。", u8"闇夜のカラス状態で文字が見えません。"}));
}

void Ttalk2e::ApplyDisplayFont(const gfx::Font& font) {
  RichEdit2->SetFont(font);
  for (forms::Image* surface : DisplaySurfaces()) surface->Canvas().Font = font;
  // Keeps the colour dialog in step, so Button_9s_49 starts from the colour of the new font.
  ColorDialog7->SelColor = font.Color;
  TopColour = EndColour = font.Color;
  TopFontSize = EndFontSize = font.Size;
  // The notice explains the separate colour button, so it is left out when that button is not
  // visible.
  if (Button_9s_49->Visible()) PostMessageLog(FontNotice());
  Memo3->SetFont(font);
}

void Ttalk2e::Button1Click(forms::Component*) {
  if (FontDialog1->Execute()) {
    if (AcceptFontSize(FontDialog1->Font)) {
      ApplyDisplayFont(FontDialog1->Font);
    } else {
      // Without this the refused size would stay in the dialog and be offered again the next time
      // it opens.
      FontDialog1->Font = RichEdit2->Font();
    }
  }
  // From here on the steps also run after a cancel. The fit comes before the line count, since it
  // can resize the buffer.
  AutoFitLines();
  EndAcceleration();
  Scroll.LineTotal = Scroll.BottomLine = RichEdit2->Lines().Count();
  Scroll.ScrollPhase = 0;
  if (CheckBox_sub_45->Checked() && CheckBox19->Checked()) {
    AutoColumnCount();
    PostMessageLog(sj(u8"固定桁数で表示の桁数を自動調整しました。"));
  }
  RenderBothSurfaces();
  if (Fpad_inputShared->RadioButton1->Checked()) SetPadPens(RichEdit2->Font().Color);
  SameColourCheck(*RichEdit2);
}

void Ttalk2e::Button2Click(forms::Component*) {
  if (ColorDialog1->Execute()) {
    const gfx::Color colour = ColorDialog1->SelColor;
    RichEdit2->SetColor(colour);
    for (forms::Image* surface : DisplaySurfaces()) {
      gfx::Canvas& canvas = surface->Canvas();
      canvas.Pen.Color = colour;
      // Pen and brush both take the new background, so the fill covers the old picture, edges
      // included, before the text is drawn again.
      canvas.Brush = {colour, gfx::BrushStyle::Solid};
      canvas.FillRect({0, 0, ClientWidth(), ClientHeight()});
    }
    RenderDisplay();
    // With the sub-display in use the first background picture is dropped and both surfaces are
    // drawn again, not just the main one.
    if (CheckBox_9s_38->Checked()) {
      ClearBackgroundPicture1();
      RenderBothSurfaces();
    }
    if (Fpad_inputShared->RadioButton2->Checked()) SetPadPens(colour);
    // The pads' background follows in either pen mode, unlike the pen above, which changes just in
    // RadioButton2 mode.
    for (forms::Image* pad : {Fpad_inputShared->Image1, Fpad_inputShared->Image2}) pad->Canvas().Brush.Color = colour;
    if (OnClearPadImages) OnClearPadImages();
  }
  SameColourCheck(*RichEdit2);
}

void Ttalk2e::Button_9s_49Click(forms::Component*) {
  if (ColorDialog7->Execute()) {
    const gfx::Color colour = ColorDialog7->SelColor;
    // Just the colour changes here; typeface and size stay as ApplyDisplayFont left them.
    SetFontColour(*RichEdit2, colour);
    for (forms::Image* surface : DisplaySurfaces()) surface->Canvas().Font.Color = colour;
    // Copied into the font dialog so that a later change of size alone does not bring the old
    // colour back.
    FontDialog1->Font.Color = colour;
    TopColour = EndColour = colour;
    PostMessageLog(MixedColourNotice());
    SetFontColour(*Memo3, colour);
    if (Fpad_inputShared->RadioButton1->Checked()) SetPadPens(colour);
  }
  SameColourCheck(*RichEdit2);
}

void Ttalk2e::Button3Click(forms::Component*) {
  if (FontDialog2->Execute()) {
    if (AcceptFontSize(FontDialog2->Font)) {
      for (forms::Control* control : InputAreaControls(*this)) control->SetFont(FontDialog2->Font);
      ColorDialog9->SelColor = FontDialog2->Font.Color;
      if (Button42->Visible()) PostMessageLog(InputFontNotice());
    } else {
      // The input box still has the last accepted font, so it is the source for undoing the
      // refused choice.
      FontDialog2->Font = RichEdit1->Font();
    }
  }
  SameColourCheck(*RichEdit1);
  // LayoutPanels takes its row height from the font of RichEdit1, so it must come after SetFont.
  LayoutPanels();
  PageControl1->SetActivePage(TabSheet1);
  AutoFitLines();
}

void Ttalk2e::Button4Click(forms::Component*) {
  if (ColorDialog2->Execute()) {
    for (forms::Control* control : InputAreaControls(*this)) control->SetColor(ColorDialog2->SelColor);
    PageControl1->SetActivePage(TabSheet1);
  }
  SameColourCheck(*RichEdit1);
}

void Ttalk2e::Button42Click(forms::Component*) {
  if (ColorDialog9->Execute()) {
    const gfx::Color colour = ColorDialog9->SelColor;
    for (forms::Control* control : MainInputControls(*this)) SetFontColour(*control, colour);
    // Keeps FontDialog2 in step, as the display's colour button does with FontDialog1.
    FontDialog2->Font.Color = colour;
    PostMessageLog(MixedColourNotice());
  }
  SameColourCheck(*RichEdit1);
}
