// The main window put together from the form descriptions of the folders
// that define it, and given the program's start-up and shutdown.
#include "main_window/talk2e.h"
#include "platform/forms/designer.h"

Ttalk2e::Ttalk2e(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  CreateCoreControls();
  CreateLanControls();
  CreateDisplayControls();
  CreateRouterControls();
  CreateInputControls();
  CreateSettingsControls();
  // Its handlers go on options kept by the settings controls.
  CreateInputAutomationControls();
  CreateCaptionPageAndLogControls();
  CreateCaptionServerControls();
  // Its handlers go on controls of the pages created above.
  CreateDisplayLineControls();
  CreateMemberSearchControls();
  CreateChannelControls();

  OnCreate = forms::Handler(this, &Ttalk2e::FormCreate);
  OnClose = [this](forms::Component* sender, forms::CloseAction& action) { FormClose(sender, action); };
  Timer2->OnTimer = forms::Handler(this, &Ttalk2e::Timer2Timer);

  // === Characters-per-minute meter (chars_per_minute.cpp) ===
  // On the kept options of the settings controls.
  CreateCharsPerMinuteControls();
}
