#include "external/softalk.h"

#include <string_view>
#include <vector>

#include "external/outside_programs.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"

namespace {

constexpr const char* kSofTalkFile = "softalk/SofTalk.exe";

// At most room bytes of a UTF-8 text, ending on a whole character.
std::string_view CutUtf8(std::string_view utf8, size_t room) {
  if (utf8.size() <= room) return utf8;
  size_t end = room;
  while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
  return utf8.substr(0, end);
}

}  // namespace

std::string SofTalkPath() { return talk2e->ProgramFolder + kSofTalkFile; }

bool SofTalkPresent() { return text::FileExists(SofTalkPath()); }

// The program in SofTalk's place is a program of this platform: it reads its
// arguments in the locale's encoding, UTF-8.
bool StartSofTalk(const std::optional<std::string>& speed, const std::optional<std::string>& words) {
  const std::string path = SofTalkPath();
  if (path.size() > kSofTalkParameterBytes) return false;
  std::vector<std::string> arguments;
  size_t used = 0;
  if (speed) {
    arguments.push_back("/s:" + *speed);
    used = arguments.back().size() + 1;
  }
  if (words) {
    const std::string head = "/W:";
    const size_t room = kSofTalkParameterBytes - std::min(kSofTalkParameterBytes, used + head.size());
    arguments.push_back(head + std::string(CutUtf8(text::ToUtf8(*words), room)));
  }
  return StartFromProgramFolder(kSofTalkFile, arguments);
}

void ReportMissingSofTalk(const char8_t* practiceLine) {
  forms::ShowMessage(sj(u8"SofTalk.exeが見つかりません。\n\n") + sj(practiceLine) +
                     sj(u8"\n\n読み上げるプログラムを次の場所に置いてください：\n") + SofTalkPath() +
                     sj(u8"\n\n引数「/s:速度」と「/W:読み上げる文」（文はUTF-8）を別々に受け取り、"
                        u8"文を読み上げてすぐに終わる実行ファイルなら、どのプログラムでも使えます"
                        u8"（音声合成に文を渡すスクリプトでも構いません）。"));
}
