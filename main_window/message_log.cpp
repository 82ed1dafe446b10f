// The message log: PostMessageLog and the message window's handlers.
#include "main_window/message_log.h"

#include <algorithm>
#include <span>
#include <utility>

#include "base/notice_text.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "main_window/window_lists.h"
#include "main_window/window_restore.h"
#include "platform/forms/dialogs.h"
#include "platform/loop/event_loop.h"
#include "platform/text/cp932.h"

namespace {

// Texts posted before both windows exist wait here until the message window's FormCreate takes
// them.
std::vector<std::string>& PendingEntries() {
  static std::vector<std::string> pending;
  return pending;
}

// AppendEntry writes this line and FirstKeptLine searches for it, so both must use the same text.
std::string SeparatorLine() { return "-------------------"; }

std::string& CurrentSender() {
  static std::string sender;
  return sender;
}

// Each line counts two bytes more than its text, for the line break: lines of 19 and 8 bytes make
// 31.
int64_t BytesOfLines(std::span<const std::string> lines) {
  int64_t bytes = 0;
  for (const std::string& line : lines) bytes += static_cast<int64_t>(line.size()) + 2;
  return bytes;
}

// The first line the window keeps when it trims: the kept part starts with a
// whole entry. Lines before first are not the log's own.
size_t FirstKeptLine(const std::vector<std::string>& lines, size_t first) {
  size_t from = FirstLineWithinBounds(lines, first, kMaxMessageLogLines, kMaxMessageLogBytes);
  // Moves on to the next separator. If none follows, the bound itself stands and the kept part
  // starts inside an entry.
  if (const auto entry = std::find(lines.begin() + static_cast<ptrdiff_t>(from), lines.end(), SeparatorLine());
      entry != lines.end())
    from = static_cast<size_t>(entry - lines.begin());
  return from;
}

std::string LeftOutLinesNotice(int64_t lines) {
  return sj(u8"【メッセージの記録の上限】") + std::to_string(kMaxMessageLogSessionBytes >> 20) +
         sj(u8"MBを超えたので、ここにあった ") + std::to_string(lines) + sj(u8" 行は残していません。");
}

// Showing a window again brings it to the front and gives the keyboard back
// to the control that last had it there.
void ShowWithKeyboard(forms::Form& window) {
  window.Show();
  if (forms::Control* control = window.ActiveControl()) control->SetFocus();
}

// Appends an entry and, with the pop-up option, shows the hidden window while
// the typist keeps the keyboard.
void ShowLogEntry(const std::string& text) {
  if (MessageLogEcho()) MessageLogEcho()(text);
  F_msg_box->AppendEntry(text::FormatLongTime(evloop::Current().LocalTime()), text);
  if (!talk2e->CheckBox_9s_23->Checked() || F_msg_box->Visible()) return;
  // The window being typed in must be found before Show, which can move the focus. Without one,
  // the main window gets the keyboard.
  forms::Form* typingWindow = WindowOfFocusedInput();
  if (!typingWindow) typingWindow = talk2e;
  F_msg_box->Show();
  ShowWithKeyboard(*typingWindow);
}

}  // namespace

// Keeps nine tenths of each bound, so that the next few lines do not cause another trim. With 1500
// lines, first 1 and maxLines 1000, the line bound gives 600. The walk back from the newest line
// then stops at the first one that breaks the byte bound; if the newest alone does, the answer is
// lines.size() and nothing is kept. first must not exceed lines.size(), as the subtraction is
// unsigned.
size_t FirstLineWithinBounds(const std::vector<std::string>& lines, size_t first, size_t maxLines, size_t maxBytes) {
  size_t from = lines.size() - std::min(lines.size() - first, maxLines * 9 / 10);
  size_t keptBytes = 0;
  for (size_t at = lines.size(); at > from; --at) {
    keptBytes += lines[at - 1].size();
    if (keptBytes > maxBytes * 9 / 10) return at;
  }
  return from;
}

// The scope keeps the sender it replaces and its destructor puts that one back, so scopes nest but
// must end in reverse order.
NoticeSenderScope::NoticeSenderScope(std::string address) : outer_(std::exchange(CurrentSender(), std::move(address))) {}

NoticeSenderScope::~NoticeSenderScope() { CurrentSender() = std::move(outer_); }

const std::string& NoticeSenderScope::Current() { return CurrentSender(); }

std::function<void(const std::string&)>& MessageLogEcho() {
  static std::function<void(const std::string&)> echo;
  return echo;
}

