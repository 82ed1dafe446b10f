#include "base/speech_program.h"

#include <algorithm>

#include "platform/text/cp932.h"
#include "platform/text/utf8.h"

// The program in that place is a program of this platform: it reads its
// arguments in the locale's encoding, UTF-8.
std::vector<std::string> SpeechProgramArguments(const std::optional<std::string>& speed,
                                                const std::optional<std::string>& words) {
  std::vector<std::string> arguments;
  size_t used = 0;
  if (speed) {
    arguments.push_back("/s:" + *speed);
    used = arguments.back().size() + 1;
  }
  if (words) {
    const std::string head = "/W:";
    const size_t room = kSofTalkParameterBytes - std::min(kSofTalkParameterBytes, used + head.size());
    arguments.push_back(head + std::string(text::CutUtf8(text::ToUtf8(*words), room)));
  }
  return arguments;
}

std::string SpeechProgramPlacement(const std::string& path) {
  return sj(u8"読み上げるプログラムを次の場所に置いてください：\n") + path +
         sj(u8"\n\n引数「/s:速度」と「/W:読み上げる文」（文はUTF-8）を別々に受け取り、"
            u8"文を読み上げてすぐに終わる実行ファイルなら、どのプログラムでも使えます"
            u8"（音声合成に文を渡すスクリプトでも構いません）。");
}
