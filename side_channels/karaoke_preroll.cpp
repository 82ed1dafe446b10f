// The karaoke pre-roll: recording the picture page's operations and received
// lines with their times of day, and replaying them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "base/file_names.h"
#include "base/notice_text.h"
#include "base/time_text.h"
#include "main_window/replay_timing.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/forms/application.h"
#include "platform/text/cp932.h"
#include "platform/text/datetime.h"
#include "platform/text/numbers.h"
#include "side_channels/karaoke.h"

using replay_timing::DecimalText;
using replay_timing::DelayBarChanged;
using replay_timing::DelayBoxChanged;
using replay_timing::kLowestStretch;
using replay_timing::NumberInField;
using replay_timing::StretchFactor;
using replay_timing::StretchPerHour;
using replay_timing::TimerWait;

namespace {

// One tick per second, because Timer3Timer takes 1 from a field that counts whole seconds.
constexpr int kCountdownMs = 1000;
// 24 hours of 3,600,000 ms each.
constexpr int64_t kDayMs = 86'400'000;
// Every field of a roll line is shorter than this.
constexpr size_t kFieldCellBytes = 1024;
constexpr char kNoTime[] = "00:00:00:000";

// A roll that runs across midnight: a later time of day that reads as
// earlier lies on the next day.
int64_t ForwardWithinADay(int64_t ms) { return ms < 0 ? ms + kDayMs : ms; }

void Post(const char8_t* notice) { talk2e->PostMessageLog(sj(notice)); }

}  // namespace

// === Recording ================================================================

void TFkaraoke::RecordKaraokeOperation(const std::string& who, const std::string& command) {
  // Both boxes must be ticked, the record box and the send box, so operations that are not being
  // sent leave no trace in the roll.
  if (!CheckBox1->Checked() || !CheckBox59->Checked()) return;
  // Writes time, who and command with commas between them, the form that ReadPrerollEntry takes
  // apart. A comma inside who would shift the split, while the command may hold commas.
  AddPrerollRecord(PlainClockText(forms::App()->Loop().LocalTime()) + "," + who + "," + command);
}

void TFkaraoke::CheckBox1Click(forms::Component*) {
  // Starting to record offers to erase the roll; any answer but yes keeps the old lines. When the
  // box is cleared with PrerollFull set, the recording ended because the roll was full, and the
  // flag is reset so that this is reported once.
  if (CheckBox1->Checked()) {
    if (talk2e->OptionQuestionAnsweredYes(sj(u8"記録を消去しますか？"))) RichEdit1->Lines().Clear();
  } else if (PrerollFull) {
    PrerollFull = false;
    talk2e->PostMessageLog(sj(u8"カラオケ前ロールが一杯（") + std::to_string(kPrerollCapacityChars) +
                           sj(u8"文字）になったので、記録を止めました。"));
  }
  TrackBar1->SetFocus();
}

// === Roll lines ===============================================================

int TFkaraoke::TimeOfDayMs() const {
  // The result stays below 86,400,000 and so fits an int.
  return static_cast<int>(text::MillisSinceMidnight(forms::App()->Loop().LocalTime()));
}

// Stops the timers but leaves KaraokePrerollLine alone, so Button32Click can resume at the same
// line.
void TFkaraoke::StopPreroll() {
  Timer2->SetInterval(0);
  Timer3->SetInterval(0);
}

// Returns 1, the value by which the replay steps tell their caller to stop, so a step can report
// and fail in one statement.
int TFkaraoke::StopPrerollWith(const std::string& notice) {
  StopPreroll();
  talk2e->PostMessageLog(notice);
  return 1;
}

