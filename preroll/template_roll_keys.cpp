// The keys the three rolls take out of the editor: sending, the copy into
// the input box, undo, erase and empty lines, the moves inside a line, the
// Ctrl shortcuts of roll 1 and the keys of its confirm mode.
#include <algorithm>
#include <string>

#include "external/dll_main.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "preroll/roll_lines.h"
#include "preroll/temp_mae_9i.h"

namespace {

constexpr uint16_t kKeyA = 65, kKeyB = 66, kKeyE = 69, kKeyF = 70, kKeyK = 75;
constexpr uint16_t kComma = 188, kPeriod = 190;
constexpr int kLineBreakBytes = 2;

bool Held(forms::ShiftState shift, forms::ShiftFlag flag) { return (shift & flag) != 0; }

}  // namespace

void TFtemp_mae_9i::AddMessageLogLine(const std::string& line) { F_msg_box->RichEdit1->Lines().Add(line); }

// Handlers are tried in a fixed order and the first that takes the key ends the method: Tab move,
// Enter send, Ctrl shortcuts, the function keys shared by the rolls, F4 of the reading-script
// correction, and last the confirm mode's keys and F6. Key is a reference, so setting it to 0
// keeps the key from the editor.
void TFtemp_mae_9i::RichEdit1KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState Shift) {
  using namespace forms::vk;
  const bool confirmMode = CheckBox30->Checked();
  if (confirmMode) {
    // The feed is appending: the key goes to the editor untouched.
    if (RollKeyMask) return AddMessageLogLine(sj(u8"①Downでキーマスクした。"));
    // Taken before the editor breaks the line, so the mark holds the line Enter was pressed on;
    // another key puts back the empty mark.
    ConfirmEnterLine = Key == Return ? RollLineMark{true, RichEdit1->LineFromChar(RichEdit1->SelStart())}
                                     : RollLineMark{};
  }
  const bool shifted = Held(Shift, forms::ssShift);
  // The key press event carries no shift state, so it is kept here for RichEdit1KeyPress and for
  // the sentence closing in SendFromRoll.
  ShiftAtKeyDown = shifted;
  if (CheckBox51->Checked() && Key == Tab) {
    Key = 0;
    return MoveInLine(shifted);
  }
  if (CheckBox50->Checked() && Key == Return && !shifted) {
    Key = 0;
    return SendCaretLine(0);
  }
  if (CheckBox31->Checked() && Held(Shift, forms::ssCtrl) &&
      (Key == kKeyA || Key == kKeyE || Key == kKeyB || Key == kKeyF || Key == kKeyK))
    return RollShortcut(Key);
  if (SharedRollKey(1, Key, Shift, CheckBox6->Checked())) return;
  // With the reading-script correction on, F4 is its key and no other key goes further.
  if (CheckBox40->Checked()) {
    if (Key == F4) CorrectFromReadingScript();
    return;
  }
  if (confirmMode) ConfirmModeKey(Key, Shift);
  if (Key == F6) Roll1F6(Shift);
}

// In confirm mode the character that belongs to a Tab or Enter already used in RichEdit1KeyDown is
// dropped here too, or it would still be typed into the roll.
void TFtemp_mae_9i::RichEdit1KeyPress(forms::Component*, char& Key) {
  if (!CheckBox30->Checked()) return;
  if (RollKeyMask) return AddMessageLogLine(sj(u8"②Pressでキーマスクした。"));
  if (CheckBox51->Checked() && Key == '\t') Key = 0;
  // With "Enterで空行入れる" the line break follows the send and leaves an empty line.
  if (CheckBox50->Checked() && Key == '\r' && !ShiftAtKeyDown && !CheckBox55->Checked()) Key = 0;
}

void TFtemp_mae_9i::RichEdit1MouseDown(forms::Component*, forms::MouseButton, forms::ShiftState, int, int) {
  if (!CheckBox56->Checked()) return;
  const CaretLine at = CaretLineOf(*RichEdit1);
  // A click in the line already remembered must not store it again: the half-edited text would
  // replace the wording from before the edit, which SendFromRoll passes to RegisterCorrectionRule.
  if (at.Line == LineBeforeEdit.Line) return;
  LineBeforeEdit = {at.Line, at.Text};
}

