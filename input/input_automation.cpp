// Input automation: what an input box does at each change of its text (the
// automatic commits and the red warning frame), the warning timer, and the
// option handlers that keep the input options consistent with each other.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "base/notice_text.h"
#include "external/dll_main.h"
#include "external/renshu.h"
#include "input/fkey_memo_9i.h"
#include "input/sub_input_9i.h"
#include "input/up_down_fields.h"
#include "main_window/feature_controls.h"
#include "main_window/moni8_9i_shared.h"
#include "main_window/msg_box.h"
#include "main_window/oshirase_9i_shared.h"
#include "main_window/talk2e.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace {

bool HoldsAnyOf(std::string_view text, std::initializer_list<const char8_t*> marks) {
  // One mark is enough, and an empty text or an empty list of marks gives false.
  for (const char8_t* mark : marks)
    if (text::FindText(text, sj(mark)) != std::string_view::npos) return true;
  return false;
}

// The number in a field at the moment of use; a text that is not a whole
// number of at least 1 is refused with one notice until the field changes.
template <class Notice>
std::optional<int> PositiveNumber(const forms::Edit& field, bool& noticePosted, Notice&& notice) {
  // "12" gives 12, while "0", "-3" and "abc" give no value. The caller owns noticePosted, and the
  // field's change handler clears it, so a bad text is reported once and not at each keystroke.
  const std::optional<int> value = text::ParseInt(field.Text());
  if (value && *value >= 1) return value;
  if (!noticePosted) notice(QuotedText(field.Text()));
  noticePosted = true;
  return std::nullopt;
}

}  // namespace

// === The change of the main input box ===================================

void Ttalk2e::RichEdit1Change(forms::Component*) {
  // Text committed into the box reaches every member's monitor, display PCs included.
  if (CheckBox114->Checked()) UpdateCommittedLiveInput();
  // A practice line typed in full moves the running remote on to the next one
  // at once; a stopped remote stays stopped.
  if (VerbatimSpeedMode && F_renshu->Timer1->Interval() > 0 && RichEdit1->Text() == F_renshu->ModelText)
    F_renshu->Timer1->SetInterval(10);
  // Run on each change of the box, so the strip disappears with the first change after its mark
  // has left the panes.
  HideTeamStripWithoutMark();
  if (CheckBox74->Checked() && Skill.InputClockRunning && RichEdit1->Text().empty()) AddInputSeconds();
  // An interval of 0 means that no countdown is running. Only the first change starts one; later
  // typing neither restarts nor prolongs it. A setting of 5 gives 5000 milliseconds.
  if ((CheckBox15->Checked() || CheckBox23->Checked()) && Timer3->Interval() == 0) {
    const std::optional<int> seconds = WarningSeconds();
    if (!seconds) return;
    Timer3->SetInterval(*seconds * 1000);
  }
  // An input-method commit changes the box before the reading hook sees it;
  // the hook places the carets around that word.
  if (ReadingCaptureOn() && !ImeComposing) ReadingCaret = RichEdit1->SelStart();
  // Comes last because it may commit and empty the box, while the steps above need the text as
  // typed.
  AutomateInputChange(*RichEdit1, CheckBox63->Checked());
}

void Ttalk2e::HideTeamStripWithoutMark() {
  // This method only hides the strip. One pane whose text starts with the mark is enough to keep
  // it, and an empty mark matches every pane.
  if (!RichEdit11->Visible()) return;
  const std::string mark = Edit45->Text();
  for (forms::RichEdit* pane : Fmoni8_9iShared->Panes())
    if (pane->Text().starts_with(mark)) return;
  RichEdit11->SetVisible(false);
}

