// Text files written by the windows: settings, logs and records at exit.
#include "main_window/text_file.h"

#include <optional>

#include "base/capped_lines.h"
#include "base/file_names.h"
#include "base/file_read_notice.h"
#include "base/notice_text.h"
#include "base/saved_file_label.h"
#include "main_window/message_log.h"
#include "main_window/talk2e.h"
#include "platform/forms/program_shell.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/worker.h"
#include "platform/text/cp932.h"
#include "platform/text/datetime.h"
#include "platform/text/work_file.h"

namespace {

// A decimal limit, while the notice counts K as 1024 bytes in whole division: a roll of exactly
// 20000 bytes is announced as 19.
constexpr size_t kLargeRollBytes = 20000;

// Hands the result of the save back unchanged, so that a caller can report and return in one
// expression; only a failure posts anything.
bool ReportedUnlessSaved(bool saved, const std::string& fileName) {
  if (!saved) talk2e->PostMessageLog(SaveFailedNotice(sj(u8"保存できませんでした：") + fileName));
  return saved;
}

// False when the dialog was not confirmed. After true, dialog.FileName holds the chosen name,
// which need not be defaultName, so callers must read it from there.
bool OfferTextFile(forms::SaveDialog& dialog, const std::string& defaultName) {
  dialog.DefaultExt = "txt";
  dialog.FileName = defaultName;
  dialog.Filter = sj(u8"テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*");
  return dialog.Execute();
}

}  // namespace

std::string Ttalk2e::DatedFileName(const std::string& suffix) const {
  return ProgramFolder + text::DateTimeStem(evloop::Current().LocalTime()) + suffix;
}

bool Ttalk2e::SaveTextFile(const text::Strings& lines, const std::string& fileName) {
  return ReportedUnlessSaved(lines.SaveToFile(fileName), fileName);
}

bool Ttalk2e::SaveRichFile(const forms::RichEdit& edit, const std::string& fileName) {
  return ReportedUnlessSaved(edit.SaveToFile(fileName), fileName);
}

// Tries up to four places and stops at the first that takes the file: the whole text at fileName,
// the whole in the temporary folder, then the held part beside fileName and in the temporary
// folder. At most one field of the result is set; both empty means that nothing was written.
// Telling the user is left to ReportedExitWrite.
Ttalk2e::ExitWrite Ttalk2e::WriteAtExit(const std::string& fileName, const ExitWriter& writeWhole,
                                        const ExitWriter& writeHeldPart) {
  const std::string fallbackFolder = text::WorkFile::TemporaryFolder();
  // The folder is taken off the name before the temporary folder goes in front, otherwise the
  // second path would contain both folders.
  for (const std::string& name : {fileName, fallbackFolder + BareName(fileName)})
    if (writeWhole(name)) return {.Whole = name};
  // An empty writeHeldPart means that the caller has no partial text to offer, so the attempts end
  // with the whole file.
  if (!writeHeldPart) return {};
  const std::string heldName = HeldPartName(fileName);
  for (const std::string& name : {heldName, fallbackFolder + BareName(heldName)})
    if (writeHeldPart(name)) return {.HeldPart = name};
  return {};
}

// Puts the marker in front of the extension, so that "logs/a.txt" keeps ".txt" at its end.
std::string Ttalk2e::HeldPartName(const std::string& fileName) {
  const size_t dot = fileName.rfind('.');
  const size_t slash = fileName.rfind('/');
  // A dot counts as the start of the extension only behind the last slash. In "v1.2/log" the dot
  // is at 2 and the slash at 4, so the marker goes at the very end instead of into the folder's
  // name.
  const size_t at = dot == std::string::npos || (slash != std::string::npos && dot < slash) ? fileName.size() : dot;
  return fileName.substr(0, at) + sj(u8"（終了時にメモリー上にあった分）") + fileName.substr(at);
}