// The time and who end at the first two commas; the command is the rest, so
// that a recorded caption may hold commas of its own.
std::optional<TFkaraoke::PrerollEntry> TFkaraoke::ReadPrerollEntry(int index) {
  const std::string& line = RichEdit1->Lines()[index];
  const size_t first = line.find(',');
  // A missing first comma passes on as npos, so the one test below covers both commas.
  // "12:00:00:000,A,x,y" gives the time, who "A" and the command "x,y". The index is not checked
  // here; callers have to keep it below the line count.
  const size_t second = first == std::string::npos ? first : line.find(',', first + 1);
  if (second == std::string::npos) {
    StopPrerollWith(sj(u8"カラオケ前ロールでは無い様に思います。"));
    return std::nullopt;
  }
  PrerollEntry entry{line.substr(0, first), line.substr(first + 1, second - first - 1), line.substr(second + 1)};
  for (const std::string* field : {&entry.Time, &entry.Who, &entry.Command})
    if (field->size() >= kFieldCellBytes) {
      // The message counts lines from 1, the index from 0.
      StopPrerollWith(sj(u8"カラオケ前ロールの") + std::to_string(index + 1) + sj(u8"行目に") +
                      std::to_string(kFieldCellBytes) + sj(u8"バイト以上の項目があるので止めました。"));
      return std::nullopt;
    }
  return entry;
}

// Empty result means that the replay has already been stopped and the bad text reported, so
// callers just return.
std::optional<int> TFkaraoke::ParseTimeCode(const std::string& text) {
  const std::optional<int> ms = TimeCodeMs(text);
  if (!ms) StopPrerollWith(sj(u8"時間指定がまちがっている。 :  ") + QuotedText(text));
  return ms;
}

void TFkaraoke::RunPrerollCommand(const PrerollEntry& entry) {
  // The commands are compared exactly as spelled here, and rolls already saved depend on these
  // spellings. Everything else is a text for the input field of the main window, which is a
  // different RichEdit1 from this form's roll. It is then committed if a handler is set, and
  // "$改行$" stands for an empty input.
  if (entry.Command == "$befor$") return PrevPictureLine();
  if (entry.Command == "$next$") return NextPictureLine();
  talk2e->RichEdit1->SetText(entry.Command == sj(u8"$改行$") ? std::string() : entry.Command);
  if (OnCommitInput) OnCommitInput();
}

// Carries out the line at KaraokePrerollLine and returns 0 to go on or 1 if the replay was
// stopped. An empty who marks a slider position: "12:00:00:000,,40" moves TrackBar1 to 40. With a
// name in it, the command is run instead.
int TFkaraoke::PlayPrerollLine() {
  // Past the end there is nothing to run; the time reads that follow say so.
  if (KaraokePrerollLine >= RichEdit1->Lines().Count()) return 0;
  const std::optional<PrerollEntry> entry = ReadPrerollEntry(KaraokePrerollLine);
  if (!entry) return 1;
  if (!entry->Who.empty()) {
    RunPrerollCommand(*entry);
    return 0;
  }
  const std::optional<int> position = text::ParseInt(entry->Command);
  if (!position) return StopPrerollWith(NotAnIntegerNotice(entry->Command));
  TrackBar1->SetPosition(*position);
  return 0;
}

int TFkaraoke::ReadCurrentPrerollTime() {
  // A step needs a following line to wait for, so the replay ends on the last one: with 3 lines,
  // index 2 is not below 2. That line has been played by then, since PlayPrerollLine runs first.
  if (KaraokePrerollLine >= RichEdit1->Lines().Count() - 1) return StopPrerollWith(sj(u8"前ロールが終わった"));
  const std::optional<PrerollEntry> entry = ReadPrerollEntry(KaraokePrerollLine);
  if (!entry) return 1;
  if (entry->Time.empty()) {
    Edit38->SetText("0");
    Edit39->SetText(kNoTime);
    return StopPrerollWith(sj(u8"★次のページに時間指定がない。"));
  }
  Edit39->SetText(entry->Time);
  return 0;
}

int TFkaraoke::ReadNextPrerollTime() {
  // The same test also guards the index + 1 used below.
  if (KaraokePrerollLine >= RichEdit1->Lines().Count() - 1) return StopPrerollWith(sj(u8"前ロールが終わった"));
  const std::optional<PrerollEntry> entry = ReadPrerollEntry(KaraokePrerollLine + 1);
  if (!entry) return 1;
  if (entry->Time.empty()) {
    // A next line without a time ends the replay without a message of its own.
    StopPreroll();
    Edit38->SetText("0");
    Edit40->SetText(kNoTime);
    return 1;
  }
  Edit40->SetText(entry->Time);
  return 0;
}

// === Replay ===================================================================

