// The ticker look: start, tick, stop and end actions, F1, dragging, the
// dialogs, and the rules that tie the settings controls together.
#include "side_channels/oshirase_9i.h"

// PLACEHOLDER (foundation): the ticker helper writes these.
void TFoshirase_9i::StartTelopDisplay() { Timer1->SetEnabled(true); }
void TFoshirase_9i::StopTelopDisplay() {
  Timer1->SetEnabled(false);
  if (CheckBox5->Checked()) Hide();
}
void TFoshirase_9i::RunTelopEndActions() {}
void TFoshirase_9i::FormCreate(forms::Component*) {}
void TFoshirase_9i::FormResize(forms::Component*) {}
void TFoshirase_9i::Timer1Timer(forms::Component*) {}
void TFoshirase_9i::Edit77KeyDown(forms::Component*, uint16_t&, forms::ShiftState) {}
void TFoshirase_9i::Image2MouseMove(forms::Component*, forms::ShiftState, int, int) {}
void TFoshirase_9i::Button1Click(forms::Component*) { StartTelopDisplay(); }
void TFoshirase_9i::Button2Click(forms::Component*) { StopTelopDisplay(); }
void TFoshirase_9i::Button3Click(forms::Component*) {}
void TFoshirase_9i::Button4Click(forms::Component*) {}
void TFoshirase_9i::CheckBox2Click(forms::Component*) {}
void TFoshirase_9i::CheckBox3Click(forms::Component*) {}
void TFoshirase_9i::CheckBox4Click(forms::Component*) {}
void TFoshirase_9i::CheckBox11Click(forms::Component*) {}
void TFoshirase_9i::CheckBox14Click(forms::Component*) {}
void TFoshirase_9i::Edit2Change(forms::Component*) {}
void TFoshirase_9i::Edit3Change(forms::Component*) {}
void TFoshirase_9i::Edit4Change(forms::Component*) {}
void TFoshirase_9i::Edit5Change(forms::Component*) {}
void TFoshirase_9i::Edit6Change(forms::Component*) {}
void TFoshirase_9i::Edit7Change(forms::Component*) {}
void TFoshirase_9i::Edit8Change(forms::Component*) {}
void TFoshirase_9i::Edit9Change(forms::Component*) {}
void TFoshirase_9i::UpDown1Click(forms::Component*) {}
void TFoshirase_9i::UpDown2Click(forms::Component*) {}
void TFoshirase_9i::UpDown3Click(forms::Component*) {}
void TFoshirase_9i::UpDown4Click(forms::Component*) {}
void TFoshirase_9i::UpDown5Click(forms::Component*) {}
void TFoshirase_9i::UpDown6Click(forms::Component*) {}
void TFoshirase_9i::UpDown7Click(forms::Component*) {}
void TFoshirase_9i::UpDown8Click(forms::Component*) {}
