// The slide pre-roll window as a whole, and the commands that edit its roll:
// pages, lines, the title, the display buttons and the defaults.
#include <algorithm>
#include <optional>

#include "base/notice_text.h"
#include "base/time_text.h"
#include "main_window/talk2e.h"
#include "main_window/window_restore.h"
#include "platform/graphics/font_engine.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "slide_player/slide_fields.h"
#include "slide_player/slide_mae_9s.h"

namespace {

// The index in RichEdit1 of the line that Edit1 numbers (-1 for a number
// below 1, as on a page without lines); nothing while the box does not hold
// a number.
std::optional<int> LineIndexOf(const forms::Edit& lineNumber) {
  const std::optional<int> number = text::ParseInt(lineNumber.Text());
  if (!number) return std::nullopt;
  return std::max(*number, 0) - 1;
}

void SelectWhole(forms::Edit& box) {
  box.SetFocus();
  box.SelectAll();
}

}  // namespace

// === Form events ===

void TF_slide_mae_9s::FormClose(forms::Component*, forms::CloseAction&) {
  StopTimedPlay();
  MediaPlayer1->Close();
  // The framed screen gives back the typist's layout (GiveBackInputLayout).
  talk2e->ReturnToFramedScreen();
}

void TF_slide_mae_9s::FormResize(forms::Component*) { RestoreWhenMinimised(*this); }

// One step a tick, so that each tab is laid out once before the user sees it.
void TF_slide_mae_9s::Timer1Timer(forms::Component*) {
  switch (TabWalkStep) {
    case 0: PageControl1->SetActivePage(TabSheet1); break;
    case 1: PageControl2->SetActivePage(TabSheet3); break;
    case 2: break;
    case 3: PageControl2->SetActivePage(TabSheet4); break;
    case 4: PageControl1->SetActivePage(TabSheet2); break;
    case 5: PageControl2->SetActivePage(TabSheet8); break;
    case 6:
      RadioButton53->SetChecked(true);
      RadioButton55->SetChecked(true);
      break;
    default: Timer1->SetInterval(0); return;
  }
  ++TabWalkStep;
}

void TF_slide_mae_9s::PageControl1Change(forms::Component*) {
  StopTimedPlay();
  if (PageControl1->ActivePage() != TabSheet2) return;
  ComposeHeaderFromEditor();
  ComposeLineFromEditor();
  StoreCurrentPage();
  BuildSlideContents();
}

// === Pages ===

int TF_slide_mae_9s::GoNextPage() {
  MarkAndApply();
  ShowNextPage();
  RenderCurrentPage();
  return 0;
}

int TF_slide_mae_9s::GoPreviousPage() {
  if (PageNumber() <= 1) return 0;
  MarkAndApply();
  ShowPreviousPage();
  RenderCurrentPage();
  return 0;
}

void TF_slide_mae_9s::Button6Click(forms::Component*) {
  GoNextPage();
  StoreReachedPage();
}

void TF_slide_mae_9s::Button7Click(forms::Component*) {
  GoPreviousPage();
  StoreReachedPage();
}

// Every page reached with the buttons goes back into the roll in the composed form.
void TF_slide_mae_9s::StoreReachedPage() {
  if (!Edit31->Text().empty()) {
    Edit31->SetText(NormalizeTimeText(Edit31->Text()));
    MarkAndApply();
  }
  ShowLinePicture();
}

// The new page stands in the roll as a bare header and an empty line until
// the next store writes what the editor composed.
void TF_slide_mae_9s::Button14Click(forms::Component*) {
  MarkAndApply();
  text::Strings& roll = RichEdit2->Lines();
  roll.Add("----,,,,,,,,,");
  roll.Add("");
  while (ShowNextPage() == 0) {
  }
  ShowPreviousPage();
  ShowNextPage();
  ApplyPageDefaults();
  PageControl2->SetActivePage(TabSheet3);
  if (CheckBox4->Checked())
    Edit8->SetText(Edit24->Text() + std::to_string(PageNumber()) + sj(u8"ページ:"));
  else
    Edit8->SetText(" ");
  SelectWhole(*Edit8);
  if (!CheckBox2->Checked()) Edit8->SetSelStart(static_cast<int>(Edit8->Text().size()));
  ComposeHeaderFromEditor();
  ComposeLineFromEditor();
  RenderCurrentPage();
  ShowLinePicture();
}

// The editor stays on its page, which now has the next number.
void TF_slide_mae_9s::Button10Click(forms::Component*) {
  MarkAndApply();
  text::Strings& roll = RichEdit2->Lines();
  const int at = std::clamp(PageStartLine, 0, roll.Count());
  const std::string mark = CheckBox4->Checked() ? Edit24->Text() : std::string();
  roll.Insert(at, sj(u8"前に挿入したページ") + Edit23->Text());
  roll.Insert(at, "-" + mark + sj(u8"前挿入ページ:") + Edit22->Text());
  PageStartLine += 2;
  PageEndLine += 2;
  Label2->SetCaption(std::to_string(PageNumber() + 1));
}

