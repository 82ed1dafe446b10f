// The caret format file ".sh1": every format of the format tab as setting lines.
#include "slide_editor/slide_editer.h"

int TF_slide_editer::ReadCaretFormatFile() { return 0; }

int TF_slide_editer::WriteCaretFormatFile() { return 0; }
