// Roll 1 of the template pre-roll on its timer: the automatic flow, one
// character per tick into the captions, and the feed of queued texts in
// confirm mode, coloured by their correction marks.
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "preroll/roll_lines.h"
#include "preroll/temp_mae_9i.h"

namespace {

constexpr int kFeedInterval = 1000;
constexpr size_t kMaxFlowPart = 1023;


bool IsCommentLine(const std::string& line) { return line.starts_with("<-"); }

void Colour(forms::RichEdit& roll, int from, int to, gfx::Color colour) {
  roll.SetSelStart(from);
  roll.SetSelLength(to - from);
  roll.SetSelColor(colour);
}

}  // namespace

void TFtemp_mae_9i::Timer1Timer(forms::Component*) {
  if (CheckBox12->Checked())
    FlowRoll1Step();
  else if (CheckBox30->Checked())
    FeedRoll1();
}

void TFtemp_mae_9i::CheckBox12MouseDown(forms::Component*, forms::MouseButton, forms::ShiftState, int, int) {
  Timer1->SetInterval(0);
}

void TFtemp_mae_9i::CheckBox12Click(forms::Component*) {
  if (CheckBox12->Checked())
    StartFlow();
  else
    StopFlow();
}

void TFtemp_mae_9i::StartFlow() {
  CheckBox30->SetChecked(false);
  if (RadioButton2->Checked() || RadioButton3->Checked()) ShowRollAlone(1);
  FlowSavedSettings = {Edit1->Text(), CheckBox3->Checked(), talk2e->CheckBox8->Checked()};
  Edit1->SetText("1");
  CheckBox3->SetChecked(true);
  talk2e->CheckBox8->SetChecked(true);
  Timer1->SetInterval(FlowInterval());
}

void TFtemp_mae_9i::StopFlow() {
  Timer1->SetInterval(0);
  Edit1->SetText(FlowSavedSettings.AdvanceStep);
  CheckBox3->SetChecked(FlowSavedSettings.SendBeforeCaret);
  talk2e->CheckBox8->SetChecked(FlowSavedSettings.BlankLineOnly);
}

// A rate that is not a positive number is refused: the field gets back the
// rate in use, and a running flow keeps it.
void TFtemp_mae_9i::Edit2Change(forms::Component*) {
  const std::string value = Edit2->Text();
  const std::optional<int> rate = text::ParseInt(value);
  if (!rate || *rate <= 0) {
    talk2e->PostMessageLog(sj(u8"「文字／分」の「") + value + sj(u8"」は使えません。１以上の数字にしてください。"));
    Edit2->SetText(std::to_string(FlowRate));
    return;
  }
  FlowRate = *rate;
  if (CheckBox12->Checked()) Timer1->SetInterval(FlowInterval());
  if (value != std::to_string(UpDown1->Position())) UpDown1->SetPosition(*rate);
}

void TFtemp_mae_9i::UpDown1Click(forms::Component*) { Edit2->SetText(std::to_string(UpDown1->Position())); }

// The part of the caret line before the caret goes to the captions and joins
// the line above; the caret then moves on by "進める桁数" characters, or to
// the next line when its own is empty.
void TFtemp_mae_9i::FlowRoll1Step() {
  forms::RichEdit& roll = *RichEdit1;
  text::Strings& lines = roll.Lines();
  roll.SetFocus();
  roll.ScrollCaret();
  int line = roll.LineFromChar(roll.SelStart());
  const int count = RollLineCount(roll);
  const auto stopAtEnd = [this] {
    CheckBox12->SetChecked(false);
    talk2e->PostMessageLog(sj(u8"前ロールの最後まで流したので停止しました。"));
  };
  if (line >= count) stopAtEnd();
  if (line < count && IsCommentLine(lines[line])) {
    if (line >= count - 1) stopAtEnd();
    roll.SetSelStart(roll.LineIndex(line + 1) >= 0 ? roll.LineIndex(line + 1) : static_cast<int>(roll.Text().size()));
    roll.LineScroll(1);
    return;
  }
  const int lineStart = std::max(roll.LineIndex(line), 0);
  const std::string current = line < lines.Count() ? lines[line] : std::string();
  const std::string part = current.substr(0, std::min<size_t>(current.size(), roll.SelStart() - lineStart));
  // A part the commit refuses stays where it is in the roll, and the flow stops there.
  const std::string corrected = talk2e->CorrectedInput(part);
  if (!talk2e->KeepRefusedText(roll, lineStart, static_cast<int>(part.size()), corrected,
                               talk2e->CommitWholeText(corrected))) {
    if (part.size() > kMaxFlowPart) talk2e->PostMessageLog(sj(u8"［警告］１回の表示文字数が１０２４バイト以上です。"));
    CheckBox12->SetChecked(false);
    return;
  }
  lines.BeginUpdate();
  if (line < lines.Count()) lines.Put(line, current.substr(part.size()));
  if (line == 0) {
    lines.Insert(0, "");
    line = 1;
  }
  lines.Put(line - 1, lines[line - 1] + part);
  lines.EndUpdate();
  const std::string rest = line < lines.Count() ? lines[line] : std::string();
  const int step = text::ParseInt(Edit1->Text()).value_or(0);
  const int advance = rest.empty() ? 2 : std::min<int>(static_cast<int>(rest.size()), 2 * std::max(step, 0));
  roll.SetSelStart(roll.LineIndex(line) + advance);
}