// The exchange leaves the list empty, so no entry is handed out twice.
std::vector<std::string> TakePendingLogEntries() { return std::exchange(PendingEntries(), {}); }

// The loop is the one current when this function is called, not when the result runs, and is held
// by reference, so it must outlive the result. The result only posts to the loop; the log is not
// touched during that call.
std::function<void()> LostLinesNotice(const std::string& where) {
  evloop::EventLoop& loop = evloop::Current();
  return [&loop, notice = TrimmedLinesLostNotice(where)] { loop.Post([notice] { PostNotice(notice); }); };
}

// PostNotice and PostMessageLog call each other without going round in circles: PostMessageLog
// comes here only without a message window, and then the text goes to the pending list. Pending
// texts do not pass AdmitNotice.
void PostNotice(const std::string& text, NoticePlace where) {
  if (talk2e && F_msg_box) {
    talk2e->PostMessageLog(text, where);
    return;
  }
  if (MessageLogEcho()) MessageLogEcho()(text);
  PendingEntries().push_back(text);
}

void Ttalk2e::PostMessageLog(const std::string& text, NoticePlace where) {
  if (!F_msg_box) {
    PostNotice(text, where);
    return;
  }
  for (const std::string& line : F_msg_box->AdmitNotice(where, text)) ShowLogEntry(line);
}

void Ttalk2e::PostOptionNotice(const std::string& text, NoticePlace where) {
  if (StartupComplete) PostMessageLog(text, where);
}

void Ttalk2e::ShowOptionMessage(const std::string& text) const {
  if (StartupComplete) forms::ShowMessage(text);
}

// Before startup is complete no question is shown and the answer counts as no.
bool Ttalk2e::OptionQuestionAnsweredYes(const std::string& question) const {
  return StartupComplete && forms::MessageDlg(question, forms::MsgDlgType::Confirmation, forms::mbYes | forms::mbNo) ==
                                forms::mrYes;
}

std::vector<std::string> TF_msg_box::AdmitNotice(const NoticePlace& where, const std::string& text) {
  // The kind is the place in the source, such as "a.cpp:120", so differing texts from one call
  // share a kind.
  const std::string kind = std::string(where.File) + ":" + std::to_string(where.Line);
  std::vector<std::string> lines = Notices.Admit(kind, NoticeSenderScope::Current(), text, evloop::Current().Now());
  // The timer runs only while notices are held back; Timer2Timer stops it once none are left.
  if (Notices.Holding() && !Timer2->Enabled()) Timer2->SetEnabled(true);
  return lines;
}

void TF_msg_box::Timer2Timer(forms::Component*) {
  // Due lines go straight to ShowLogEntry; they have been through AdmitNotice already.
  for (const std::string& line : Notices.TakeDueLines(evloop::Current().Now())) ShowLogEntry(line);
  if (!Notices.Holding()) Timer2->SetEnabled(false);
}

void TF_msg_box::AppendEntry(const std::string& timeText, const std::string& text) {
  text::Strings& log = RichEdit1->Lines();
  log.BeginUpdate();
  log.Add(SeparatorLine());
  log.Add(timeText);
  text::Strings parts;
  parts.SetText(text);
  // An empty text has no parts; the blank line gives its entry a body under the time.
  if (parts.Count() == 0) log.Add("");
  for (const std::string& part : parts.Lines()) log.Add(part);
  log.EndUpdate();
  if (!CheckBox4->Checked()) ShowNewestEntry();
}

// The caret at the end of the log, which brings the newest entry into view.
void TF_msg_box::ShowNewestEntry() { RichEdit1->SetSelStart(RichEdit1->TextLength()); }

// Entries and the lines that receivers add straight to the log both end here.
void TF_msg_box::RichEdit1Change(forms::Component*) { TrimOldEntries(); }

