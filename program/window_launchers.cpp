// The window launchers of the main window: the shortcuts of MainMenu1, the
// show buttons, the options that keep windows in front, and window fixing.
#include "correction/kakunin.h"
#include "correction/shusei_moni.h"
#include "correction/teisei.h"
#include "external/dll_main.h"
#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"
#include "input/fkey_memo_9i.h"
#include "input/sub_input_9i.h"
#include "internet/ip_list.h"
#include "main_window/cover_1st.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "main_window/window_restore.h"
#include "platform/text/cp932.h"
#include "main_window/wa_stop_moni.h"
#include "preroll/genkou_mae.h"
#include "preroll/temp_mae_9i.h"
#include "preroll/temp_moni_9i.h"
#include "settings/settei_soushin.h"
#include "side_channels/karaoke.h"
#include "side_channels/moni8_9i.h"
#include "side_channels/oshirase_9i.h"
#include "side_channels/pad_input.h"
#include "side_channels/renraku_9i.h"
#include "slide_editor/slide_editer.h"
#include "slide_player/slide_mae.h"
#include "slide_player/slide_mae_9s.h"
#include "web_and_logs/log_viewer1.h"

namespace {

// Unticking sets the normal style outright; the style a window had before is not remembered.
void KeepInFront(forms::Form& window, bool inFront) {
  window.SetFormStyle(inFront ? forms::FormStyle::StayOnTop : forms::FormStyle::Normal);
}

}  // namespace

// Does not look at CheckBox77 or CheckBox78, so the show buttons that call it directly work
// whatever the shortcut options say. Shortcuts that should obey the options go through ShortCutTo.
void Ttalk2e::ShowWindow(forms::Form& window) { ShowInNormalState(window); }

// CheckBox78 is tested first and wins: with it ticked the shortcut does nothing, even if
// CheckBox77 is ticked too. CheckBox77 lets a shortcut open a closed window. With neither, a
// visible window comes to the front and a hidden one stays hidden.
void Ttalk2e::ShortCutTo(forms::Form& window) {
  if (CheckBox78->Checked()) return;
  if (CheckBox77->Checked()) return ShowWindow(window);
  if (window.Visible()) window.BringToFront();
}

// === Shortcuts ===

void Ttalk2e::hkey_mainClick(forms::Component*) { ShowWindow(*this); }
// From here on the shortcuts obey the two options, unlike hkey_mainClick, which brings up the main
// window in every case.
void Ttalk2e::hkeykakunin1Click(forms::Component*) { ShortCutTo(*Fkakunin); }
void Ttalk2e::hkeyZedra1Click(forms::Component*) { ShortCutTo(*F_DLL_main); }
void Ttalk2e::hkeyinternet1Click(forms::Component*) { ShortCutTo(*Fip_list); }
void Ttalk2e::hkeyteisei1Click(forms::Component*) { ShortCutTo(*F_teisei); }
void Ttalk2e::hkey_fkeymemoClick(forms::Component*) { ShortCutTo(*Ffkey_memo_9i); }
void Ttalk2e::hkeyrenraku1Click(forms::Component*) { ShortCutTo(*Frenraku_9i); }
void Ttalk2e::hekytempm1Click(forms::Component*) { ShortCutTo(*Ftemp_mae_9i); }
void Ttalk2e::hkey8nin1Click(forms::Component*) { ShortCutTo(*Fmoni8_9i); }
void Ttalk2e::hkeyterop1Click(forms::Component*) { ShortCutTo(*Foshirase_9i); }
void Ttalk2e::hkeyslide1Click(forms::Component*) { ShortCutTo(*F_slide_mae); }
void Ttalk2e::hkeykaraoke1Click(forms::Component*) { ShortCutTo(*Fkaraoke); }
void Ttalk2e::hkeyslidemae1Click(forms::Component*) { ShortCutTo(*F_slide_mae_9s); }
void Ttalk2e::hkeygenkou1Click(forms::Component*) { ShortCutTo(*Fgenkou_mae); }
void Ttalk2e::hkeyteikei1Click(forms::Component*) { ShortCutTo(*Ftabletennis1); }
void Ttalk2e::hkeyteikeif1Click(forms::Component*) { ShortCutTo(*Ftabletennis2); }
void Ttalk2e::hkeyslidee2Click(forms::Component*) {
  // ShortCutTo makes the same test but cannot stop its caller, so without this line the caret call
  // would still run with shortcuts switched off.
  if (CheckBox78->Checked()) return;
  ShortCutTo(*Flog_viewer1);
  Flog_viewer1->ShowNoteCaret();
}

