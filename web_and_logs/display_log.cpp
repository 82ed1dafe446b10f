// The display log: saving DisplayBuffer on command and at exit, the periodic
// check that clears it (saving what it clears), the log size on the first
// tab, and the save of the explanation page.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "base/file_names.h"
#include "base/notice_text.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "web_and_logs/log_cipher.h"

namespace {

// The display's own start lines, the head line and 19 empty ones: a display
// of no more holds no caption to keep at exit.
constexpr int kLinesNotKeptAtExit = 20;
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

bool IsFillerLine(const std::string& line) {
  return line.empty() || line == sj(u8"文先頭　") || line == sj(u8"継続保存");
}

void RemoveFillerLines(std::vector<std::string>& lines, size_t span) {
  const auto end = lines.begin() + static_cast<ptrdiff_t>(std::min(span, lines.size()));
  lines.erase(std::remove_if(lines.begin(), end, IsFillerLine), end);
}

}  // namespace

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

bool Ttalk2e::WriteDisplayLogAsChosen(const std::string& fileName) {
  return CheckBox34->Checked() ? WriteScrambledDisplayLog(fileName) : WriteDisplayLog(fileName);
}

int64_t Ttalk2e::DisplayRecordLineCount() const {
  return Display->LineCount() + Display->TrimmedLines().LineCount();
}

std::optional<std::vector<std::string>> Ttalk2e::DisplayRecordWithoutFiller() {
  const std::string& trimmedFile = Display->TrimmedLines().Path();
  text::Strings trimmed;
  if (!trimmedFile.empty() && !trimmed.LoadFromFile(trimmedFile, SIZE_MAX)) return std::nullopt;
  std::vector<std::string> record = trimmed.Lines();
  const size_t fillerSpanOnDisk = std::min(kFillerSpan, record.size());
  RemoveFillerLines(record, kFillerSpan);
  std::vector<std::string> held = RichEdit2->Lines().Lines();
  RemoveFillerLines(held, kFillerSpan - fillerSpanOnDisk);
  record.insert(record.end(), held.begin(), held.end());
  if (static_cast<int>(held.size()) != Display->LineCount()) ReplaceDisplayLines(std::move(held));
  return record;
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

// The log is scrambled in one call without running the loop: no caption
// arrives and no second save starts meanwhile. The panel goes through the
// states a repaint would show: the notice in red while the check value is
// taken, then the scrambled lines in blue.
void Ttalk2e::ScrambleDisplayLog(const std::vector<std::string>& lines) {
  const std::string progress = "/" + std::to_string(lines.size()) + sj(u8"　暗号化保存処理中");
  RichEdit6->Lines().Clear();
  Panel2->SetBounds(1, 23, Width(), Height() / 2);
  Panel2->SetVisible(true);
  Label104->SetFontColor(gfx::kRed);
  Label104->SetCaption("0" + progress);
  RichEdit6->Lines().Add(sj(u8"暗号化保存処理中です。"));
  RichEdit6->Lines().Clear();
  Label104->SetFontColor(gfx::kBlue);
  // An empty key is the cipher's fallback key.
  RichEdit6->Lines().Assign(log_cipher::EncryptLogLines(lines, Edit2->Text()));
  Label104->SetCaption(std::to_string(lines.size()) + progress);
  Panel2->SetVisible(false);
}

bool Ttalk2e::ScrambleDisplayRecord() {
  const std::optional<std::vector<std::string>> record = DisplayRecordWithoutFiller();
  if (record) ScrambleDisplayLog(*record);
  return record.has_value();
}

bool Ttalk2e::WriteScrambledDisplayLog(const std::string& fileName) {
  if (!ScrambleDisplayRecord()) return ReportedDisplayLogSave(false, fileName);
  if (!ReportedDisplayLogSave(RichEdit6->Lines().SaveToFile(fileName), fileName)) return false;
  if (Display->LineCount() < kLinesAfterScrambling) {
    std::vector<std::string> padded(kLinesAfterScrambling);
    const std::vector<std::string>& held = RichEdit2->Lines().Lines();
    padded.insert(padded.end(), held.begin(), held.end());
    ReplaceDisplayLines(std::move(padded));
  }
  return true;
}

bool Ttalk2e::SaveDisplayLogAutomatically() { return WriteDisplayLog(UnusedDisplayLogName()); }

// Only a plain log gets the closing line. A program folder that takes no
// file leaves the log in the work files' folder.
bool Ttalk2e::SaveDisplayLogAtExit() {
  text::Strings& buffer = RichEdit2->Lines();
  if (CheckBox44->Checked()) {
    buffer.Add(sj(u8"--１分間の文字数の自動保存-------"));
    buffer.Add(sj(u8"直前の入力文字数    :") + TabSheet12->Caption());
    buffer.Add(sj(u8"1分最大値           :") + partner->Caption());
    buffer.Add(sj(u8"10分の平均値の表示  :") + TabSheet2->Caption());
    buffer.Add(sj(u8"10分の平均値の最大値:") + TabSheet3->Caption());
    buffer.Add("---------------------------------");
  }
  if (DisplayRecordLineCount() <= kLinesNotKeptAtExit) return true;
  const std::string fileName = UnusedDisplayLogName();
  if (CheckBox34->Checked()) {
    if (!ScrambleDisplayRecord()) return ReportedDisplayLogSave(false, fileName);
    return SaveAtExit(fileName, [this](const std::string& name) { return RichEdit6->Lines().SaveToFile(name); });
  }
  buffer.Add(sj(u8"---Ｈａｎａｓｏ終了時自動保存---"));
  return SaveAtExit(fileName, [this](const std::string& name) { return Display->SaveRecord(name); });
}

void Ttalk2e::Button7Click(forms::Component*) {
  SaveDialog1->DefaultExt = "txt";
  SaveDialog1->Filter = sj(kTextFilter);
  SaveDialog1->FileName = DisplayLogStem() + ".txt";
  if (!SaveDialog1->Execute()) return;
  const std::string& file = SaveDialog1->FileName;
  Label5->SetCaption(WriteDisplayLogAsChosen(file) ? BareName(file) : sj(u8"保存失敗：") + BareName(file));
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

// What a clear removes is saved whether or not automatic saving is on: a
// clear that cannot save it clears nothing.
void Ttalk2e::ClearDisplayLog() {
  if (!WriteDisplayLogAsChosen(UnusedDisplayLogName())) return;
  const std::vector<std::string>& lines = RichEdit2->Lines().Lines();
  const auto kept = std::min<ptrdiff_t>(kLinesKeptAfterClear, static_cast<ptrdiff_t>(lines.size()));
  std::vector<std::string> fresh{sj(u8"継続保存")};
  fresh.resize(1 + kBlankLinesAfterClear);
  fresh.insert(fresh.end(), lines.end() - kept, lines.end());
  LinesLeftByLastClear = fresh;
  RestartDisplayWith(std::move(fresh));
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
    PostMessageLog(NoticeText(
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
  if (forms::MessageDlg(sj(u8"説明ページを消去しますか？"), forms::MsgDlgType::Confirmation,
                        forms::mbYes | forms::mbNo) != forms::mrYes)
    return;
  RichEdit3->Lines().Clear();
  TrimmedInputRecord.Discard();
}

void Ttalk2e::Button11Click(forms::Component*) {
  SaveDialog1->DefaultExt = "txt";
  SaveDialog1->Filter = sj(kTextFilter);
  SaveDialog1->FileName = sj(u8"説明ページ保存.txt");
  if (SaveDialog1->Execute()) SaveRecordFile(TrimmedInputRecord, RichEdit3->Lines(), SaveDialog1->FileName);
}
