#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"
#include "slide_player/slide_engine.h"

// The slide editor: turns a caret text into a slide roll, drawing every page
// on the main window's slide surface and into its own preview. It holds a
// second instance of the slide engine, over its own working roll and
// controls; it has no network of its own.
class TF_slide_editer : public forms::Form, public SlideEngine {
public:
  TF_slide_editer(forms::Component* owner, std::string name);

  // === Tabs ===
  // PageControl1 with TabSheet1 "操作の流れ", TabSheet2 "表示書式指定" (the
  // engine's TabSheet1 and TabSheet2 are these), TabSheet3 "編集", TabSheet4
  // "その他" and TabSheet7 "説明".
  forms::TabSheet* TabSheet3 = nullptr;
  forms::TabSheet* TabSheet4 = nullptr;
  forms::TabSheet* TabSheet7 = nullptr;
  // The sub-tabs of "表示書式指定".
  forms::PageControl* PageControl3 = nullptr;
  forms::TabSheet* TabSheet5 = nullptr;   // "２）★★ページ全体の書式"
  forms::TabSheet* TabSheet10 = nullptr;  // "３）★★★行の書式"
  forms::TabSheet* TabSheet11 = nullptr;  // "４）★★★★行ごと書式記号"
  forms::TabSheet* TabSheet12 = nullptr;  // "その他"

  // === Hidden state containers, never shown ===
  forms::GroupBox* GroupBox41 = nullptr;  // the working roll, its contents, header and lines
  forms::Panel* Panel4 = nullptr;         // the format sample's source, Edit1 and Edit5
  forms::Memo* Memo3 = nullptr;           // FormatSampleSource
  // Page title, line picture, page copy buffer, drawing state, page video,
  // file buffers and the slide options.
  forms::PageControl* PageControl2 = nullptr;
  forms::TabSheet* TabSheet6 = nullptr;   // the hidden settings page
  forms::RichEdit* RichEdit5 = nullptr;   // page copy buffer
  forms::RichEdit* RichEdit6 = nullptr;   // its colour: the slide surface's erase colour
  forms::Label* Label152 = nullptr;       // name of the background picture shown
  forms::Memo* Memo1 = nullptr;           // scratch lines of files and imports
  forms::Memo* Memo5 = nullptr;           // editor layout lines
  forms::Label* Label195 = nullptr;       // name of the layout file read
  forms::OpenDialog* OpenDialog1 = nullptr;
  forms::SaveDialog* SaveDialog1 = nullptr;

  // === Preview ===
  forms::GroupBox* GroupBox46 = nullptr;  // "表示モニター" on "編集"
  forms::Label* Label3 = nullptr;         // "ページ："

  // === The four defaults ("今、設定されている書式") ===
  forms::GroupBox* GroupBox13 = nullptr;

  // === Format symbols 1 to 8 (TabSheet11) ===
  // Colour labels: the caption is the colour as a signed decimal value,
  // drawn in that colour.
  forms::Label* Label120 = nullptr;
  forms::Label* Label121 = nullptr;
  forms::Label* Label122 = nullptr;
  forms::Label* Label123 = nullptr;
  forms::Label* Label124 = nullptr;
  forms::Label* Label125 = nullptr;
  forms::Label* Label126 = nullptr;
  forms::Label* Label127 = nullptr;
  // Font sizes, 1 to 999.
  forms::Edit* Edit50 = nullptr;
  forms::Edit* Edit51 = nullptr;
  forms::Edit* Edit59 = nullptr;
  forms::Edit* Edit60 = nullptr;
  forms::Edit* Edit61 = nullptr;
  forms::Edit* Edit62 = nullptr;
  forms::Edit* Edit63 = nullptr;
  forms::Edit* Edit64 = nullptr;
  // "色"
  forms::Button* Button77 = nullptr;
  forms::Button* Button78 = nullptr;
  forms::Button* Button79 = nullptr;
  forms::Button* Button80 = nullptr;
  forms::Button* Button81 = nullptr;
  forms::Button* Button82 = nullptr;
  forms::Button* Button83 = nullptr;
  forms::Button* Button84 = nullptr;
  struct FormatSymbol {
    forms::Label* Colour;
    forms::Edit* Size;
    forms::Button* Pick;
  };
  // Symbol n ("1" to "8") is entry n - 1.
  std::array<FormatSymbol, 8> FormatSymbols() const;
  // Their start colours (red, blue, yellow, white, green, orange, aqua,
  // magenta) and size 36.
  void SetFormatSymbolsToStart();
  // A symbol's colour into its label: the caption, the font colour, and a
  // ground on which the colour reads.
  static void ShowSymbolColour(const FormatSymbol& symbol, gfx::Color colour);

  // === Conversion options on the hidden settings page ===
  forms::Edit* Edit19 = nullptr;          // page separator, "/"
  forms::CheckBox* CheckBox9 = nullptr;   // "添付されている規定値を適用"
  forms::CheckBox* CheckBox10 = nullptr;  // "各行の色指定より規定値を優先"
  forms::CheckBox* CheckBox14 = nullptr;  // "スライド目次を^[ ]を除いて作成保存"

