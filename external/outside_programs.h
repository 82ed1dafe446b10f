#pragma once
// Outside programs that stand in the program folder under their designed
// names: started from there, reported when missing.
#include <string>
#include <vector>

// Starts fileName of the program folder without waiting, in that folder,
// with the arguments; one that cannot start is logged by name. False then.
bool StartFromProgramFolder(const std::string& fileName, const std::vector<std::string>& arguments = {});
// The dialog for a script that comes with the program and is missing.
std::string MissingScriptMessage(const std::string& script);

// A Julius recognition kit: its folder below the program folder, the name
// its messages give it, and the page to download it from.
struct JuliusKit {
  const char* Folder;
  const char8_t* Title;
  const char* DownloadPage;
};
inline constexpr JuliusKit kSpontaneousSpeechKit{"ssr-kit-v4.4.2.1a", u8"話し言葉音声認識キット",
                                                 "https://julius.osdn.jp/index.php?q=ssr-kit.html"};
inline constexpr JuliusKit kLectureSpeechKit{"lsr-kit-v4.4.2.1a", u8"講演音声認識キット",
                                             "https://julius.osdn.jp/index.php?q=lsr-kit.html"};
