// Text files written by the windows: settings, logs and records at exit.
#include "base/notice_text.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

void Ttalk2e::SaveTextFile(const text::Strings& lines, const std::string& fileName) {
  if (!lines.SaveToFile(fileName)) PostMessageLog(SaveFailedNotice(sj(u8"保存できませんでした：") + fileName));
}