  // === Flags of the window ===
  // FormatEdited of the format pages is the engine's PendingEdit: raised by
  // the same events, lowered by the refresh.
  bool& FormatEdited = PendingEdit;
  bool KeepDefaultFormats = false;
  bool LoadingFormatFile = false;
  bool ContinuationDirection = true;  // true: a joined segment continues to the right
  int ResolutionWidth = 640;
  int ResolutionHeight = 480;
  bool CaretTextLoaded = false;
  int CaretPageNumber = 0;
  int CopiedPageCount = 0;

  // === Window and working roll (slide_editor_window.cpp) ===
  // The advice about a roll or text of 20 000 bytes or more, a line break
  // counting as two; nothing for a smaller one.
  static void PostLargeTextNotice(size_t bytes);
  // Loads the first page of the working roll; the caller sets the page
  // window to 0 and 0 first.
  void ShowFirstPage();
  forms::GroupBox* GroupBox50 = nullptr;  // "表示確認ウィンド" on the format tab
  forms::Panel* Panel5 = nullptr;         // beside the preview: its buttons and the page operations
  forms::Label* Label1 = nullptr;         // name of the slide roll file
  // The preview buttons, on the edit tab and in "表示確認ウィンド".
  forms::Button* Button1 = nullptr;       // "表示"
  forms::Button* Button2 = nullptr;       // "消去"
  forms::Button* Button17 = nullptr;      // "枠無"
  forms::Button* Button85 = nullptr;      // "枠有"
  forms::Button* Button93 = nullptr;
  forms::Button* Button92 = nullptr;
  forms::Button* Button91 = nullptr;
  forms::Button* Button90 = nullptr;
  forms::CheckBox* CheckBox8 = nullptr;   // "青"
  forms::CheckBox* CheckBox12 = nullptr;  // "連続コピー"
  forms::Button* Button58 = nullptr;      // "ｺﾋﾟｰ初期化"
  // "完成したスライド前ロールから設定を読み込む" on the sub-tab "その他".
  forms::Button* Button3 = nullptr;       // "スライド前ロール読込"
  forms::Button* Button106 = nullptr;     // "次頁表示"
  forms::Button* Button107 = nullptr;     // "前頁表示"
  forms::Button* Button54 = nullptr;      // "今の頁の書式を読み込む"
  // Creation values: the window's place, the first page, the format
  // controls, the built-in defaults and the preview picture.
  void FormCreate(forms::Component* Sender);
  // Media closed, the main window's framed screen back.
  void FormClose(forms::Component* Sender, forms::CloseAction& Action);
  void PageControl1Change(forms::Component* Sender);
  // The current page drawn on the slide surface and into the preview.
  void Button1Click(forms::Component* Sender);
  // The header applied, then the surface filled with the kept erase colour.
  void Button2Click(forms::Component* Sender);
  // The main window back in slide mode.
  void Button17Click(forms::Component* Sender);
  // The main window's framed screen back.
  void Button85Click(forms::Component* Sender);
  void CheckBox8Click(forms::Component* Sender);
  void Button58Click(forms::Component* Sender);
  // A finished roll into the working roll, its page 1 drawn and listed; a
  // cancelled dialog or a file that cannot be read changes nothing.
  void Button3Click(forms::Component* Sender);
  void Button106Click(forms::Component* Sender);
  void Button107Click(forms::Component* Sender);
  void Button54Click(forms::Component* Sender);
  // F1 shows the page under the cursor, Down and Up move it; every key is
  // swallowed but Up on the first entry.
  void RichEdit3KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);

  // === The edit page's frame ("編集") ===
  // GroupBox63 "このページの操作手順" on top, its Splitter1 below; the left
  // column Panel6 holds the upper row Panel7 (the preview GroupBox46 and
  // Panel5) and, under Splitter2, the contents group GroupBox53 and the
  // edit frame group GroupBox56 with Splitter3 and Splitter5 between; the
  // timing panel fills the rest, right of the left column.
  forms::GroupBox* GroupBox63 = nullptr;
  forms::Splitter* Splitter1 = nullptr;
  forms::Panel* Panel6 = nullptr;
  forms::Panel* Panel7 = nullptr;
  forms::Splitter* Splitter2 = nullptr;
  forms::Splitter* Splitter3 = nullptr;
  forms::Splitter* Splitter5 = nullptr;
  forms::GroupBox* GroupBox53 = nullptr;  // "（２）★＜目次（行番、ページ数、タイトル＞"
  forms::GroupBox* GroupBox56 = nullptr;  // "（３）★★＜編集枠（文，書式記号／「ルビ」）＞"
  forms::Panel* EditHelpPanel = nullptr;  // right of the edit frame: its help
  forms::Panel* FlowTimingPanel = nullptr;
  forms::GroupBox* FrameLayoutGroup = nullptr;  // "枠の大きさ・配置", in GroupBox63
  forms::GroupBox* GroupBox57 = nullptr;  // "★読み込み中★", shown while a caret text loads
  forms::RichEdit* RichEdit11 = nullptr;  // the explanation text of "説明"

  // === The caret text and its pages (slide_caret_pages.cpp) ===
  forms::RichEdit* RichEdit7 = nullptr;  // the working caret text, "$" lines left out (hidden)
  forms::RichEdit* RichEdit8 = nullptr;  // CaretContentsList: "line,page,title" per page, then the end entry
  forms::RichEdit* RichEdit4 = nullptr;  // the edit frame: the current page without its separator line
  forms::Edit* Edit52 = nullptr;         // the current page's separator line as written (hidden)
  // The separator: a line starting "/", or ("空行（ｎｕｌｌ）" alone) an empty line.
  forms::RadioButton* RadioButton65 = nullptr;  // "「／」（半角スラッシュ）"
  forms::RadioButton* RadioButton66 = nullptr;  // "空行（ｎｕｌｌ）"
  // The current page: its separator line and the line after its last.
  int CaretPageFirst = 0;
  int CaretPageEnd = 0;
  int FrameLineCountAtLoad = 0;
  bool EditFrameActive = false;
  bool SeparatorFieldActive = false;
  // Appends the contents entries of the working text to RichEdit8.
  void BuildCaretContents();
  // The text without "^" and without readings from "[" to "]" (an unclosed
  // one to the text's end).
  static std::string RemoveCaretRuby(const std::string& text);
  // That entry's page into the frame: 0; 1 for the end entry or beyond,
  // which changes nothing.
  int LoadCaretPage(int entry);
  // 1 when the cursor was on the first entry.
  int MoveContentsCursorUp();
  void LoadPageAtContentsCursor();
  void MoveContentsCursorDown();
  void StoreCaretPage();
  void StoreCaretPageJoined();
  // The page written back, the contents rebuilt when its line count changed
  // or a "/" line split it: 0; 1 when no caret text is loaded.
  int SyncCaretPage();
  // The current page converted, drawn and shown in the preview.
  void PreviewCaretPage();
  // Whether a line starts a page under the separator option.
  bool IsCaretSeparator(const std::string& line) const;
  // The most pages a caret text may have: as many as a slide roll holds,
  // each page taking at least a header of 16 commas and its line break.
  static constexpr size_t kMostCaretPages = kRollCapacityChars / 18;
  // False, with a notice, when the lines make more pages than that.
  bool CaretPagesFit(const std::vector<std::string>& lines, const std::string& fileName) const;
  // The entry under the contents cursor; the contents rebuilt and that entry
  // selected whole again.
  int RebuildCaretContentsKeepingEntry();
  int ContentsCursorEntry() const;
  void SelectContentsEntry(int entry);
  // No page in the frame (a delete that landed on the end entry): frame and
  // separator emptied, the page window -1, so that no write-back puts a
  // deleted page back.
  void ForgetCaretPage();
  bool CaretPageLoaded() const { return CaretPageFirst >= 0; }
  forms::CheckBox* CheckBox13 = nullptr;  // "^[ ]ルビ指定を" "除いて目次にする。": titles without ruby

  // === Timing (slide_editor_timing.cpp) ===
  // The group "（４）★★★流して時間指定" on the edit page: the engine's flow
  // and page time controls over the caret pages. A flow shows page after
  // page at their times; the time writing writes the film's time into the
  // next page at each press. At most one of the two runs.
  forms::GroupBox* FlowTimingGroup = nullptr;  // "（４）★★★流して時間指定"
  forms::Button* Button32 = nullptr;      // "開始"
  forms::Button* Button33 = nullptr;      // "停止"
  forms::Label* Label192 = nullptr;       // "流し中", shown while flowing
  forms::Button* Button6 = nullptr;       // "基点頁指定→開始"
  forms::Button* Button7 = nullptr;       // "時間書込み"
  forms::Button* Button8 = nullptr;       // "終了"
  forms::Label* Label191 = nullptr;       // "書き込み中", shown while writing
  forms::UpDown* UpDown24 = nullptr;      // the step of the hour, minute and second buttons
  forms::UpDown* UpDown25 = nullptr;      // the step of the millisecond buttons
  // The flow's clocks and options as the timing names them (the engine's).
  int& FlowStartClock = StartClockMs;
  int& FlowStartPageTime = FirstPageMs;
  int& FlowDelay = DelayMs;
  float& FlowStretch = TimeStretch;
  bool Flowing() const { return Label192->Visible(); }
  bool WritingTimes() const { return Label191->Visible(); }
  // Stops a running flow or time writing with its notice: true; false when
  // neither runs.
  bool StopFlowOrTimeWriting();
  // The next page's time into "次" and the whole seconds from "今" to it into
  // "残り時間": 0; 1 on the last page.
  int ShowNextPageTime();
  // The next page's separator line := "/," and the time: 0; 1, with the
  // timers stopped and a notice, on the last page.
  int WriteNextPageTime(const std::string& time);
  // The current page's separator line from the time controls: 0.
  int WriteCaretPageTime();
  void Button32Click(forms::Component* Sender);
  void Button33Click(forms::Component* Sender);
  void Timer2Timer(forms::Component* Sender);
  void Button39Click(forms::Component* Sender);
  void Button6Click(forms::Component* Sender);
  void Button7Click(forms::Component* Sender);
  void Button8Click(forms::Component* Sender);
  void Edit31KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RadioButton60Click(forms::Component* Sender);
  void RadioButton62Click(forms::Component* Sender);
  void RadioButton60MouseDown(forms::Component* Sender, forms::MouseButton Button, forms::ShiftState Shift, int X,
                              int Y);
  void RadioButton62MouseDown(forms::Component* Sender, forms::MouseButton Button, forms::ShiftState Shift, int X,
                              int Y);
  // UpDown24Click, UpDown25Click, CheckBox13Click and CheckBox14Click: the
  // step boxes' arrows, "^[ ]ルビ指定を" and the contents option give the
  // focus back to the contents list.
  void FocusContentsList(forms::Component* Sender);
  void Splitter1Moved(forms::Component* Sender);
  // Splitter3Moved and Splitter5Moved: the preview drawn again in its new size.
  void Splitter3Moved(forms::Component* Sender);

  // === Files (slide_editor_files.cpp) ===
  // In GroupBox63: the caret text's load and save, the slide roll's save
  // (its name in Label1) and the SAMI export; in FrameLayoutGroup the
  // layout file's buttons.
  forms::Button* Button63 = nullptr;  // "（１）ｷｬﾚｯﾄ形式・読込"
  forms::Label* Label11 = nullptr;    // name of the caret text loaded
  forms::Button* Button66 = nullptr;  // "（５）ｷｬﾚｯﾄ形式・保存"
  forms::Label* Label98 = nullptr;    // name of the caret text saved
  forms::Button* Button86 = nullptr;  // "(６)ｽﾗｲﾄﾞ前ﾛｰﾙ保存"
  forms::Button* Button105 = nullptr; // "SAMI形式保存"
  forms::Button* Button13 = nullptr;  // "保存"
  forms::Button* Button14 = nullptr;  // "読込"
  forms::Button* Button15 = nullptr;  // "起動時"
  // A chosen caret text into the working text, its "$" lines set aside in
  // Memo1, its contents listed and its first page loaded and previewed.
  void Button63Click(forms::Component* Sender);
  // The working text, the frame written back first, to a chosen file.
  void Button66Click(forms::Component* Sender);
  // The working text converted into a slide roll saved to a chosen file; a
  // refused conversion leaves the file as it was.
  void Button86Click(forms::Component* Sender);
  // The working text as SAMI captions to a chosen file.
  void Button105Click(forms::Component* Sender);
  // The layout to a chosen file, from a chosen file, to the program
  // folder's "自動読込表示設定ＳＥ.dp1".
  void Button13Click(forms::Component* Sender);
  void Button14Click(forms::Component* Sender);
  void Button15Click(forms::Component* Sender);
  // Appends the layout lines, header first, to Memo5.
  void WriteEditorLayout();
  // Applies the layout lines of Memo5: 0. A key or an integer value that is
  // no decimal integer stops the reading at its line with a notice.
  int ReadEditorLayout();
  // The caret lines of RichEdit3 replaced by SAMI lines: 0.
  int WriteSami();
  // Milliseconds since midnight of "hh:mm:ss:mmm"; -1 for an empty or
  // malformed text or a time outside the day. Posts nothing.
  static int ParseTimeCodeQuiet(const std::string& text);

  // === Conversion (slide_text_to_slide.cpp) ===
  // The editor's splitter: the engine's, with the kind "連結" besides "ルビ".
  std::string LineKind;
  int LoadFormatSlots(const std::string& text);
  // The SlideTextFormat lines of RichEdit3 appended to the working roll as
  // pages built from the four defaults: 0; 1, after a notice and converting
  // nothing, when the first line is not a page line.
  int TextToSlide();

  // === Caret text to slides (slide_caret_to_slide.cpp) ===
  // The CaretSlideText lines of RichEdit3 as slide text lines (a line per
  // segment, readings as ruby lines, page lines with their titles), then
  // through TextToSlide appended to the working roll; RichEdit1 and
  // RichEdit3 are left empty. Always 0.
  int CaretToSlide();
  // The slide text lines of a caret line's text: each segment of it with its
  // kind (empty for a new slide line, "連結" or "ルビ") and the line's format symbol.
  static std::vector<std::string> SegmentLines(const std::string& text, const std::string& symbol);
  // The text without "^", without its readings from "[" to "]" and without
  // everything from its first comma on.
  static std::string StripRubyMarkup(const std::string& text);
  // CaretToSlide, then the first page of the working roll loaded and drawn.
  void ConvertCaretTextAndShow();
  // Imports of the hidden settings page: a slide text file ("変換読込",
  // Button34, its name in Label19) and a timed input record (Button36,
  // Label70) become the working roll.
  forms::Button* Button34 = nullptr;
  forms::Label* Label19 = nullptr;
  forms::Button* Button36 = nullptr;
  forms::Label* Label70 = nullptr;
  void Button34Click(forms::Component* Sender);
  void Button36Click(forms::Component* Sender);

  // === Format pages and sample (slide_format_sample.cpp) ===
  // The working roll := the format sample page, drawn.
  void BuildFormatSample();
  // After a format change, while "表示書式指定" shows: the page stored, the
  // defaults taken from the controls (unless KeepDefaultFormats), the
  // sample lines rewritten and the page drawn.
  int RefreshFormatSample();
  void SetPageDefaultFromEditor();
  void SetLineDefaultFromEditor();
  // The defaults into the controls and the sample, after a preset or reset.
  void ApplyDefaultFormats(bool direction);
  // The ten lines of the sample's caret text (Memo3).
  static std::vector<std::string> FormatSampleSource();
  // Runs a load of the format controls (a page, a line) with FormatEdited
  // held down, so that the choices it ticks do not refresh the sample over
  // what is being loaded; a change pending before stays pending.
  template <class Load>
  void LoadWithoutRefresh(Load&& load) {
    const bool pending = FormatEdited;
    FormatEdited = false;
    load();
    FormatEdited = pending;
  }
  // The line being formatted: "先頭行" line 1, "ルビ行" line 2, "追加行" line 3.
  forms::RadioButton* RadioButton61 = nullptr;  // "先頭行"
  forms::RadioButton* RadioButton67 = nullptr;  // "ルビ行"
  forms::RadioButton* RadioButton63 = nullptr;  // "追加行"
  // Ticked: Edit1 := its line of the sample, loaded into the line controls.
  void RadioButton61Click(forms::Component* Sender);
  void RadioButton63Click(forms::Component* Sender);
  void RadioButton67Click(forms::Component* Sender);
  // "色" of format symbols 1 to 8: the colour chosen in ColorDialog3 becomes
  // the symbol's colour; a cancel changes nothing.
  forms::ColorDialog* ColorDialog3 = nullptr;
  void Button77Click(forms::Component* Sender);
  void Button78Click(forms::Component* Sender);
  void Button79Click(forms::Component* Sender);
  void Button80Click(forms::Component* Sender);
  void Button81Click(forms::Component* Sender);
  void Button82Click(forms::Component* Sender);
  void Button83Click(forms::Component* Sender);
  void Button84Click(forms::Component* Sender);
  // "画指定" of the page background, from the editor's own open dialog: the
  // file's name without its folder (pictures are looked up in the program folder).
  void Button19Click(forms::Component* Sender);

  // === Caret format file ("書式の保存と読み込み") ===
  forms::Button* Button30 = nullptr;  // "１）★読込"
  forms::Button* Button31 = nullptr;  // "５）保存"
  forms::Label* Label44 = nullptr;    // name of the format file last read or saved
  // A chosen file read into Memo1 over the easy settings' reset, then its
  // defaults into the current page and the sample; a file that cannot be
  // read changes nothing (slide_caret_format_file.cpp).
  void Button30Click(forms::Component* Sender);
  // The current formats saved to a chosen file.
  void Button31Click(forms::Component* Sender);
  // Applies the setting lines held in Memo1, LoadingFormatFile raised
  // meanwhile: 0; 1 when a number, or a value that must be one, was no
  // decimal integer, which stopped the reading at its line with a notice.
  int ReadCaretFormatFile();
  // Appends the setting lines of the current formats to Memo1.
  int WriteCaretFormatFile();

  // === Easy settings ("１）★簡単設定", slide_easy_settings.cpp) ===
  // "表示機の解像度"
  forms::RadioButton* RadioButton68 = nullptr;  // "640×480"
  forms::RadioButton* RadioButton69 = nullptr;  // "800×600"
  forms::RadioButton* RadioButton86 = nullptr;  // "1024×768"
  forms::RadioButton* RadioButton85 = nullptr;  // "1280×1024"
  // "字幕の種類"
  forms::RadioButton* RadioButton81 = nullptr;  // "[横]ルビ付き"
  forms::RadioButton* RadioButton82 = nullptr;  // "[横]ルビなし"
  forms::RadioButton* RadioButton83 = nullptr;  // "[縦]ルビ付き"
  forms::RadioButton* RadioButton84 = nullptr;  // "[縦]ルビなし"
  // "文字大きさ"
  forms::RadioButton* RadioButton79 = nullptr;  // "３６ポ"
  forms::RadioButton* RadioButton80 = nullptr;  // "４８ポ"
  forms::RadioButton* RadioButton78 = nullptr;  // "６０ポ"
  // "背景色": "白", "黒", "青", "緑"
  forms::RadioButton* RadioButton70 = nullptr;
  forms::RadioButton* RadioButton71 = nullptr;
  forms::RadioButton* RadioButton72 = nullptr;
  forms::RadioButton* RadioButton73 = nullptr;
  // "文字色": "白", "黒", "青", "緑"
  forms::RadioButton* RadioButton74 = nullptr;
  forms::RadioButton* RadioButton75 = nullptr;
  forms::RadioButton* RadioButton76 = nullptr;
  forms::RadioButton* RadioButton77 = nullptr;
  forms::Button* Button60 = nullptr;  // "リセット"
  forms::GroupBox* GroupBox43 = nullptr;  // "１）★簡単設定"
  // The built-in defaults, shown in the format controls and the sample.
  void SetBuiltInFormats();
  // Built-in defaults and symbols, no easy-setting choice, horizontal.
  void ResetEasySettings();
  void ClearStyleChoices();
  void ClearResolutionChoice();
  // The presets: each rewrites fields of the defaults when its own button
  // becomes selected, unless a caret format file is being applied, then
  // shows the defaults (ApplyDefaultFormats).
  void RadioButton68Click(forms::Component* Sender);
  void RadioButton69Click(forms::Component* Sender);
  void RadioButton86Click(forms::Component* Sender);
  void RadioButton85Click(forms::Component* Sender);
  void RadioButton81Click(forms::Component* Sender);
  void RadioButton82Click(forms::Component* Sender);
  void RadioButton83Click(forms::Component* Sender);
  void RadioButton84Click(forms::Component* Sender);
  void RadioButton79Click(forms::Component* Sender);
  void RadioButton80Click(forms::Component* Sender);
  void RadioButton78Click(forms::Component* Sender);
  void RadioButton70Click(forms::Component* Sender);
  void RadioButton71Click(forms::Component* Sender);
  void RadioButton72Click(forms::Component* Sender);
  void RadioButton73Click(forms::Component* Sender);
  void RadioButton74Click(forms::Component* Sender);
  void RadioButton75Click(forms::Component* Sender);
  void RadioButton76Click(forms::Component* Sender);
  void RadioButton77Click(forms::Component* Sender);
  void Button60Click(forms::Component* Sender);

  // === Base text page (slide_base_text.cpp) ===
  // "操作の流れ": the base text frame, from which a caret text is made, and
  // its tools. Find, replace, jump and line numbers work on RichEdit9 alone.
  forms::RichEdit* RichEdit9 = nullptr;   // the base text
  forms::RichEdit* RichEdit13 = nullptr;  // hidden: a file being appended to the base text
  forms::Memo* Memo2 = nullptr;           // help: the steps of the page
  forms::Memo* Memo4 = nullptr;           // help: writing the base text
  // "検索・置換・ジャンプ"
  forms::Button* Button57 = nullptr;  // "検索"
  forms::Button* Button61 = nullptr;  // "置換"
  forms::Edit* Edit48 = nullptr;      // the line to jump to, from 1
  forms::Button* Button89 = nullptr;  // "ｼﾞｬﾝﾌﾟ"
  forms::FindDialog* FindDialog1 = nullptr;
  forms::ReplaceDialog* ReplaceDialog1 = nullptr;
  // "行番号追加･削除"
  forms::Button* Button97 = nullptr;      // "追加"
  forms::Button* Button104 = nullptr;     // "削除"
  forms::CheckBox* CheckBox15 = nullptr;  // "ｴﾗｰ文追加"
  // "保存・読込"
  forms::Button* Button65 = nullptr;     // "読込"
  forms::CheckBox* CheckBox1 = nullptr;  // "追加": a load appends to the base text
  forms::Button* Button67 = nullptr;     // "保存"
  forms::Button* Button103 = nullptr;    // "消去"
  forms::Label* Label104 = nullptr;      // name of the base text file last read or saved
  // The find dialog, 50 right of and 100 below the window's corner; the
  // replace dialog 50 right and 50 below.
  void Button57Click(forms::Component* Sender);
  void Button61Click(forms::Component* Sender);
  // Find next with the options of the dialog that raised it (Sender).
  void FindDialog1Find(forms::Component* Sender);
  void ReplaceDialog1Replace(forms::Component* Sender);
  void Button89Click(forms::Component* Sender);
  // Line numbers "[0001]" before every line, after the question.
  void Button97Click(forms::Component* Sender);
  void Button104Click(forms::Component* Sender);
  void CheckBox15Click(forms::Component* Sender);
  // 0 for a run of ASCII digits; 1 after posting why the text is none.
  int CheckLineNumberText(const std::string& text);
  // A chosen text file replaces the base text, or with "追加" is appended
  // to it; a file that cannot be read, or is too large, changes nothing.
  void Button65Click(forms::Component* Sender);
  void Button67Click(forms::Component* Sender);
  void Button103Click(forms::Component* Sender);

  // === Positions and appearance ===
  // "スライドの位置と大きさ" in the easy settings (slide_position_presets.cpp):
  // a small map of the screen whose buttons put the page default's area at
  // a fixed fraction of the chosen resolution.
  forms::Button* Button70 = nullptr;   // "全"
  forms::Button* Button73 = nullptr;
  forms::Button* Button95 = nullptr;
  forms::Button* Button96 = nullptr;
  forms::Button* Button98 = nullptr;
  forms::Button* Button99 = nullptr;
  forms::Button* Button101 = nullptr;
  forms::Button* Button102 = nullptr;
  forms::Button* Button108 = nullptr;
  forms::Button* Button109 = nullptr;
  forms::Button* Button110 = nullptr;
  forms::Button* Button111 = nullptr;
  forms::Button* Button112 = nullptr;
  forms::Button* Button113 = nullptr;
  forms::Button* Button114 = nullptr;
  forms::Button* Button115 = nullptr;
  forms::Button* Button116 = nullptr;
  // ResolutionWidth and ResolutionHeight from the first selected resolution
  // choice; 640 × 480 when none is.
  void GetResolutionSize();
  // The first-line default's x moved to the right edge of an area
  // ResolutionWidth / d wide, less the vertical margin of its size; written
  // back as 14 fields in any case.
  void FitVerticalFirstLine(int d);
  void Button70Click(forms::Component* Sender);
  void Button73Click(forms::Component* Sender);
  void Button95Click(forms::Component* Sender);
  void Button96Click(forms::Component* Sender);
  void Button98Click(forms::Component* Sender);
  void Button99Click(forms::Component* Sender);
  void Button101Click(forms::Component* Sender);
  void Button102Click(forms::Component* Sender);
  void Button108Click(forms::Component* Sender);
  void Button109Click(forms::Component* Sender);
  void Button110Click(forms::Component* Sender);
  void Button111Click(forms::Component* Sender);
  void Button112Click(forms::Component* Sender);
  void Button113Click(forms::Component* Sender);
  void Button114Click(forms::Component* Sender);
  void Button115Click(forms::Component* Sender);
  void Button116Click(forms::Component* Sender);

  // Fonts, colours and frame layouts (slide_editor_appearance.cpp). The
  // font and frame colour dialogs are the engine's FontDialog1 and ColorDialog1.
  forms::ColorDialog* ColorDialog4 = nullptr;  // window and explanation colours
  forms::Button* Button59 = nullptr;   // "フォント", edit page
  forms::Button* Button88 = nullptr;   // "フォント", "操作の流れ"
  forms::Button* Button56 = nullptr;   // "背景色", edit page
  forms::Button* Button37 = nullptr;   // "背景色", "操作の流れ"
  forms::Button* Button117 = nullptr;  // "背景色", "その他"
  forms::Button* Button118 = nullptr;  // "説明文色", "その他"
  forms::Button* Button9 = nullptr;    // "時間なし配置"
  forms::Button* Button10 = nullptr;   // "時間あり配置"
  // The two-line warning of "完成したスライド前ロールから設定を読み込む",
  // which keeps its red whatever the explanation colour.
  forms::Label* Label205 = nullptr;
  forms::Label* Label206 = nullptr;
  // The text frames that share one font and one background colour.
  std::vector<forms::Control*> SharedFontFrames() const;
  // The colour as the font colour of every label of the window but the warning.
  void SetExplanationTextColour(gfx::Color colour);
  void Button59Click(forms::Component* Sender);
  void Button88Click(forms::Component* Sender);
  void Button56Click(forms::Component* Sender);
  void Button37Click(forms::Component* Sender);
  void Button117Click(forms::Component* Sender);
  void Button118Click(forms::Component* Sender);
  void Button9Click(forms::Component* Sender);
  void Button10Click(forms::Component* Sender);

  // === Edit page handlers (slide_caret_edit_page.cpp) ===
  // The page operations in Panel5, below the preview buttons.
  forms::Button* Button74 = nullptr;   // "ページ消去"
  forms::Button* Button75 = nullptr;   // "ページコピー"
  forms::Button* Button76 = nullptr;   // "ページ貼付"
  forms::Button* Button100 = nullptr;  // "ページ結合"
  forms::Button* Button87 = nullptr;   // "次に頁挿入"
  forms::Button* Button4 = nullptr;    // "ﾛｰﾙ初期化"
  forms::Button* Button11 = nullptr;   // "目次更新"
  forms::Button* Button64 = nullptr;   // "★★★上書き（行数が同じ時）", on the hidden settings page
  // The edit frame's change handling: the page split at a "/" line, then
  // previewed: 0; 1 when no caret text is loaded.
  int RefreshAfterFrameChange();
  // F2 ruby brackets round the selection, F3 ",ルビ" at the line's end, F4
  // "<-★" at its start, in any frame of caret text; other keys nothing.
  void ApplyEditingKey(forms::RichEdit& frame, uint16_t key);
  void RichEdit8KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit8MouseDown(forms::Component* Sender, forms::MouseButton Button, forms::ShiftState Shift, int X, int Y);
  void RichEdit8Enter(forms::Component* Sender);
  void RichEdit8Exit(forms::Component* Sender);
  void RichEdit4KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  // The same keys on the base text frame of "操作の流れ".
  void RichEdit9KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit4Enter(forms::Component* Sender);
  void RichEdit4Exit(forms::Component* Sender);
  void RichEdit4Change(forms::Component* Sender);
  void Button74Click(forms::Component* Sender);
  void Button75Click(forms::Component* Sender);
  void Button76Click(forms::Component* Sender);
  void Button100Click(forms::Component* Sender);
  void Button87Click(forms::Component* Sender);
  void Button4Click(forms::Component* Sender);
  void Button11Click(forms::Component* Sender);
  void Button64Click(forms::Component* Sender);
  void Edit52Enter(forms::Component* Sender);
  void Edit52Exit(forms::Component* Sender);
  void Edit52Change(forms::Component* Sender);
  void TabSheet3Exit(forms::Component* Sender);

