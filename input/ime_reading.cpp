// Reading capture for ruby: the application's message hook keeps the reading
// of the input method's last conversion and the caret pairs that place it;
// F1 puts it into the input box, bracketed after the word or as ruby before it.
#include <string>
#include <utility>

#include "base/notice_text.h"
#include "input/fkey_memo_9i.h"
#include "input/sub_input_9i.h"
#include "main_window/feature_controls.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/kana.h"

namespace {

// The input method's reading buffer: 256 bytes with the terminating zero.
constexpr size_t kMaxReadingBytes = 255;
// The sub-input window's Button73 geometry.
constexpr int kRubyWindowWidth = 491, kRubyWindowHeight = 241;

const std::string& RubyOpen() { return sj(u8"`r"); }
const std::string& RubyClose() { return sj(u8"`s"); }

// The box's limit counts characters, as it does for what a typist adds.
bool FitsIn(const forms::CustomMemo& box, const std::string& inserted) {
  const size_t limit = static_cast<size_t>(box.MaxLength());
  return limit == 0 ||
         text::CharCount(box.Text()) - text::CharCount(box.SelText()) + text::CharCount(inserted) <= limit;
}

}  // namespace

void Ttalk2e::InstallImeReadingHook() {
  forms::App()->OnMessage = [this](const forms::ImeMessage& msg, bool& handled) { ImeReadingHook(msg, handled); };
}

void Ttalk2e::RemoveImeReadingHook() { forms::App()->OnMessage = nullptr; }

bool Ttalk2e::ImeReadingHookInstalled() const { return static_cast<bool>(forms::App()->OnMessage); }

void Ttalk2e::KeepReadingHookOnKey(uint16_t key) {
  using namespace forms::vk;
  if (!ReadingCaptureOn()) return;
  const bool keyOfItsOwn = key == Up || key == Down || key == Escape || (key >= F1 && key <= F9) || key == F11 ||
                           key == F12;
  if (!keyOfItsOwn) InstallImeReadingHook();
}

// Never handles a message: the box still gets every one.
void Ttalk2e::ImeReadingHook(const forms::ImeMessage& Msg, bool&) {
  switch (Msg.Type) {
    case forms::ImeMessage::Kind::Composition: return TakeReading(Msg.ResultReading);
    case forms::ImeMessage::Kind::StartComposition: ImeComposing = true; return;
    case forms::ImeMessage::Kind::EndComposition: ImeComposing = false; return;
  }
}

// A reading is kept in half-width katakana, whatever kana the input method
// gives. While the text is composed the reading is empty, so a commit always
// counts as new: the carets it started from become the previous ones, and the
// carets after it the current ones, in the main box and the three sub-input fields.
void Ttalk2e::TakeReading(const std::string& reported) {
  std::string reading = text::ToHalfWidthKatakana(reported);
  if (reading.size() > kMaxReadingBytes) reading.clear();
  PrevImeReading = std::exchange(ImeReading, std::move(reading));
  if (ImeReading.empty() || ImeReading == PrevImeReading) return;
  PrevReadingCaret = std::exchange(ReadingCaret, RichEdit1->SelStart());
  const forms::TextControl* fields[] = {Fsub_input_9i->RichEdit1, Fsub_input_9i->RichEdit2, Fsub_input_9i->Memo1};
  for (size_t i = 0; i < SubReadingCarets.size(); ++i)
    SubReadingCarets[i].PrevReadingCaret = std::exchange(SubReadingCarets[i].ReadingCaret, fields[i]->SelStart());
}

// On Windows each key of the input method reaches the box as a key-down of
// its own, which installs the hook; here the composition's start stands in
// for that key.
void Ttalk2e::RichEdit1CompositionStart(forms::Component*) {
  if (!ReadingCaptureOn() || ImeReadingHookInstalled()) return;
  InstallImeReadingHook();
  ImeComposing = true;
}

std::string Ttalk2e::ReadingForInsertion() const {
  if (RadioButton3->Checked()) return text::ToHiragana(text::ToFullWidth(ImeReading));
  if (RadioButton2->Checked()) return text::ToFullWidth(ImeReading);
  return ImeReading;
}

void Ttalk2e::InsertImeReading() { InsertImeReadingIn(*RichEdit1, *Panel1, ReadingCaret, PrevReadingCaret); }

