// Screen modes of the main window: the frameless screen, the keys of the
// display-only layout, the word-processor screen with its buttons "ワ", "再"
// and "送", and the options that shape them.
#include <string>

#include "base/notice_text.h"
#include "main_window/feature_controls.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

constexpr gfx::Color kCorrectionModeColour = 255;  // RichEdit1 while correction mode is on

const std::string& NullLineWord() {
  static const std::string word = "$null$";
  return word;
}

const std::string& ScreenBlockTrailer() {
  static const std::string line = sj(u8"＜エラー＞行数違い！");
  return line;
}

}  // namespace

// Returns 1 when the word-processor screen refuses the switch, 0 once it is made. Whether
// PageControl1 is visible is the record of which screen is up; there is no separate flag.
int Ttalk2e::ToggleFrameless() {
  if (WordProcessorStage != 0) {
    PostMessageLog(sj(u8"ワープロ画面の時は、「枠なし」にできません。"));
    return 1;
  }
  ResizeSkipCount = 2;
  if (PageControl1->Visible())
    EnterFramelessScreen();
  else
    LeaveFramelessScreen();
  // Framed or not, the next F1 must find the key field.
  if (KeysOnKeyField()) FocusKeyField("ToggleFrameless");
  return 0;
}

void Ttalk2e::EnterFramelessScreen() {
  PageControl1->Hide();
  Image1->Hide();
  VideoPanel->Show();
  Image2->Show();
  SecondSurfaceActive = true;
  if (!ParallelMode()) CheckBox50->SetChecked(false);
  // Phase 0 makes the next tick start a fresh line: Timer1Timer takes a pending step and latches
  // the line geometry only there.
  Timer1->SetInterval(0);
  Scroll.ScrollPhase = 0;
  SetBorderStyle(forms::BorderStyle::None);
  // Must be saved before the box is cleared on the next line. LeaveFramelessScreen restores it
  // from here, and F3 in Edit77KeyDown reads it while the frameless screen is up.
  SavedAutoFitLines = CheckBox67->Checked();
  CheckBox67->SetChecked(false);
  RenderDisplay();
  RenderSecondDisplay();
}

void Ttalk2e::LeaveFramelessScreen() {
  PageControl1->Show();
  Image1->Show();
  VideoPanel->Hide();
  Image2->Hide();
  SecondSurfaceActive = false;
  SetBorderStyle(forms::BorderStyle::Sizeable);
  PutBufferAway();
  Timer1->SetInterval(0);
  Scroll.ScrollPhase = 0;
  CheckBox67->SetChecked(SavedAutoFitLines);
  RenderDisplay();
  if (OnFramedScreenBack) OnFramedScreenBack();
}

void Ttalk2e::Edit77KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState) {
  // Read before ToggleFrameless changes it, so the explanations come up only when the key is
  // pressed on the framed screen.
  const bool framed = PageControl1->Visible();
  switch (Key) {
    case forms::vk::F1:
      if (CheckBox81->Checked()) {
        if (framed)
          PostMessageLog(sj(u8"PCテイク時は、「枠なし」画面にはなりません。\n\n＜Ｆキーの機能＞\nＦ１：ノートに転記。\n"
                            u8"Ｆ２：再描画します。（「再」ボタン）\nＦ３：表示専用画面の大きさに合わせた動調整します。"));
      } else {
        if (framed)
          PostMessageLog(sj(u8"タグを消します。タグを表示させる（戻る）には、Ｆ１キーを押します。\n\n＜Ｆキーの機能＞\n"
                            u8"Ｆ１：タグとキャプション部が現れます。\nＦ２：再描画します。（「再」ボタン）\n"
                            u8"Ｆ３：表示専用画面の大きさに合わせた行数・行間に自動調整します。\n\n"
                            u8"★★「枠無し」画面の表示調整は、「設定送信」ウィンドで行ってください。★★"));
        ToggleFrameless();
      }
      break;
    case forms::vk::F2:
      ShowLatestLines();
      break;
    case forms::vk::F3:
      // Either tick is enough: on the frameless screen CheckBox67 has been cleared and the saved
      // value speaks for it.
      if (!SavedAutoFitLines && !CheckBox67->Checked()) {
        PostMessageLog(sj(u8"「表示１」ページの「行間を自動調整する」のチェックが入ってません。  "));
        return;
      }
      AutoLinesFromHeight();
      break;
    default:
      return;
  }
  Key = 0;
}

// Button12's caption is the state. "ワ" or "■" opens the screen, "止" starts correction, and
// anything else ends it and returns to "止". CloseWordProcessorScreen sets "ワ" again. Opening moves
// the caption on only with CheckBox60 ticked; otherwise the next press opens the screen once more.
int Ttalk2e::AdvanceWordProcessorScreen() {
  const std::string& stage = Button12->Caption();
  if (stage == sj(u8"ワ") || stage == sj(u8"■"))
    OpenWordProcessorScreen();
  else if (stage == sj(u8"止"))
    StartCorrectionMode();
  else
    EndCorrectionMode();
  return 0;
}

