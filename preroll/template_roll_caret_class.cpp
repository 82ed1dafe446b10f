// Tab inside a roll-1 line by character class: over a run of kanji or
// katakana to the hiragana after it, or back to the start of a run.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/char_class.h"
#include "base/notice_text.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "preroll/temp_mae_9i.h"

namespace {

int CharClassAt(const std::string& line, size_t at) {
  return CharClass(std::string_view(line).substr(at, text::CharLength(line, at)));
}

std::string LineOfRoll(const forms::RichEdit& roll, int line) {
  return line < roll.Lines().Count() ? roll.Lines()[line] : std::string();
}

}  // namespace

void TFtemp_mae_9i::MoveCaretForwardByCharClass(int line, int length, int start) {
  const std::string text = LineOfRoll(*RichEdit1, line);
  const size_t end = std::min(text.size(), static_cast<size_t>(length));
  size_t at = static_cast<size_t>(RichEdit1->SelStart() - start);
  if (at >= end) {
    talk2e->PostMessageLog(sj(u8"【エラー】行末でTabキーの検索処理をした。"));
    return;
  }
  const int first = CharClassAt(text, at);
  // Symbols never end the walk; hiragana goes on only from hiragana, single
  // bytes only from single bytes, other double bytes from anything but hiragana.
  for (at += text::CharLength(text, at); at < end; at += text::CharLength(text, at)) {
    const int kind = CharClassAt(text, at);
    const bool goesOn = kind == kFullWidthSymbol ? true
                        : kind == kHiragana      ? first == kHiragana
                        : kind == kSingleByte    ? first == kSingleByte
                                                 : first != kHiragana;
    if (!goesOn) break;
  }
  RichEdit1->SetSelStart(start + static_cast<int>(at));
}

void TFtemp_mae_9i::MoveCaretBackByCharClass(int line, int start) {
  const std::string text = LineOfRoll(*RichEdit1, line);
  const size_t caret = std::min(text.size(), static_cast<size_t>(RichEdit1->SelStart() - start));
  if (caret == 0) {
    talk2e->PostMessageLog(sj(u8"【エラー】行頭でTabキーの逆方向検索処理をした。"));
    return;
  }
  // The characters before the caret, found from the line start: a trail byte
  // may look like a lead byte.
  std::vector<size_t> starts;
  for (size_t at = 0; at < caret; at += text::CharLength(text, at)) starts.push_back(at);
  const int last = CharClassAt(text, starts.back());
  size_t stop = 0;
  for (size_t i = starts.size() - 1; i-- > 0;) {
    const int kind = CharClassAt(text, starts[i]);
    const bool goesOn = kind == kFullWidthSymbol || kind == last;
    if (!goesOn) {
      stop = starts[i] + text::CharLength(text, starts[i]);
      break;
    }
  }
  RichEdit1->SetSelStart(start + static_cast<int>(stop));
}

void TFtemp_mae_9i::CheckBox51Click(forms::Component*) {
  const bool inLine = CheckBox51->Checked();
  if (!inLine) {
    CheckBox52->SetChecked(false);
    CheckBox53->SetChecked(false);
    CheckBox54->SetChecked(false);
  }
  RichEdit2->SetTabStop(!inLine);
  RichEdit3->SetTabStop(!inLine);
  RichEdit1->SetWantTabs(inLine);
  if (!inLine) return;
  talk2e->PostOptionNotice(NoticeText({u8"「tabで行内を移動」チェックを入れたので、ロール1,2にTabキーで行かなくしました。",
                                       u8"「Shiftキー」を押すと方向が逆になります。"}));
}

void TFtemp_mae_9i::CheckBox52Click(forms::Component*) {
  if (CheckBox52->Checked()) CheckBox51->SetChecked(true);
}

void TFtemp_mae_9i::CheckBox53Click(forms::Component*) {
  if (CheckBox53->Checked()) CheckBox51->SetChecked(true);
}

void TFtemp_mae_9i::CheckBox54Click(forms::Component*) {
  if (CheckBox54->Checked()) CheckBox51->SetChecked(true);
}

void TFtemp_mae_9i::Edit5Change(forms::Component*) {
  const std::optional<int> step = text::ParseInt(Edit5->Text());
  if (step && *step >= 1) return;
  forms::ShowMessage(step ? sj(u8"半角で1以上の数字を入力してください。")
                          : sj(u8"空白にならないように半角数字を入力してください。"));
  Edit5->SetText("2");
}
