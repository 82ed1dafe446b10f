// Editing tools of the template pre-roll: find and replace through dialogs
// that stay open, a jump to a line number, and line-number prefixes
// "[0001]" added to or removed from every line of a roll.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "preroll/temp_mae_9i.h"

namespace {

constexpr const char8_t* kFindNoRoll = u8"どの前ロールを検索するか判りません。\n"
    u8"検索する前ロールのみを表示してください。";
constexpr const char8_t* kReplaceNoRoll = u8"どの前ロールを置換するか判りません。\n"
    u8"置換する前ロールのみを表示してください。";
constexpr const char8_t* kNothingSelected = u8"置換する文字列が見つかっていません。\n"
    u8"\n"
    u8"まず「次を検索」ボタンを押してください。\n"
    u8"検索は、下に向かって行います。\n"
    u8"カーソルが前ロールの最後にあると検索できません。";
constexpr const char8_t* kPastTheEnd = u8"前ロールの行数より大きい数字を指定しました。\n"
    u8"最後の行を表示します。";
constexpr const char8_t* kAddConfirm = u8"前ロールに行番号を追加します。 \n"
    u8"\n"
    u8"＜注意＞\n"
    u8"行番号を行頭に追加した前ロールを流すと、\n"
    u8"当たり前ですが、行番号も表示に流れてしまいます。\n"
    u8"\n"
    u8"また、大きな前ロールの場合、行番号の追加に時間がかかります。\n"
    u8"（行番号追加を途中で中止することはできません。）\n"
    u8"\n"
    u8"「削除」ボタンを押すと、行番号を削除して戻すことができますが、\n"
    u8"「削除」ボタンは、全ての行に行番号がついていることを前提に処理するので、\n"
    u8"行番号付きで前ロールで編集する場合は、行番号を手入力する必要があります。\n"
    u8"（行番は連番でなくてもｏｋです。）\n"
    u8"\n"
    u8"本当に行番号を追加しますか？ ";
constexpr const char8_t* kAddNoRoll = u8"行番を追加する前ロールを指定してください。";
constexpr const char8_t* kDeleteNoRoll = u8"行番を削除する前ロールを指定してください。";
constexpr const char8_t* kDeletedAll = u8"行番号の削除が正常に終わりました。";
constexpr const char8_t* kErrorsHead = u8"エラーがありました。\n";
constexpr const char8_t* kErrorsMarked = u8"行の行番号を正常に削除できませんでした。\n"
    u8"削除できなかった行の先頭に「行番号＋【行番号削除エラー】」と入っています。\n"
    u8"「【行番号削除エラー】」という文字列を検索してください。";
constexpr const char8_t* kErrorsUnmarked = u8"行の行番号を削除できませんでした。";
constexpr const char8_t* kErrorNoteNotice = u8"「削除」ボタンを押して行番号を消す時、チェックを入れておくと、\n"
    u8"行番号を正常に削除できない場合、削除できなかった行の先頭に\n"
    u8"「行番号＋【行番号削除エラー】」と入れます。\n"
    u8"\n"
    u8"「【行番号削除エラー】」という文字列を検索すれば、エラーになった行が分かります。\n"
    u8"\n"
    u8"＜注意＞\n"
    u8"行番号のない前ロールに間違えて「削除」ボタンを押した場合、\n"
    u8"チェックを入れておくと、全行にエラー文が追加されます。\n"
    u8"これを戻すには、手で１つづつ削除するしかありません。 ";
constexpr const char8_t* kJumpNoRoll = u8"どの前ロールをジャンプするか判りません。\n"
    u8"ジャンプする前ロールのみを表示してください。";
constexpr const char8_t* kJumpBelowOne = u8"１行以降を指定してください。";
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

std::string EndOfSearchNotice(int roll) {
  return sj(u8"ロール") + std::to_string(roll) + sj(u8"の検索が終わりました。");
}

// Asked only while explanations are shown.
bool AddingLineNumbersConfirmed() {
  return !talk2e->CheckBox_9s_23->Checked() ||
         forms::MessageDlg(sj(kAddConfirm), forms::MsgDlgType::Confirmation, forms::mbYes | forms::mbNo) ==
             forms::mrYes;
}

bool MatchCase(const forms::FindDialog& dialog) { return dialog.Options & forms::frMatchCase; }
bool WholeWord(const forms::FindDialog& dialog) { return dialog.Options & forms::frWholeWord; }

}  // namespace

