#pragma once
// The text-to-speech program: "softalk/SofTalk.exe" below the program
// folder, started anew for every text without waiting. Whatever program
// stands in that place takes "/s:<speed>" and "/W:<words>" as separate
// arguments and returns at once.
#include <cstddef>
#include <optional>
#include <string>

// "/s:<speed>", a joining blank and "/W:<words>" together stay within this
// many bytes; the words are cut on a whole character.
inline constexpr size_t kSofTalkParameterBytes = 255;

std::string SofTalkPath();
bool SofTalkPresent();
// Starts the program with the speed, the words or both. A path longer than
// kSofTalkParameterBytes starts nothing; a program that cannot start is
// logged. False in both cases.
bool StartSofTalk(const std::optional<std::string>& speed, const std::optional<std::string>& words);
// The missing program's dialog, whose second paragraph names the practice
// that needs it, and its download page in the browser.
void ReportMissingSofTalk(const char8_t* practiceLine);