protected:
  int ApplyFormatChange() override { return RefreshFormatSample(); }
  // The page time also into "今", and the next caret page's time shown.
  void HeaderParsed() override {
    Edit39->SetText(Edit31->Text());
    if (CaretTextLoaded) ShowNextPageTime();
  }
  int FindNextPageTime() override;
  void TimingOptionChosen() override { RichEdit8->SetFocus(); }
  bool PageTimeStepRefused() override { return StopFlowOrTimeWriting(); }
  void PageTimeStepped() override {
    WriteCaretPageTime();
    PageTimeButtonDone();
  }
  void PageTimeButtonDone() override { RichEdit8->SetFocus(); }
  // The editor's notice, then the sample in the new defaults.
  void PageTakenAsDefaults() override;
  // Missing videos are reported on every tab; "play" draws the frame by
  // CheckBox6 alone.
  bool EditingTabShowing() const override { return true; }
  bool PlayDrawsVideoFrame() const override { return CheckBox6->Checked(); }

private:
  void CreateWindowControls();
  void CreateTabs();
  void CreateEditPageFrame();
  void CreateCaretTextState();
  void CreateEditPageControls();
  void PlaceEditPageControls();
  void BindEditPageControls();
  // Edit page handlers (slide_caret_edit_page.cpp).
  bool PageOperationAllowed();
  void ShowCaretPageNumber();
  // Whether a caret text is loaded; when not, "前ロールが読み込まれていません。".
  bool CaretTextLoadedOrSaySo();
  // After a page delete or paste: contents rebuilt, the cursor up by the
  // steps given and down again, loading; the page forgotten when that lands
  // on the end entry; previewed.
  void ReloadAfterPageChange(int stepsUp);
  void InsertPageAtEnd();
  void StoreCaretPageUnder(const std::string& separator);
  // "操作の流れ": the base text frame, its help and its tool groups.
  void CreateBaseTextPage();
  void CreateHiddenState();
  void CreateEngineControls();
  void CreateDefaultsGroup();
  void CreateFormatSymbols();
  void CreateConversionOptions();
  void CreateFormatSampleControls();
  void CreateFormatFileGroup();
  void CreateFormatFileControls();
  void CreateEasySettings();
  void CreateEasySettingHandlers();
  // The format tab: its instructions, the places of its groups and of the
  // sub-tabs' controls, their notes, and the bindings of the format pages.
  void CreateFormatTabControls();
  void PlaceFormatSteps();
  void PlacePageFormatControls();
  void PlaceLineFormatControls();
  void PlaceFormatSymbols();
  // Format pages and sample (slide_format_sample.cpp).
  void ChooseFormatLine(const forms::RadioButton& choice, const char* line);
  void PickSymbolColour(size_t symbol);
  void CreateConversionControls();
  void CreateTimingControls();
  void PlaceTimingControls();
  // Timing steps (slide_editor_timing.cpp).
  void EndFlow();
  void EndTimeWriting();
  bool EndedTheOtherMode(bool running, void (TF_slide_editer::*end)(), const char8_t* mode);
  // "「今」と「次」の時間が逆転している。" ends the flow when the next time is
  // before the present one.
  void CheckFlowOrder();
  // The next caret page loaded and previewed, its number shown.
  void StepToNextCaretPage();
  // The separator line of the caret page that starts at line, split.
  SlideFields CaretSeparatorFields(int line);
  void CreateFileControls();
  // An imported roll's first page shown and drawn, the contents list rebuilt
  // with its first entry selected.
  void ShowImportedRoll();
  // Positions and appearance.
  void CreatePositionPresets();
  void CreateAppearanceControls();
};

inline TF_slide_editer* F_slide_editer = nullptr;
