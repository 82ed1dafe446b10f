// Text files written by the windows: settings, logs and records at exit.
#include "main_window/text_file.h"

#include <filesystem>
#include <system_error>

#include "base/file_names.h"
#include "base/notice_text.h"
#include "main_window/talk2e.h"
#include "platform/loop/event_loop.h"
#include "platform/text/cp932.h"
#include "platform/text/datetime.h"

namespace {

bool ReportedUnlessSaved(bool saved, const std::string& fileName) {
  if (!saved) talk2e->PostMessageLog(SaveFailedNotice(sj(u8"保存できませんでした：") + fileName));
  return saved;
}

}  // namespace

std::string Ttalk2e::DatedFileName(const std::string& suffix) const {
  return ProgramFolder + text::DateTimeStem(evloop::Current().LocalTime()) + suffix;
}

void Ttalk2e::SaveTextFile(const text::Strings& lines, const std::string& fileName) {
  ReportedUnlessSaved(lines.SaveToFile(fileName), fileName);
}

bool Ttalk2e::SaveRichFile(const forms::RichEdit& edit, const std::string& fileName) {
  return ReportedUnlessSaved(edit.SaveToFile(fileName), fileName);
}

bool Ttalk2e::SaveRecordFile(const text::WorkFile& trimmed, const text::Strings& held, const std::string& fileName) {
  return ReportedUnlessSaved(trimmed.SaveJoined(held, fileName), fileName);
}

bool SaveLinesAsText(forms::SaveDialog& dialog, const std::string& defaultName, const forms::CustomMemo& memo) {
  dialog.DefaultExt = "txt";
  dialog.FileName = defaultName;
  dialog.Filter = sj(u8"テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*");
  return dialog.Execute() && SaveMemoLines(memo, dialog.FileName);
}

bool SaveMemoLines(const forms::CustomMemo& memo, const std::string& fileName) {
  return ReportedUnlessSaved(memo.Lines().SaveToFile(fileName), fileName);
}

void SaveLinesAsText(forms::SaveDialog& dialog, const std::string& defaultName, const forms::CustomMemo& memo,
                     forms::Label& label) {
  if (SaveLinesAsText(dialog, defaultName, memo)) label.SetCaption(BareName(dialog.FileName));
}

bool LoadPickedFile(const std::string& fileName, text::Strings& lines, const std::string& unreadableNotice) {
  std::error_code error;
  const uintmax_t bytes = std::filesystem::file_size(text::ToSystemPath(fileName), error);
  if (!error && bytes > kMaxPickedFileBytes) {
    talk2e->PostMessageLog(sj(u8"ファイルが大きすぎるので読み込みません（６４ＭＢまで）：") + fileName);
    return false;
  }
  if (lines.LoadFromFile(fileName, kMaxPickedFileBytes)) return true;
  talk2e->PostMessageLog(unreadableNotice);
  return false;
}