void TFtemp_mae_9i::RichEdit2KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState Shift) {
  SharedRollKey(2, Key, Shift, CheckBox7->Checked());
}

void TFtemp_mae_9i::RichEdit3KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState Shift) {
  const bool keepsDisplay = CheckBox25->Checked();
  // The display echo is appending: the key goes to the editor untouched.
  if (keepsDisplay && Roll3KeyMask) return;
  if (SharedRollKey(3, Key, Shift, CheckBox8->Checked())) return;
  if (!keepsDisplay) return;
  if (Key == forms::vk::Escape) ColourCaretLine(*RichEdit3, RichEdit3->Font().Color);
  Roll3CorrectionKey(Key, Shift);
  // An input method that takes a key reports Process instead of the key's own code. The flag is
  // set after Roll3CorrectionKey, so that call starts with the value the previous key left.
  Roll3ImeComposing = Key == forms::vk::Process;
}

// True means the key is used up and the caller stops; false lets the caller try its own keys. F9
// in roll 1 with its telop box ticked, for example, goes on to the confirm mode's keys.
bool TFtemp_mae_9i::SharedRollKey(int roll, uint16_t key, forms::ShiftState shift, bool telopBox) {
  using namespace forms::vk;
  switch (key) {
    case F1: SendFromRoll(roll, 1); return true;
    case F2: CopyLineToInput(Roll(roll)); return true;
    // With the roll's telop box ticked, F9 and F12 mean nothing in it.
    case F9:
      if (telopBox) return false;
      UndoIntoRoll(Roll(roll));
      return true;
    case F12:
      if (telopBox) return false;
      SendEmptyCaption();
      return true;
    case F11:
      if (!talk2e->CheckBox47->Checked()) return false;
      talk2e->EraseOrClearDisplay(Held(shift, forms::ssShift));
      return true;
    default: return false;
  }
}

void TFtemp_mae_9i::CopyLineToInput(forms::RichEdit& roll) {
  roll.SetFocus();
  forms::RichEdit& input = *talk2e->RichEdit1;
  input.SetText(CaretLineOf(roll).Text);
  talk2e->UpdateLiveInput(forms::vk::F2);
  // Read back from the box after UpdateLiveInput, so the partner gets the text as it stands there
  // now.
  F_DLL_main->RelaySendPacketEncoded("2", "6712", input.Text());
  input.SelectAll();
}

void TFtemp_mae_9i::UndoIntoRoll(forms::RichEdit& roll) {
  talk2e->UndoOwnInput(false);
  forms::RichEdit& input = *talk2e->RichEdit1;
  // CheckBox2 is the option that deletes sent text from the roll, so only then does the undone
  // text have to be put back.
  if (CheckBox2->Checked()) {
    const int caret = roll.SelStart();
    std::string undone;
    // The lines are joined without breaks, so an input of several lines returns to the roll as
    // one.
    for (const std::string& line : input.Lines().Lines()) undone += line;
    roll.SetSelStart(caret);
    roll.SetSelText(undone);
    // The caret goes back in front of the inserted text, which leaves it on the line to be sent
    // again.
    roll.SetSelStart(caret);
  }
  input.SetText("");
}