// Tries the triggers in a fixed order: length, full-width punctuation, half-width punctuation,
// then conversion. A commit that returns other than 0 ends the run, and a result of 0 lets the
// next trigger try. The caller passes commitsOnConversion because the option differs between
// boxes.
void Ttalk2e::AutomateInputChange(forms::CustomMemo& box, bool commitsOnConversion) {
  if (CheckBox51->Checked()) {
    const std::optional<int> limit = LengthLimit();
    if (!limit) return;
    // The size is in bytes, and a full-width character takes two in CP932: ten of them reach a
    // limit of 20. The frame is coloured on both outcomes, so it loses its red when the text gets
    // shorter again.
    ColourInputWarning(static_cast<int>(box.Text().size()) >= *limit);
  }
  // Re-edited text still gets the warning colour above but is not committed automatically.
  if (InputReedited) return;
  if (CheckBox54->Checked() && HoldsOwnText(box)) {
    const std::optional<int> limit = LengthLimit();
    if (!limit) return;
    if (static_cast<int>(box.Text().size()) >= *limit && CommitByLength(box) != 0) return;
  }
  // Every trigger reads the box afresh: a commit before it has emptied it.
  const bool punctuationOn = !BlankLineKeyBusy;
  // Only full-width marks count here; the half-width ones have their own option below.
  // BlankLineKeyBusy holds back both punctuation triggers but not the length trigger above.
  if (punctuationOn && CheckBox61->Checked() && HoldsOwnText(box) &&
      HoldsAnyOf(box.Text(), {u8"。", u8"、", u8"？"}) && CountedAutoCommit(box) != 0)
    return;
  if (punctuationOn && CheckBox65->Checked() && HoldsOwnText(box) && HoldsAnyOf(box.Text(), {u8"?", u8".", u8","}) &&
      CountedAutoCommit(box) != 0)
    return;
  // Needs no mark or length: whatever the box holds beyond the prefill goes out, unless an erasing
  // key has set CommitDisplayHeld.
  if (commitsOnConversion && !CommitDisplayHeld && HoldsOwnText(box)) CountedAutoCommit(box);
}

int Ttalk2e::CountedAutoCommit(forms::CustomMemo& box) {
  // Counted before the commit, which may empty the box. Commits from the sub-input fields are not
  // counted.
  if (&box == RichEdit1 && CheckBox74->Checked()) CountAutoEnter(box.Text());
  return CommitWithAutoBreakIn(box);
}

bool Ttalk2e::HoldsOwnText(const forms::CustomMemo& box) const {
  const std::string text = box.Text();
  // A box holding exactly the speaker prefill counts as empty, otherwise the automation would
  // commit the prefill alone before anything is typed.
  return !text.empty() && text != SpeakerPrefill();
}

int Ttalk2e::CommitByLength(forms::CustomMemo& box) {
  // With automatic line breaks on, the text takes the same route as the other triggers. Both
  // routes return a value that AutomateInputChange compares with 0.
  if (CheckBox64->Checked()) return CommitWithAutoBreakIn(box);
  // The text leaves the box only once the commit took it.
  box.SelectAll();
  return CommitText(box.Text(), &box);
}

void Ttalk2e::HoldCommitDisplayAfterKey(uint16_t key, const forms::CustomMemo& box, bool commitsOnConversion) {
  const bool erases = key == forms::vk::Back || key == forms::vk::Escape || key == forms::vk::Delete;
  // Backspace that turns "abc" into "ab" holds the automatic commit, so the rest isn't sent while
  // it is being corrected. An erasing key that leaves the box empty ends the hold, and other keys
  // don't change it here.
  if (commitsOnConversion && erases) CommitDisplayHeld = !box.Text().empty();
}

std::optional<int> Ttalk2e::WarningSeconds() {
  // SecondsNoticePosted is separate from the flag of the length limit, so a bad text in one field
  // doesn't silence the notice for the other.
  return PositiveNumber(*Edit16, SecondsNoticePosted, [this](const std::string& text) {
    PostMessageLog(sj(u8"「時間で流す」の秒数「") + text + sj(u8"」は1以上の整数ではないので、時間で流しません。"));
  });
}

std::optional<int> Ttalk2e::LengthLimit() {
  // Asked for by both the warning colour and the length commit. The shared flag keeps one change
  // of the box from posting the notice twice.
  return PositiveNumber(*Edit21, LengthNoticePosted, [this](const std::string& text) {
    PostMessageLog(sj(u8"「入力部の文字数で流す」の文字数「") + text +
                   sj(u8"」は1以上の整数ではないので、文字数で流しません。"));
  });
}

void Ttalk2e::ColourInputWarning(bool red) {
  // The frame consists of several panels, which must change together; the button face colour is
  // its resting state.
  for (forms::Panel* panel : InputWarningFrame()) panel->SetColor(red ? gfx::kRed : gfx::kButtonFace);
}

// === The warning timer ====================================================

