/*
 * Fills the four speech routes of F_DLL_main before it opens the bridge servers, so that none is
 * open with a route unset; the lambdas look the windows up at each call.
 */
#include <string>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "preroll/temp_mae_9i.h"
#include "program/practice_hooks.h"

void ConnectSpeechBridges() {
  TF_DLL_main::SpeechRoutines& r = F_DLL_main->SpeechRoutes;
  r.ApplyCorrectionRules = [](const std::string& text) { return Ftemp_mae_9i->ApplyCorrectionRules(text); };
  r.SendToPalettes = [](const std::string& text) { talk2e->SendToPalettes(text); };
  r.CommitInput = [] { talk2e->CommitInput(); };
  r.CommitSentences = [] { talk2e->CommitSentences(*talk2e->RichEdit1); };
  F_DLL_main->OpenSpeechBridgeServers();
}