// Without opening windows, Ctrl+I brings the main window forward when the
// sub-input window is not there to bring.
void Ttalk2e::hkeyinput1Click(forms::Component*) {
  // With CheckBox78 ticked this test fails and ShortCutTo below returns at once, so the main
  // window does not come up either.
  if (!CheckBox78->Checked() && !CheckBox77->Checked() && !Fsub_input_9i->Visible()) return ShowWindow(*this);
  ShortCutTo(*Fsub_input_9i);
}

// Ctrl+E toggles: from the main window to the slide editor, from any other
// window back to the main window.
void Ttalk2e::hkeyslidee1Click(forms::Component*) {
  if (CheckBox78->Checked()) return;
  // Where shortcuts may not open windows and the editor is closed, the key does nothing, not even
  // the way back to the main window.
  if (!CheckBox77->Checked() && !F_slide_editer->Visible()) return;
  // Pressed in the editor, the key finds a form other than this one and returns to the main
  // window. If no form is known, the pointer is null and the editor is brought up as from the main
  // window.
  if (forms::Form* from = forms::App()->ShortCutForm(); from && from != this) return ShowWindow(*this);
  ShortCutTo(*F_slide_editer);
}

// === Show buttons ===

void Ttalk2e::Button97Click(forms::Component*) { ShowWindow(*Foshirase_9i); }

void Ttalk2e::Button45Click(forms::Component*) {
  ShowWindow(*Fmoni8_9i);
  CheckBox12->SetChecked(true);
}

// The focus is set after the window is shown, because a control in a hidden window cannot take it.
void Ttalk2e::Button86Click(forms::Component*) {
  ShowWindow(*Frenraku_9i);
  Frenraku_9i->RichEdit1->SetFocus();
}

void Ttalk2e::Button37Click(forms::Component*) {
  ShowWindow(*Ftemp_mae_9i);
  ShowFirstPage();
}

void Ttalk2e::Button6Click(forms::Component*) { ShowWindow(*Ftemp_moni_9i); }

void Ttalk2e::Button91Click(forms::Component*) {
  ShowWindow(*Fgenkou_mae);
  ShowFirstPage();
}

// Puts the sub-input window back to a fixed place, size and first page at each click, so a
// position the user gave it is lost. ApplyPresetRuby opens the same window on TabSheet3 instead.
void Ttalk2e::Button10Click(forms::Component*) {
  Panel6->SetCursor(forms::cursor::Default);
  SetCursor(forms::cursor::Default);
  Fsub_input_9i->SetBounds(0, 0, 491, 247);
  Fsub_input_9i->PageControl1->SetActivePage(Fsub_input_9i->TabSheet1);
  ShowWindow(*Fsub_input_9i);
}

// Places the window relative to the main window: with that at 0, 0 it opens at 25, 80. This
// replaces the place ApplyPresetWindowsLayout gave it.
void Ttalk2e::Button52Click(forms::Component*) {
  Ffkey_memo_9i->SetLeft(Left() + 25);
  Ffkey_memo_9i->SetTop(Top() + 80);
  ShowWindow(*Ffkey_memo_9i);
}

void Ttalk2e::Button_9s_90Click(forms::Component*) { ShowWindow(*Fkaraoke); }

void Ttalk2e::Button_9s_11Click(forms::Component*) {
  // Takes the width of the main window and keeps its own height, so the width is brought up to
  // date at each opening.
  Fsettei_soushin->SetBounds(0, 0, Width(), Fsettei_soushin->Height());
  ShowWindow(*Fsettei_soushin);
}

// The pad's image takes the size of the main window's Image1 when the button is clicked; this
// handler does not follow a later change of size until the next click.
void Ttalk2e::Button_9s_74Click(forms::Component*) {
  ShowWindow(*Fpad_input);
  Fpad_input->Image1->SetWidth(Image1->Width());
  Fpad_input->Image1->SetHeight(Image1->Height());
}

void Ttalk2e::Button19Click(forms::Component*) { ShowWindow(*Fip_list); }
void Ttalk2e::Button28Click(forms::Component*) { ShowWindow(*F_slide_mae); }
void Ttalk2e::Button49Click(forms::Component*) { ShowWindow(*F_DLL_main); }