void TFtemp_mae_9i::Button17Click(forms::Component*) {
  FindDialog1->Left = Left() + RadioButton5->Left() + RadioButton5->Width();
  FindDialog1->Top = Top() + 10;
  FindDialog1->Execute();
  FocusShownRoll();
}

void TFtemp_mae_9i::Button18Click(forms::Component*) {
  ReplaceDialog1->Left = Left() + RadioButton5->Left() + RadioButton5->Width();
  ReplaceDialog1->Top = Top() - 30;
  ReplaceDialog1->Execute();
  FocusShownRoll();
}

void TFtemp_mae_9i::FindDialog1Find(forms::Component* Sender) {
  const int target = SingleShownRoll();
  if (target == 0) return talk2e->PostMessageLog(sj(kFindNoRoll));
  const auto* raised = dynamic_cast<const forms::FindDialog*>(Sender);
  const forms::FindDialog& dialog = raised ? *raised : *FindDialog1;
  forms::RichEdit& roll = Roll(target);
  const int hit = FindFromSelection(roll, dialog);
  if (hit < 0) {
    talk2e->PostMessageLog(EndOfSearchNotice(target));
  } else {
    roll.SetSelStart(hit);
    roll.SetSelLength(static_cast<int>(dialog.FindText.size()));
  }
  roll.SetFocus();
  ScrollCaretIntoView(roll);
}

int TFtemp_mae_9i::FindFromSelection(const forms::RichEdit& roll, const forms::FindDialog& dialog) const {
  const int length = static_cast<int>(roll.Text().size());
  const int start = roll.SelStart();
  if (dialog.Options & forms::frDown) {
    const int from = start + (roll.SelLength() > 0 ? 1 : 0);
    return roll.FindText(dialog.FindText, from, length - from, MatchCase(dialog), WholeWord(dialog));
  }
  int last = -1;
  for (int hit = roll.FindText(dialog.FindText, 0, start, MatchCase(dialog), WholeWord(dialog)); hit >= 0;
       hit = roll.FindText(dialog.FindText, hit + 1, start - hit - 1, MatchCase(dialog), WholeWord(dialog)))
    last = hit;
  return last;
}

void TFtemp_mae_9i::ReplaceDialog1Replace(forms::Component* Sender) {
  const int target = SingleShownRoll();
  if (target == 0) return talk2e->PostMessageLog(sj(kReplaceNoRoll));
  auto* raised = dynamic_cast<forms::ReplaceDialog*>(Sender);
  forms::ReplaceDialog& dialog = raised ? *raised : *ReplaceDialog1;
  forms::RichEdit& roll = Roll(target);
  if (dialog.Options & forms::frReplaceAll) {
    ReplaceAllInRoll(roll, dialog);
    talk2e->PostMessageLog(sj(u8"前ロール全体を置き換えました。"));
  } else if (roll.SelLength() == 0) {
    talk2e->PostMessageLog(sj(kNothingSelected));
  } else {
    roll.SetSelText(dialog.ReplaceText);
    FindDialog1Find(&dialog);
  }
  roll.SetFocus();
  ScrollCaretIntoView(roll);
}

// The hits are found in the roll as it stands, so that a replacement holding
// the find text is never replaced again; the span from the first hit to the
// end of the last is rebuilt in one pass and set once, as one change.
void TFtemp_mae_9i::ReplaceAllInRoll(forms::RichEdit& roll, const forms::ReplaceDialog& dialog) {
  const std::string& find = dialog.FindText;
  if (find.empty()) return;
  const std::string all = roll.Text();
  const std::string_view text = all;
  // Each search starts its walk at the last hit, a character start that the
  // whole-word test can look back from.
  const auto next = [&](size_t lastHit, size_t from) {
    const size_t at = text::FindText(text.substr(lastHit), find, from - lastHit, MatchCase(dialog), WholeWord(dialog));
    return at == std::string_view::npos ? at : lastHit + at;
  };
  const size_t first = next(0, 0);
  if (first == std::string_view::npos) return;
  std::string replaced;
  size_t copied = first;
  for (size_t hit = first; hit != std::string_view::npos; hit = next(hit, copied)) {
    replaced.append(text, copied, hit - copied).append(dialog.ReplaceText);
    copied = hit + find.size();
  }
  roll.SetSelStart(static_cast<int>(first));
  roll.SetSelLength(static_cast<int>(copied - first));
  roll.SetSelText(replaced);
}