// Tab moves forward and Shift+Tab backward; "逆方向(左)に移動" swaps them.
void TFtemp_mae_9i::MoveInLine(bool shifted) {
  forms::RichEdit& roll = *RichEdit1;
  const CaretLine at = CaretLineOf(roll);
  // The field counts double-byte characters: 3 gives a step of 6 bytes, a text that is no number
  // gives 4, and 0 or less is raised to 1 character, 2 bytes.
  const int step = 2 * std::max(1, text::ParseInt(Edit5->Text()).value_or(2));
  const int length = static_cast<int>(at.Text.size());
  // Whole characters only: a step that ends inside one stops at its start.
  const auto inLine = [&](int offset) { return at.Start + static_cast<int>(text::CharStart(at.Text, offset)); };
  // Equal means forward: Tab alone with the swap box off, or Shift+Tab with it on.
  if (shifted == CheckBox52->Checked()) {
    // The ends are tested first, so a step cannot leave the line. With a line from 100 to 110 and
    // a step of 4, caret 107 goes to 110 and the next press wraps to 100.
    if (at.Caret == at.End())
      roll.SetSelStart(at.Start);
    else if (at.Caret > at.End() - step)
      roll.SetSelStart(at.End());
    else if (CheckBox53->Checked())
      MoveCaretForwardByCharClass(at.Line, length, at.Start);
    else
      roll.SetSelStart(inLine(at.Offset() + step));
    return;
  }
  // The mirror of the forward move: with the same line, 103 goes to 100 and the next press wraps
  // to 110.
  if (at.Caret == at.Start)
    roll.SetSelStart(at.End());
  else if (at.Caret < at.Start + step)
    roll.SetSelStart(at.Start);
  else if (CheckBox54->Checked())
    MoveCaretBackByCharClass(at.Line, at.Start);
  else
    roll.SetSelStart(inLine(at.Offset() - step));
}

// A line break counts as one character of two bytes.
void TFtemp_mae_9i::RollShortcut(uint16_t& key) {
  forms::RichEdit& roll = *RichEdit1;
  const CaretLine at = CaretLineOf(roll);
  const int textLength = static_cast<int>(roll.Text().size());
  switch (key) {
    case kKeyA: roll.SetSelStart(at.Start); break;
    case kKeyE: roll.SetSelStart(at.End()); break;
    case kKeyB:
      if (at.Caret == 0) break;
      // At a line start the previous character is the break: from 12 the caret goes to 10, the end
      // of the line above.
      if (at.Caret == at.Start)
        roll.SetSelStart(at.Caret - kLineBreakBytes);
      else
        roll.SetSelStart(at.Start + static_cast<int>(text::CharStart(at.Text, at.Offset() - 1)));
      break;
    case kKeyF:
      // Tested before the line end, because the last line has no break after it to step over.
      if (at.Caret >= textLength) break;
      if (at.Caret == at.End())
        roll.SetSelStart(at.Caret + kLineBreakBytes);
      else
        roll.SetSelStart(at.Caret + static_cast<int>(text::CharLength(at.Text, at.Offset())));
      break;
    case kKeyK:
      // At the line end nothing is cut, so the break stays and the clipboard keeps its content.
      if (at.Caret == at.End()) break;
      roll.SetSelLength(at.End() - at.Caret);
      sys::TheClipboard().SetText(roll.SelText());
      roll.SetSelText("");
      break;
  }
  // Cleared even when the caret could not move, so the editor does not run a Ctrl shortcut of its
  // own.
  key = 0;
}

void TFtemp_mae_9i::ConfirmModeKey(uint16_t key, forms::ShiftState shift) {
  using namespace forms::vk;
  ImeComposing = key == forms::vk::Process;
  forms::RichEdit& roll = *RichEdit1;
  const CaretLine at = CaretLineOf(roll);
  // The caret can stand on a line past the last counted one, and Put needs a line that exists.
  const bool lineExists = at.Line < roll.Lines().Count();
  const bool ctrl = Held(shift, forms::ssCtrl);
  // The text scrolls along with the caret except near the ends: in a roll of 20 lines Down scrolls
  // from index 4 on, and Up on indexes 0 to 14.
  if (key == Down && at.Line > 3) roll.LineScroll(1);
  if (key == Up && at.Line < roll.Lines().Count() - 5) roll.LineScroll(-1);
  // Takes off the mark that SendFromRoll puts before a sent line.
  if (key == Escape && lineExists && CheckBox28->Checked() && at.Text.starts_with(sj(u8"■"))) {
    roll.Lines().Put(at.Line, at.Text.substr(sj(u8"■").size()));
    roll.SetSelStart(at.Caret);
  }
  if (key == Escape) ColourCaretLine(roll, roll.Font().Color);
  // The mark goes to the end of the line wherever the caret stands in it, and the caret keeps its
  // position.
  if (ctrl && (key == kComma || key == kPeriod) && lineExists) {
    roll.Lines().Put(at.Line, at.Text + sj(key == kComma ? u8"、" : u8"。"));
    roll.SetSelStart(at.Caret);
  }
}