void Ttalk2e::Button8Click(forms::Component*) {
  // Cleared before the dialog opens, so the single-colour cover stays off even if the user
  // cancels; only the colours are then left alone.
  CheckBox_9s_30->SetChecked(false);
  if (!ColorDialog6->Execute()) return;
  // Pen and brush get the same colour, so an outline would not stand out from its filling. Nothing
  // is drawn here; the colours are only set on the cover's canvas.
  gfx::Canvas& canvas = Fcover_1st->Image1->Canvas();
  canvas.Pen.Color = ColorDialog6->SelColor;
  canvas.Brush = {ColorDialog6->SelColor, gfx::BrushStyle::Solid};
}

void Ttalk2e::Button5Click(forms::Component*) {
  // The button always starts with an empty memo. ApplyPresetCorrection can show this window too,
  // but leaves the text in it.
  Fwa_stop_moni->Memo2->Lines().Clear();
  ShowWindow(*Fwa_stop_moni);
}

void Ttalk2e::Button35Click(forms::Component*) { ShowWindow(*Fshusei_moni); }

// Unticks the option before hiding it, so that it does not stay on where the user cannot see it.
// It is the same box that ApplyPresetCorrection ticks for "確認修正パレット".
void Ttalk2e::Button23Click(forms::Component*) {
  CheckBox21->SetChecked(false);
  CheckBox21->Hide();
  ShowWindow(*Fkakunin);
}

void Ttalk2e::Button46Click(forms::Component*) { ShowWindow(*Flog_viewer1); }

// === Options that keep windows in front ===

void Ttalk2e::CheckBox10Click(forms::Component*) { KeepInFront(*Ftemp_mae_9i, CheckBox10->Checked()); }

void Ttalk2e::CheckBox14Click(forms::Component*) {
  KeepInFront(*Fmoni8_9i, CheckBox14->Checked());
  Fmoni8_9i->MatchNameBoxHeights();
}

void Ttalk2e::CheckBox29Click(forms::Component*) { KeepInFront(*F_slide_mae_9s, CheckBox29->Checked()); }
void Ttalk2e::CheckBox113Click(forms::Component*) { KeepInFront(*Ffkey_memo_9i, CheckBox113->Checked()); }
// Passes the state on to the notice window's own box and does not touch the order of the windows.
void Ttalk2e::CheckBox16Click(forms::Component*) { Foshirase_9i->CheckBox12->SetChecked(CheckBox16->Checked()); }

// Together with CheckBox31Click this keeps one rule: CheckBox31 is ticked only while CheckBox30
// is. Clearing the leading box clears the dependent one.
void Ttalk2e::CheckBox30Click(forms::Component*) {
  if (!CheckBox30->Checked()) CheckBox31->SetChecked(false);
}

// The other half of the rule: a tick without CheckBox30 is explained and taken back. Should taking
// it back raise the click again, the first test ends that call, as the box is then clear.
void Ttalk2e::CheckBox31Click(forms::Component*) {
  if (!CheckBox31->Checked() || CheckBox30->Checked()) return;
  PostOptionNotice(sj(u8"「パレット連動」のチェックが入っていません。"));
  CheckBox31->SetChecked(false);
}

// === Window fixing ===

std::vector<forms::Form*> Ttalk2e::FixedWindows() const {
  // A window missing from this list keeps its border when windows are fixed, so a new one has to
  // be added here. The main window is left out because CheckBox111Click sets it itself. The
  // pointers are borrowed, and the caller dereferences each without a test, so all these forms
  // must exist.
  return {Fmoni8_9i,     F_slide_mae_9s, Ffkey_memo_9i, Frenraku_9i,     Fwa_stop_moni, Fsub_input_9i,
          Foshirase_9i,  Fkaraoke,       Fip_list,      Fkakunin,        F_slide_mae,   Fshusei_moni,
          F_teisei,      Fpad_input,     Fsettei_soushin, Fgenkou_mae,   Ftabletennis2, Ftabletennis1,
          F_slide_editer, Flog_viewer1,  F_msg_box,     Ftemp_mae_9i,    Ftemp_moni_9i, F_DLL_main};
}

// Without a border a window has no title bar to drag and no edge to resize, which is what fixes
// it. Unticking makes every window sizeable, whatever border it had before.
void Ttalk2e::CheckBox111Click(forms::Component*) {
  const forms::BorderStyle border = CheckBox111->Checked() ? forms::BorderStyle::None : forms::BorderStyle::Sizeable;
  SetBorderStyle(border);
  for (forms::Form* window : FixedWindows()) window->SetBorderStyle(border);
}
