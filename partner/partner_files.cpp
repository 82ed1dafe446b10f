// Coordination log files: saves, loads, member names.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/capped_lines.h"
#include "base/file_names.h"
#include "base/file_read_notice.h"
#include "base/member_names_file.h"
#include "base/notice_text.h"
#include "partner/partner.h"
#include "platform/text/byte_order_mark.h"
#include "platform/text/cp932.h"
#include "platform/text/datetime.h"
#include "platform/text/fields.h"
#include "platform/text/strings.h"

namespace {

// A full table of 72 700 rows is some megabytes of text: far more is no log.
// A log is read as the main program reads one picked by hand, at most a
// million lines: a file of nothing but line breaks would otherwise cost a
// line object for every two bytes.
constexpr size_t kMaxLogFileBytes = size_t{64} << 20;
constexpr int kMaxLogLines = 1'000'000;

// The file's text, or nothing after a message saying why it was not read.
std::optional<std::string> ReadLogFile(const std::string& path) {
  std::string bytes;
  const text::FileRead read = text::ReadFileWithin(path, kMaxLogFileBytes, bytes);
  if (!read) {
    forms::App()->ShowException(FileNotReadNotice(path, read, sj(u8"ファイル ") + path + sj(u8" を開けません。")));
    return std::nullopt;
  }
  std::string log = text::Cp932OfMarkedText(bytes);
  const CappedLoad load = KeepFirstLines(log, kMaxLogLines);
  if (load.LeftOut) forms::ShowMessage(LinesLeftOutNotice(BareName(path), load));
  return log;
}

bool SaveLinesTo(const text::Strings& lines, const std::string& path) {
  if (lines.SaveToFile(path)) return true;
  forms::App()->ShowException(SaveFailedNotice(sj(u8"ファイル ") + path + sj(u8" を作成できません。")));
  return false;
}

// The date-time stem and the speech-rate part of a saved log's name; the
// dialog saves, which keep the empty 100-ms rows, say so.
std::string DatedRateStem(const TFpartner& partner, bool keepsEmptyRows) {
  const std::string rate = partner.Table.SpeechRateKnown ? std::to_string(partner.Table.SpeechRate) : sj(u8"速度不明");
  return text::DateTimeStem(forms::App()->Loop().LocalTime()) + (keepsEmptyRows ? sj(u8"【[空行]あり】") : "") +
         sj(u8"【") + rate + sj(u8"】");
}

// The fixed name of an automatic save, by operation mode and practice kind.
const std::string& AutoSaveName(const TFpartner& partner) {
  if (partner.RadioButton29->Checked()) return sj(u8"ログ機能.pt4");
  if (partner.RadioButton28->Checked()) {
    if (partner.RadioButton34->Checked()) return sj(u8"練習リモンコン作成問題.pt4");
    if (partner.RadioButton30->Checked() || partner.RadioButton31->Checked()) return sj(u8"練習入力ログ.pt4");
    if (partner.RadioButton32->Checked() || partner.RadioButton33->Checked()) return sj(u8"一人連携ログ.pt4");
  }
  return sj(u8"連係問題.pt4");
}

// The save with member names knows only the log function's name and the usual one.
const std::string& AutoSaveNameWithMembers(const TFpartner& partner) {
  return partner.RadioButton29->Checked() ? sj(u8"ログ機能.pt4") : sj(u8"連係問題.pt4");
}

// Offers the name in the program folder, where the dialogs start; the chosen
// path, or empty when the dialog was cancelled.
template <class FileDialog>
std::string ChooseInProgramFolder(FileDialog& dialog, const TFpartner& partner, const char* extension,
                                  const std::string& name, const std::string& filter) {
  dialog.InitialDir = partner.PartnerFolder;
  return forms::OfferFile(dialog, extension, partner.PartnerFolder + name, filter) ? dialog.FileName : std::string();
}

struct ChosenLog {
  std::string Path, Text;
};

// The file chosen in the open dialog and its text; nothing when the dialog
// was cancelled or the file not read (a message says why).
std::optional<ChosenLog> ReadChosenLog(TFpartner& partner) {
  std::string path = ChooseInProgramFolder(*partner.OpenDialog1, partner, "pt4", sj(u8"時刻付き連係ログ.pt4"),
                                           sj(u8"時刻付き連係ログ(*.pt4)|*.pt4|全てのファイル(*.*)|*.*"));
  if (path.empty()) return std::nullopt;
  std::optional<std::string> text = ReadLogFile(path);
  if (!text) return std::nullopt;
  return ChosenLog{std::move(path), std::move(*text)};
}

bool CarriesNothing(const std::string& row) {
  const LogRowFields fields = SplitLogRow(row);
  for (size_t column = 1; column <= 31; ++column)
    if (!fields[column].empty()) return false;
  return fields[32].empty() || fields[32] == sj(u8"[空行]");
}

}  // namespace

void TFpartner::ShowAndReportFileName(const char* code, const std::string& name) {
  Label9->SetCaption(name);
  SendToMainProgram(code, name);
}

bool TFpartner::WriteSaveBuffer(const std::string& path) {
  text::Strings& buffer = RichEdit1->Lines();
  buffer.Insert(std::min(1, buffer.Count()), "<----" + path + "---->");
  return SaveLinesTo(buffer, path);
}

bool TFpartner::WriteMemberNames(const std::string& names, const std::string& path) {
  text::Strings& buffer = Memo2->Lines();
  buffer.Clear();
  buffer.Add(names);
  return SaveLinesTo(buffer, path);
}

