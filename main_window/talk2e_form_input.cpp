// Form description of Ttalk2e, continued: the input box and the typist's keys.
#include "main_window/talk2e.h"

#include "platform/forms/designer.h"

void Ttalk2e::CreateInputControls() {}
