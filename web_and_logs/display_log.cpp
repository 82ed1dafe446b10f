// The display log: saving DisplayBuffer on command and at exit, the periodic
// check that clears it (saving what it clears while logs are kept), the log
// size on the first tab, and the save of the explanation page. Every save
// takes what the display holds when it begins and writes it off the loop;
// the exit save begins after the save in flight.
#include <malloc.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "base/file_names.h"
#include "base/notice_text.h"
#include "main_window/talk2e.h"
#include "platform/loop/worker.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "platform/text/work_file_view.h"
#include "web_and_logs/display_log_saving.h"
#include "web_and_logs/log_cipher.h"

// The record as a save takes it when it begins: the lines trimmed to disk and
// those held. Without filler, the filler at the record's start is left out
// of the held lines; Count is the record's lines once it is left out of the
// lines on disk too.
struct Ttalk2e::TakenRecord {
  text::WorkFileView Trimmed;
  std::vector<std::string> Held;
  size_t Count = 0;
};

namespace {

// What a periodic clear leaves: a first line, blank lines, the newest lines.
constexpr int kBlankLinesAfterClear = 20;
constexpr int kLinesKeptAfterClear = 10;
constexpr int kMillisPerMinute = 60000;
constexpr const char8_t* kTextFilter = u8"テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*";
// A scrambled log leaves out the start lines and the blank lines after a
// clear: the filler among the record's first lines.
constexpr size_t kFillerSpan = 22;
// A buffer that a scrambled save leaves shorter gets as many empty lines on top.
constexpr int kLinesAfterScrambling = 20;
// What RichEdit6 shows of a scrambled log afterwards: its first lines, to see
// what was written (the file holds them all), few enough to show at once.
constexpr size_t kScrambledLinesShown = 64u << 10;

bool IsFillerLine(const std::string& line) {
  return line.empty() || line == sj(u8"文先頭　") || line == sj(u8"継続保存");
}

void RemoveFillerLines(std::vector<std::string>& lines, size_t span) {
  const auto end = lines.begin() + static_cast<ptrdiff_t>(std::min(span, lines.size()));
  lines.erase(std::remove_if(lines.begin(), end, IsFillerLine), end);
}

using TakenRecord = Ttalk2e::TakenRecord;

// Only the first lines on disk are read here: those among which filler may
// stand. replaceHeld gets the held lines when filler left them.
std::optional<TakenRecord> TakeRecordWithoutFiller(
    const DisplayBuffer& display, const std::function<void(std::vector<std::string>)>& replaceHeld) {
  TakenRecord record{text::WorkFileView(display.TrimmedLines()), display.Lines().Lines()};
  std::optional<std::vector<std::string>> head = record.Trimmed.ReadLines(kFillerSpan);
  if (!head) return std::nullopt;
  const size_t spanOnDisk = head->size();
  RemoveFillerLines(*head, kFillerSpan);
  RemoveFillerLines(record.Held, kFillerSpan - spanOnDisk);
  if (static_cast<int>(record.Held.size()) != display.LineCount()) replaceHeld(record.Held);
  record.Count = static_cast<size_t>(record.Trimmed.LineCount()) - (spanOnDisk - head->size()) + record.Held.size();
  return record;
}

// The lines on disk read back, the filler at their start left out, then the
// held ones; nothing when those on disk cannot be read.
std::optional<std::vector<std::string>> RecordLines(const TakenRecord& record) {
  std::optional<std::vector<std::string>> lines = record.Trimmed.ReadLines();
  if (!lines) return std::nullopt;
  RemoveFillerLines(*lines, kFillerSpan);
  lines->insert(lines->end(), record.Held.begin(), record.Held.end());
  return lines;
}

// The scrambled log's lines, off the loop; nothing when the lines on disk
// cannot be read or there is no memory for them. An empty key is the
// cipher's fallback key.
std::optional<text::Strings> ScrambledLog(const TakenRecord& record, const std::string& key) {
  try {
    const std::optional<std::vector<std::string>> lines = RecordLines(record);
    if (!lines) return std::nullopt;
    text::Strings log;
    log.Assign(log_cipher::EncryptLogLines(*lines, key));
    return log;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The first lines of the log that RichEdit6 shows.
std::vector<std::string> ShownScrambledLines(const std::vector<std::string>& log) {
  std::vector<std::string> shown;
  size_t bytes = 0;
  for (const std::string& line : log) {
    bytes += line.size() + 2;
    if (bytes > kScrambledLinesShown) break;
    shown.push_back(line);
  }
  return shown;
}

struct ScrambledSave {
  bool Saved = false;
  std::vector<std::string> Shown;  // what RichEdit6 shows of the log
};

// Scrambles and writes the log, off the loop. The log's lines, a million
// small blocks, are freed here and their memory is given back at once:
// left to the allocator, the loop's next large free would spend
// milliseconds gathering them.
ScrambledSave WriteScrambledLog(const TakenRecord& record, const std::string& key,
                                const std::function<bool(const text::Strings& log)>& write) {
  ScrambledSave result;
  {
    const std::optional<text::Strings> log = ScrambledLog(record, key);
    result.Saved = log && write(*log);
    if (log) result.Shown = ShownScrambledLines(log->Lines());
  }
  malloc_trim(0);
  return result;
}

// The progress panel over the window's top: the notice in red while the
// lines are scrambled, then the start of the scrambled lines in blue; it
// hides at the end.
std::string ScrambleProgress(size_t count) {
  return "/" + std::to_string(count) + sj(u8"　暗号化保存処理中");
}

void ShowScrambleBegun(Ttalk2e& main, size_t count) {
  main.RichEdit6->Lines().Clear();
  main.Panel2->SetBounds(1, 23, main.Width(), main.Height() / 2);
  main.Panel2->SetVisible(true);
  main.Label104->SetFontColor(gfx::kRed);
  main.Label104->SetCaption("0" + ScrambleProgress(count));
  main.RichEdit6->Lines().Add(sj(u8"暗号化保存処理中です。"));
}

void ShowScrambleEnded(Ttalk2e& main, std::vector<std::string> shown, size_t count) {
  main.Label104->SetFontColor(gfx::kBlue);
  main.RichEdit6->Lines().Assign(std::move(shown));
  main.Label104->SetCaption(std::to_string(count) + ScrambleProgress(count));
  main.Panel2->SetVisible(false);
}

// The saves off the loop, owned by the main window: one at a time, with what
// follows the one in flight once its file is written.
class DisplayLogSaving final : public forms::Component {
public:
  using Component::Component;
  static constexpr const char* kName = "DisplayLogSaving";
  evloop::Worker Worker;
  // Lets go of a discarded work file off the loop.
  evloop::Worker Release;
  std::function<void(bool saved)> Then;
  bool ExitSaveBegun = false;
  // The log line count: the record's lines when the save in flight began.
  int64_t LogLineCount = 0;
};

DisplayLogSaving* FoundSaving() {
  return talk2e ? dynamic_cast<DisplayLogSaving*>(talk2e->FindComponent(DisplayLogSaving::kName)) : nullptr;
}

DisplayLogSaving& Saving() {
  DisplayLogSaving* saving = FoundSaving();
  return saving ? *saving : *talk2e->Make<DisplayLogSaving>(DisplayLogSaving::kName);
}

// The saving, unless a save is in flight: then a notice says the save named
// is not made.
DisplayLogSaving* IdleSaving(const std::string& fileName) {
  DisplayLogSaving& saving = Saving();
  if (!saving.Worker.Busy()) return &saving;
  talk2e->PostMessageLog(sj(u8"表示の記録を保存している途中なので、この保存はしません：") + fileName);
  return nullptr;
}

using ExitSaveResult = Ttalk2e::ExitSaveResult;

ExitSaveResult ExitSaveResultOf(bool saved) { return saved ? ExitSaveResult::Saved : ExitSaveResult::NotSaved; }

// A result known at once still follows on the loop, as a written one does.
void HandOverAtExit(DisplayLogSaving& saving, const std::function<void(ExitSaveResult)>& then, ExitSaveResult result) {
  saving.Worker.Start([then, result]() -> evloop::Worker::HandOver { return [then, result] { then(result); }; });
}

// The restart discards the work file of the lines the clear saved. The
// system frees a file of tens of megabytes in milliseconds, on the close of
// its last descriptor: a view holds it, and goes on the release worker.
void RestartDisplayAfterClear(Ttalk2e& main, DisplayLogSaving& saving, std::vector<std::string> fresh,
                              int64_t captionsCarried) {
  text::WorkFileView lastHold(main.Display->TrimmedLines());
  main.RestartDisplayWith(std::move(fresh), captionsCarried);
  saving.Release.Start([lastHold = std::move(lastHold)]() -> evloop::Worker::HandOver { return {}; });
}

}  // namespace

void FinishDisplayLogSave() {
  if (DisplayLogSaving* saving = FoundSaving()) saving->Worker.Finish();
}

DisplayLogExitSave DisplayLogExitSaveState() {
  const DisplayLogSaving* saving = FoundSaving();
  if (!saving || !saving->ExitSaveBegun) return DisplayLogExitSave::NotBegun;
  return saving->Worker.Busy() ? DisplayLogExitSave::Writing : DisplayLogExitSave::Ended;
}

int Ttalk2e::DisplayTextBytes() const {
  const text::Strings& lines = RichEdit2->Lines();
  return static_cast<int>(lines.Bytes()) + 2 * std::max(0, lines.Count() - 1);
}

std::string Ttalk2e::DisplayLogStem() const {
  return DatedFileName("");
}

// Automatic saves never replace a log: a second one in the same second gets "-2", then "-3".
std::string Ttalk2e::UnusedDisplayLogName() const {
  const std::string stem = DisplayLogStem();
  std::string name = stem + ".txt";
  for (int n = 2; text::FileExists(name); ++n) name = stem + "-" + std::to_string(n) + ".txt";
  return name;
}

bool Ttalk2e::ReportedDisplayLogSave(bool saved, const std::string& fileName) {
  if (!saved) PostMessageLog(SaveFailedNotice(sj(u8"表示の記録を保存できませんでした：") + fileName));
  return saved;
}

bool Ttalk2e::WriteDisplayLog(const std::string& fileName) {
  return ReportedDisplayLogSave(Display->SaveRecord(fileName), fileName);
}

// Starts the save off the loop, Saving() idle; Button7 waits until it ends.
bool Ttalk2e::WriteDisplayLogAsChosen(const std::string& fileName) {
  Button7->SetEnabled(false);
  if (CheckBox34->Checked()) return WriteScrambledDisplayLog(fileName);
  DisplayLogSaving& saving = Saving();
  saving.LogLineCount = DisplayRecordLineCount();
  saving.Worker.Start([this, &saving, trimmed = text::WorkFileView(Display->TrimmedLines()),
                       held = RichEdit2->Lines().Text(), fileName]() -> evloop::Worker::HandOver {
    const bool saved = trimmed.SaveJoined(held, fileName);
    return [this, &saving, saved, fileName] {
      Button7->SetEnabled(true);
      ReportedDisplayLogSave(saved, fileName);
      saving.Then(saved);
    };
  });
  return true;
}

int64_t Ttalk2e::DisplayRecordLineCount() const {
  return Display->LineCount() + Display->TrimmedLines().LineCount();
}

// Lines leave or join at the top only: no caption was added, so nothing
// scrolls and the undo history takes no step; what the screen shows and
// where typists write move with their text.
void Ttalk2e::ReplaceDisplayLines(std::vector<std::string> lines) {
  const int addedLines = static_cast<int>(lines.size()) - Display->LineCount();
  const int lengthBefore = Display->Length();
  const bool muted = DisplayChangeMuted;
  DisplayChangeMuted = true;
  RichEdit2->Lines().Assign(std::move(lines));
  DisplayChangeMuted = muted;
  MoveDisplayPositions(addedLines, Display->Length() - lengthBefore);
}

// The record's lines, taken without the filler at its start (which leaves
// the buffer too), are scrambled off the loop and handed to write there;
// the progress panel shows meanwhile, RichEdit6 the start of the log after.
bool Ttalk2e::ScrambleDisplayLog(std::function<bool(const TakenRecord& record, const text::Strings& log)> write,
                                 std::function<void(bool written)> ended) {
  std::optional<TakenRecord> record =
      TakeRecordWithoutFiller(*Display, [this](std::vector<std::string> held) { ReplaceDisplayLines(std::move(held)); });
  if (!record) return false;
  DisplayLogSaving& saving = Saving();
  saving.LogLineCount = DisplayRecordLineCount();
  ShowScrambleBegun(*this, record->Count);
  saving.Worker.Start([this, record = std::move(*record), key = Edit2->Text(), write = std::move(write),
                       ended = std::move(ended)]() -> evloop::Worker::HandOver {
    ScrambledSave written = WriteScrambledLog(record, key, [&](const text::Strings& log) { return write(record, log); });
    return [this, ended, saved = written.Saved, count = record.Count, shown = std::move(written.Shown)] {
      ShowScrambleEnded(*this, shown, count);
      ended(saved);
    };
  });
  return true;
}

// The empty lines put on top at the end count as lines the save began with,
// not as lines that came.
bool Ttalk2e::WriteScrambledDisplayLog(const std::string& fileName) {
  DisplayLogSaving& saving = Saving();
  const bool begun = ScrambleDisplayLog(
      [fileName](const TakenRecord&, const text::Strings& log) { return log.SaveToFile(fileName); },
      [this, &saving, fileName](bool saved) {
        Button7->SetEnabled(true);
        if (ReportedDisplayLogSave(saved, fileName) && Display->LineCount() < kLinesAfterScrambling) {
          std::vector<std::string> padded(kLinesAfterScrambling);
          const std::vector<std::string>& held = RichEdit2->Lines().Lines();
          padded.insert(padded.end(), held.begin(), held.end());
          ReplaceDisplayLines(std::move(padded));
          saving.LogLineCount += kLinesAfterScrambling;
        }
        saving.Then(saved);
      });
  if (begun) return true;
  Button7->SetEnabled(true);
  saving.Then(ReportedDisplayLogSave(false, fileName));
  return false;
}

bool Ttalk2e::SaveDisplayLogAutomatically() { return WriteDisplayLog(UnusedDisplayLogName()); }

// Only a plain log gets the closing line. A program folder that takes no
// file leaves the log in the work files' folder. Whether the record holds
// anything to keep is told by the captions it took, not by its lines: the
// display starts with lines of its own, and none after the practice start.
void Ttalk2e::SaveDisplayLogAtExit(std::function<void(ExitSaveResult)> then) {
  DisplayLogSaving& saving = Saving();
  saving.ExitSaveBegun = true;
  text::Strings& buffer = RichEdit2->Lines();
  if (CheckBox44->Checked()) {
    buffer.Add(sj(u8"--１分間の文字数の自動保存-------"));
    buffer.Add(sj(u8"直前の入力文字数    :") + TabSheet12->Caption());
    buffer.Add(sj(u8"1分最大値           :") + partner->Caption());
    buffer.Add(sj(u8"10分の平均値の表示  :") + TabSheet2->Caption());
    buffer.Add(sj(u8"10分の平均値の最大値:") + TabSheet3->Caption());
    buffer.Add("---------------------------------");
  }
  if (UnsavedCaptions == 0) return HandOverAtExit(saving, then, ExitSaveResult::NothingToKeep);
  const std::string fileName = UnusedDisplayLogName();
  if (CheckBox34->Checked()) return WriteScrambledDisplayLogAtExit(fileName, std::move(then));
  buffer.Add(sj(u8"---Ｈａｎａｓｏ終了時自動保存---"));
  saving.Worker.Start([this, then = std::move(then), fileName, trimmed = text::WorkFileView(Display->TrimmedLines()),
                       held = buffer.Text(), restAt = Display->TrimmedLines().Path()]() -> evloop::Worker::HandOver {
    ExitWriter heldPart;
    if (trimmed.LineCount() > 0) heldPart = [&](const std::string& name) { return text::WriteWholeFile(name, held); };
    const ExitWrite written =
        WriteAtExit(fileName, [&](const std::string& name) { return trimmed.SaveJoined(held, name); }, heldPart);
    return [this, then, fileName, written, restAt] {
      then(ExitSaveResultOf(ReportedExitWrite(fileName, written, restAt)));
    };
  });
}

// The held part, for a record partly on disk, is scrambled as a log of its
// own, only when no folder takes the whole.
void Ttalk2e::WriteScrambledDisplayLogAtExit(const std::string& fileName, std::function<void(ExitSaveResult)> then) {
  auto written = std::make_shared<ExitWrite>();
  const std::string restAt = Display->TrimmedLines().Path();
  const bool partOnDisk = Display->TrimmedLines().LineCount() > 0;
  const bool begun = ScrambleDisplayLog(
      [fileName, written, partOnDisk, key = Edit2->Text()](const TakenRecord& record, const text::Strings& log) {
        ExitWriter heldPart;
        if (partOnDisk)
          heldPart = [&](const std::string& name) {
            const std::optional<text::Strings> held = ScrambledLog({{}, record.Held, record.Held.size()}, key);
            return held && held->SaveToFile(name);
          };
        *written = WriteAtExit(fileName, [&](const std::string& name) { return log.SaveToFile(name); }, heldPart);
        return !written->Whole.empty() || !written->HeldPart.empty();
      },
      [this, then, fileName, written, restAt](bool) {
        then(ExitSaveResultOf(ReportedExitWrite(fileName, *written, restAt)));
      });
  if (!begun)
    HandOverAtExit(Saving(), then, ExitSaveResultOf(ReportedDisplayLogSave(false, fileName)));
}

void Ttalk2e::Button7Click(forms::Component*) {
  SaveDialog1->DefaultExt = "txt";
  SaveDialog1->Filter = sj(kTextFilter);
  SaveDialog1->FileName = DisplayLogStem() + ".txt";
  if (!SaveDialog1->Execute()) return;
  const std::string file = SaveDialog1->FileName;
  DisplayLogSaving* saving = IdleSaving(file);
  if (!saving) return;
  saving->Then = [this, file](bool saved) {
    Label5->SetCaption(saved ? BareName(file) : sj(u8"保存失敗：") + BareName(file));
  };
  WriteDisplayLogAsChosen(file);
}

std::optional<int> Ttalk2e::LogFieldNumber(const forms::Edit& edit, const char8_t* label) {
  const std::optional<int> number = text::ParseInt(edit.Text());
  if (!number)
    PostMessageLog(sj(u8"「") + sj(label) + sj(u8"」の「") + QuotedText(edit.Text()) +
                   sj(u8"」は数字ではありません。表示の記録は消去しません。"));
  return number;
}

bool Ttalk2e::DisplayLogIsFull() {
  const std::optional<int> lineLimit = LogFieldNumber(*Edit91, u8"行以上、または");
  if (!lineLimit) return false;
  if (RichEdit2->Lines().Count() >= *lineLimit) return true;
  const std::optional<int> kilobytes = LogFieldNumber(*Edit4, u8"ＫＢｙｔｅ以上に");
  return kilobytes && DisplayTextBytes() >= static_cast<int64_t>(*kilobytes) * 1000;
}

// What a clear removes is saved while the user keeps logs: a clear that
// cannot save it clears nothing. No check runs while its save does; the
// lines that come meanwhile are not in the file, and the clear keeps them
// with the ten newest, as captions no save holds yet.
void Ttalk2e::ClearDisplayLog() {
  if (!MayWriteDisplayLog()) return ClearDisplayLogUnsaved();
  const std::string file = UnusedDisplayLogName();
  DisplayLogSaving* saving = IdleSaving(file);
  if (!saving) return;
  Timer5->SetEnabled(false);
  const int64_t captionsSaved = UnsavedCaptions;
  saving->Then = [this, saving, captionsSaved](bool saved) {
    Timer5->SetEnabled(true);
    if (!saved) return;
    UnsavedCaptions = std::max<int64_t>(0, UnsavedCaptions - captionsSaved);
    RestartDisplayAfterClear(*this, *saving, LinesLeftByClear(saving->LogLineCount), UnsavedCaptions);
  };
  WriteDisplayLogAsChosen(file);
}

// The cleared lines are gone; the captions among the ten newest are still
// for the exit save to keep.
void Ttalk2e::ClearDisplayLogUnsaved() {
  RestartDisplayAfterClear(*this, Saving(), LinesLeftByClear(DisplayRecordLineCount()),
                           std::min<int64_t>(UnsavedCaptions, kLinesKeptAfterClear));
}

std::vector<std::string> Ttalk2e::LinesLeftByClear(int64_t begunLines) {
  std::vector<std::string> head{sj(u8"継続保存")};
  head.resize(1 + kBlankLinesAfterClear);
  LinesLeftByLastClear = LinesAfterSave(begunLines, std::move(head), kLinesKeptAfterClear);
  return LinesLeftByLastClear;
}

std::vector<std::string> Ttalk2e::LinesAfterSave(int64_t begunLines, std::vector<std::string> head,
                                                 int64_t keptLines) const {
  const std::vector<std::string>& lines = RichEdit2->Lines().Lines();
  const int64_t newest = keptLines + DisplayRecordLineCount() - begunLines;
  const auto kept = static_cast<ptrdiff_t>(std::clamp<int64_t>(newest, 0, static_cast<int64_t>(lines.size())));
  head.insert(head.end(), lines.end() - kept, lines.end());
  return head;
}

bool Ttalk2e::DisplayHoldsNoCaption() const {
  if (Display->TrimmedLines().LineCount() > 0) return false;
  return std::ranges::all_of(RichEdit2->Lines().Lines(),
                             [](const std::string& line) { return IsFillerLine(line) || line == sj(u8"ログ消去"); });
}

void Ttalk2e::EraseDisplayOnceSaved(std::vector<std::string> head, std::function<void()> erased) {
  if (DisplayHoldsNoCaption() || !MayWriteDisplayLog()) {
    RestartDisplayWith(std::move(head));
    if (erased) erased();
    return;
  }
  const std::string file = UnusedDisplayLogName();
  DisplayLogSaving* saving = IdleSaving(file);
  if (!saving) return;
  const int64_t captionsSaved = UnsavedCaptions;
  saving->Then = [this, saving, file, captionsSaved, head = std::move(head), erased = std::move(erased)](bool saved) {
    if (!saved) return;
    UnsavedCaptions = std::max<int64_t>(0, UnsavedCaptions - captionsSaved);
    PostMessageLog(sj(u8"表示を消す前に表示の記録を保存しました：") + file);
    RestartDisplayAfterClear(*this, *saving, LinesAfterSave(saving->LogLineCount, head, 0), UnsavedCaptions);
    if (erased) erased();
  };
  WriteDisplayLogAsChosen(file);
}

bool Ttalk2e::NothingNewSinceLastClear() const { return RichEdit2->Lines().Lines() == LinesLeftByLastClear; }

// A line limit or size limit that what a clear leaves already reaches would
// otherwise save the same lines at every check. While note taking is on the
// clear waits for a later check: the note's references number the lines
// the display holds now.
void Ttalk2e::Timer5Timer(forms::Component*) {
  if (CheckBox79->Checked() && !CheckBox81->Checked() && !NothingNewSinceLastClear() && DisplayLogIsFull())
    ClearDisplayLog();
}

void Ttalk2e::Edit92Change(forms::Component*) {
  if (Edit92->Text().empty()) return Edit92->SetText("10");
  const std::optional<int> minutes = LogFieldNumber(*Edit92, u8"分ごとにチェックして");
  if (!minutes) return;
  // 0 (or less) stops the check.
  const int64_t millis = static_cast<int64_t>(*minutes) * kMillisPerMinute;
  Timer5->SetInterval(static_cast<int>(std::clamp<int64_t>(millis, 0, INT_MAX)));
}

void Ttalk2e::Edit91Change(forms::Component*) {
  if (Edit91->Text().empty()) return Edit91->SetText("1000");
  const std::optional<int> lines = LogFieldNumber(*Edit91, u8"行以上、または");
  if (lines && *lines <= 0) Edit91->SetText("1000");
}

void Ttalk2e::Edit4Change(forms::Component*) {
  if (Edit4->Text().empty()) return Edit4->SetText("30");
  const std::optional<int> kilobytes = LogFieldNumber(*Edit4, u8"ＫＢｙｔｅ以上に");
  if (kilobytes && *kilobytes < 1) return Edit4->SetText("30");
  PostMessageLog(NoticeText({u8"ログが多量になると表示が乱れたり、ハングする事があります。",
                             u8"Windows95,98,Meでは最大でも６４Ｋバイト程度にしておく事をお勧めします。",
                             u8"XPやVistaでは、たぶん問題はないと思います。"}));
}

// The size when ticked, taken once: the caption does not follow the buffer.
void Ttalk2e::CheckBox37Click(forms::Component*) {
  TabSheet1->SetCaption(CheckBox37->Checked() ? std::to_string(DisplayTextBytes()) + "Byte" : sj(u8"表示・入力"));
}

// The two records of the explanation page exclude each other; the one just
// ticked stays on.
void Ttalk2e::CheckBox20Click(forms::Component*) {
  if (SwitchingExplanationRecord) return;
  UntickOtherExplanationRecord(*CheckBox32);
  if (CheckBox20->Checked())
    PostOptionNotice(NoticeText(
        {u8"このチェックを入れると行頭の全角６文字、半角１３文字を表示しません。",
         u8"表示用パソコンでも、全ての入力用パソコンでも、このチェックを入れてください。",
         u8"このチェックは保存されません。"}));
  OfferToEmptyExplanationPage();
}

void Ttalk2e::CheckBox32Click(forms::Component*) {
  if (SwitchingExplanationRecord) return;
  UntickOtherExplanationRecord(*CheckBox20);
  if (CheckBox32->Checked()) OfferToEmptyExplanationPage();
}

void Ttalk2e::UntickOtherExplanationRecord(forms::CheckBox& other) {
  SwitchingExplanationRecord = true;
  other.SetChecked(false);
  SwitchingExplanationRecord = false;
}

void Ttalk2e::OfferToEmptyExplanationPage() {
  if (!OptionQuestionAnsweredYes(sj(u8"説明ページを消去しますか？"))) return;
  RichEdit3->Lines().Clear();
  TrimmedInputRecord.Discard();
  ForgetPeerRecordLines();
}

void Ttalk2e::Button11Click(forms::Component*) {
  SaveDialog1->DefaultExt = "txt";
  SaveDialog1->Filter = sj(kTextFilter);
  SaveDialog1->FileName = sj(u8"説明ページ保存.txt");
  if (SaveDialog1->Execute()) SaveRecordFile(TrimmedInputRecord, RichEdit3->Lines(), SaveDialog1->FileName);
}