int TFtemp_mae_9i::CheckLineNumberText(const std::string& text) {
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

void TFtemp_mae_9i::Button19Click(forms::Component*) {
  if (CheckLineNumberText(Edit4->Text()) == 1) {
    Edit4->SetText("1");
    return;
  }
  // Digits too many for an int name a line past the end.
  const std::optional<int> number = text::ParseInt(Edit4->Text());
  if (number && *number < 1) return talk2e->PostMessageLog(sj(kJumpBelowOne));
  const int target = SingleShownRoll();
  if (target == 0) return talk2e->PostMessageLog(sj(kJumpNoRoll));
  forms::RichEdit& roll = Roll(target);
  const int count = roll.Lines().Count();
  int line = number ? *number - 1 : count;
  if (line >= count) {
    talk2e->PostMessageLog(sj(kPastTheEnd));
    line = std::max(count - 1, 0);
  }
  roll.SetSelStart(std::max(roll.LineIndex(line), 0));
  roll.SetFocus();
  ScrollCaretIntoView(roll);
  SelectLine(roll, line);
}

int TFtemp_mae_9i::NumberedRoll() const {
  return RadioButton6->Checked() ? 1 : RadioButton7->Checked() ? 2 : RadioButton8->Checked() ? 3 : 0;
}

void TFtemp_mae_9i::RewriteRoll(forms::RichEdit& roll, const std::vector<std::string>& lines) {
  roll.Lines().Assign(lines, roll.Lines().EndsWithLineBreak());
  roll.SetSelStart(std::max(roll.LineIndex(static_cast<int>(lines.size()) - 1), 0));
  ScrollCaretIntoView(roll);
}

void TFtemp_mae_9i::Button97Click(forms::Component*) {
  if (AddingLineNumbersConfirmed()) {
    if (NumberedRoll() == 0) {
      talk2e->PostMessageLog(sj(kAddNoRoll));
    } else {
      forms::RichEdit& roll = Roll(NumberedRoll());
      std::vector<std::string> lines = roll.Lines().Lines();
      for (size_t i = 0; i < lines.size(); ++i) lines[i].insert(0, LineNumberPrefix(static_cast<int>(i) + 1));
      RewriteRoll(roll, lines);
    }
  }
  FocusShownRoll();
}

void TFtemp_mae_9i::Button104Click(forms::Component*) {
  if (NumberedRoll() == 0) return talk2e->PostMessageLog(sj(kDeleteNoRoll));
  forms::RichEdit& roll = Roll(NumberedRoll());
  std::vector<std::string> lines = roll.Lines().Lines();
  int failures = 0;
  for (size_t j = 0; j < lines.size(); ++j) {
    if (const size_t prefix = PrefixLength(lines[j])) {
      lines[j].erase(0, prefix);
      continue;
    }
    ++failures;
    if (CheckBox18->Checked()) lines[j].insert(0, std::to_string(j + 1) + sj(kDeleteError));
  }
  RewriteRoll(roll, lines);
  const std::string count = std::to_string(failures);
  if (failures == 0)
    talk2e->PostMessageLog(sj(kDeletedAll));
  else if (CheckBox18->Checked())
    talk2e->PostMessageLog(sj(kErrorsHead) + count + sj(kErrorsMarked));
  else
    talk2e->PostMessageLog(count + sj(kErrorsUnmarked));
  FocusShownRoll();
}

void TFtemp_mae_9i::CheckBox18Click(forms::Component*) {
  if (CheckBox18->Checked()) talk2e->PostMessageLog(sj(kErrorNoteNotice));
  FocusShownRoll();
}

void TFtemp_mae_9i::RadioButton6Click(forms::Component* Sender) { LeaveTabOrder(Sender); }
void TFtemp_mae_9i::RadioButton7Click(forms::Component* Sender) { LeaveTabOrder(Sender); }
void TFtemp_mae_9i::RadioButton8Click(forms::Component* Sender) { LeaveTabOrder(Sender); }
