// The practice remote's verbatim speed measurement, as the main input box sees it.
#include "external/renshu.h"
#include "main_window/talk2e.h"

void TF_renshu::CheckBox4Click(forms::Component*) { talk2e->VerbatimSpeedMode = CheckBox4->Checked(); }
