// The editor's files: the caret text, the slide roll, the SAMI export and
// the window layout.
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "base/file_names.h"
#include "base/notice_text.h"
#include "base/time_text.h"
#include "main_window/markup_html.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/text/cp932.h"
#include "platform/text/fields.h"
#include "platform/text/numbers.h"
#include "slide_editor/slide_editer.h"
#include "slide_player/slide_fields.h"
#include "slide_editor/slide_caret_text_file.h"
#include "slide_player/slide_roll_files.h"
#include "slide_player/slide_setting_lines.h"

namespace {

// === Dialogs and notices ===

template <class Dialog>
bool AskForLayoutFile(Dialog& dialog) {
  // A template because the layout is both saved through SaveDialog1 and loaded through
  // OpenDialog1, with the same default name and filter.
  return forms::OfferFile(dialog, "dp1", sj(u8"表示全般設定ＳＥ.dp1"),
                          sj(u8"表示全般設定ＳＥ(*.dp1)|*.dp1|全てのファイル(*.*)|*.*"));
}

// SaveDialog1 also serves the caret text, the roll and the layout, so the extension, name and
// filter are given anew at each asking.
bool AskForSamiFile(forms::SaveDialog& dialog) {
  return forms::OfferFile(dialog, "smi", sj(u8"SAMIファイル.smi"),
                          sj(u8"ＳＡＭＩファイル（*.smi)|*.smi|全てのファイル(*.*)|*.*"));
}

const std::string& StartupLayoutName() { return sj(u8"自動読込表示設定ＳＥ.dp1"); }

void PostCaretLoadNotice() {
  talk2e->PostMessageLog(NoticeText({
      u8"キャレット形式スライド前ロールを読み込みます。      ",
      u8"「^今日[きょう]」の書式のルビ部のフォント大きさは、書式記号ではなくルビ規定値が適用されます。",
      u8"       ",
      u8"テキスト形式スライド前ロールも読み込むことができますが、添付されている規定値は適用しません。",
      u8"また、「文,ルビ,色」の書式の「ルビ」は有効ですが、「色」のフィールドは無効です。",
      u8"",
  }));
}

// The notice states what kSamiHead and kMissingTimeStep produce: 18 points, white on black,
// left-aligned, one second added. A change to either needs the matching line here changed too.
void PostSamiNotice() {
  talk2e->PostMessageLog(NoticeText({
      u8"SAMI形式のファイルを保存します。Windowsのメディアプレーヤーの字幕ファイルです。",
      u8"ルビと書式は無視され、字幕は横書き、18ポイント、黒地に白文字、左寄せになります。",
      u8"時間指定のないページには、直前ページの時間に１秒を加えた時間を指定します。",
      u8"動画と同じ名前で、同じフォルダに保存してください。",
      u8"例：「７時のニュース.wmv」には「７時のニュース.smi」",
      u8"メディアプレーヤーでは、字幕を表示する設定にしてください。",
      u8"SAMIは、Synchronized Accessible Media Interchange (SAMI)の略です",
      u8"字幕の大きさは、保存したファイルの「font-size: 18pt;」の行で変えることができます。",
  }));
}

void PostMissingTimesNotice(int count) {
  talk2e->PostMessageLog(sj(u8"時間指定が無いか、または、指定が間違えているページが") + std::to_string(count) +
                         sj(u8"ありました。") + "\n\n" +
                         NoticeText({
                             u8"それらのページには、直前ページの時間に１秒を加えた時間を自動的に指定しました。",
                             u8"後ろで、元々指定してあった時間を追い越してしまうことがあるので注意してください。",
                         }));
}

// A busy panel shown at its place for the length of one operation.
class BusyPanel {
public:
  // The panel is moved but keeps its own size. It is held by reference, so it must outlive this
  // object.
  BusyPanel(forms::GroupBox& panel, int left, int top) : panel_(panel) {
    panel_.SetBounds(left, top, panel_.Width(), panel_.Height());
    panel_.SetVisible(true);
  }
  // Hiding in the destructor covers every way out of the scope, so a handler needs no hide call of
  // its own.
  ~BusyPanel() { panel_.SetVisible(false); }
  // A copy would hide the panel at its own end, while the first object's operation still ran.
  BusyPanel(const BusyPanel&) = delete;
  BusyPanel& operator=(const BusyPanel&) = delete;

private:
  forms::GroupBox& panel_;
};

// A text's size as the size notice counts it: a line break as two bytes.
size_t TextBytes(const text::Strings& lines) { return lines.Bytes() + 2 * static_cast<size_t>(lines.Count()); }

// The working text's lines apart: those that start with a set-aside
// prefix to Memo1, the others to RichEdit3.
void SplitWorkingText(TF_slide_editer& w, std::initializer_list<std::string_view> setAside) {
  // Both lists keep the order of the lines, and RichEdit7 itself stays as it was. With the
  // prefixes "$" and "<-", a line "$a" or "<-b" goes aside and "/,00:00:05:000" is kept.
  std::vector<std::string> kept;
  std::vector<std::string> aside;
  for (const std::string& line : w.RichEdit7->Lines().Lines()) {
    const bool isAside = std::any_of(setAside.begin(), setAside.end(),
                                     [&](std::string_view prefix) { return line.starts_with(prefix); });
    (isAside ? aside : kept).push_back(line);
  }
  w.Memo1->Lines().Assign(std::move(aside));
  w.RichEdit3->Lines().Assign(std::move(kept));
}

// === SAMI ===

constexpr const char* kSamiHead[] = {
    "<SAMI>",
    "<Head>",
    "   <STYLE TYPE=\"text/css\">",
    "   <!--",
    "      P {",
    "        margin-left: 0pt;",
    "        margin-right: 0pt;",
    "        margin-top: 0pt;",
    "        margin-bottom: 0pt;",
    "        text-align: left;",
    "        font-size: 18pt;",
    nullptr,  // the font family, a Japanese name
    "        font-weight: normal;",
    "        color: white;",
    "        background-color: black;",
    "       }",
    "",
    "      .JPCC {",
    "        Name: Japanese;",
    "        lang: ja-JP;",
    "       }",
    "   -->",
    "   </Style>",
    "</Head>",
    "",
    "<Body>",
};

// The null entry of kSamiHead marks where the font family goes: that line has to pass through sj()
// at run time, which a constexpr table cannot hold.
std::vector<std::string> SamiHead() {
  std::vector<std::string> head;
  for (const char* line : kSamiHead)
    head.push_back(line ? std::string(line) : sj(u8"        font-family: ＭＳ Ｐゴシック; "));
  return head;
}

// Milliseconds, the unit of the SYNC Start values: the one second that the notices promise.
constexpr int kMissingTimeStep = 1000;

// === Layout ===

constexpr char8_t kLayoutHeader[] = u8"999:＜スライドエディタ番号付き表示設定ファイル１＞";
// The reader holds a key and a value to this many bytes.
constexpr size_t kLayoutFieldBytes = 99;
// What a layout line may set, so that a damaged file cannot make the window
// or its fonts unusable.
constexpr int kMostLayoutPixels = 10000;
constexpr int kLeastFontSize = 1;
constexpr int kMostFontSize = 999;

template <class Apply>
void ForEachTextFrame(const TF_slide_editer& w, Apply apply) {
  for (forms::Control* frame : w.SharedFontFrames()) apply(*frame);
}

// Gives lines such as "004:83:" followed by the comment. The buffer holds three digits and the
// closing zero, so a key must stay between 0 and 999. The value must hold no colon, since
// LayoutFields splits the line there.
std::string LayoutLine(int key, const std::string& value, const char8_t* comment) {
  char number[4];
  std::snprintf(number, sizeof number, "%03d", key);
  return std::string(number) + ":" + value + ":" + sj(comment);
}

// A layout line's parts: the key's text and the value, each held to its bound.
struct LayoutFields {
  std::string Key;
  std::string Value;
  // "004:83:comment" gives the Key "004" and the Value "83"; the comment is dropped. A line
  // without a colon leaves Value empty.
  explicit LayoutFields(const std::string& line) {
    const std::vector<std::string> fields = text::SplitFields(line, ':', 3);
    Key = std::string(text::CutBytes(fields[0], kLayoutFieldBytes));
    if (fields.size() > 1) Value = std::string(text::CutBytes(fields[1], kLayoutFieldBytes));
  }
};

// The quoted line is cut to 200 bytes, so that an overlong line from a damaged file does not fill
// the message.
void PostLayoutConversionError(const std::string& line) {
  constexpr size_t kQuotedBytes = 200;
  talk2e->PostMessageLog(sj(u8"表示設定ファイルの番号か設定値が整数ではないので、ここで読込を中止しました：") +
                         QuotedText(text::CutBytes(line, kQuotedBytes)));
}

// Sizes are held to 0 to 10000: -5 becomes 0 and 12000 becomes 10000.
void SetBoundedWidth(forms::Control& c, int v) { c.SetWidth(std::clamp(v, 0, kMostLayoutPixels)); }
void SetBoundedHeight(forms::Control& c, int v) { c.SetHeight(std::clamp(v, 0, kMostLayoutPixels)); }

// Applies one integer key (0 to 9, 13 to 15).
void ApplyLayoutNumber(TF_slide_editer& w, int key, int value) {
  // Unlike a size, a position may be negative, as on a screen left of or above the main one, so it
  // has its own range of -10000 to 10000.
  const int place = std::clamp(value, -kMostLayoutPixels, kMostLayoutPixels);
  switch (key) {
    case 0: SetBoundedHeight(w, value); break;
    case 1: SetBoundedWidth(w, value); break;
    // SetBounds takes all four values at once, so the other three are handed back as they stand.
    case 2: w.SetBounds(w.Left(), place, w.Width(), w.Height()); break;
    case 3: w.SetBounds(place, w.Top(), w.Width(), w.Height()); break;
    case 4: SetBoundedHeight(*w.GroupBox63, value); break;
    case 5: SetBoundedWidth(*w.Panel6, value); break;
    case 6: SetBoundedHeight(*w.Panel7, value); break;
    case 7: SetBoundedWidth(*w.GroupBox46, value); break;
    case 8: SetBoundedWidth(*w.GroupBox53, value); break;
    case 9: SetBoundedWidth(*w.GroupBox56, value); break;
    case 13: ForEachTextFrame(w, [&](forms::Control& frame) { frame.SetFontColor(value); }); break;
    case 14:
      ForEachTextFrame(w, [&](forms::Control& frame) {
        // The font is copied, changed and set again, so that each frame keeps its font's other
        // properties; only the size is replaced. A size of 0 becomes 1.
        gfx::Font font = frame.Font();
        font.Size = std::clamp(value, kLeastFontSize, kMostFontSize);
        frame.SetFont(font);
      });
      break;
    case 15: ForEachTextFrame(w, [&](forms::Control& frame) { frame.SetColor(value); }); break;
    default: break;
  }
}

// The highest key ApplyLayoutLine treats as a setting. A new key written by WriteEditorLayout
// needs this raised as well, or the reader would show its line as an explanation instead of
// applying it.
constexpr int kLastLayoutKey = 15;

// One line after the header: false when it stopped the reading.
bool ApplyLayoutLine(TF_slide_editer& w, const std::string& line) {
  // Keys 10 to 12 take text and are handled here; the other keys up to kLastLayoutKey need an
  // integer value and go on to ApplyLayoutNumber.
  const LayoutFields fields(line);
  const std::optional<int> key = text::ParseInt(fields.Key);
  if (!key) {
    PostLayoutConversionError(line);
    return false;
  }
  if (*key < 0 || *key > kLastLayoutKey) {
    // A number outside the known keys is no error: its line is shown in the explanation frame and
    // the reading goes on.
    w.RichEdit11->Lines().Add(fields.Key + ":" + fields.Value);
  } else if (*key == 10) {
    // Only the exact text "true" ticks the box; any other value, an empty one too, clears it.
    // TrueOrFalse writes the matching words.
    w.CheckBox13->SetChecked(fields.Value == "true");
  } else if (*key == 11) {
    w.CheckBox14->SetChecked(fields.Value == "true");
  } else if (*key == 12) {
    ForEachTextFrame(w, [&](forms::Control& frame) {
      gfx::Font font = frame.Font();
      font.Name = fields.Value;
      frame.SetFont(font);
    });
  } else if (const std::optional<int> value = text::ParseInt(fields.Value)) {
    ApplyLayoutNumber(w, *key, *value);
  } else {
    PostLayoutConversionError(line);
    return false;
  }
  return true;
}

const char* TrueOrFalse(bool ticked) { return ticked ? "true" : "false"; }

}  // namespace

