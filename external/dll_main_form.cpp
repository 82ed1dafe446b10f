// Form description of TF_DLL_main: its controls and their design-time properties.
#include "external/dll_main.h"

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

// Builds the window in two stages: first the pages and the few controls set up here, then the
// topics' controls through the Create...Controls methods. Those methods reach the tab sheets
// through the form's own fields, as CreateJuliusControls does with TabSheet2 and
// CreateLiveTalkPracticeControls with TabSheet4, so the sheets have to exist before the calls at
// the end.
TF_DLL_main::TF_DLL_main(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"Ｚｅｄｒａ (ctrl + 0)"));
  SetBounds(Left(), Top(), 658, 286);
  PageControl1 = forms::Place(Make<forms::PageControl>("PageControl1"), this);
  PageControl1->SetAlign(forms::Align::Client);
  TabSheet1 = forms::Place(Make<forms::TabSheet>("TabSheet1", PageControl1), PageControl1, u8"DLL-1");
  TabSheet3 = forms::Place(Make<forms::TabSheet>("TabSheet3", PageControl1), PageControl1, u8"DLL-2");
  TabSheet5 = forms::Place(Make<forms::TabSheet>("TabSheet5", PageControl1), PageControl1, u8"連係練習");
  GroupBox26 = forms::Place(Make<forms::GroupBox>("GroupBox26"), TabSheet1, u8"テスト用");
  // Hiding the group hides RichEdit2 inside it too; the control still exists and can take lines.
  GroupBox26->SetVisible(false);
  RichEdit2 = forms::Place(Make<forms::RichEdit>("RichEdit2"), GroupBox26);
  RichEdit2->Lines().Add(sj(u8"dllからの通信を表示"));
  Edit1 = forms::Field(*this, "Edit1", TabSheet1, u8"");
  TabSheet2 = forms::Place(Make<forms::TabSheet>("TabSheet2", PageControl1), PageControl1, u8"Julius");
  TabSheet4 = forms::Place(Make<forms::TabSheet>("TabSheet4", PageControl1), PageControl1, u8"LiveTalk");
  Timer3 = Make<forms::Timer>("Timer3");
  // Off before the handler is bound, so building the window starts no tick.
  Timer3->SetInterval(0);
  Timer3->OnTimer = [this](forms::Component* sender) { Timer3Timer(sender); };

  CreatePluginControls();
  CreateWebcamControls();
  CreateRelayControls();
  CreateRelayFeedControls();
  CreatePartnerLinkControls();
  CreateTcpRelayControls();
  CreateSpeechBridgeControls();
  CreateJuliusControls();
  CreateLiveTalkPracticeControls();
  CreatePracticePageControls();
}
