// The base text page "操作の流れ": the text a caret text is made from, its
// file, and the find, replace, jump and line-number tools on it.
#include <optional>
#include <string>

#include "base/file_names.h"
#include "main_window/rich_text_tools.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/text/cp932.h"
#include "slide_editor/slide_caret_text_file.h"
#include "slide_editor/slide_editer.h"
#include "slide_player/slide_setting_lines.h"

namespace {

// Asked before numbers go in, because a numbered text cannot serve as a caret text until they are
// removed. Removal presumes a number on every line, so a line inserted meanwhile needs one typed
// by hand.
constexpr const char8_t* kAddConfirm = u8"前ロールに行番号を追加します。 \n"
    u8"\n"
    u8"＜注意＞\n"
    u8"行番号を行頭に追加すると「キャレット前ロール」としては使えません。\n"
    u8"また、大きな前ロールの場合、行番号の追加に時間がかかります。\n"
    u8"（行番号追加を途中で中止することはできません。）\n"
    u8"\n"
    u8"「削除」ボタンを押すと、行番号を削除して、「キャレット前ロール」に\n"
    u8"戻すことができますが、「削除」ボタンは、全ての行に行番号がついている\n"
    u8"ことを前提に処理するので、行番号付きで前ロールで行挿入する場合は、\n"
    u8"行番号を手入力する必要があります。（行番は連番でなくてもｏｋです。）\n"
    u8"\n"
    u8"本当に行番号を追加しますか？ ";

const std::string& EndOfSearchNotice() { return sj(u8"検索が終わりました。"); }

}  // namespace

void TF_slide_editer::Button57Click(forms::Component*) {
  // Offsets count from the form's own corner and are set before the dialog opens: a form at 200,
  // 100 puts it at 250, 200.
  FindDialog1->Left = Left() + 50;
  FindDialog1->Top = Top() + 100;
  FindDialog1->Execute();
  RichEdit9->SetFocus();
}

void TF_slide_editer::Button61Click(forms::Component*) {
  ReplaceDialog1->Left = Left() + 50;
  ReplaceDialog1->Top = Top() + 50;
  ReplaceDialog1->Execute();
  RichEdit9->SetFocus();
}

void TF_slide_editer::FindDialog1Find(forms::Component* Sender) {
  rich_text::FindNext(*RichEdit9, rich_text::RaisingDialog<forms::FindDialog>(Sender, *FindDialog1),
                      EndOfSearchNotice());
}

void TF_slide_editer::ReplaceDialog1Replace(forms::Component* Sender) {
  rich_text::Replace(*RichEdit9, rich_text::RaisingDialog(Sender, *ReplaceDialog1), EndOfSearchNotice());
}

int TF_slide_editer::CheckLineNumberText(const std::string& text) { return rich_text::CheckLineNumberText(text); }

void TF_slide_editer::Button89Click(forms::Component*) {
  // Without a usable number in Edit48 the optional is empty and the caret stays where it is.
  if (const std::optional<int> number = rich_text::JumpNumber(*Edit48)) rich_text::JumpToLine(*RichEdit9, *number);
}

void TF_slide_editer::Button97Click(forms::Component*) {
  // Any answer but Yes leaves the base text as it was.
  if (forms::MessageDlg(sj(kAddConfirm), forms::MsgDlgType::Confirmation, forms::mbYes | forms::mbNo) ==
      forms::mrYes)
    rich_text::AddLineNumbers(*RichEdit9);
}

void TF_slide_editer::Button104Click(forms::Component*) {
  rich_text::RemoveLineNumbers(*RichEdit9, CheckBox15->Checked());
}

void TF_slide_editer::CheckBox15Click(forms::Component*) {
  // Posted on ticking only; unticking says nothing.
  if (CheckBox15->Checked()) rich_text::PostErrorMarkNotice();
}

// The file is read whole, on a worker, before anything changes, within the
// bound of the editor's other text files; an append is one change of the
// base text.
void TF_slide_editer::Button65Click(forms::Component*) {
  if (!AskForCaretTextFile(*OpenDialog1))
    return;
  const std::string& fileName = OpenDialog1->FileName;
  // The lambda holds its own copy of the name, because the reference points into OpenDialog1,
  // which may be given another file before the read ends.
  ReadSlideTextFileOffLoop(*this, fileName, SettingLines::InPlace, [this, fileName](SlideTextFile&& file) {
    Label104->SetCaption(BareName(fileName));
    if (CheckBox1->Checked()) {
      // RichEdit13 is only a stopover: it takes the file's lines, they are added after the
      // existing ones in a single call, and it is emptied so that no second copy stays.
      RichEdit13->TakeLines(std::move(file.Lines));
      RichEdit9->Lines().AddStrings(RichEdit13->Lines());
      RichEdit13->Lines().Clear();
    } else {
      RichEdit9->TakeLines(std::move(file.Lines));
    }
    // Measured after either branch, so an append counts the whole joined text and not just the
    // file's share.
    PostLargeTextNotice(static_cast<size_t>(RichEdit9->TextLength()));
  });
}

void TF_slide_editer::Button67Click(forms::Component*) {
  SaveLinesAsText(*SaveDialog1, CaretTextFileName(), *RichEdit9, *Label104);
}

void TF_slide_editer::Button103Click(forms::Component*) {
  // The caption would otherwise still name the file whose lines are gone.
  Label104->SetCaption(sj(u8"消去"));
  RichEdit9->Lines().Clear();
  RichEdit9->SetFocus();
}