void TFtemp_mae_9i::FeedRoll1() {
  forms::RichEdit& roll = *RichEdit1;
  roll.SetHideSelection(roll.Focused());
  if (!roll.Composing()) {
    if (roll.Focused() && roll.SelLength() > 0) return;
    if (Memo7->Lines().Count() == 0) return;
    RollKeyMask = true;
    const int caret = roll.SelStart(), selected = roll.SelLength(), top = roll.TopLine();
    AppendFeedLines();
    Memo7->Lines().Clear();
    if (roll.Focused()) roll.LineScroll(top - roll.TopLine());
    roll.SetSelStart(caret);
    roll.SetSelLength(selected);
    RollKeyMask = false;
  }
  Timer1->SetInterval(kFeedInterval);
}

// "`2" marks a text the automatic correction changed, "`5" the text before it.
void TFtemp_mae_9i::AppendFeedLines() {
  forms::RichEdit& roll = *RichEdit1;
  text::Strings& lines = roll.Lines();
  if (!CheckBox59->Checked()) {
    lines.BeginUpdate();
    for (const std::string& line : Memo7->Lines().Lines()) lines.Add(line);
    lines.EndUpdate();
    return;
  }
  for (const std::string& line : Memo7->Lines().Lines()) {
    const int start = static_cast<int>(roll.Text().size());
    const bool corrected = line.starts_with("`2"), before = line.starts_with("`5");
    lines.Add(corrected || before ? line.substr(2) : line);
    const int end = static_cast<int>(roll.Text().size());
    if (corrected) {
      Colour(roll, start, end, DisplayColour(2));
      ColourCorrectedSpans(start);
    }
    if (before) Colour(roll, start, end, DisplayColour(5));
  }
}

// The corrected parts stand between "`1" and "`0"; a "`0" before any "`1"
// closes a part that began with the appended text.
void TFtemp_mae_9i::ColourCorrectedSpans(int p) {
  forms::RichEdit& roll = *RichEdit1;
  const gfx::Color colour = DisplayColour(1);
  std::string text = roll.Text();
  const size_t open = text::FindText(text, "`1", static_cast<size_t>(p));
  const size_t close = text::FindText(text, "`0", static_cast<size_t>(p));
  if (close != std::string::npos && (open == std::string::npos || close < open))
    Colour(roll, p, static_cast<int>(close + 2), colour);
  for (size_t from = open; from != std::string::npos; from = text::FindText(text, "`1", from + 2)) {
    const size_t end = text::FindText(text, "`0", from + 2);
    Colour(roll, static_cast<int>(from), end == std::string::npos ? static_cast<int>(text.size()) : static_cast<int>(end + 2),
           colour);
  }
  for (const char* mark : {"`1", "`0"}) {
    for (size_t at = text::FindText(text, mark, static_cast<size_t>(p)); at != std::string::npos;
         at = text::FindText(text, mark, at)) {
      roll.SetSelStart(static_cast<int>(at));
      roll.SetSelLength(2);
      roll.SetSelText("");
      text.erase(at, 2);
    }
  }
}
