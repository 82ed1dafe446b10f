/*
 * Finds the speech program in the main program's folder, starts it with an optional speed and
 * optional words, and reports it when missing. The presence test, the length check and the dialog
 * all build on the same path.
 */
#include "external/softalk.h"

#include "external/outside_programs.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"

std::string SofTalkPath() { return talk2e->ProgramFolder + kSpeechProgramFile; }

bool SofTalkPresent() { return text::FileExists(SofTalkPath()); }

bool StartSofTalk(const std::optional<std::string>& speed, const std::optional<std::string>& words) {
  if (SofTalkPath().size() > kSofTalkParameterBytes) return false;
  return StartFromProgramFolder(kSpeechProgramFile, SpeechProgramArguments(speed, words));
}

void ReportMissingSofTalk(const char8_t* practiceLine) {
  forms::ShowMessage(sj(u8"SofTalk.exeが見つかりません。\n\n") + sj(practiceLine) + "\n\n" +
                     SpeechProgramPlacement(SofTalkPath()));
}