void Ttalk2e::Timer3Timer(forms::Component*) {
  // Makes the timer fire once. RichEdit1Change starts a new countdown only when it finds this 0.
  Timer3->SetInterval(0);
  ColourInputWarning(true);
  // CheckBox15 alone gives just the red frame; only CheckBox23 goes on to commit.
  if (!CheckBox23->Checked()) return;
  forms::CustomMemo* box = FocusedInputBox();
  // When none of the input boxes has the focus, the text stays uncommitted and the clipboard is
  // left alone.
  if (!box) return;
  // Kept aside because the box is emptied below, once the clipboard has its copy. The text is then
  // put back with the caret at its end, so the commit finds the box filled.
  const std::string text = box->Text();
  box->SelectAll();
  sys::TheClipboard().SetText(box->SelText());
  box->SetSelText("");
  box->SetText(text);
  box->SetSelStart(static_cast<int>(text.size()));
  CommitWithAutoBreakIn(*box);
}

forms::CustomMemo* Ttalk2e::FocusedInputBox() const {
  // The main box and the three sub-input fields are the only candidates. Null means that the focus
  // is elsewhere, and callers must test for it.
  for (forms::CustomMemo* box : std::initializer_list<forms::CustomMemo*>{
           RichEdit1, Fsub_input_9i->RichEdit1, Fsub_input_9i->RichEdit2, Fsub_input_9i->Memo1})
    if (box->Focused()) return box;
  return nullptr;
}

// === Options of the automation ===========================================

void Ttalk2e::CheckBox61Click(forms::Component*) {
  // Only ticking has consequences. Commit at punctuation and commit on conversion exclude each
  // other, and CheckBox53 gives way only while CheckBox64 is on.
  if (!CheckBox61->Checked()) return;
  if (CheckBox64->Checked()) CheckBox53->SetChecked(false);
  CheckBox63->SetChecked(false);
}

void Ttalk2e::CheckBox65Click(forms::Component*) {
  // The half-width option follows the same exclusions as CheckBox61, and the two may be ticked
  // together.
  if (!CheckBox65->Checked()) return;
  if (CheckBox64->Checked()) CheckBox53->SetChecked(false);
  CheckBox63->SetChecked(false);
}

void Ttalk2e::CheckBox63Click(forms::Component*) {
  if (!CheckBox63->Checked()) return;
  // The sub-input window has a box of its own that can't stay ticked beside this one.
  Fsub_input_9i->CheckBox1->SetChecked(false);
  if (CheckBox64->Checked()) CheckBox53->SetChecked(false);
  // Both punctuation options give way, the reverse of what their own handlers do to this box, so
  // the option ticked last wins.
  CheckBox61->SetChecked(false);
  CheckBox65->SetChecked(false);
  PostOptionNotice(NoticeText({u8"「確定で自動的に表示する。」のチェックを入れました。",
                               u8"入力部が確定した文字だけの時に、自動的に表示します。",
                               u8"入力部を編集している間は表示しません：",
                               u8"F9キー（Ｕｎｄｏ）の後は次のEnterまで（ESCで消して入力し直しても同じ）、",
                               u8"DeleteキーやBackSpaceキーの後は次のEnterまたは入力部が空になるまで、",
                               u8"ESCキーの後は変換候補を消した時だけです（読みのままのESCは確定になります）。",
                               u8"しばらく表示を止めたい時はDeleteキーを押してください。",
                               u8"半角文字は１文字ずつ表示します。"}));
}

void Ttalk2e::CheckBox53Click(forms::Component*) {
  // The exclusion holds only while CheckBox64 is on. With it off, CheckBox53 may stand beside the
  // three automatic commits.
  if (!CheckBox53->Checked() || !CheckBox64->Checked()) return;
  CheckBox61->SetChecked(false);
  CheckBox65->SetChecked(false);
  CheckBox63->SetChecked(false);
}

