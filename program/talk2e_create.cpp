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
  // It places controls of the input and settings pages on its own pages.
  CreateDisplayEffectControls();
  // It places cover options that the settings controls made.
  CreateCoverControls();
  // Takes the report's options from the settings controls onto its page.
  CreateSkillMeasureControls();
  // On the kept options of the settings controls.
  CreateCharsPerMinuteControls();
  // It gathers the level buttons of the settings controls into their group.
  CreatePresetControls();
  // It places option boxes of the settings controls and binds handlers on the pages above.
  CreateLauncherControls();

  OnCreate = forms::Handler(this, &Ttalk2e::FormCreate);
  OnClose = [this](forms::Component* sender, forms::CloseAction& action) { FormClose(sender, action); };
  Timer2->OnTimer = forms::Handler(this, &Ttalk2e::Timer2Timer);
}
