#include "external/softalk.h"

#include <vector>

#include "external/dll_main.h"
#include "external/outside_programs.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"

namespace {

constexpr const char* kSofTalkFile = "softalk/SofTalk.exe";
constexpr const char8_t* kDownloadPage = u8"https://www.vector.co.jp/";

}  // namespace

std::string SofTalkPath() { return talk2e->ProgramFolder + kSofTalkFile; }

bool SofTalkPresent() { return text::FileExists(SofTalkPath()); }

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
    arguments.push_back(head + std::string(text::CutBytes(*words, room)));
  }
  return StartFromProgramFolder(kSofTalkFile, arguments);
}

void ReportMissingSofTalk(const char8_t* practiceLine) {
  forms::ShowMessage(sj(u8"SofTalk.exeが見つかりません。\n\n") + sj(practiceLine) +
                     sj(u8"\n\n【★注意★】以下を良く読んでください。\n\n"
                        u8"Softalkの「旧バージョン」のダウンロードページを開きます。\n"
                        u8" 「stn019363.zip」をダウンロードして\n"
                        u8"zipファイル内の「softalk」フォルダーをHanasoのフォルダーに\n"
                        u8"そのままコピーしてください。 \n\n"
                        u8"★最新バージョンは「ウィルスの誤検知」にひっかかる事が多いため\n"
                        u8"「旧バージョン」の「stn019363.zip」を推奨しています。\n\n"
                        u8"バージョン番号をメモしてから「ok」してください。"));
  F_DLL_main->OpenUrlInBrowser(sj(kDownloadPage));
}
