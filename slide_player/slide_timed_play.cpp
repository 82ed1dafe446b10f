// Timed play: pages shown one after another at the times their headers give.
#include "slide_player/slide_mae_9s.h"

void TF_slide_mae_9s::StopTimedPlay() {
  Timer2->SetInterval(0);
  Timer3->SetInterval(0);
}
