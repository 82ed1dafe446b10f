/*
 * Builds a full path by plain concatenation of the program folder and a file name, so the folder
 * has to end in a separator, starts it there, and words the messages for a failed start and a
 * missing script.
 */
#include "external/outside_programs.h"

#include "main_window/talk2e.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"

bool StartFromProgramFolder(const std::string& fileName, const std::vector<std::string>& arguments) {
  const std::string& folder = talk2e->ProgramFolder;
  if (sys::StartProgram(text::ToSystemPath(folder + fileName), arguments, text::ToSystemPath(folder))) return true;
  talk2e->PostMessageLog(sj(u8"「") + fileName + sj(u8"」を起動できませんでした。"));
  return false;
}

std::string MissingScriptMessage(const std::string& script) {
  return sj(u8"「") + script + sj(u8"」が見つかりません。\n\nHanasoのフォルダーの中に　「") + script +
         sj(u8"」　をコピーしてください。\n\nファイルは、Hanasoに同梱されています。");
}
