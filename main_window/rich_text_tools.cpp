// Find, replace, jump and line numbers on the text of a rich edit.
#include "main_window/rich_text_tools.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace rich_text {
namespace {

constexpr const char8_t* kNothingSelected = u8"置換する文字列が見つかっていません。\n"
    u8"\n"
    u8"まず「次を検索」ボタンを押してください。\n"
    u8"検索は、下に向かって行います。\n"
    u8"カーソルが前ロールの最後にあると検索できません。";
constexpr const char8_t* kReplacedAll = u8"前ロール全体を置き換えました。";
constexpr const char8_t* kPastTheEnd = u8"前ロールの行数より大きい数字を指定しました。\n"
    u8"最後の行を表示します。";
constexpr const char8_t* kJumpBelowOne = u8"１行以降を指定してください。";
constexpr const char8_t* kDeletedAll = u8"行番号の削除が正常に終わりました。";
constexpr const char8_t* kErrorsHead = u8"エラーがありました。\n";
constexpr const char8_t* kErrorsMarked = u8"行の行番号を正常に削除できませんでした。\n"
    u8"削除できなかった行の先頭に「行番号＋【行番号削除エラー】」と入っています。\n"
    u8"「【行番号削除エラー】」という文字列を検索してください。";
constexpr const char8_t* kErrorsUnmarked = u8"行の行番号を削除できませんでした。";
constexpr const char8_t* kErrorMarkNotice = u8"「削除」ボタンを押して行番号を消す時、チェックを入れておくと、\n"
    u8"行番号を正常に削除できない場合、削除できなかった行の先頭に\n"
    u8"「行番号＋【行番号削除エラー】」と入れます。\n"
    u8"\n"
    u8"「【行番号削除エラー】」という文字列を検索すれば、エラーになった行が分かります。\n"
    u8"\n"
    u8"＜注意＞\n"
    u8"行番号のない前ロールに間違えて「削除」ボタンを押した場合、\n"
    u8"チェックを入れておくと、全行にエラー文が追加されます。\n"
    u8"これを戻すには、手で１つづつ削除するしかありません。 ";
constexpr const char8_t* kDeleteError = u8"【行番号削除エラー】";

// A line-number prefix has at least four digits, so that lines from 10000
// on keep theirs whole.
constexpr size_t kPrefixDigits = 4;

std::string LineNumberPrefix(int number) {
  std::string digits = std::to_string(number);
  if (digits.size() < kPrefixDigits) digits.insert(0, kPrefixDigits - digits.size(), '0');
  return "[" + digits + "]";
}

// Bytes of the prefix the line starts with: "[", four or more ASCII digits,
// "]"; 0 when it has none.
size_t PrefixLength(const std::string& line) {
  if (line.empty() || line[0] != '[') return 0;
  size_t end = 1;
  while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
  if (end - 1 < kPrefixDigits || end >= line.size() || line[end] != ']') return 0;
  return end + 1;
}

bool MatchCase(const forms::FindDialog& dialog) { return dialog.Options & forms::frMatchCase; }
bool WholeWord(const forms::FindDialog& dialog) { return dialog.Options & forms::frWholeWord; }

// The first hit at or after from. The walk starts at walkFrom, a character
// start at or before from (the last hit), which the whole-word test can look
// back from, so that a run of searches walks the text once.
size_t HitFrom(std::string_view text, const forms::FindDialog& dialog, size_t walkFrom, size_t from) {
  const size_t at =
      text::FindText(text.substr(walkFrom), dialog.FindText, from - walkFrom, MatchCase(dialog), WholeWord(dialog));
  return at == std::string_view::npos ? at : walkFrom + at;
}

// The hits are found in the text as it stands, so that a replacement holding
// the find text is never replaced again; the span from the first hit to the
// end of the last is rebuilt in one pass and set once, as one change.
void ReplaceAll(forms::RichEdit& edit, const forms::ReplaceDialog& dialog) {
  if (dialog.FindText.empty()) return;
  const std::string all = edit.Text();
  const size_t first = HitFrom(all, dialog, 0, 0);
  if (first == std::string_view::npos) return;
  std::string replaced;
  size_t copied = first;
  for (size_t hit = first; hit != std::string_view::npos; hit = HitFrom(all, dialog, hit, copied)) {
    replaced.append(all, copied, hit - copied).append(dialog.ReplaceText);
    copied = hit + dialog.FindText.size();
  }
  edit.SetSelStart(static_cast<int>(first));
  edit.SetSelLength(static_cast<int>(copied - first));
  edit.SetSelText(replaced);
}

// Sets the lines at once, keeping a final line break, the caret at the
// start of the last line.
void RewriteLines(forms::RichEdit& edit, const std::vector<std::string>& lines) {
  edit.Lines().Assign(lines, edit.Lines().EndsWithLineBreak());
  edit.SetSelStart(std::max(edit.LineIndex(static_cast<int>(lines.size()) - 1), 0));
  edit.ScrollCaret();
}

void ShowCaret(forms::RichEdit& edit) {
  edit.SetFocus();
  edit.ScrollCaret();
}

}  // namespace