// === Caret text ===

void TF_slide_editer::Button63Click(forms::Component*) {
  // A press while the flow or the time writing runs only stops that mode; loading takes a second
  // press.
  if (StopFlowOrTimeWriting()) return;
  PostCaretLoadNotice();
  // A reference, so it shows the name chosen once the dialog has closed. The lambda below captures
  // a copy, which a later use of the dialog cannot change.
  const std::string& fileName = OpenDialog1->FileName;
  // False when the dialog was cancelled or the read did not start. In that case EndCaretTextLoad
  // is called here; otherwise that is left to the callbacks.
  const bool reading = AskForCaretTextFile(*OpenDialog1) &&
                       ReadSlideTextFileOffLoop(
                           *this, fileName, SettingLines::Apart,
                           [this, fileName](SlideTextFile&& file) { TakeCaretText(fileName, std::move(file)); },
                           [this] { EndCaretTextLoad(); });
  if (!reading) EndCaretTextLoad();
}

void TF_slide_editer::TakeCaretText(const std::string& fileName, SlideTextFile&& file) {
  // Every page costs a contents entry and its share of the working text:
  // a text of more pages than a roll holds is refused before it costs them.
  if (CaretPagesFit(file.Lines.Lines(), fileName)) {
    CaretTextLoaded = true;
    Label11->SetCaption(BareName(fileName));
    PostLargeTextNotice(file.Bytes);
    // Shown until the end of this block, so it is hidden again before EndCaretTextLoad runs.
    BusyPanel busy(*GroupBox57, 10, 80);
    Memo1->Lines().Clear();
    RichEdit8->Lines().Clear();
    // CaretPageFirst and CaretPageEnd are line numbers in RichEdit7, so the old page is let go
    // before the new lines come in.
    ForgetCaretPage();
    Memo1->TakeLines(std::move(file.Settings));
    RichEdit7->TakeLines(std::move(file.Lines));
    // The contents are built from the working text, so RichEdit7 must be filled first; only then
    // is there an entry to select and a page to load and preview.
    BuildCaretContents();
    RichEdit8->SetFocus();
    SelectContentsEntry(0);
    Edit52->SetText(Edit19->Text());
    LoadPageAtContentsCursor();
    PreviewCaretPage();
  }
  EndCaretTextLoad();
}

