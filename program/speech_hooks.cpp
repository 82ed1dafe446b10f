#include <string>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "program/practice_hooks.h"

void ConnectSpeechBridges() {
  F_DLL_main->OnRecognisedSentence = [](const std::string& sentence) { talk2e->CommitWindowText(sentence); };
}
