// The editor window: its creation values, its working roll and page window,
// the preview buttons, a finished roll to take formats from, and the
// contents list.
#include <algorithm>

#include "base/file_names.h"
#include "base/notice_text.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "slide_editor/slide_editer.h"
#include "slide_player/slide_mae_9s.h"
#include "slide_player/slide_roll_files.h"

namespace {

// A roll's text, a line break counted as two bytes.
size_t RollTextBytes(const text::Strings& roll) { return roll.Bytes() + 2 * static_cast<size_t>(roll.Count()); }

// Near the main window on a small screen, at the right and bottom of a larger one.
void PlaceEditorWindow(forms::Form& editor) {
  const forms::ScreenInfo& screen = forms::Screen();
  const int top = screen.Height < 751 ? talk2e->Top() + 50 : screen.Height - 725;
  const int left = screen.Width < 951 ? talk2e->Left() + 50 : screen.Width - 900;
  editor.SetBounds(left, top, 900, 700);
}

}  // namespace

void TF_slide_editer::PostLargeTextNotice(size_t bytes) {
  constexpr size_t kLargeTextBytes = 20000;
  if (bytes < kLargeTextBytes) return;
  talk2e->PostMessageLog(NoticeText({
      u8"読み込んだ前ロールは２０Ｋバイトを越えました。",
      u8"普通のパソコンは、１Ｍバイト以上を読み込んでも問題はありません。",
      u8"ただ稀に文字化けや前ロールの一部が欠落するパソコンがあります。",
      u8"あなたのパソコンで問題が無いか、本番前に一度チェックする事をお勧めします。",
      u8"もし不具合が出た場合は、Ｈａｎａｓｏ以外のソフトを止めるとか、前ロールを分割するなどしてください。",
  }));
}

// === Creation ===

void TF_slide_editer::FormCreate(forms::Component*) {
  PlaceEditorWindow(*this);
  LineState = SlideLineState{};
  LineState.FontName = sj(u8"ＭＳ Ｐゴシック");
  PageStartLine = PageEndLine = 0;
  FormatEdited = false;

  Edit22->SetText(",,,,,,,,,0,0,0,0,,,,");
  Edit19->SetText("/");
  StartWithBlankPage();
  LineKind.clear();
  CopiedPageCount = 0;
  RichEdit5->Lines().Clear();

  SetBuiltInFormats();

  CaretTextLoaded = false;
  SetFormatSymbolsToStart();
  ContinuationDirection = true;
  KeepDefaultFormats = false;
  ResolutionWidth = 640;
  ResolutionHeight = 480;

  // The preview keeps a picture a little larger than the screen, which
  // its control shows stretched.
  gfx::Bitmap& preview = Image1->Picture();
  preview.SetSize(forms::Screen().Width + 20, forms::Screen().Height + 20);
  preview.Canvas().Pen.Color = gfx::kWhite;
  preview.Canvas().Brush = {gfx::kWhite, gfx::BrushStyle::Solid};
  preview.Canvas().Rectangle({0, 0, preview.Width(), preview.Height()});
  Image1->Invalidate();
  LoadingFormatFile = false;
}

void TF_slide_editer::FormClose(forms::Component*, forms::CloseAction&) {
  MediaPlayer1->Close();
  // The framed screen gives back "行数・行間を自動調整" and the typist's layout
  // as they were before the slides.
  talk2e->ReturnToFramedScreen();
}

// The tab change of the caret pages (the timed flow and time writing stop
// off "編集"; "編集" with a caret text shows its page) belongs with those pages.
void TF_slide_editer::PageControl1Change(forms::Component*) {
  RadioButton61->SetChecked(true);
  const forms::TabSheet* shown = PageControl1->ActivePage();
  if (shown != TabSheet3) StopFlowOrTimeWriting();
  if (shown == TabSheet2) BuildFormatSample();
  if (shown == TabSheet3 && CaretTextLoaded) {
    RichEdit8->SetFocus();
    PreviewCaretPage();
    ShowCaretPageNumber();
  }
}

// === Working roll ===

// An empty roll (a conversion that refused its text) leaves no page loaded.
void TF_slide_editer::ShowFirstPage() {
  const text::Strings& roll = RichEdit2->Lines();
  if (roll.Count() == 0) {
    RichEdit1->Lines().Clear();
    Edit7->SetText("");
    PageStartLine = PageEndLine = 0;
    Label2->SetCaption("0");
    return;
  }
  int end = 1;
  while (end < roll.Count() && !IsPageHeader(roll[end])) ++end;
  LoadPageAt(0, end, 1);
}

