// Editing tools of the template pre-roll: find and replace through dialogs
// that stay open, a jump to a line number, and line-number prefixes
// "[0001]" added to or removed from every line of a roll.
#include <optional>
#include <string>

#include "main_window/rich_text_tools.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "preroll/temp_mae_9i.h"

namespace {

// Runs the search, replace, jump and numbering commands by finding a target roll and handing it to
// rich_text, which does the text work. Search, replace and jump take their target from
// SingleShownRoll, so they stop with a message when the display choice is not a single roll.
// Numbering takes it from NumberedRoll, a separate set of radio buttons. Both give 0 for no
// target, which has to be ruled out before Roll is called.
constexpr const char8_t* kFindNoRoll = u8"どの前ロールを検索するか判りません。\n"
    u8"検索する前ロールのみを表示してください。";
constexpr const char8_t* kReplaceNoRoll = u8"どの前ロールを置換するか判りません。\n"
    u8"置換する前ロールのみを表示してください。";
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
constexpr const char8_t* kJumpNoRoll = u8"どの前ロールをジャンプするか判りません。\n"
    u8"ジャンプする前ロールのみを表示してください。";

std::string EndOfSearchNotice(int roll) {
  return sj(u8"ロール") + std::to_string(roll) + sj(u8"の検索が終わりました。");
}

// Asked only while explanations are shown.
bool AddingLineNumbersConfirmed() {
  return !talk2e->CheckBox_9s_23->Checked() ||
         forms::MessageDlg(sj(kAddConfirm), forms::MsgDlgType::Confirmation, forms::mbYes | forms::mbNo) ==
             forms::mrYes;
}

}  // namespace

void TFtemp_mae_9i::Button17Click(forms::Component*) {
  // Placed from the window's present position before Execute, so that the dialog opens beside the
  // window wherever it has been moved.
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
  // The target is worked out at each request from the dialog, not when it was opened, so a changed
  // display choice changes the roll that is searched.
  if (target == 0) return talk2e->PostMessageLog(sj(kFindNoRoll));
  rich_text::FindNext(Roll(target), rich_text::RaisingDialog<forms::FindDialog>(Sender, *FindDialog1),
                      EndOfSearchNotice(target));
}

void TFtemp_mae_9i::ReplaceDialog1Replace(forms::Component* Sender) {
  const int target = SingleShownRoll();
  if (target == 0) return talk2e->PostMessageLog(sj(kReplaceNoRoll));
  rich_text::Replace(Roll(target), rich_text::RaisingDialog(Sender, *ReplaceDialog1), EndOfSearchNotice(target));
}

int TFtemp_mae_9i::CheckLineNumberText(const std::string& text) { return rich_text::CheckLineNumberText(text); }

void TFtemp_mae_9i::Button19Click(forms::Component*) {
  // The number is read first: without a usable one the click ends here, and no message about the
  // roll is posted.
  const std::optional<int> number = rich_text::JumpNumber(*Edit4);
  if (!number) return;
  const int target = SingleShownRoll();
  if (target == 0) return talk2e->PostMessageLog(sj(kJumpNoRoll));
  rich_text::JumpToLine(Roll(target), *number);
}

// Gives 0 when none of the three is ticked. Whether the roll is on display plays no part.
int TFtemp_mae_9i::NumberedRoll() const {
  return RadioButton6->Checked() ? 1 : RadioButton7->Checked() ? 2 : RadioButton8->Checked() ? 3 : 0;
}

void TFtemp_mae_9i::Button97Click(forms::Component*) {
  // The question comes before the roll is checked. A No, or a Yes without a chosen roll, still
  // ends with the focus in the shown roll.
  if (AddingLineNumbersConfirmed()) {
    if (NumberedRoll() == 0)
      talk2e->PostMessageLog(sj(kAddNoRoll));
    else
      rich_text::AddLineNumbers(Roll(NumberedRoll()));
  }
  FocusShownRoll();
}

void TFtemp_mae_9i::Button104Click(forms::Component*) {
  // Without a chosen roll this returns before the focus moves, unlike Button97Click.
  if (NumberedRoll() == 0) return talk2e->PostMessageLog(sj(kDeleteNoRoll));
  rich_text::RemoveLineNumbers(Roll(NumberedRoll()), CheckBox18->Checked());
  FocusShownRoll();
}

void TFtemp_mae_9i::CheckBox18Click(forms::Component*) {
  if (CheckBox18->Checked()) rich_text::PostErrorMarkNotice();
  FocusShownRoll();
}

void TFtemp_mae_9i::RadioButton6Click(forms::Component* Sender) { LeaveTabOrder(Sender); }
void TFtemp_mae_9i::RadioButton7Click(forms::Component* Sender) { LeaveTabOrder(Sender); }
void TFtemp_mae_9i::RadioButton8Click(forms::Component* Sender) { LeaveTabOrder(Sender); }