void Ttalk2e::InsertImeReadingIn(forms::CustomMemo& box, forms::Control& away, int& readingCaret,
                                 int& prevReadingCaret) {
  if (ImeReading.empty()) return;
  ImeComposing = false;
  const std::string reading = ReadingForInsertion();
  // Leaving the box ends a running composition and removes the hook.
  away.SetFocus();
  box.SetFocus();
  const std::string inserted = CheckBox58->Checked() ? Edit22->Text() + reading + Edit23->Text()
                                                     : RubyOpen() + reading + RubyClose();
  // Cut by the box's limit, the markup would break the display.
  if (!FitsIn(box, inserted)) {
    PostMessageLog(sj(u8"入力部がいっぱいなので、入力読みを挿入しませんでした。"));
    return;
  }
  if (CheckBox58->Checked()) {
    box.SetSelText(inserted);
  } else {
    const int caret = box.SelStart();
    // A stale start of the word never splits a character nor points past the text.
    const std::string all = box.Text();
    const int wordStart = static_cast<int>(
        text::CharStart(all, std::min(static_cast<size_t>(std::max(prevReadingCaret, 0)), all.size())));
    box.SetSelStart(wordStart);
    box.SetSelText(inserted);
    box.SetSelStart(wordStart <= caret ? caret + static_cast<int>(inserted.size()) : caret);
  }
  ImeReading.clear();
  prevReadingCaret = std::exchange(readingCaret, box.SelStart());
}

void Ttalk2e::RichEdit1Exit(forms::Component*) {
  // No input method here tells its conversion mode, so CheckBox109 has
  // nothing to read into SavedImeConversion.
  if (ReadingCaptureOn()) RemoveImeReadingHook();
}

void Ttalk2e::RichEdit1MouseUp(forms::Component*, forms::MouseButton, forms::ShiftState, int, int) {
  if (ReadingCaptureOn()) ReadingCaret = RichEdit1->SelStart();
}

void Ttalk2e::ShowReadingMemoNote(bool shown) {
  Ffkey_memo_9i->Label2->SetVisible(shown);
  Ffkey_memo_9i->Edit45->SetVisible(!shown);
  Ffkey_memo_9i->CheckBox1->SetVisible(!shown);
}

void Ttalk2e::CheckBox58Click(forms::Component*) {
  const bool ticked = CheckBox58->Checked();
  if (ticked) CheckBox59->SetChecked(false);
  ShowReadingMemoNote(ReadingCaptureOn());
  if (!ticked) return;
  PostOptionNotice(NoticeText(
      {u8"「下の文字で入力読みを囲う」のチェックを入れました。", u8"",
       u8"直前に漢字変換した漢字の入力読みを、Ｆ１キーで漢字の後に挿入します。",
       u8"入力読みは、下の欄の文字で囲います。",
       u8"入力済みの文をマウスや矢印キーで選択し、変換キーで再変換した時も、", u8"その入力読みを同じように後に挿入します。",
       u8"", u8"再変換の注意：", u8"・候補が出る時に選択範囲が勝手に広がる場合は、",
       u8"　日本語入力の再変換で選択範囲を広げるオプションを外してください。",
       u8"・変換中に矢印キーで変換範囲を変えると、入力読みは選択した文全体の読みになります。"}));
}

void Ttalk2e::CheckBox59Click(forms::Component*) {
  const bool ticked = CheckBox59->Checked();
  if (ticked) CheckBox58->SetChecked(false);
  ShowReadingMemoNote(ReadingCaptureOn());
  if (!ticked) return;
  PostOptionNotice(NoticeText(
      {u8" 「ルビにする（`r`sで囲う）」のチェックを入れました。", u8"",
       u8"直前に漢字変換した漢字の入力読みを、Ｆ１キーで漢字の前に挿入します。",
       u8"入力読みは、ルビの記号「‘ｒ」と「‘ｓ」で囲います。",
       u8"入力済みの文をマウスや矢印キーで選択し、変換キーで再変換した時も、", u8"その入力読みを同じように前に挿入します。",
       u8"表示するＰＣでは、「補助Ｗ１」の「ルビ送信」の「表示・送受信する」にチェックを入れてください。", u8"",
       u8"再変換の注意：", u8"・候補が出る時に選択範囲が勝手に広がる場合は、",
       u8"　日本語入力の再変換で選択範囲を広げるオプションを外してください。",
       u8"・変換中に矢印キーで変換範囲を変えると、入力読みは選択した文全体の読みになります。"}));
}

void Ttalk2e::CheckBox46Click(forms::Component*) {
  if (CheckBox46->Checked()) {
    if (!CheckBox_9s_34->Checked()) CheckBox_9s_34->SetChecked(true);
    return;
  }
  if (!Fsub_input_9i->CheckBox2->Checked()) TemplatePreroll().CheckBox29->SetChecked(false);
}

void Ttalk2e::Button73Click(forms::Component*) {
  Fsub_input_9i->SetBounds(0, 0, kRubyWindowWidth, kRubyWindowHeight);
  Fsub_input_9i->PageControl1->SetActivePage(Fsub_input_9i->TabSheet3);
  Fsub_input_9i->SetWindowState(forms::WindowState::Normal);
  Fsub_input_9i->Show();
}
