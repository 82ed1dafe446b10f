// Page copy: pages of the roll into the copy buffer, and the buffer pasted
// before the current page, also into another roll loaded meanwhile.
#include <algorithm>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "slide_player/slide_mae_9s.h"

namespace {

// Characters the lines take in a rich edit, each line break counted as one.
size_t RichEditChars(const text::Strings& lines) { return lines.Chars() + static_cast<size_t>(lines.Count()); }

size_t RichEditChars(std::vector<std::string>::const_iterator first, std::vector<std::string>::const_iterator last) {
  size_t chars = 0;
  for (; first != last; ++first) chars += text::CharCount(*first) + 1;
  return chars;
}

void EmptyCopyBuffer(TF_slide_mae_9s& w) {
  w.RichEdit5->Lines().Clear();
  w.CopiedPageCount = 0;
}

// Roll lines [first, last) after the buffer's lines, counting the pages
// among them as copied; false, after a notice and copying nothing, when the
// buffer would outgrow the roll control that it is pasted into.
bool CopyRollLines(TF_slide_mae_9s& w, int first, int last, int pages) {
  const std::vector<std::string>& roll = w.RichEdit2->Lines().Lines();
  first = std::clamp(first, 0, static_cast<int>(roll.size()));
  last = std::clamp(last, first, static_cast<int>(roll.size()));
  text::Strings& buffer = w.RichEdit5->Lines();
  if (RichEditChars(buffer) + RichEditChars(roll.begin() + first, roll.begin() + last) >
      SlideEngine::kRollCapacityChars) {
    talk2e->PostMessageLog(sj(u8"コピーした頁が多すぎる（６５５３６０文字を超える）ので、これ以上コピーしません。"));
    return false;
  }
  std::vector<std::string> lines = buffer.Lines();
  lines.insert(lines.end(), roll.begin() + first, roll.begin() + last);
  buffer.Assign(std::move(lines));
  w.CopiedPageCount += pages;
  return true;
}

}  // namespace

void TF_slide_mae_9s::Button56Click(forms::Component*) {
  if (!CheckBox12->Checked()) EmptyCopyBuffer(*this);
  CopyRollLines(*this, PageStartLine, PageEndLine, 1);
}

void TF_slide_mae_9s::Button57Click(forms::Component*) {
  const text::Strings& buffer = RichEdit5->Lines();
  if (buffer.Count() == 0) {
    talk2e->PostMessageLog(sj(u8"ページをコピーしてから貼り付けてください。"));
    return;
  }
  PendingEdit = true;
  ApplyPendingEdit();
  text::Strings& roll = RichEdit2->Lines();
  if (RichEditChars(roll) + RichEditChars(buffer) > kRollCapacityChars) {
    talk2e->PostMessageLog(sj(u8"貼り付けると前ロールが大きすぎる（６５５３６０文字を超える）ので貼り付けません。"));
    return;
  }
  const int at = std::clamp(PageStartLine, 0, roll.Count());
  std::vector<std::string> lines = roll.Lines();
  lines.insert(lines.begin() + at, buffer.Lines().begin(), buffer.Lines().end());
  roll.Assign(std::move(lines), roll.EndsWithLineBreak());
  // The editor keeps its page, which now stands after the pasted ones.
  PageStartLine = at + buffer.Count();
  PageEndLine += buffer.Count();
  Label2->SetCaption(std::to_string(PageNumber() + CopiedPageCount));
}

void TF_slide_mae_9s::Button58Click(forms::Component*) {
  if (!CheckBox12->Checked())
    talk2e->PostMessageLog(sj(u8"「連続コピー」のチェックが入っていない時は初期化は不要です。"));
  EmptyCopyBuffer(*this);
}

void TF_slide_mae_9s::Button11Click(forms::Component*) {
  if (CheckBox12->Checked())
    talk2e->PostMessageLog(
        sj(u8"「全頁コピー」を「連続コピー」する場合は、全体の読込量に注意してください。\n"
           u8"大抵の場合は問題ありませんが、古いパソコンの場合３万文字程度以上になると読み込めない場合があります。\n"
           u8"「貼り付け」する時も同じことが言えるので注意してください。"));
  else
    EmptyCopyBuffer(*this);
  const std::vector<std::string>& roll = RichEdit2->Lines().Lines();
  const auto pages = std::count_if(roll.begin(), roll.end(), [](const std::string& line) { return IsPageHeader(line); });
  CopyRollLines(*this, 0, static_cast<int>(roll.size()), static_cast<int>(pages));
}
