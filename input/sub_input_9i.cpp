// The sub-input window's fields: input boxes of the same kind as the main one.
#include "input/sub_input_9i.h"

#include "main_window/talk2e.h"

void TFsub_input_9i::RichEdit1Enter(forms::Component*) { talk2e->InputBoxEntered(); }

void TFsub_input_9i::RichEdit2Enter(forms::Component*) { talk2e->InputBoxEntered(); }

void TFsub_input_9i::Memo1Enter(forms::Component*) { talk2e->InputBoxEntered(); }
