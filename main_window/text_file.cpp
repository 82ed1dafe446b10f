// Text files written by the windows: settings, logs and records at exit.
#include "base/notice_text.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

bool ReportedUnlessSaved(bool saved, const std::string& fileName) {
  if (!saved) talk2e->PostMessageLog(SaveFailedNotice(sj(u8"保存できませんでした：") + fileName));
  return saved;
}

}  // namespace

void Ttalk2e::SaveTextFile(const text::Strings& lines, const std::string& fileName) {
  ReportedUnlessSaved(lines.SaveToFile(fileName), fileName);
}

bool Ttalk2e::SaveRecordFile(const text::WorkFile& trimmed, const text::Strings& held, const std::string& fileName) {
  return ReportedUnlessSaved(trimmed.SaveJoined(held, fileName), fileName);
}
