// The presets of the default lines, the defaults taken from the page shown,
// the ruby-line defaults, and the options of the window.
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/graphics/font_engine.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "slide_player/slide_fields.h"
#include "slide_player/slide_mae_9s.h"

namespace {

// The four default lines of the tab "規定値", each without its first field.
struct DefaultLines {
  // The leading comma stands for the empty first field, so the others keep the numbers they have
  // in a whole line: in ",clWhite,,0,0,640,480" field 1 is the erase colour and fields 3 to 6 are
  // the window's left, top, width and height, as DrawPageHeader reads them.
  const char8_t* Page;
  const char8_t* FirstLine;
  const char8_t* AddedLine;
  const char8_t* RubyLine;
  // The first line ends with the default face for vertical writing ("@"),
  // as it is drawn here.
  bool FirstLineNamesVerticalFace = false;
};

// Traced through DrawPageLine, the first line puts x at 600 and y at 20. An added line's "r1.5"
// steps 1.5 font heights to the left with y unchanged, and a ruby line after the first one lands
// at x 620, y 20. The first line's empty edge field sets the remembered edge width to 0, so the
// "c" of the lines after it draws no edge until some line sets one.
constexpr DefaultLines kVerticalWithRuby{
    u8",clWhite,,0,0,640,480,,,,,,,,,,",
    u8",600,20,36,clBlack,,,j,,,",
    u8",r1.5,,,,c,c,j,,,",
    u8",o20,o0,18,,c,c,j,,,",
    true,
};

// Empty fields fall back on LineState, which outlives a page, unlike the LinePass that each
// drawing starts anew; the first line therefore takes its x from whatever was drawn last. An added
// line's "r1" goes one line height down, and "o-20" puts the ruby 20 pixels above its line, at y 0
// for a line at 20.
constexpr DefaultLines kHorizontalWithoutRuby{
    u8",,,,,,,,,,,0,0,,,,",
    u8",,20,,,c,c,,,,",
    u8",,r1,,,c,c,,,,",
    u8",o0,o-20,18,,c,c,,,,",
};

// Fields of a content line that tell what kind of line it is.
constexpr size_t kLineX = 1, kLineY = 2, kPictureWidth = 8;

// One "o" in either coordinate is enough, the same test by which DrawPageLine treats a line as an
// offset line.
bool IsOffsetLine(const SlideFields& line) { return line[kLineX].starts_with('o') || line[kLineY].starts_with('o'); }

// The width alone decides, as in DrawPageLine, which draws a picture as soon as this field is
// filled.
bool IsPictureLine(const SlideFields& line) { return !line[kPictureWidth].empty(); }

// "座標で指定": a position of its own. An empty position (the previous
// line's) and the "c", "r" and "o" positions follow other lines.
bool IsPlainCoordinate(const std::string& position) {
  return !position.empty() && position[0] != 'c' && position[0] != 'r' && position[0] != 'o';
}

// A line that follows the line before it: the model of an added line.
bool IsAddedLineModel(const SlideFields& line) {
  // One following coordinate is enough: "r1.5" with an empty y qualifies, and so does an empty x
  // with y 20, but 600 with 20 does not.
  return !IsOffsetLine(line) && !IsPictureLine(line) &&
         (!IsPlainCoordinate(line[kLineX]) || !IsPlainCoordinate(line[kLineY]));
}

// An offset line is placed from the line before it, so any text offset line
// is a ruby-line model, the presets' ruby lines included.
bool IsRubyLineModel(const SlideFields& line) { return IsOffsetLine(line) && !IsPictureLine(line); }

}  // namespace

int SlideEngine::TakePageAsDefaults() {
  const std::string& tooManyCommas = sj(u8"この行はカンマが多すぎる!");
  ComposeHeaderFromEditor();
  ReportExtraCommas(SplitSlideFields(Edit7->Text()), tooManyCommas);
  Edit22->SetText(WithoutFirstField(Edit7->Text()));

  ComposeLineFromEditor();
  const text::Strings& lines = RichEdit1->Lines();
  // Line 1 is taken whatever it holds (ruby, picture).
  if (lines.Count() > 0) {
    ReportExtraCommas(SplitSlideFields(lines[0]), tooManyCommas);
    Edit23->SetText(WithoutFirstField(lines[0]));
  }
  bool addedTaken = false, rubyTaken = false;
  // The first match of each kind wins, and the search ends once both are found, so lines beyond
  // that are not checked for extra commas. A kind that the page lacks leaves its default field as
  // it was. No line can serve as both, because the two models differ on the offset test.
  for (int n = 1; n < lines.Count() && !(addedTaken && rubyTaken); ++n) {
    const SlideFields fields = SplitSlideFields(lines[n]);
    ReportExtraCommas(fields, tooManyCommas);
    if (!addedTaken && IsAddedLineModel(fields)) {
      Edit25->SetText(WithoutFirstField(lines[n]));
      addedTaken = true;
    }
    if (!rubyTaken && IsRubyLineModel(fields)) {
      Edit43->SetText(WithoutFirstField(lines[n]));
      rubyTaken = true;
    }
  }
  ShowLineNumber(1);
  PageTakenAsDefaults();
  return 0;
}