// Also runs after a cancelled dialog or a refused text, so the focus returns to the contents list
// in those cases too.
void TF_slide_editer::EndCaretTextLoad() {
  FrameLineCountAtLoad = RichEdit4->Lines().Count();
  RichEdit8->SetFocus();
}

void TF_slide_editer::Button66Click(forms::Component*) {
  if (!CaretTextLoadedOrSaySo() || StopFlowOrTimeWriting()) return;
  talk2e->PostMessageLog(NoticeText({u8"キャレット形式スライド前ロールを保存します。",
                                     u8"書式は添付保存されないことに注意してください。", u8""}));
  if (AskForCaretTextFile(*SaveDialog1)) {
    // The file is written from RichEdit7, so the page being edited has to be brought into it
    // first. The caption changes only if the save succeeded.
    SyncCaretPage();
    if (SaveMemoLines(*RichEdit7, SaveDialog1->FileName)) Label98->SetCaption(BareName(SaveDialog1->FileName));
  }
  RichEdit8->SetFocus();
}

// === Slide roll ===

// The conversion builds the roll in RichEdit2; a text it refuses (its
// first line no page line, or a roll too large) leaves it empty, and then
// the chosen file keeps what it held.
void TF_slide_editer::Button86Click(forms::Component*) {
  if (!CaretTextLoadedOrSaySo() || StopFlowOrTimeWriting()) return;
  if (AskForRollFile(*SaveDialog1)) {
    const std::string& fileName = SaveDialog1->FileName;
    BusyPanel busy(*GroupBox41, 8, 424);
    SyncCaretPage();
    RichEdit1->Lines().Clear();
    // Must be emptied before the conversion: the line count tested below tells a refusal only if
    // no earlier roll is left here.
    RichEdit2->Lines().Clear();
    PostLargeTextNotice(TextBytes(RichEdit7->Lines()));
    SplitWorkingText(*this, {"$"});
    CaretToSlide();
    if (RichEdit2->Lines().Count() == 0)
      talk2e->PostMessageLog(sj(u8"スライド前ロールに変換できなかったので、「") + BareName(fileName) +
                             sj(u8"」には保存していません。ファイルは元のままです。"));
    else if (SaveMemoLines(*RichEdit2, fileName))
      Label1->SetCaption(BareName(fileName));
  }
  RichEdit8->SetFocus();
}