int TFkaraoke::SchedulePrerollStep() {
  const int now = TimeOfDayMs();
  const std::optional<int> next = ParseTimeCode(Edit40->Text());
  if (!next) return 1;
  double wait = 0;
  if (CheckBox7->Checked()) {
    if (now > *next)
      return StopPrerollWith(sj(u8"現在時刻より前の時刻が指定されています。今：") +
                             PlainClockText(forms::App()->Loop().LocalTime()) + sj(u8" 指示：") + Edit39->Text());
    wait = static_cast<double>(*next) + PrerollDelayMs - now;
  } else {
    // Say the first line is stamped 10:00:00 and the next 10:00:10, with stretch 1 and a delay of
    // 500: the line is due 10,500 ms after the start. If 4,000 ms have passed, 6,500 remain.
    // Measuring from the start each time keeps small timer errors from adding up. Across midnight,
    // 23:59:50 to 00:00:05 gives -86,385,000, which becomes 15,000.
    const double due = std::trunc(static_cast<double>(ForwardWithinADay(int64_t{*next} - PrerollFirstStamp)) *
                                      static_cast<double>(PrerollStretch) +
                                  PrerollDelayMs);
    wait = due - static_cast<double>(ForwardWithinADay(int64_t{now} - PrerollStartMs));
  }
  const int interval = TimerWait(wait);
  // Going through 0 stops the timer first, so the wait counts from now even if the new interval
  // equals the old one.
  Timer2->SetInterval(0);
  Timer2->SetInterval(interval);
  // Whole seconds, rounded down: 6500 ms shows as 6.
  Edit38->SetText(std::to_string(interval / 1000));
  Timer3->SetInterval(0);
  Timer3->SetInterval(kCountdownMs);
  return 0;
}

void TFkaraoke::Button32Click(forms::Component*) {
  // Recording is switched off first, so that the replayed operations are not written into the roll
  // being replayed.
  CheckBox1->SetChecked(false);
  if (PlayPrerollLine() != 0) return;
  if (ReadCurrentPrerollTime() != 0 || ReadNextPrerollTime() != 0) {
    Post(u8"カラオケ前ロールでは無いように思います。");
    return;
  }
  // The clock and the stamp are taken for the same line, and PrerollStartMs and PrerollFirstStamp
  // are only meaningful as a pair. Resuming in the middle takes a new pair, so the pause does not
  // count as time that has to be caught up.
  PrerollStartMs = TimeOfDayMs();
  const std::optional<int> first = ParseTimeCode(Edit39->Text());
  if (!first) return;
  PrerollFirstStamp = *first;
  ++KaraokePrerollLine;  // below the last line: the time reads checked it
  if (SchedulePrerollStep() != 0) Post(u8"時間指定が間違っている。");
}

void TFkaraoke::Timer2Timer(forms::Component*) {
  // Makes the timer fire once; SchedulePrerollStep starts it again for the next line. The chain
  // stops at the first step that fails, and the line moves on only at the end, because the time
  // reads use the line just played and the one after it.
  Timer2->SetInterval(0);
  if (PlayPrerollLine() != 0 || ReadCurrentPrerollTime() != 0 || ReadNextPrerollTime() != 0 ||
      SchedulePrerollStep() != 0)
    return;
  ++KaraokePrerollLine;
}

void TFkaraoke::Timer3Timer(forms::Component*) {
  // Counts the display down and stops itself at 0; the step itself is left to Timer2. From 2 it
  // goes to 1, then to 0. Text that cannot be read counts as 0 and ends the countdown as well.
  const int left = text::ParseInt(Edit38->Text()).value_or(0) - 1;
  if (left < 1) {
    Timer3->SetInterval(0);
    Edit38->SetText("0");
  } else {
    Edit38->SetText(std::to_string(left));
  }
  // In clock mode the "now" field shows the running time instead of the line's stamp.
  if (CheckBox7->Checked()) Edit39->SetText(PlainClockText(forms::App()->Loop().LocalTime()));
}

void TFkaraoke::Button33Click(forms::Component*) {
  // The line is kept, so pressing start again plays the waiting line at once. Button1Click is the
  // one that goes back to the beginning.
  StopPreroll();
  Edit38->SetText("0");
}

void TFkaraoke::Button1Click(forms::Component*) {
  KaraokePrerollLine = 0;
  StopPreroll();
  Edit38->SetText("0");
  Edit39->SetText(kNoTime);
  Edit40->SetText(kNoTime);
}