namespace {

// All four fields are overwritten before TakeDefaultsIntoCurrentPage runs, so the page never meets
// a mixture of old and new defaults.
void PutPreset(TF_slide_mae_9s& w, const DefaultLines& preset) {
  w.Edit22->SetText(sj(preset.Page));
  // The vertical preset's first line ends in its tenth comma, so the face appended here becomes
  // field 10, which SetLineFont reads as the font name.
  w.Edit23->SetText(sj(preset.FirstLine) + (preset.FirstLineNamesVerticalFace ? VerticalDefaultFace() : ""));
  w.Edit25->SetText(sj(preset.AddedLine));
  w.Edit43->SetText(sj(preset.RubyLine));
  w.TakeDefaultsIntoCurrentPage();
}

}  // namespace

// The notice names the face the first line was given.
void TF_slide_mae_9s::Button38Click(forms::Component*) {
  PutPreset(*this, kVerticalWithRuby);
  // The text spells out one face name; the replacement takes effect only where "@" plus the
  // default font name matches that spelling.
  talk2e->PostMessageLog(text::ReplaceAll(sj(
      u8"規定値を「縦書きのルビ付」の初期値にしました。\n\n"
      u8"１）「ページ規定値」は「白で消す」「背景画なし」「時間指定なし」、ウィンド位置は（０，０）、横縦は６４０×４８０です。\n"
      u8"２）「１行目規定値」は、行頭位置は（６００，２０）、黒文字、３６ポ、「@ＭＳ Ｐゴシック」の固定で、他は前行と同じです。\n"
      u8"３）「追加行規定値」は、「改行幅」は１．５、他は前行と同じです。\n"
      u8"４）「ルビ行（オフセット）」は、横２０、縦０、１８ポの固定、他は前行と同じです。\n\n"
      u8"＜注意＞\n"
      u8"フォント色や位置が「１行目規定値」で決め撃ちになっているので、１ページを変更しても\n"
      u8"２ページ以降に反映されません。反映させたい時は、「１行目規定値」を「前と同じ」にしてください。"),
      "@" + gfx::DefaultFontName(), VerticalDefaultFace()));
}

void TF_slide_mae_9s::Button55Click(forms::Component*) {
  PutPreset(*this, kHorizontalWithoutRuby);
  talk2e->PostMessageLog(sj(
      u8"規定値を初期値（横書きのルビなし）にしました。\n\n"
      u8"１）「ページ規定値」は「同じで消す」「背景画なし」「時間指定なし」、「位置と大きさ」は「動かさない」です。\n"
      u8"２）「１行目規定値」は、行頭の横位置は「前行と同じ」縦位置は２０、他は前行と同じです。\n"
      u8"３）「追加行規定値」は、「改行幅」は１、他は前行と同じです。\n"
      u8"４）「ルビ行（オフセット）」は、横０、縦－２０、１８ポの固定、他は前行と同じです。\n\n"
      u8"＜注意＞\n"
      u8"フォント色や位置などか「前行と同じ」になっているので、１ページを変更すれば２ページ以降に反映されます。\n\n"
      u8"＜★特に注意★＞\n"
      u8"「前と同じ」とは、「前のページ」ではなくて、「前に表示したページ」という意味です。 \n"
      u8"直前に「縦書き」などを表示して、「横位置」を画面右端に設定していると、それを引き継ぎます。"));
}

void TF_slide_mae_9s::Button53Click(forms::Component*) { TakePageAsDefaults(); }

// Called last by TakePageAsDefaults, after the fields have been filled; it only explains the
// choice and changes no default.
void TF_slide_mae_9s::PageTakenAsDefaults() {
  talk2e->PostMessageLog(sj(
      u8"今表示しているページの設定を規定値にします。\n\n"
      u8"１）「ページ規定値」は「ページ全体」ページの設定をコピーします。\n"
      u8"２）「１行目規定値」は、固定的に１行目の設定をコピーします。\n"
      u8"　　１行目で「ルビ」「画像」などを指定してあっても、そのまま規定値にします。\n"
      u8"　　１行目が本文になっているページでボタンを押してください。\n"
      u8"３）「追加行規定値」は、\n"
      u8"　　「オフセットで無く」「画像で無く」\n"
      u8"　　「横位置」または「縦位置」が「座標で指定でない」\n"
      u8"　　２行以降の最初の行の設定をコピーします。\n"
      u8"４）「ルビ行（オフセット）」は、\n"
      u8"　　「オフセット」で「画像で無く」\n"
      u8"　　「横位置」または「縦位置」が「座標で指定でない」\n"
      u8"　　２行以降の最初の行の設定をコピーします。\n\n"
      u8"＜注意＞\n"
      u8"意図しない設定が規定値に読み込まれた場合は、「規定値」ページで「個別指定」してください。"));
}