// No store before: the page as the roll holds it goes.
void TF_slide_mae_9s::Button13Click(forms::Component*) {
  text::Strings& roll = RichEdit2->Lines();
  const int start = std::clamp(PageStartLine, 0, roll.Count());
  const int end = std::clamp(PageEndLine, start, roll.Count());
  roll.BeginUpdate();
  for (int n = start; n < end; ++n) roll.Delete(start);
  roll.EndUpdate();
  if (Label2->Caption() == "1") {
    if (roll.Count() == 0) {
      // A fresh default page, which the next store writes into the empty roll.
      PageStartLine = PageEndLine = 0;
      ApplyPageDefaults();
      Edit8->SetText("");
      ComposeHeaderFromEditor();
      ComposeLineFromEditor();
    } else {
      const auto header = std::find_if(roll.Lines().begin(), roll.Lines().end(), IsPageHeader);
      PageStartLine = 0;
      PageEndLine = static_cast<int>(header - roll.Lines().begin());
    }
    ShowNextPage();
    ShowPreviousPage();
    Label2->SetCaption("1");
  } else {
    ShowPreviousPage();
    ShowNextPage();
  }
  RenderCurrentPage();
  ShowLinePicture();
}

// === Lines ===

void TF_slide_mae_9s::Button8Click(forms::Component*) {
  MarkAndApply();
  const std::optional<int> index = LineIndexOf(*Edit1);
  if (!index) return;
  text::Strings& lines = RichEdit1->Lines();
  lines.Insert(std::clamp(*index, 0, lines.Count()), sj(u8"この行に書き込みます"));
  ApplyAddedLineDefaults();
  Edit5->SetText(sj(u8"行を挿入しました"));
  SelectWhole(*Edit5);
  ShowLinePicture();
}

void TF_slide_mae_9s::Button9Click(forms::Component*) {
  MarkAndApply();
  text::Strings& lines = RichEdit1->Lines();
  if (lines.Count() > 0 && lines[lines.Count() - 1].starts_with(','))
    lines.Put(lines.Count() - 1, sj(u8"最後の空行に書込ます"));
  else
    lines.Add(sj(u8"最後に行を追加しました。"));
  Edit1->SetText(std::to_string(lines.Count()));
  ApplyAddedLineDefaults();
  SelectWhole(*Edit5);
  ShowLinePicture();
}

// A page keeps one line at least: its only line deleted gives way to an
// empty line with the added-line defaults, so that Edit1 stays at 1.
void TF_slide_mae_9s::Button15Click(forms::Component*) {
  const std::optional<int> index = LineIndexOf(*Edit1);
  text::Strings& lines = RichEdit1->Lines();
  if (!index || *index < 0 || *index >= lines.Count()) return;
  lines.Delete(*index);
  if (lines.Count() == 0) {
    lines.Add(Edit25->Text());
    Edit1->SetText("1");
  }
  ParseLineToEditor();
  MarkAndApply();
  ShowLinePicture();
}

void TF_slide_mae_9s::Edit5KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState) {
  const std::optional<int> index = LineIndexOf(*Edit1);
  switch (Key) {
    case forms::vk::Return:
      if (!index || *index < 0 || *index >= RichEdit1->Lines().Count()) break;
      if (Edit5->Text().empty()) Edit5->SetText(" ");
      ComposeLineFromEditor();
      RichEdit1->Lines().Insert(*index + 1, "");
      Edit1->SetText(std::to_string(*index + 2));
      ApplyAddedLineDefaults();
      Edit5->SetText(sj(u8"Enterで保存し新行追加した。"));
      SelectWhole(*Edit5);
      break;
    case forms::vk::Up:
      if (index && *index > 0) Edit1->SetText(std::to_string(*index));
      break;
    case forms::vk::Down:
      // At the last line the loader steps the number back.
      if (index && *index <= RichEdit1->Lines().Count()) Edit1->SetText(std::to_string(*index + 2));
      break;
    case forms::vk::PageUp: GoPreviousPage(); break;
    case forms::vk::PageDown: GoNextPage(); break;
    default: return;
  }
  Key = 0;
}

// The line follows the typing on the screen; the roll takes it at the next store.
void TF_slide_mae_9s::Edit5KeyUp(forms::Component*, uint16_t&, forms::ShiftState) {
  ComposeLineFromEditor();
  RenderPageHeader();
  talk2e->FillWithDisplayColour(*talk2e->Image2);
  RenderCurrentPage();
  ShowLinePicture();
}

// Moving to another line stores nothing: the loader's events find no pending edit.
void TF_slide_mae_9s::UpDown1Changing(forms::Component*, bool&) { PendingEdit = false; }

void TF_slide_mae_9s::UpDown1Click(forms::Component*) {
  PendingEdit = false;
  ShowLinePicture();
}

void TF_slide_mae_9s::UpDown1Enter(forms::Component*) { PendingEdit = false; }