// === SAMI ===

void TF_slide_editer::Button105Click(forms::Component*) {
  if (!CaretTextLoadedOrSaySo() || StopFlowOrTimeWriting()) return;
  PostSamiNotice();
  if (AskForSamiFile(*SaveDialog1)) {
    BusyPanel busy(*GroupBox41, 8, 424);
    SyncCaretPage();
    RichEdit1->Lines().Clear();
    // For subtitles the "<-" lines are set aside along with the "$" lines; the slide roll
    // conversion sets aside only "$".
    SplitWorkingText(*this, {"$", "<-"});
    WriteSami();
    // By now WriteSami has replaced the caret lines in RichEdit3 with the finished SAMI text.
    SaveMemoLines(*RichEdit3, SaveDialog1->FileName);
  }
  RichEdit8->SetFocus();
}

// RichEdit3 is both source and target: the result grows in a separate list and replaces the lines
// only after the loop has read them all. Ruby lines are skipped, "/" lines open a new SYNC block
// and the rest become caption lines.
int TF_slide_editer::WriteSami() {
  std::vector<std::string> out = SamiHead();
  int previousStart = 0;
  int missingTimes = 0;
  for (const std::string& line : RichEdit3->Lines().Lines()) {
    const SlideFields fields = SplitSlideFields(line);
    ReportExtraCommas(fields, sj(u8"この行はカンマが多すぎる!"));
    if (fields[1] == sj(u8"ルビ")) continue;
    if (fields[0] == "/") {
      int start = ParseTimeCodeQuiet(fields[1]);
      if (start < 0) {
        // Counted from the page before, whether its time was given or filled in: after a page at
        // 5000, two pages without a time get 6000 and 7000. A first page without one gets 1000.
        start = previousStart + kMissingTimeStep;
        ++missingTimes;
      }
      out.push_back("<SYNC Start=" + std::to_string(start) + "><P Class=JPCC >");
      previousStart = start;
    } else {
      // Caption text, never markup of its own.
      std::string text;
      AppendHtmlEscaped(text, RemoveCaretRuby(fields[0]));
      // Only the first field is shown, so whatever follows a comma is left out. The break is added
      // after the escaping, so that it stays markup.
      out.push_back(text + "<br>");
    }
  }
  out.insert(out.end(), {"", "</Body>", "</SAMI>"});
  RichEdit1->Lines().Clear();
  RichEdit3->Lines().Assign(std::move(out));
  PostMissingTimesNotice(missingTimes);
  return 0;
}