void Ttalk2e::CheckBox64Click(forms::Component*) {
  if (!CheckBox64->Checked()) {
    // Both options extend the automatic line break, and their own handlers tick CheckBox64, so
    // they can't stay on without it.
    CheckBox110->SetChecked(false);
    CheckBox121->SetChecked(false);
    return;
  }
  // Turning CheckBox64 on can make a permitted combination a forbidden one. CheckBox53 is then the
  // one to go, and the automatic commits stay.
  if ((CheckBox61->Checked() || CheckBox65->Checked() || CheckBox63->Checked()) && CheckBox53->Checked())
    CheckBox53->SetChecked(false);
  TickWithNotice(CheckBox8, {u8"「。」で自動改行は、「空行のみ改行」の時に有効です。",
                             u8"「表示1」ページの「空行のみ改行」のチェックを入れました。"});
  UntickWithNotice(CheckBox83, {u8"「表示1」ページの「入力過程表示」のチェックを外しました。 "});
}

void Ttalk2e::CheckBox110Click(forms::Component*) {
  // Unticking leaves CheckBox64 alone, since the line break also works without this addition.
  if (!CheckBox110->Checked()) return;
  TickWithNotice(CheckBox64,
                 {u8"『全角「？」も』改行のチェックを入れたので『「。」で自動改行』のチェックも入れました。"});
}

void Ttalk2e::CheckBox121Click(forms::Component*) {
  // The same dependency as for CheckBox110, but without a notice.
  if (CheckBox121->Checked()) CheckBox64->SetChecked(true);
}

void Ttalk2e::CheckBox15Click(forms::Component*) {
  if (!CheckBox15->Checked()) ResetInputWarning();
}

void Ttalk2e::CheckBox51Click(forms::Component*) {
  // Ticking colours nothing yet; the next change of an input box does that in AutomateInputChange.
  if (!CheckBox51->Checked()) ColourInputWarning(false);
}

void Ttalk2e::Edit16Change(forms::Component*) {
  // A new text deserves its own notice, so the flag is cleared before the field is used again.
  SecondsNoticePosted = false;
  FollowEdit(*Edit16, *UpDown3);
}

void Ttalk2e::UpDown3Click(forms::Component*) { Edit16->SetText(std::to_string(UpDown3->Position())); }

void Ttalk2e::Edit21Change(forms::Component*) {
  // Without this, a second bad limit would be refused without a word.
  LengthNoticePosted = false;
  FollowEdit(*Edit21, *UpDown5);
}

void Ttalk2e::UpDown5Click(forms::Component*) { Edit21->SetText(std::to_string(UpDown5->Position())); }

// === Other input options with exclusions ==================================

void Ttalk2e::CheckBox35Click(forms::Component*) {
  if (!CheckBox35->Checked()) {
    // CheckBox36 is allowed only together with this option, so it goes when this one goes.
    CheckBox36->SetChecked(false);
    return;
  }
  if (!CheckBox9->Checked()) return;
  // Parallel display wins over a line break inside the box: the new tick is taken back, and
  // CheckBox9 stays as it is.
  CheckBox35->SetChecked(false);
  PostOptionNotice(sj(u8"「入力部内で改行」を指定すると「平行表示」は同時に指定できません。 "));
}

void Ttalk2e::CheckBox36Click(forms::Component*) {
  // Refuses the tick while CheckBox35 is off, and the notice tells the user which option to set
  // first.
  if (!CheckBox36->Checked() || CheckBox35->Checked()) return;
  CheckBox36->SetChecked(false);
  PostOptionNotice(NoticeText({u8"「入力部内で改行する」のチェックを入れてください。",
                               u8"「入力部内で改行」せずに、単に「空行のみ改行」だけで使う場合は、チェックは必要ありません。"}));
}

void Ttalk2e::CheckBox47Click(forms::Component*) {
  const bool erasing = CheckBox47->Checked();
  // The F11 key has either its memo row or its erase function. Field and box give way to the note
  // in the same place, while the key label stays visible for both.
  Ffkey_memo_9i->Edit65->SetVisible(!erasing);
  Ffkey_memo_9i->CheckBox9->SetVisible(!erasing);
  Ffkey_memo_9i->Label4->SetVisible(erasing);
  if (!erasing) return;
  UntickWithNotice(CheckBox40, {u8"「訂正」ページの「F9キー(Ｕｎｄｏキー）修正」の「描画する」のチェックを外しました。",
                                u8"チェックを入れておくとＦ１１キーを使った後にＵｎｄｏすると",
                                u8"表示が一気に最下段まで下がるためです。"});
  UntickWithNotice(CheckBox83, {u8"「入力過程表示。」のチェックを外しました。 "});
}

