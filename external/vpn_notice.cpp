// The notice a PC in the no-log VPN mode gives the contact window after it
// searched for its members.
#include "external/dll_main.h"
#include "main_window/ip_list_shared.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

void TF_DLL_main::Timer3Timer(forms::Component*) {
  Timer3->SetInterval(0);
  if (talk2e->OnPostContact)
    talk2e->OnPostContact(1, sj(u8"【VPN接続①】") + talk2e->Edit30->Text() + "/" + talk2e->Edit35->Text() + "/" +
                                 Fip_listShared->Edit1->Text());
}
