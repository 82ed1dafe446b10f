// The LiveTalk correction practice: recognised texts of a problem file are
// played into the LiveTalk path while the speech program reads the spoken ones.
#include "external/dll_main.h"
#include "preroll/genkou_mae.h"

void TF_DLL_main::Edit15Change(forms::Component*) {
  if (Fgenkou_mae) Fgenkou_mae->Edit1->SetText(Edit15->Text());
}