// Returns -1 for a text that gives no time, which keeps it apart from a page that really starts at
// 0.
int TF_slide_editer::ParseTimeCodeQuiet(const std::string& text) { return TimeCodeMs(text).value_or(-1); }

// === Layout ===

void TF_slide_editer::Button13Click(forms::Component*) {
  if (!AskForLayoutFile(*SaveDialog1)) return;
  Memo5->Lines().Clear();
  WriteEditorLayout();
  if (SaveMemoLines(*Memo5, SaveDialog1->FileName)) Label195->SetCaption(BareName(SaveDialog1->FileName));
}

void TF_slide_editer::Button14Click(forms::Component*) {
  // Memo5 is emptied before the dialog opens, so a cancelled load leaves it empty too; the
  // window's layout is untouched then.
  Memo5->Lines().Clear();
  if (!AskForLayoutFile(*OpenDialog1)) return;
  const std::string& fileName = OpenDialog1->FileName;
  ReadSlideTextFileOffLoop(*this, fileName, SettingLines::InPlace, [this, fileName](SlideTextFile&& file) {
    Memo5->TakeLines(std::move(file.Lines));
    Label195->SetCaption(BareName(fileName));
    ReadEditorLayout();
    // The widths and fonts just read can change the preview, so the page is drawn again after
    // them.
    RenderCurrentPage();
  });
}