// True when the whole text reached either place, false when only the held part or nothing did, so
// false does not mean that no file exists. The expected case, the whole text at fileName, is
// silent.
bool Ttalk2e::ReportedExitWrite(const std::string& fileName, const ExitWrite& written, const std::string& restAt) {
  const std::string lead = sj(u8"終了時の保存：「") + fileName;
  if (written.Whole == fileName) return true;
  if (!written.Whole.empty()) {
    PostMessageLogAndStderr(lead + sj(u8"」に書けなかったので「") + written.Whole + sj(u8"」に保存しました。"));
    return true;
  }
  // Names the two places where WriteAtExit tried the whole text; the second is built just as it is
  // there and must stay the same for the notice to be true.
  const std::string neither = lead + sj(u8"」にも「") + text::WorkFile::TemporaryFolder() + BareName(fileName);
  // An empty restAt means that no lines remain in a work file, and the sentence about the next
  // start is left out.
  const std::string rest = restAt.empty() ? std::string()
                                          : sj(u8"作業ファイル「") + restAt +
                                                sj(u8"」の行は、次の起動時に「（前回終了時の未保存分）」のファイルにします。");
  if (written.HeldPart.empty())
    PostMessageLogAndStderr(neither + sj(u8"」にも書けませんでした。保存していません。") + rest);
  else
    PostMessageLogAndStderr(neither + sj(u8"」にも全体は書けなかったので、メモリー上にあった分だけを「") +
                            written.HeldPart + sj(u8"」に保存しました。") + rest);
  return false;
}

bool Ttalk2e::SaveAtExit(const std::string& fileName, const ExitWriter& writeWhole, const ExitWriter& writeHeldPart,
                         const std::string& restAt) {
  return ReportedExitWrite(fileName, WriteAtExit(fileName, writeWhole, writeHeldPart), restAt);
}

// Prints the text itself only while MessageLogEcho() is off, so that this function does not add a
// second copy to an echoed log.
void Ttalk2e::PostMessageLogAndStderr(const std::string& text) {
  PostMessageLog(text);
  if (!MessageLogEcho()) forms::PrintUtf8("[log] ", text);
}

bool Ttalk2e::SaveRecordFile(const text::WorkFile& trimmed, const text::Strings& held, const std::string& fileName) {
  return ReportedUnlessSaved(trimmed.SaveJoined(held, fileName), fileName);
}

// A cancelled dialog and a failed write both give false; only the failed write leaves a notice.
// The && keeps the memo from being written after a cancel.
bool SaveLinesAsText(forms::SaveDialog& dialog, const std::string& defaultName, const forms::CustomMemo& memo) {
  return OfferTextFile(dialog, defaultName) && SaveMemoLines(memo, dialog.FileName);
}

bool SaveMemoLines(const forms::CustomMemo& memo, const std::string& fileName) {
  return ReportedUnlessSaved(memo.Lines().SaveToFile(fileName), fileName);
}

// The write is passed as a callable so that the label changes only after it succeeds. It refers to
// memo and dialog by reference and must not be kept beyond this call.
void SaveLinesAsText(forms::SaveDialog& dialog, const std::string& defaultName, const forms::CustomMemo& memo,
                     forms::Label& label) {
  if (OfferTextFile(dialog, defaultName))
    SaveThenName(label, BareName(dialog.FileName), [&] { return SaveMemoLines(memo, dialog.FileName); });
}

// False says only that the size is within the limit; the file may still turn out to be unreadable
// when it is read.
bool RefusedBySize(const std::string& fileName, size_t maxBytes, const char8_t* what) {
  const text::FileRead size = text::SizeWithin(fileName, maxBytes);
  if (size.TooLarge()) talk2e->PostMessageLog(FileTooLargeNotice(fileName, size, what));
  return size.TooLarge();
}

namespace {

// The reads off the loop of one owner: one at a time.
class PickedFileReading final : public forms::Component {
public:
  using Component::Component;
  // The name under which FoundReading looks the component up in its owner, so it has to be the one
  // given to Make.
  static constexpr const char* kName = "PickedFileReading";
  evloop::Worker Worker;
};

// Gives nullptr until the owner's first read off the loop has made the component.
PickedFileReading* FoundReading(const forms::Component& owner) {
  return dynamic_cast<PickedFileReading*>(owner.FindComponent(PickedFileReading::kName));
}

}  // namespace

// Posts no notice and touches no window, which is what lets LoadPickedFileOffLoop run it on a
// worker. The outcome travels in the result for ReportedPickedFile.
CappedRead ReadPickedFile(const std::string& fileName, text::Strings& lines, const PickedFileLimits& limits) {
  const text::FileRead size = text::SizeWithin(fileName, limits.Bytes);
  // No Load marks the read as failed, and the size goes along so that the notice can state it. The
  // lines have not been touched yet.
  if (size.TooLarge()) return {size, std::nullopt};
  return LoadCappedLines(lines, fileName, limits.Bytes, limits.Lines);
}