void TF_slide_mae_9s::Edit8KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState) {
  if (Key != forms::vk::Return) return;
  PageControl2->SetActivePage(TabSheet4);
  if (CheckBox2->Checked()) Edit5->SetText(Edit8->Text());
  Edit5->SetFocus();
}

// === Display buttons ===

void TF_slide_mae_9s::Button1Click(forms::Component*) {
  TakeOverFramedWindowForOwnPage();
  RenderCurrentPage();
  RichEdit3->SetFocus();
}

void TF_slide_mae_9s::Button2Click(forms::Component*) {
  RenderPageHeader();
  talk2e->FillWithDisplayColour(*talk2e->Image2);
  CopyToPreview();
  RichEdit3->SetFocus();
}

void TF_slide_mae_9s::Button17Click(forms::Component*) {
  ChooseDisplayOnlyForSlides();
  EnterSlideMode();
  BringToFront();
  RichEdit3->SetFocus();
}

void TF_slide_mae_9s::CheckBox1Click(forms::Component*) {
  if (Visible()) RichEdit3->SetFocus();
}

void TF_slide_mae_9s::CheckBox3Click(forms::Component*) {
  if (Visible()) RichEdit3->SetFocus();
}

void TF_slide_mae_9s::CheckBox5Click(forms::Component*) {
  if (Visible()) RichEdit3->SetFocus();
}

// === The roll's "消去" ===

void TF_slide_mae_9s::Button20Click(forms::Component*) {
  RichEdit1->Lines().Clear();
  text::Strings& roll = RichEdit2->Lines();
  roll.Clear();
  Label1->SetCaption(sj(u8"消去"));
  PageStartLine = PageEndLine = 0;
  roll.Add(sj(u8"-----1ページ：,clWhite,,,,,,,,,,0,0,,,,"));
  roll.Add(" " + Edit23->Text());
  Label2->SetCaption("0");
  Edit1->SetText("1");
  ShowNextPage();
  RenderCurrentPage();
  BuildSlideContents();
}

// === Defaults ===

int TF_slide_mae_9s::ApplyPageDefaults() {
  LoadHeaderKeepingTitle(Edit22->Text());
  RichEdit1->Lines().Assign({" " + Edit23->Text()});
  ParseLineToEditor();
  return 0;
}

int TF_slide_mae_9s::ApplyAddedLineDefaults() {
  LoadLineKeepingText(Edit25->Text());
  return 0;
}

// The defaults keep a page's or a line's format: everything after its first field.
void TF_slide_mae_9s::Button16Click(forms::Component*) {
  ComposeHeaderFromEditor();
  Edit22->SetText(WithoutFirstField(Edit7->Text()));
  if (const std::optional<std::string> format = CurrentLineFormat()) Edit23->SetText(*format);
}

void TF_slide_mae_9s::Button18Click(forms::Component*) { TakeDefaultsIntoCurrentPage(); }

void TF_slide_mae_9s::Button26Click(forms::Component*) {
  if (const std::optional<std::string> format = CurrentLineFormat()) Edit25->SetText(*format);
}

std::optional<std::string> TF_slide_mae_9s::CurrentLineFormat() {
  ComposeLineFromEditor();
  const std::optional<int> index = LineIndexOf(*Edit1);
  const text::Strings& lines = RichEdit1->Lines();
  if (!index || *index < 0 || *index >= lines.Count()) return std::nullopt;
  return WithoutFirstField(lines[*index]);
}

void TF_slide_mae_9s::Button27Click(forms::Component*) {
  ApplyAddedLineDefaults();
  MarkAndApply();
}

// The first line's face is the default face as drawn here; the notice names it.
void TF_slide_mae_9s::Button25Click(forms::Component*) {
  const std::string face = gfx::fonts::DefaultDrawingFamily();
  Edit22->SetText(",clWhite,,0,0,640,480,,,");
  Edit23->SetText(",20,20,36,clBlack,,,,,," + face);
  Edit25->SetText(",,r1.5,,,c,c,,,,");
  Edit43->SetText(",o0,o-20,18,,c,c,,,,");
  TakeDefaultsIntoCurrentPage();
  talk2e->PostMessageLog(text::ReplaceAll(NoticeText(
      {u8"規定値を「横書きのルビ付」の初期値にしました。", u8"",
       u8"１）「ページ規定値」は「白で消す」「背景画なし」「時間指定なし」、ウィンド位置は（０，０）、横縦は６４０×４８０です。",
       u8"２）「１行目規定値」は、行頭位置は（２０，２０）、黒文字、３６ポ、「ＭＳ Ｐゴシック」の固定で、他は前行と同じです。",
       u8"３）「追加行規定値」は、「改行幅」は１．５、他は前行と同じです。",
       u8"４）「ルビ行（オフセット）」は、横０、縦－２０、１８ポの固定、他は前行と同じです。", u8"", u8"＜注意＞",
       u8"フォント色や位置が「１行目規定値」で決め撃ちになっているので、１ページを変更しても",
       u8"２ページ以降に反映されません。反映させたい時は、「１行目規定値」を「前と同じ」にしてください。"}),
      gfx::DefaultFontName(), face));
}
