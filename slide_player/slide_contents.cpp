// The contents list of the roll, and storing an edit that is pending.
#include "slide_player/slide_engine.h"

int SlideEngine::BuildSlideContents() { return 0; }
int SlideEngine::ApplyPendingEdit() { return 0; }