// Only a missing Load is a failure. A file cut at the line limit gets its notice and still counts
// as read.
bool ReportedPickedFile(const std::string& fileName, const CappedRead& read, const std::string& unreadableNotice) {
  if (!read.Load) {
    talk2e->PostMessageLog(FileNotReadNotice(fileName, read.Size, unreadableNotice));
    return false;
  }
  if (read.Load->LeftOut) talk2e->PostMessageLog(LinesLeftOutNotice(BareName(fileName), *read.Load));
  return true;
}

// Reads and reports in one go on the calling thread, so the loop waits for the whole file;
// LoadPickedFileOffLoop splits the same two steps.
bool LoadPickedFile(const std::string& fileName, text::Strings& lines, const std::string& unreadableNotice) {
  return ReportedPickedFile(fileName, ReadPickedFile(fileName, lines), unreadableNotice);
}

bool ReadPickedFileOffLoop(forms::Component& owner, const std::string& fileName,
                           std::function<evloop::Worker::HandOver()> read) {
  PickedFileReading* reading = FoundReading(owner);
  // Made at the owner's first pick and found again at later ones, so that one Worker serves them
  // all and its Busy() covers every earlier pick.
  if (!reading) reading = owner.Make<PickedFileReading>(PickedFileReading::kName);
  if (reading->Worker.Busy()) {
    talk2e->PostMessageLog(sj(u8"ファイルを読み込んでいる途中なので、これは読み込みません：") +
                           fileName);
    // The refused read is dropped without being called, so a caller waiting for its callbacks must
    // act on this false.
    return false;
  }
  reading->Worker.Start(std::move(read));
  return true;
}

// The outer function runs on the worker and works only on its own copies and the new lines; the
// inner one runs on the loop, where the log and the controls may be used. When the pick is refused
// at once, neither shown nor notRead is called.
bool LoadPickedFileOffLoop(forms::Component& owner, const std::string& fileName, const std::string& unreadableNotice,
                           std::function<void(text::Strings&&)> shown, std::function<void()> notRead) {
  return ReadPickedFileOffLoop(owner, fileName, [fileName, unreadableNotice, shown = std::move(shown), notRead] {
    // Shared by pointer, so that passing the hand-over from the worker to the loop does not copy
    // the text.
    auto lines = std::make_shared<text::Strings>();
    const CappedRead read = ReadPickedFile(fileName, *lines);
    lines->IndexLineStarts();
    return evloop::Worker::HandOver([fileName, unreadableNotice, shown, notRead, lines, read] {
      // Notices come before shown, which then takes the lines out of the shared list by move; they
      // can be handed over only once.
      if (ReportedPickedFile(fileName, read, unreadableNotice))
        shown(std::move(*lines));
      else if (notRead)
        notRead();
    });
  });
}

// An owner that never read off the loop has no component and counts as idle; asking does not
// create one.
bool PickedFileInFlight(const forms::Component& owner) {
  const PickedFileReading* reading = FoundReading(owner);
  return reading && reading->Worker.Busy();
}

void PostLargeRollNotice(std::string_view lead, size_t bytes) {
  if (bytes < kLargeRollBytes) return;
  talk2e->PostMessageLog(
      std::string(lead) + std::to_string(bytes / 1024) +
      NoticeText({u8"Ｋバイトです。", u8"",
                  u8"正常なパソコンなら１０００Ｋバイト以上の前ロールを読み込んでも問題ありません。",
                  u8"もし、自分のパソコンに自信が持てない時は、念のため２０Ｋバイトくらいにしてください。 ", u8"",
                  u8"パソコンを長時間使用したり、他のソフトを使ったりすると、リソースやメモリーが不足して",
                  u8"文字化けしたり、前ロールの一部が欠落するなど、動作がおかしくなる場合があります。",
                  u8"あなたのパソコンで問題が無いか、事前に、本番と同じ操作・時間でチェックする事をお勧めします。",
                  u8"もし不具合が出た場合は、Ｈａｎａｓｏ以外のソフトを使わない、Ｗｉｎｄｏｓを定期的に再起動するなどしてください。",
                  u8"「めもりーくりーなー」などの「メモリー確保ソフト」を使用することもお勧めします。"}));
}
