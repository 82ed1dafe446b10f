// The editor's files: the caret text, the slide roll, the SAMI export and
// the window layout.
#include "slide_editor/slide_editer.h"

int TF_slide_editer::ReadEditorLayout() { return 0; }
