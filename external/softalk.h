#pragma once
// The text-to-speech program: "softalk/SofTalk.exe" below the program
// folder, started anew for every text without waiting. Whatever program
// stands in that place takes "/s:<speed>" and "/W:<words>" as separate
// arguments, the words in UTF-8, and returns at once.
#include <cstddef>
#include <optional>
#include <string>

// "/s:<speed>", a joining blank and "/W:<words>" together stay within this
// many bytes (the words as UTF-8); the words are cut on a whole character.
inline constexpr size_t kSofTalkParameterBytes = 255;

std::string SofTalkPath();
bool SofTalkPresent();
// Starts the program with the speed, the words or both. A path longer than
// kSofTalkParameterBytes starts nothing; a program that cannot start is
// logged. False in both cases.
bool StartSofTalk(const std::optional<std::string>& speed, const std::optional<std::string>& words);
// The missing program's dialog: the practice that needs it (its second
// paragraph), then the path and the arguments a program in its place takes.
void ReportMissingSofTalk(const char8_t* practiceLine);