// === Delay, stretch and clock mode ============================================

void TFkaraoke::Edit41Change(forms::Component*) {
  const std::optional<int> delay = DelayBoxChanged(*Edit41, *TrackBar3);
  if (!delay) return;
  // A new delay is used from the next scheduled step on; a wait already running is not changed.
  // Entering one also returns to relative timing.
  PrerollDelayMs = *delay;
  CheckBox7->SetChecked(false);
}

// PrerollDelayMs is not set here but in Edit41Change, so the bar takes effect by way of the text
// field.
void TFkaraoke::TrackBar3Change(forms::Component*) { DelayBarChanged(*Edit41, *TrackBar3); }

void TFkaraoke::Edit42Change(forms::Component*) {
  const std::optional<double> typed = NumberInField(*Edit42, u8"「指定時間を伸縮させる」の秒数");
  // Text that gives no number leaves the stretch and the mode as they were.
  if (!typed) return;
  if (*typed < kLowestStretch + 1) Edit42->SetText(DecimalText(kLowestStretch));
  PrerollStretch = StretchFactor(*typed);
  CheckBox7->SetChecked(false);
  // The arrows hold whole seconds, so a fraction is cut off for them, while the stretch factor
  // comes from the number as typed.
  UpDown18->SetPosition(static_cast<int>(StretchPerHour(*typed)));
}

void TFkaraoke::UpDown18Click(forms::Component*) { Edit42->SetText(std::to_string(UpDown18->Position())); }

void TFkaraoke::CheckBox7Click(forms::Component*) {
  const bool relative = !CheckBox7->Checked();
  // Stretching has no meaning for fixed times of day, and SchedulePrerollStep does not use it in
  // clock mode, so its controls are hidden. Those for the delay stay, as the delay still counts.
  for (forms::Control* stretch : std::initializer_list<forms::Control*>{Label63, Label64, Edit42, UpDown18})
    stretch->SetVisible(relative);
}

// === Files ====================================================================

void TFkaraoke::Button2Click(forms::Component*) {
  SaveLinesAsText(*talk2e->SaveDialog1, sj(u8"カラオケ前ロール.txt"), *RichEdit1, *Label6);
}

// The roll is replaced only by a whole file of text that the roll holds.
void TFkaraoke::Button4Click(forms::Component*) {
  forms::OpenDialog& dialog = *talk2e->OpenDialog1;
  if (!forms::OfferFile(dialog, "txt", sj(u8"カラオケ前ロール.txt"),
                        sj(u8"テキスト(*txt)|*.txt|全てのファイル(*.*)|*.*")))
    return;
  const std::string file = dialog.FileName;
  const std::string unreadable = sj(u8"カラオケ前ロールを読み込めませんでした：") + file;
  // The file name is captured by value, because the lines are delivered later and the shared
  // dialog may hold another name by then.
  LoadPickedFileOffLoop(*this, file, unreadable, [this, file](text::Strings&& lines) { ShowPreroll(file, lines); });
}

// A roll past the pre-roll's capacity is refused by its count before its
// lines are looked at.
void TFkaraoke::ShowPreroll(const std::string& file, const text::Strings& lines) {
  // Each line counts one more character for its line break: 3 lines of 10 characters make 33. A
  // roll of exactly the capacity is accepted. The message spells out the limit in its own digits,
  // so it has to be changed along with the constant.
  if (lines.Chars() + static_cast<size_t>(lines.Count()) > kPrerollCapacityChars) {
    talk2e->PostMessageLog(sj(u8"前ロールが大きすぎるので読み込みません（６５５３６０文字まで）：") + file);
    return;
  }
  // A zero byte is taken as the sign of a file that is not text. Both refusals return before the
  // label and the roll are touched, so the roll loaded before stays.
  if (std::any_of(lines.Lines().begin(), lines.Lines().end(),
                  [](const std::string& line) { return line.find('\0') != std::string::npos; })) {
    talk2e->PostMessageLog(sj(u8"テキストファイルではないので読み込みません：") + file);
    return;
  }
  Label6->SetCaption(BareName(file));
  RichEdit1->Lines().Assign(lines);
  PostLargeRollNotice(sj(u8"読み込んだ前ロールは"), static_cast<size_t>(RichEdit1->TextLength()));
}