void Ttalk2e::Edit25Change(forms::Component*) {
  // Works one way only: emptying the field leaves CheckBox_9s_32 ticked.
  if (!Edit25->Text().empty()) CheckBox_9s_32->SetChecked(true);
}

void Ttalk2e::UpDown8Click(forms::Component*) {
  const int position = UpDown8->Position();
  // The number is one less than the position: 1 gives "`0" and 3 gives "`2", while 0 or below
  // empties the field.
  Edit25->SetText(position < 1 ? std::string() : "`" + std::to_string(position - 1));
}

// === Palette routing and correction sending ===============================

void Ttalk2e::CheckBox21Click(forms::Component*) {
  const bool toPalette = CheckBox21->Checked();
  // These controls have no use while the text goes to the palette, so they're hidden when the
  // option is on and come back when it is off.
  for (forms::Control* linked : std::initializer_list<forms::Control*>{CheckBox30, CheckBox31, Button23})
    linked->SetVisible(!toPalette);
  // Unticking only brings the controls back; the options changed below do not return to their
  // earlier state.
  if (!toPalette) return;
  CorrectionPalette().Window->Hide();
  CheckBox73->SetChecked(false);
  CheckBox11->SetChecked(true);
  CheckBox30->SetChecked(false);
  CheckBox31->SetChecked(false);
  UntickWithNotice(CheckBox9, {u8"「表示1」ページの「平行表示」のチェックを外しました。"});
}

void Ttalk2e::CheckBox120Click(forms::Component*) {
  forms::CheckBox& rollOneCorrection = *TemplatePreroll().CheckBox30;
  if (!CheckBox120->Checked()) {
    rollOneCorrection.SetChecked(false);
    return;
  }
  // Already ticked means nothing is left to do, and the template window isn't opened a second
  // time.
  if (rollOneCorrection.Checked()) return;
  if (!TemplatePreroll().Window->Visible()) TemplatePreroll().Window->Show();
  rollOneCorrection.SetChecked(true);
}

void Ttalk2e::CheckBox122Click(forms::Component*) {
  // CheckBox122 and CheckBox123 exclude each other, but both may be off.
  if (CheckBox122->Checked()) CheckBox123->SetChecked(false);
}

void Ttalk2e::CheckBox123Click(forms::Component*) {
  if (CheckBox123->Checked()) CheckBox122->SetChecked(false);
}

void Ttalk2e::CheckBox125Click(forms::Component*) {
  if (!CheckBox125->Checked()) return;
  PostOptionNotice(sj(u8"「LiveTalk受信として前ロール1へ」チェックが入りました。パレット受信文をLiveTalkからの受信文として処理します。"));
  F_msg_box->RichEdit1->Lines().Add(
      sj(u8"「Zedra」ウィンドウの「LiveTalk」ページの「認識文を前ロール1へ転送」チェックをいれました。"));
  // Carries out what the line added to the message window reports; unticking CheckBox125 later
  // does not undo it.
  F_DLL_main->CheckBox16->SetChecked(true);
}

void Ttalk2e::Button75Click(forms::Component*) {
  CorrectionSend().Window->Show();
  // Showing alone may leave a minimised window minimised, so its state is set as well.
  CorrectionSend().Window->SetWindowState(forms::WindowState::Normal);
  CheckBox66->SetChecked(true);
}

void Ttalk2e::CheckBox66Click(forms::Component*) {
  if (!CheckBox66->Checked()) return;
  CheckBox60->SetChecked(false);
  // This only informs the user; neither of the two template options is changed.
  if (TemplatePreroll().CheckBox25->Checked() && !TemplatePreroll().CheckBox29->Checked())
    PostOptionNotice(NoticeText({u8"「ロール3に表示を残す」チェックが入っていて",
                                 u8"「ルビ表示」のチェックが入っていなかったので、「固定桁数」チェックを",
                                 u8"入れるのを抑制しました。"}));
  CheckBox_9s_32->SetChecked(true);
  // The option to refuse captions stays as it is, and the user is asked to clear it.
  if (Foshirase_9iShared->CheckBox12->Checked())
    PostOptionNotice(NoticeText({u8"訂正のテロップを表示するためには ", u8"「お知らせ」ウィンドの「テロップを受信しない」のチェックを",
                                 u8"外す必要があります。"}));
}
