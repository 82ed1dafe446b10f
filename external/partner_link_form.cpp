// Controls of the external tools window for this topic.
#include "external/dll_main.h"

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

void TF_DLL_main::CreatePartnerLinkControls() {}
