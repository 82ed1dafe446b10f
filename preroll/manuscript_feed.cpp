// Lines leaving the manuscript rolls: the editors' keys, the send of a roll
// line, roll A's feed to its target (captions, speech intakes, palette), the
// speech program reading roll B in step, and the option boxes of the feed.
#include <algorithm>
#include <string>

#include "correction/kakunin.h"
#include "external/dll_main.h"
#include "external/softalk.h"
#include "main_window/talk2e.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "preroll/genkou_mae.h"
#include "preroll/temp_mae_9i.h"

namespace {

// A send of 1024 bytes or more goes nowhere.
constexpr size_t kMaxSendBytes = 1023;
// Pane 6 takes appended lines while it stays below this many bytes.

std::string JoinedLines(const forms::CustomMemo& memo) {
  std::string joined;
  for (const std::string& line : memo.Lines().Lines()) joined += line;
  return joined;
}

}  // namespace

// === Keys of the current-line editors ==========================================

void TFgenkou_mae::RichEdit9KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState) { EditorKeyDown(kRollA, Key); }
void TFgenkou_mae::RichEdit12KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState) { EditorKeyDown(kRollB, Key); }
void TFgenkou_mae::RichEdit15KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState) { EditorKeyDown(kRollC, Key); }

void TFgenkou_mae::EditorKeyDown(int roll, uint16_t& Key) {
  const Roll& r = Rolls[static_cast<size_t>(roll)];
  const int c = CurrentLine(roll);
  const int page = r.Above->VisibleLines();
  const int upperRows = r.Above->Lines().Count();
  const int lowerTop = r.Below->TopLine();
  switch (Key) {
    case forms::vk::Escape:
      r.Current->SelectAll();
      sys::TheClipboard().SetText(r.Current->SelText());
      r.Current->SetSelText("");
      break;
    case forms::vk::F12:
      talk2e->CommitText("");
      break;
    case forms::vk::F9: {
      talk2e->UndoOwnInput(false);
      const std::string undone = JoinedLines(*talk2e->RichEdit1);
      const int caret = r.Current->SelStart();
      r.Current->SetSelLength(0);
      r.Current->SetSelText(undone);
      r.Current->SetSelStart(caret);
      talk2e->RichEdit1->Lines().Clear();
      break;
    }
    case forms::vk::Return:
      if (roll == kRollA)
        FeedRollALine();
      else
        SendRollLine(roll);
      break;
    case forms::vk::Up:
      if (c < 2) break;
      MoveOneLine(roll, -1);
      Key = 0;
      break;
    case forms::vk::Down:
      if (lowerTop >= upperRows) break;
      MoveOneLine(roll, 1);
      Key = 0;
      break;
    case forms::vk::PageUp:
      if (page < 1 || c - page < 1) break;
      MoveOneLine(roll, -page);
      Key = 0;
      break;
    case forms::vk::PageDown:
      if (page < 1 || upperRows < lowerTop + page) break;
      MoveOneLine(roll, page);
      Key = 0;
      break;
    default:
      break;
  }
}

// The roll moves by lines rows in step; near the top the upper view is laid
// out again.
void TFgenkou_mae::MoveOneLine(int roll, int lines) {
  const Roll& r = Rolls[static_cast<size_t>(roll)];
  int& c = CurrentLine(roll);
  c += lines;
  r.LineNumber->SetText(std::to_string(c));
  r.Current->SetText(c >= 1 && c <= LineCount(roll) ? r.Source->Lines()[c - 1] : std::string());
  r.Current->SetSelStart(0);
  r.Above->LineScroll(lines);
  r.Below->LineScroll(lines);
  if (lines < 0 && r.Above->VisibleLines() >= c + BlankRowsAbove) ShowRoll(roll);
}

// === Sends =====================================================================

int TFgenkou_mae::CaretAdvance() const { return std::max(text::ParseInt(Edit_9g_2->Text()).value_or(0), 0); }

// The editor's text, or the part before the caret (selected); an over-long
// one is reported and sends nothing.
std::optional<std::string> TFgenkou_mae::TakeSendText(int roll) {
  forms::RichEdit& editor = *Rolls[static_cast<size_t>(roll)].Current;
  talk2e->OwnLineLast = true;
  std::string text;
  if (talk2e->CheckBox53->Checked()) {
    const int caret = editor.SelStart();
    editor.SetSelStart(0);
    editor.SetSelLength(caret);
    text = editor.SelText();
  } else {
    text = JoinedLines(editor);
  }
  if (text.size() <= kMaxSendBytes) return text;
  talk2e->PostMessageLog(sj(u8"［警告］前ロールの１行の文字数が１０２４文字以上です。"));
  return std::nullopt;
}

void TFgenkou_mae::AfterSend(int roll) {
  forms::RichEdit& editor = *Rolls[static_cast<size_t>(roll)].Current;
  if (talk2e->CheckBox53->Checked()) {
    editor.SetSelText("");
    editor.SetSelStart(2 * CaretAdvance());
  } else {
    editor.Lines().Clear();
  }
  MoveOnAfterSend(roll);
}

bool TFgenkou_mae::ShowsRollEnd(int roll) const {
  const Roll& r = Rolls[static_cast<size_t>(roll)];
  return r.Below->TopLine() >= r.Above->Lines().Count();
}