void Ttalk2e::OpenWordProcessorScreen() {
  // While this is 1, ToggleFrameless refuses, and AfterDisplayAppend moves BottomLine straight to
  // the line count instead of scrolling, unless CheckBox_9s_38 is ticked.
  WordProcessorStage = 1;
  Timer1->SetInterval(0);
  RichEdit2->SetLeft(Panel6->Left());
  RichEdit2->SetTop(Panel6->Top());
  // With the fixed layout ticked RichEdit2 is moved to the panel's corner but keeps its size.
  if (!CheckBox124->Checked()) {
    if (VerticalWriting()) {
      // Vertical writing takes the width from the panel's height. Image1, hidden here, comes back
      // in CloseWordProcessorScreen.
      RichEdit2->SetWidth(Panel6->Height());
      Image1->Hide();
    } else {
      RichEdit2->SetWidth(Panel6->Width());
    }
    RichEdit2->SetHeight(Panel6->Height());
  }
  RichEdit2->SetTabStop(true);
  if (CheckBox60->Checked()) {
    Button14->Show();
    RichEdit27->SetLeft(75);
    // The left 75 pixels are kept free beside RichEdit27; RichEdit1 gives them up only in layout
    // 1. A panel 800 wide leaves 725.
    if (InputLayout == 1) {
      RichEdit1->SetLeft(75);
      RichEdit1->SetWidth(Panel6->Width() - 75);
    } else {
      RichEdit1->SetWidth(Panel6->Width());
    }
    RichEdit27->SetWidth(Panel6->Width() - 75);
    Button12->SetCaption(sj(u8"止"));
  }
  if (PageControl1->ActivePage() == TabSheet1) RichEdit1->SetFocus();
}

void Ttalk2e::StartCorrectionMode() {
  CheckBox85->SetChecked(true);
  RichEdit1->SetColor(kCorrectionModeColour);
  RichEdit1->SetTabStop(false);
  RichEdit2->SetFocus();
  Button12->SetCaption(sj(u8"動"));
}

void Ttalk2e::EndCorrectionMode() {
  CheckBox85->SetChecked(false);
  RestoreInputBox();
  RichEdit1->SetFocus();
  Button12->SetCaption(sj(u8"止"));
}

// Undoes the colour and tab stop set by StartCorrectionMode. It sets fixed values, so callers may
// run it whether or not correction was on.
void Ttalk2e::RestoreInputBox() {
  RichEdit1->SetColor(ColorDialog2->SelColor);
  RichEdit1->SetTabStop(true);
}

int Ttalk2e::CloseWordProcessorScreen() {
  WordProcessorStage = 0;
  Image1->Show();
  Button12->SetCaption(sj(u8"ワ"));
  RestoreInputBox();
  // AfterDisplayAppend does not reach AccelerateOnBacklog while it follows the word-processor
  // screen, so an acceleration begun before that has to be ended here.
  if (Scroll.ScrollAccelerated) ReturnToBaseScrollStep();
  PutBufferAway();
  ShowNewestLines();
  AutoFitLines();
  RenderDisplay();
  PlaceInputRowAtRest();
  RichEdit1->SetFocus();
  return 0;
}

void Ttalk2e::Button12Click(forms::Component*) { AdvanceWordProcessorScreen(); }

void Ttalk2e::Button13Click(forms::Component*) {
  // With CheckBox_9s_38 ticked the word-processor screen stays open and both surfaces are only
  // redrawn.
  if (!CheckBox_9s_38->Checked()) {
    CloseWordProcessorScreen();
    return;
  }
  ShowNewestLines();
  RenderDisplay();
  RenderSecondDisplay();
  RichEdit1->SetFocus();
  PostMessageLog(sj(u8"「２ｎｄモニター用表示」に表示している時は、「ワ」ボタンを押すと、 \n"
                    u8"「２ｎｄモニター用表示」を再描画します。「スムーズ画面」に戻るには\n"
                    u8"「補助Ｗ」ページの「2ndモニターＷに表示する」のチェックを外してください。"));
}

void Ttalk2e::Button14Click(forms::Component*) {
  if (ParallelMode()) {
    PostOptionNotice(sj(u8"「送」ボタン修正は、「通訳二人入力時は使用できません。"));
    return;
  }
  // Sending ends a running correction first, as EndCorrectionMode does; the focus moves at the end
  // instead.
  if (Button12->Caption() == sj(u8"動")) {
    Button12->SetCaption(sj(u8"止"));
    CheckBox85->SetChecked(false);
    RestoreInputBox();
  }
  // The end mark comes off before the rows are sent, so that it does not travel with them. It goes
  // back only if one was really removed, so none is added to a text that had none.
  const bool marked = PositionMarks() && TakeOffEndMark();
  const int total = Scroll.LineTotal;
  SendCorrectedScreen();
  if (marked) PutBackEndMark();
  ResetLineState();
  // Uses the total read before the mark went back: 40 lines and 8 rows give 48. Timer1Timer
  // advances only while BottomLine is below LineTotal.
  Scroll.BottomLine = total + Scroll.VisibleLinesCopy;
  RichEdit1->SetFocus();
}

