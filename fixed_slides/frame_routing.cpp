// Routing of caption lines into the live slots of the fixed-form slides,
// and the page drawn from them.
#include "fixed_slides/tabletennis1.h"

#include "main_window/talk2e.h"

void TFtabletennis1::RouteInputToFrame(const std::string& line) {
  const int slot = line.empty() ? -1 : SlotOfKey(line[0]);
  if (slot < 0) {
    RichEdit1->Lines().Put(0, line);
    RichEdit1->Lines().Put(kFrameCount, line);
  } else {
    RichEdit1->Lines().Put(slot, line.substr(1));
  }
  RenderFixedFrames();
}

// Placeholders until routing draws.
void TFtabletennis1::RenderFixedFrames() {}
void TFtabletennis1::CheckBox4Click(forms::Component*) {}
void TFtabletennis1::Button18Click(forms::Component*) {}