void TF_slide_editer::PageTakenAsDefaults() {
  talk2e->PostMessageLog(sj(
      u8"今表示しているページの書式設定を読み込みます。\n\n"
      u8"１）「ページ全体書式」は「ページ全体」ページの設定をコピーします。\n"
      u8"２）「先頭行の書式」は、固定的に１行目の設定をコピーします。\n"
      u8"　　１行目で「ルビ」「画像」などを指定してあっても、そのまま設定にします。\n"
      u8"　　１行目が本文になっているページでボタンを押してください。\n"
      u8"３）「追加行の書式」は、\n"
      u8"　　「オフセットで無く」「画像で無く」\n"
      u8"　　「横位置」または「縦位置」が「座標で指定でない」\n"
      u8"　　２行以降の最初の行の設定をコピーします。\n"
      u8"４）「ルビ行の書式」は、\n"
      u8"　　「オフセット」で「画像で無く」\n"
      u8"　　「横位置」または「縦位置」が「座標で指定でない」\n"
      u8"　　２行以降の最初の行の設定をコピーします。\n\n"
      u8"＜注意＞\n"
      u8"スライドエディターで作ったスライド前ロールを読み込んでください。 \n"
      u8"スライド前ロールで作ったスライドの設定を読み込んだ場合は、表示が乱れる場合があります。"));
  BuildFormatSample();
}

// === Preview buttons ===

void TF_slide_editer::Button1Click(forms::Component*) { RenderCurrentPage(); }

// A page that erases with "stay" is filled all the same.
void TF_slide_editer::Button2Click(forms::Component*) {
  RenderPageHeader();
  ErasePage(SlideSurface(), "");
  CopyToPreview();
}

// "表示用" is chosen as the slide pre-roll's "枠無" chooses it: the typist's
// layout is kept for the return.
void TF_slide_editer::Button17Click(forms::Component*) {
  F_slide_mae_9s->ChooseDisplayOnlyForSlides();
  F_slide_mae_9s->EnterSlideMode();
  BringToFront();
}

// The framed screen gives back "行数・行間を自動調整" and the typist's layout
// as they were before the slides.
void TF_slide_editer::Button85Click(forms::Component*) {
  talk2e->ReturnToFramedScreen();
  BringToFront();
}

void TF_slide_editer::CheckBox8Click(forms::Component*) {
  const gfx::Color colour = CheckBox8->Checked() ? gfx::kBlue : gfx::kRed;
  Label2->SetFontColor(colour);
  Label3->SetFontColor(colour);
}

// The copy buffer is the caret pages'; without a caret text there is none.
void TF_slide_editer::Button58Click(forms::Component*) {
  if (!CaretTextLoaded) return;
  if (!CheckBox12->Checked())
    talk2e->PostMessageLog(sj(u8"「連続コピー」のチェックが入っていない時は初期化は不要です。"));
  RichEdit5->Lines().Clear();
  CopiedPageCount = 0;
  RichEdit8->SetFocus();
}

// === Formats from a finished roll ===

void TF_slide_editer::Button3Click(forms::Component*) {
  if (!AskForRollFile(*OpenDialog1)) return;
  const std::string& fileName = OpenDialog1->FileName;
  ReadSlideRollFileOffLoop(*this, fileName, [this, fileName](SlideTextFile&& file) {
    RichEdit1->Lines().Clear();
    RichEdit2->TakeLines(std::move(file.Lines));
    PostLargeTextNotice(RollTextBytes(RichEdit2->Lines()));
    Label1->SetCaption(BareName(fileName));
    PageStartLine = PageEndLine = 0;
    Label2->SetCaption("0");
    Edit1->SetText("1");
    LoadWithoutRefresh([this] { ShowNextPage(); });
    RenderCurrentPage();
    BuildSlideContents();
  });
}

void TF_slide_editer::Button106Click(forms::Component*) {
  LoadWithoutRefresh([this] { ShowNextPage(); });
  RenderCurrentPage();
}

void TF_slide_editer::Button107Click(forms::Component*) {
  LoadWithoutRefresh([this] { ShowPreviousPage(); });
  RenderCurrentPage();
}

void TF_slide_editer::Button54Click(forms::Component*) { TakePageAsDefaults(); }

// === Contents list ===

void TF_slide_editer::RichEdit3KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState) {
  if (Key == forms::vk::F1) {
    ShowSelectedPage();
  } else if (Key == forms::vk::Down || Key == forms::vk::Up) {
    // The list itself takes Up on its first line.
    if (!StepContentsCursor(Key == forms::vk::Down)) return;
  }
  Key = 0;
}
