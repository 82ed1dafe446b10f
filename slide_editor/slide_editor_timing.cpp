// Timing a caret text against a film: the flow, the time writing and the
// page times of the edit page.
#include "slide_editor/slide_editer.h"

bool TF_slide_editer::StopFlowOrTimeWriting() { return false; }
