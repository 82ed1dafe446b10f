#pragma once
// The text-to-speech program of the main program (base/speech_program.h).
#include <optional>
#include <string>

#include "base/speech_program.h"

std::string SofTalkPath();
bool SofTalkPresent();
// Starts the program with the speed, the words or both. A path longer than
// kSofTalkParameterBytes starts nothing; a program that cannot start is
// logged. False in both cases.
bool StartSofTalk(const std::optional<std::string>& speed, const std::optional<std::string>& words);
// The missing program's dialog: the practice that needs it (its second
// paragraph), then the path and the arguments a program in its place takes.
void ReportMissingSofTalk(const char8_t* practiceLine);
