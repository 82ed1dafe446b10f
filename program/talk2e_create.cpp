// The main window put together from the form descriptions of the folders
// that define it, and given the program's start-up and shutdown.
#include "external/dll_main.h"
#include "main_window/message_log.h"
#include "main_window/talk2e.h"
#include "main_window/window_lists.h"
#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

Ttalk2e::Ttalk2e(forms::Component* owner, std::string name)
    : forms::Form(owner, std::move(name)), TrimmedInputRecord(sj(u8"入力記録"), LostLinesNotice(sj(u8"説明ページ"))),
      ShownCaptions(sj(u8"表示した字幕"), [this] { ReportShownCaptionsUnwritten(); }) {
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

  TakeCaptionBases();
  SpeechBridgeStarted = [] { return F_DLL_main && F_DLL_main->JuliusBridgeStarted; };

  OnCreate = forms::Handler(this, &Ttalk2e::FormCreate);
  OnClose = [this](forms::Component* sender, forms::CloseAction& action) { FormClose(sender, action); };
  Timer2->OnTimer = forms::Handler(this, &Ttalk2e::Timer2Timer);
  FollowWindowColours(*this,
                      {"Label18", "Label47", "Label38", "Label50", "Label51", "Label5", "Label100", "Label122", "Label101",
                       "Label45"},
                      {"Label67", "Label68"});
}

// A partner may pair before the deferred start, which shows the captions from these.
void Ttalk2e::TakeCaptionBases() {
  const std::string& subInput = sj(u8"サブ入力ウィンド(ctrl+i)");
  CaptionBases = {Caption(), Caption(), Caption(), subInput, subInput, subInput};
}