void TFpartner::CopyTableToSaveBuffer() {
  WriteTableToRawLog();
  RichEdit1->Lines().Assign(RichEdit4->Lines());
}

// A log view of a line or none, or an empty save buffer: the write-back of
// a table no build filled (its log was refused) would be an empty log.
bool TFpartner::NoLogToSave() const { return RichEdit9->Lines().Count() <= 1 || RichEdit1->Lines().Count() == 0; }

bool TFpartner::EmptyLogSaveRefused() const {
  if (!NoLogToSave()) return false;
  forms::ShowMessage(sj(u8"連係問題が空です。"));
  return true;
}

void TFpartner::SaveLogWithDialog() {
  if (EmptyLogSaveRefused()) return;
  const std::string path =
      ChooseInProgramFolder(*SaveDialog1, *this, "pt4", DatedRateStem(*this, true) + sj(u8"連係問題.pt4"),
                            sj(u8"連係問題(*.pt4)|*.pt4|全てのファイル(*.*)|*.*"));
  if (path.empty() || !WriteSaveBuffer(path)) return;
  ShowAndReportFileName("03", BareName(path));
}

void TFpartner::SaveLogAsTextWithNames(const std::string& names) {
  if (EmptyLogSaveRefused()) return;
  const std::string path =
      ChooseInProgramFolder(*SaveDialog1, *this, "txt", DatedRateStem(*this, true) + sj(u8"連係問題.txt"),
                            sj(u8"連係問題(*.txt)|*.txt|全てのファイル(*.*)|*.*"));
  if (path.empty() || !WriteSaveBuffer(path)) return;
  const std::string name = BareName(path);
  // The main program looks for the names beside its own files, wherever the log went.
  if (!WriteMemberNames(names, PartnerFolder + MemberNamesFileName(name))) return;
  ShowAndReportFileName("03", name);
}

void TFpartner::AutoSaveLog() {
  if (NoLogToSave()) return;
  const std::string name = DatedRateStem(*this, false) + AutoSaveName(*this);
  if (!WriteSaveBuffer(PartnerFolder + name)) return;
  ShowAndReportFileName("03", name);
}

void TFpartner::AutoSaveLogWithNames(const std::string& names) {
  if (NoLogToSave()) return;
  const std::string name = DatedRateStem(*this, false) + AutoSaveNameWithMembers(*this);
  const std::string path = PartnerFolder + name;
  if (!WriteSaveBuffer(path) || !WriteMemberNames(names, PartnerFolder + MemberNamesFileName(name))) return;
  ShowAndReportFileName("03", name);
}

// The log view is replaced only once a file was read: a cancelled or failed
// load leaves the current log, and the speech list that points into it.
bool TFpartner::LoadLogWithDialog() {
  const std::optional<ChosenLog> file = ReadChosenLog(*this);
  if (!file) return false;
  ListBox1->Items().Clear();
  Memo1->Lines().Clear();
  RichEdit9->Lines().SetText(file->Text);
  ShowAndReportFileName("04", BareName(file->Path));
  return true;
}

// A problem is loaded once its log is built: until then the main program
// hears of no file, and a refused one changes nothing.
bool TFpartner::LoadAndBuildLogWithDialog() {
  const std::optional<ChosenLog> file = ReadChosenLog(*this);
  if (!file || !BuildLoadedLog(file->Text)) return false;
  ShowAndReportFileName("04", BareName(file->Path));
  return true;
}

// A log the build refuses (and says why) leaves the log view, the speech
// list, the progress label and the table of the problem loaded before it.
bool TFpartner::BuildLoadedLog(const std::string& log) {
  text::Strings view, speechList, speechRows;
  view.Assign(RichEdit9->Lines());
  speechList.Assign(ListBox1->Items());
  speechRows.Assign(Memo1->Lines());
  const std::string progress = Label15->Caption();
  LogTable::Kept table = Table.KeepLog();
  ListBox1->Items().Clear();
  Memo1->Lines().Clear();
  RichEdit9->Lines().SetText(log);
  if (sub_hairetsu_henkan()) return true;
  RichEdit9->Lines().Assign(view);
  ListBox1->Items().Assign(speechList);
  Memo1->Lines().Assign(speechRows);
  Label15->SetCaption(progress);
  Table.RestoreLog(std::move(table));
  return false;
}

void TFpartner::CopyLogWithoutEmptyRows() {
  RichEdit1->Lines().Clear();
  ListBox1->Items().Clear();
  Memo1->Lines().Clear();
  const text::Strings& source = RichEdit4->Lines();
  std::vector<std::string> kept;
  for (int i = 0; i < source.Count(); ++i) {
    Label15->SetCaption("H:" + std::to_string(i));
    const std::string& row = source[i];
    if (row.empty() || (!IsCommentLine(row) && CarriesNothing(row))) continue;
    kept.push_back(row);
  }
  RichEdit1->Lines().Assign(std::move(kept));
}

// The raw log is converted when the log function stops.
void TFpartner::Button2Click(forms::Component*) {}

// The table is written back into the save buffer at every click, as the
// save command does, so that the button never saves an older log; the
// raw-log view, which may hold a recording that runs, keeps its lines.
void TFpartner::Button4Click(forms::Component*) {
  text::Strings rawLog;
  rawLog.Assign(RichEdit4->Lines());
  CopyTableToSaveBuffer();
  RichEdit4->Lines().Assign(rawLog);
  SaveLogWithDialog();
}

void TFpartner::Button5Click(forms::Component*) { LoadLogWithDialog(); }
