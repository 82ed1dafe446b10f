#pragma once
// The text-to-speech program the main program and the partner program both
// start: "softalk/SofTalk.exe" below the program folder, started anew for
// every text without waiting. Whatever program stands in that place takes
// "/s:<speed>" and "/W:<words>" as separate arguments, the words in UTF-8,
// and returns at once.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* kSpeechProgramFile = "softalk/SofTalk.exe";
// "/s:<speed>", a joining blank and "/W:<words>" together stay within this
// many bytes (the words as UTF-8); the words are cut on a whole character.
// A program path longer than this is not started.
inline constexpr size_t kSofTalkParameterBytes = 255;

// The arguments for the speed, the words (CP932) or both.
std::vector<std::string> SpeechProgramArguments(const std::optional<std::string>& speed,
                                                const std::optional<std::string>& words);
// The close of a missing program's notice (CP932): where the program goes
// and what a program in its place takes.
std::string SpeechProgramPlacement(const std::string& path);
