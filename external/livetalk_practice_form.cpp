// Controls of the external tools window for this topic.
#include "external/dll_main.h"

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

void TF_DLL_main::CreateLiveTalkPracticeControls() {
  Edit15 = forms::Field(*this, "Edit15", TabSheet4, u8"300");
  Edit15->OnChange = forms::Handler(this, &TF_DLL_main::Edit15Change);
}
