// The correction monitor: a passive view of the panes another palette sends
// on its monitor channel, with the palette's own font and colour dialogs.
#include "correction/kakunin.h"
#include "correction/shusei_moni.h"
#include "main_window/talk2e.h"
#include "main_window/window_restore.h"

void TFshusei_moni::FormCreate(forms::Component*) { SetBounds(10, 10, 410, 360); }

void TFshusei_moni::FormResize(forms::Component*) { RestoreWhenMinimised(*this); }

void TFshusei_moni::PageControl1Resize(forms::Component*) { RestoreWhenMinimised(*this); }

void TFshusei_moni::Button1Click(forms::Component*) {
  if (Fkakunin->FontDialog1->Execute()) RichEdit1->SetFont(Fkakunin->FontDialog1->Font);
}

void TFshusei_moni::Button2Click(forms::Component*) {
  if (Fkakunin->ColorDialog1->Execute()) RichEdit1->SetColor(Fkakunin->ColorDialog1->SelColor);
}