void TF_slide_editer::Button15Click(forms::Component*) {
  Label195->SetCaption(StartupLayoutName());
  Memo5->Lines().Clear();
  WriteEditorLayout();
  // The folder and the name are joined as they are, so ProgramFolder must end with a separator. No
  // dialog asks here; the name is fixed.
  SaveMemoLines(*Memo5, talk2e->ProgramFolder + StartupLayoutName());
}

void TF_slide_editer::WriteEditorLayout() {
  // The six frames share one look; the file takes it from the base text's.
  const gfx::Font font = RichEdit9->Font();
  const gfx::Color ground = RichEdit9->Color();
  text::Strings& out = Memo5->Lines();
  // Must stay the first line: ReadEditorLayout compares it whole and applies nothing if it
  // differs.
  out.Add(sj(kLayoutHeader));
  out.Add(LayoutLine(0, std::to_string(Height()), u8"ウィンドウの高さ"));
  out.Add(LayoutLine(1, std::to_string(Width()), u8"メインウィンドの幅"));
  out.Add(LayoutLine(2, std::to_string(Top()), u8"メインウィンドの縦位置"));
  out.Add(LayoutLine(3, std::to_string(Left()), u8"メインウィンドの横位置"));
  out.Add(LayoutLine(4, std::to_string(GroupBox63->Height()), u8"「編集」ページの上部枠の高さ"));
  out.Add(LayoutLine(5, std::to_string(Panel6->Width()), u8"「編集」ページの下部枠の幅"));
  out.Add(LayoutLine(6, std::to_string(Panel7->Height()), u8"「編集」ページの中央枠の高さ"));
  out.Add(LayoutLine(7, std::to_string(GroupBox46->Width()), u8"「編集」ページの表示モニターの幅"));
  out.Add(LayoutLine(8, std::to_string(GroupBox53->Width()), u8"「編集」ページの＜目次＞の幅"));
  out.Add(LayoutLine(9, std::to_string(GroupBox56->Width()), u8"「編集」ページの＜編集枠＞の幅"));
  out.Add(LayoutLine(10, TrueOrFalse(CheckBox13->Checked()), u8"「編集」ページの読み込時^[ ]ルビ指定を除いて目次にする"));
  out.Add(LayoutLine(11, TrueOrFalse(CheckBox14->Checked()), u8"「編集」ページのスライド目次を^[ ]を除いて作成保存"));
  out.Add(LayoutLine(12, font.Name, u8"表示のフォントの種類"));
  out.Add(LayoutLine(13, std::to_string(font.Color), u8"表示のフォントの色"));
  out.Add(LayoutLine(14, std::to_string(font.Size), u8"表示のフォントサイズ"));
  out.Add(LayoutLine(15, std::to_string(ground), u8"表示の背景色"));
}

int TF_slide_editer::ReadEditorLayout() {
  // A copy: the explanation lines a read adds must not move under it.
  const std::vector<std::string> lines = Memo5->Lines().Lines();
  if (lines.empty() || lines[0] != sj(kLayoutHeader)) {
    RichEdit11->Lines().Add(sj(u8"表示設定ファイルのバージョンが違います"));
    return 0;
  }
  // Starts after the header. A line that stops the reading leaves the settings of the lines before
  // it in force; nothing is rolled back.
  for (size_t i = 1; i < lines.size(); ++i)
    if (!ApplyLayoutLine(*this, lines[i])) break;
  return 0;
}
