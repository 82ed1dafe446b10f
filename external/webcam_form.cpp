// Controls of the external tools window for this topic.
#include "external/dll_main.h"

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

// All three buttons must exist before one is clicked: opening a camera hides the other two, and
// its close command shows all three again.
void TF_DLL_main::CreateWebcamControls() {
  // The group comes first because it is the parent handed to each button.
  WebcamGroup = forms::Group(*this, "WebcamGroup", TabSheet1, u8"webcam");
  Button2 = forms::Place(Make<forms::Button>("Button2"), WebcamGroup, u8"現場用webcam起動");
  Button2->OnClick = forms::Handler(this, &TF_DLL_main::Button2Click);
  Button6 = forms::Place(Make<forms::Button>("Button6"), WebcamGroup, u8"表示機用webcam_LAN起動");
  Button6->OnClick = forms::Handler(this, &TF_DLL_main::Button6Click);
  Button3 = forms::Place(Make<forms::Button>("Button3"), WebcamGroup, u8"在宅用webcam_rcv起動");
  Button3->OnClick = forms::Handler(this, &TF_DLL_main::Button3Click);
}