int FindFromSelection(const forms::RichEdit& edit, const forms::FindDialog& dialog) {
  const std::string all = edit.Text();
  const size_t start = static_cast<size_t>(edit.SelStart());
  if (dialog.Options & forms::frDown) {
    const size_t hit = HitFrom(all, dialog, 0, start + (edit.SelLength() > 0 ? 1 : 0));
    return hit == std::string_view::npos ? -1 : static_cast<int>(hit);
  }
  const std::string_view before = std::string_view(all).substr(0, start);
  int last = -1;
  for (size_t hit = HitFrom(before, dialog, 0, 0); hit != std::string_view::npos;
       hit = HitFrom(before, dialog, hit, hit + 1))
    last = static_cast<int>(hit);
  return last;
}

void FindNext(forms::RichEdit& edit, const forms::FindDialog& dialog, const std::string& endNotice) {
  const int hit = FindFromSelection(edit, dialog);
  if (hit < 0) {
    talk2e->PostMessageLog(endNotice);
  } else {
    edit.SetSelStart(hit);
    edit.SetSelLength(static_cast<int>(dialog.FindText.size()));
  }
  ShowCaret(edit);
}

void Replace(forms::RichEdit& edit, forms::ReplaceDialog& dialog, const std::string& endNotice) {
  if (dialog.Options & forms::frReplaceAll) {
    ReplaceAll(edit, dialog);
    talk2e->PostMessageLog(sj(kReplacedAll));
  } else if (edit.SelLength() == 0) {
    talk2e->PostMessageLog(sj(kNothingSelected));
  } else {
    edit.SetSelText(dialog.ReplaceText);
    FindNext(edit, dialog, endNotice);
  }
  ShowCaret(edit);
}

int CheckLineNumberText(const std::string& text) {
  const char8_t* why = nullptr;
  if (text.empty()) why = u8"空白です。";
  for (size_t i = 0; i < text.size() && !why; ++i) {
    if (text::IsLeadByte(static_cast<unsigned char>(text[i])))
      why = u8"全角文字が入っています。";
    else if (text[i] < '0' || text[i] > '9')
      why = u8"半角英字が入っています。";
  }
  if (!why) return 0;
  talk2e->PostMessageLog(sj(why));
  return 1;
}

std::optional<int> JumpNumber(forms::Edit& field) {
  if (CheckLineNumberText(field.Text()) == 1) {
    field.SetText("1");
    return std::nullopt;
  }
  const std::optional<int> number = text::ParseInt(field.Text());
  if (!number) return INT_MAX;
  if (*number < 1) {
    talk2e->PostMessageLog(sj(kJumpBelowOne));
    return std::nullopt;
  }
  return number;
}

void JumpToLine(forms::RichEdit& edit, int number) {
  const int count = edit.Lines().Count();
  int line = number - 1;
  if (line >= count) {
    talk2e->PostMessageLog(sj(kPastTheEnd));
    line = std::max(count - 1, 0);
  }
  edit.SetSelStart(std::max(edit.LineIndex(line), 0));
  ShowCaret(edit);
  SelectLine(edit, line);
}

void SelectLine(forms::RichEdit& edit, int line) {
  if (line < 0 || line >= edit.Lines().Count()) return;
  edit.SetSelStart(edit.LineIndex(line));
  edit.SetSelLength(static_cast<int>(edit.Lines()[line].size()) + 2);
}

void AddLineNumbers(forms::RichEdit& edit) {
  std::vector<std::string> lines = edit.Lines().Lines();
  for (size_t i = 0; i < lines.size(); ++i) lines[i].insert(0, LineNumberPrefix(static_cast<int>(i) + 1));
  RewriteLines(edit, lines);
}

void RemoveLineNumbers(forms::RichEdit& edit, bool markErrors) {
  std::vector<std::string> lines = edit.Lines().Lines();
  int failures = 0;
  for (size_t j = 0; j < lines.size(); ++j) {
    if (const size_t prefix = PrefixLength(lines[j])) {
      lines[j].erase(0, prefix);
      continue;
    }
    ++failures;
    if (markErrors) lines[j].insert(0, std::to_string(j + 1) + sj(kDeleteError));
  }
  RewriteLines(edit, lines);
  const std::string count = std::to_string(failures);
  if (failures == 0)
    talk2e->PostMessageLog(sj(kDeletedAll));
  else if (markErrors)
    talk2e->PostMessageLog(sj(kErrorsHead) + count + sj(kErrorsMarked));
  else
    talk2e->PostMessageLog(count + sj(kErrorsUnmarked));
}

void PostErrorMarkNotice() { talk2e->PostMessageLog(sj(kErrorMarkNotice)); }

}  // namespace rich_text