// Entries that leave the window go to its work file while the session's
// log stays within its bound on disk; past it they are left out, and the
// window's first line counts them.
void TF_msg_box::TrimOldEntries() {
  text::Strings& log = RichEdit1->Lines();
  if (log.Count() <= kMaxMessageLogLines && log.Bytes() <= kMaxMessageLogBytes) return;
  const std::vector<std::string>& lines = log.Lines();
  const size_t first = leftOutLines_ > 0 ? 1 : 0;
  const size_t from = FirstKeptLine(lines, first);
  // This is a view into the log's own lines, so it must be used before MoveOut or Assign changes
  // them.
  const std::span<const std::string> leaving(lines.data() + first, from - first);
  const int64_t bytes = BytesOfLines(leaving);
  // Room for a full window is reserved on top of what leaves: with bounds of 100 for the session
  // and 10 for the window, 85 on disk and 5 leaving still fit, 6 do not. After the first lines are
  // left out, this branch stays closed until ClearLog, so the work file has no gap in its middle.
  if (leftOutLines_ == 0 && bytesOnDisk_ + bytes + static_cast<int64_t>(kMaxMessageLogBytes) <= kMaxMessageLogSessionBytes) {
    bytesOnDisk_ += bytes;
    TrimmedEntries.MoveOut(log, static_cast<int>(from));
    return;
  }
  // The count runs on over trims: 300 lines before and 120 now give a new notice of 420, which
  // replaces the old one.
  leftOutLines_ += static_cast<int64_t>(leaving.size());
  std::vector<std::string> kept{LeftOutLinesNotice(leftOutLines_)};
  kept.insert(kept.end(), lines.begin() + static_cast<ptrdiff_t>(from), lines.end());
  log.Assign(std::move(kept));
}

void TF_msg_box::ClearLog() {
  TrimmedEntries.Discard();
  // Zeroing both counters opens the work file to trimmed entries again.
  bytesOnDisk_ = 0;
  leftOutLines_ = 0;
  RichEdit1->Lines().Clear();
}

void TF_msg_box::FormCreate(forms::Component*) {
  // A square of half the main window's height, rounded up, in the top right corner: a height of
  // 601 gives 301.
  const int side = (talk2e->Height() + 1) / 2;
  SetBounds(forms::Screen().Width - side, 0, side, side);
  RichEdit1->SetColor(talk2e->RichEdit2->Color());
  gfx::Font font = RichEdit1->Font();
  font.Color = talk2e->RichEdit2->Font().Color;
  font.Size = 11;
  font.Name = talk2e->RichEdit2->Font().Name;
  RichEdit1->SetFont(font);
  // These entries show the time this window was made, not when they were posted. AppendEntry is
  // called directly because PostNotice has already echoed them.
  for (const std::string& entry : TakePendingLogEntries())
    AppendEntry(text::FormatLongTime(evloop::Current().LocalTime()), entry);
}

void TF_msg_box::Timer1Timer(forms::Component*) {
  RichEdit1->SetColor(ColorDialog1->SelColor);
  Timer1->SetEnabled(false);
}

void TF_msg_box::FormResize(forms::Component*) {
  RestoreWhenMinimised(*this);
}

void TF_msg_box::Button1Click(forms::Component*) { Hide(); }

void TF_msg_box::Button2Click(forms::Component*) {
  ClearLog();
  Hide();
}

void TF_msg_box::Button3Click(forms::Component*) { ClearLog(); }

void TF_msg_box::Button4Click(forms::Component*) {
  if (FontDialog1->Execute()) RichEdit1->SetFont(FontDialog1->Font);
}

void TF_msg_box::Button5Click(forms::Component*) {
  if (ColorDialog1->Execute()) RichEdit1->SetColor(ColorDialog1->SelColor);
}

// This box and the main window's CheckBox_9s_23 mirror each other; ShowLogEntry reads the main
// window's.
void TF_msg_box::CheckBox1Click(forms::Component*) { talk2e->CheckBox_9s_23->SetChecked(CheckBox1->Checked()); }

void TF_msg_box::CheckBox4Click(forms::Component*) {
  RichEdit1->SetHideSelection(CheckBox4->Checked());
  if (!CheckBox4->Checked()) ShowNewestEntry();
}

void Ttalk2e::CheckBox_9s_23Click(forms::Component*) {
  if (F_msg_box) F_msg_box->CheckBox1->SetChecked(CheckBox_9s_23->Checked());
}

void Ttalk2e::Button15Click(forms::Component*) {
  F_msg_box->Show();
  F_msg_box->SetWindowState(forms::WindowState::Normal);
}

void Ttalk2e::CheckBox106Click(forms::Component*) {
  F_msg_box->SetFormStyle(CheckBox106->Checked() ? forms::FormStyle::StayOnTop : forms::FormStyle::Normal);
}

// The line skips AdmitNotice, the echo and the pop-up. Having no separator, it counts as part of
// the entry before it when the log is trimmed. The message window must exist.
void AddBareLogLine(const std::string& line) { F_msg_box->RichEdit1->Lines().Add(line); }
