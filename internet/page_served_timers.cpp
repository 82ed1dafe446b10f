// The two timers that drive the browser caption server's PageServed.
#include "internet/ip_list.h"
#include "main_window/talk2e.h"

void TFip_list::Timer2Timer(forms::Component*) {
  talk2e->PageServed = true;
  Timer2->SetInterval(0);
}

void TFip_list::Timer3Timer(forms::Component*) { talk2e->PageServed = false; }