// Takes the current line's format as the ruby default, the opposite direction to Button29Click;
// without a format, Edit43 stays as it is.
void TF_slide_mae_9s::Button12Click(forms::Component*) {
  if (const std::optional<std::string> format = CurrentLineFormat()) Edit43->SetText(*format);
}

void TF_slide_mae_9s::Button29Click(forms::Component*) {
  LoadLineKeepingText(Edit43->Text());
  MarkAndApply();
  if (PageControl2->ActivePage() == TabSheet4) {
    Edit5->SetFocus();
    Edit5->SetSelStart(static_cast<int>(Edit5->Text().size()));
  }
  ShowLinePicture();
}

void TF_slide_mae_9s::CheckBox8Click(forms::Component*) {
  const gfx::Color colour = CheckBox8->Checked() ? gfx::kBlue : gfx::kRed;
  Label2->SetFontColor(colour);
  Label3->SetFontColor(colour);
  FocusContentsListWhenShown();
}

// CheckBox11 does more than hide the preview: RenderCurrentPage draws nothing while it is off.
// Checking it again does not draw by itself, so the preview keeps its last picture until the next
// page drawing.
void TF_slide_mae_9s::CheckBox11Click(forms::Component*) {
  Image1->SetVisible(CheckBox11->Checked());
  FocusContentsListWhenShown();
}

void TF_slide_mae_9s::CheckBox6Click(forms::Component*) { FocusContentsListWhenShown(); }

// The check box handlers also end here when the window is hidden; their settings then still apply,
// but the focus is left alone.
void TF_slide_mae_9s::FocusContentsListWhenShown() {
  if (Visible()) RichEdit3->SetFocus();
}

void TF_slide_mae_9s::Button52Click(forms::Component*) {
  SaveLinesAsText(*talk2e->SaveDialog1, sj(u8"説明ページ.txt"), *RichEdit4);
}

std::vector<std::string> TF_slide_mae_9s::SlideHelpText() {
  static constexpr const char8_t* kLines[] = {
      u8"【スライド前ロールの使い方】",
      u8"",
      u8"■作る・直す（「作成・修正」ページ）",
      u8"・「前ページ」「次ページ」でページを移ります。ページの設定は移る時に保存されます。",
      u8"・「ﾍﾟｰｼﾞを最後に追加」「前に空ﾍﾟｰｼﾞ挿入」「ﾍﾟｰｼﾞ削除」でページを増減します。",
      u8"・「ページ全体」でページの消し方、背景画、ウィンドの位置と大きさ、表示時刻を指定します。",
      u8"・「行指定」で行の文字、位置、大きさ、色、縁取り、回転、フォントを指定します。",
      u8"　文字枠では、Enterで次の行を挿入、↑↓で行移動、PGup・PGdwnでページ移動します。",
      u8"・数字の枠は、Enterを押すか矢印で増減すると、すぐにページに反映されます。",
      u8"・「頁ｺﾋﾟｰ」「頁貼付」で、ページを今のページの前に貼り付けます。",
      u8"　「連続コピー」にチェックすると、何ページでも続けてコピーできます。",
      u8"　コピーしたページは、別の前ロールを読み込んでも貼り付けられます。",
      u8"",
      u8"■規定値（「規定値」ページ）",
      u8"・新しいページ、１行目、追加行、ルビ行は、ここの規定値で作られます。",
      u8"・「ルビ付き縦書きの初期値」「初期値（横書きのルビなし）」で、まとめて設定できます。",
      u8"・「今の頁を規定値にする」で、表示しているページの設定を規定値にします。",
      u8"",
      u8"■表示・送信（「表示・送信」ページ）",
      u8"・左の目次でページを選び、Ｆ１キーかEnterキーで表示します。次のページに進みます。",
      u8"・「送信する」にチェックすると、表示したページをメンバーにも送ります。",
      u8"・↓↑キーは、表示せずに目次を移動します。",
      u8"",
      u8"■自動流し",
      u8"・ページに時間指定をしておくと、「始/次」で時間どおりに次々と表示します。「停止」で止めます。",
      u8"・「時刻指定」にチェックすると時計の時刻で、無しの時は最初のページからの経過時間で表示します。",
      u8"・経過時間で流している時は、「時間修正」を押すと、その瞬間を次のページの時間にして表示します。",
      u8"",
      u8"■保存（「保存」ページ）",
      u8"・前ロール（.sl1）の読込と保存、テキスト形式の変換、規定値の読込と保存をします。",
      u8"",
      u8"■ページ内の半角カンマは区切りなので、文中には使えません。",
  };
  // Each call builds a new list that belongs to the caller, while the table stays in its u8 form;
  // an empty entry becomes a blank line.
  std::vector<std::string> lines;
  for (const char8_t* line : kLines) lines.push_back(sj(line));
  return lines;
}
