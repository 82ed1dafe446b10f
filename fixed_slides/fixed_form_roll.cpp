// The fixed-form page roll: its files and the page operations.
#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"
#include "main_window/talk2e.h"
#include "main_window/window_restore.h"

void TFtabletennis1::FormCreate(forms::Component*) {
  LinesPerPage = 31;
  CurrentPageIndex = 0;
  Label2->SetCaption("0/0");
  Memo1->Lines().Clear();
  Memo2->Lines().Clear();
  Memo4->Lines().Clear();
  talk2e->OnLineShown = [this](const std::string& line) {
    if (CheckBox4->Checked()) RouteInputToFrame(line);
  };
}

void TFtabletennis1::FormResize(forms::Component*) { RestoreWhenMinimised(*this); }

// Placeholders until the roll is built.
int TFtabletennis1::PageCount() const { return 0; }
void TFtabletennis1::ShowPageLabel() {}
void TFtabletennis1::AddPageFromTemplate() {}
void TFtabletennis1::StoreFixedPage() {}
void TFtabletennis1::Button3Click(forms::Component*) {}
void TFtabletennis1::Button6Click(forms::Component*) {}
void TFtabletennis1::Button7Click(forms::Component*) {}
void TFtabletennis1::Button4Click(forms::Component*) {}
void TFtabletennis1::Button5Click(forms::Component*) {}
void TFtabletennis1::Button8Click(forms::Component*) {}
void TFtabletennis1::Button9Click(forms::Component*) {}
void TFtabletennis1::Button10Click(forms::Component*) {}
void TFtabletennis1::Button11Click(forms::Component*) {}
void TFtabletennis1::Button12Click(forms::Component*) {}
void TFtabletennis1::Button13Click(forms::Component*) {}
void TFtabletennis1::Button14Click(forms::Component*) {}
void TFtabletennis1::Button19Click(forms::Component*) {}