// Only a mark that is there comes off: "◆" ending the last line in
// blank-line-only mode, a last line "■" otherwise.
bool Ttalk2e::TakeOffEndMark() {
  const std::string_view last = Display->LastLine();
  if (BlankLineMode()) {
    // Compares the last whole character, because in CP932 the final two bytes of a line may belong
    // to two different characters.
    if (last.empty() || last.substr(text::LastCharStart(last)) != sj(u8"◆")) return false;
    // Counted from the end, the text closes with the two-byte mark and a two-byte line break: only
    // the mark goes, and the line keeps its break.
    return Display->Erase(Display->Length() - 4, 2) > 0;
  }
  if (last != sj(u8"■")) return false;
  // Here the four bytes are the line break before the mark and the mark itself, so the whole line
  // disappears while the final break stays.
  return Display->Erase(Display->Length() - 6, 4) > 0;
}

// Mirrors TakeOffEndMark: "◆" is joined to the existing last line, "■" gets a line of its own.
// Both must see the same BlankLineMode.
void Ttalk2e::PutBackEndMark() {
  if (BlankLineMode())
    Display->JoinToLastLine(sj(u8"◆"));
  else
    Display->AddLine(sj(u8"■"));
}

// The last rows as one correction block; a row before the buffer's start or
// empty travels as "$null$".
void Ttalk2e::SendCorrectedScreen() {
  if (!OnSendCorrectionLine) return;
  const int rows = Scroll.VisibleLinesCopy, total = Scroll.LineTotal;
  for (int i = 0; i < rows; ++i) {
    const std::string& line = DisplayLine(total - rows + i);
    OnSendCorrectionLine(line.empty() ? NullLineWord() : line);
  }
  // Sent after the rows even when all of them were empty; it closes the block.
  OnSendCorrectionLine(ScreenBlockTrailer());
}

// Ticking also clears CheckBox66 and CheckBox9; unticking only hides the button and does not bring
// those two back.
void Ttalk2e::CheckBox60Click(forms::Component*) {
  if (!CheckBox60->Checked()) {
    Button14->Hide();
    return;
  }
  Button14->Show();
  CheckBox66->SetChecked(false);
  UntickWithNotice(CheckBox9, {u8"「表示1」ページの「平行表示」のチェックを外しました。"});
}

// Copies the tick to the sub-input window, then sets the options that depend on it. Automatic row
// fitting on resize is always the opposite of this box, and RadioButton4 and RadioButton5 show
// only while it is clear.
void Ttalk2e::CheckBox124Click(forms::Component*) {
  SubInput().CheckBox3->SetChecked(CheckBox124->Checked());
  if (!CheckBox124->Checked()) {
    CheckBox_9s_44->SetChecked(true);
    PostOptionNotice(sj(u8"「行数・桁数固定」チェックを外したので「ウィンドリサイズ時に行数を自動調整する。」チェックをいれました。"));
    RadioButton4->Show();
    RadioButton5->Show();
    if (PageControl1->ActivePage() != TabSheet1) PageControl1->SetActivePage(TabSheet1);
    ResetDisplayLayout();
    return;
  }
  CheckBox_9s_15->SetChecked(true);
  PostOptionNotice(sj(u8"「行数・桁数固定」チェックを入れたので「背景表示(JPG可）」チェックも入れました。"));
    CheckBox_9s_44->SetChecked(false);
    PostOptionNotice(sj(u8"「行数・桁数固定」チェックを入れたので「ウィンドリサイズ時に行数を自動調整する。」チェックを外しました。"));
    PostOptionNotice(sj(u8"「枠無し画面」にすると拡大表示します。"));
    if (OnRefreshDisplaySettingsPage) OnRefreshDisplaySettingsPage();
    RadioButton4->Hide();
    RadioButton5->Hide();
    PageControl1->SetActivePage(TabSheet1);
    // Ticking a button that is already ticked changes nothing, so in that case the key field is
    // shown directly.
    if (RadioButton13->Checked())
      ShowKeyField("CheckBox124");
    else
      RadioButton13->SetChecked(true);
    if (!BackgroundOneLoaded()) ClearBackgroundPicture1();
}

void Ttalk2e::Edit18Change(forms::Component*) {
    // Text set during startup is not passed on; the sub-input window follows only later changes.
    if (StartupComplete) SubInput().Edit18->SetText(Edit18->Text());
}

void Ttalk2e::Edit19Change(forms::Component*) {
    if (StartupComplete) SubInput().Edit19->SetText(Edit19->Text());
}