void TFgenkou_mae::MoveOnAfterSend(int roll) {
  if (!Rolls[static_cast<size_t>(roll)].Current->Text().empty() || ShowsRollEnd(roll)) return;
  MoveOneLine(roll, 1);
}

void TFgenkou_mae::AdvanceRollA() {
  if (!ShowsRollEnd(kRollA)) MoveOneLine(kRollA, 1);
}

void TFgenkou_mae::PositionRollA(int n) { MoveOneLine(kRollA, n - CurrentLine(kRollA)); }

// The text TakeSendText took is the editor's selection, or all of it.
bool TFgenkou_mae::TakenWhole(int roll, const std::string& text, const std::string& refused) {
  forms::RichEdit& editor = *Rolls[static_cast<size_t>(roll)].Current;
  const int length = talk2e->CheckBox53->Checked() ? editor.SelLength() : static_cast<int>(editor.Text().size());
  return talk2e->KeepRefusedText(editor, 0, length, text, refused);
}

void TFgenkou_mae::SendRollLine(int roll) {
  const std::optional<std::string> text = TakeSendText(roll);
  if (text && TakenWhole(roll, *text, talk2e->CommitWholeText(*text))) AfterSend(roll);
}

// Roll B is read aloud once roll A's line went.
bool TFgenkou_mae::FeedRollALine() {
  const std::optional<std::string> text = TakeSendText(kRollA);
  if (!text || !TakenWhole(kRollA, *text, SendToFeedTarget(*text))) return false;
  if (CheckBox7->Checked() && !RichEdit12->Text().empty()) {
    SpokenChars = static_cast<int>(RichEdit12->Text().size() / 2);
    StartSofTalk(std::nullopt, RichEdit12->Text());
  }
  AfterSend(kRollA);
  if (!CheckBox7->Checked()) return true;
  if (talk2e->CheckBox53->Checked()) {
    RichEdit12->SetSelText("");
    RichEdit12->SetSelStart(2 * CaretAdvance());
  } else {
    RichEdit12->Lines().Clear();
  }
  MoveOnAfterSend(kRollB);
  return true;
}

// The speech intakes and the palette take the text as they take their own.
std::string TFgenkou_mae::SendToFeedTarget(const std::string& text) {
  if (CheckBox8->Checked())
    F_DLL_main->Edit12->SetText(text);
  else if (CheckBox6->Checked())
    F_DLL_main->Edit6->SetText(text);
  else if (CheckBox4->Checked())
    SendToPalette(text);
  else
    return talk2e->CommitWholeText(text);
  return {};
}

// As if the palette had received the line from a speech recogniser, but
// neither passed on to the other PCs nor routed to LiveTalk.
void TFgenkou_mae::SendToPalette(const std::string& text) {
  Fkakunin->PlacePaletteText(text, Fkakunin->PreparedPaletteText(text), false);
}

// === The speech program ========================================================

void TFgenkou_mae::CheckBox7Click(forms::Component*) {
  if (!CheckBox7->Checked()) return;
  if (!SofTalkPresent()) {
    ReportMissingSofTalk(u8"「SofTalkでBを同期して読み上げ」には読み上げるプログラムが必要です。");
    CheckBox7->SetChecked(false);
    return;
  }
  RadioButton4->SetChecked(true);
  StartSofTalk(std::nullopt, sj(u8"softalkで、ロール　エイ　に同期して、ロール　ビイ　を読み上げます"));
}

// === Option boxes ==============================================================

void TFgenkou_mae::CheckBox4Click(forms::Component*) { TickAlone(CheckBox4, {CheckBox5, CheckBox6, CheckBox8}); }
void TFgenkou_mae::CheckBox5Click(forms::Component*) { TickAlone(CheckBox5, {CheckBox4, CheckBox6, CheckBox8}); }
void TFgenkou_mae::CheckBox6Click(forms::Component*) { TickAlone(CheckBox6, {CheckBox4, CheckBox5, CheckBox8}); }
void TFgenkou_mae::CheckBox8Click(forms::Component*) { TickAlone(CheckBox8, {CheckBox4, CheckBox5, CheckBox6}); }
void TFgenkou_mae::CheckBox17Click(forms::Component*) { TickAlone(CheckBox17, {CheckBox17, CheckBox18, CheckBox19}); }
void TFgenkou_mae::CheckBox18Click(forms::Component*) { TickAlone(CheckBox18, {CheckBox17, CheckBox18, CheckBox19}); }
void TFgenkou_mae::CheckBox19Click(forms::Component*) { TickAlone(CheckBox19, {CheckBox17, CheckBox18, CheckBox19}); }

// Text that is no number counts as 0.
void TFgenkou_mae::Edit_9g_2Change(forms::Component*) {
  if (Edit_9g_2->Text().empty()) return Edit_9g_2->SetText("0");
  const int n = text::ParseInt(Edit_9g_2->Text()).value_or(0);
  if (n <= 0) return Edit_9g_2->SetText("0");
  if (talk2e->CheckBox53->Checked()) return;
  talk2e->CheckBox53->SetChecked(true);
  talk2e->PostMessageLog(sj(u8"「入力２」ページの「カーソルより前の文を送る」のチェックを入れました。"));
}
