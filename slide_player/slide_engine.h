#pragma once
// The slide engine: a slide roll, the window onto its current page, the page
// and line format controls, and the drawing of a page on the main window's
// frameless surface. A window that edits or shows slides inherits it and
// creates the controls below, under these names, in its form description;
// the engine's operations then work on that window's controls.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "main_window/notice_place.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"
#include "platform/forms/media_player.h"
#include "slide_player/slide_fields.h"

// The remembered values of the last content line drawn that was not an
// offset line: they carry from line to line and from page to page.
struct SlideLineState {
  int X = 0;
  int Y = 0;
  int FontSize = 36;
  gfx::Color Colour = gfx::kBlack;
  std::string FontName = gfx::DefaultFontName();
  gfx::Color EdgeColour = gfx::kBlack;
  int EdgeWidth = 0;
};

// The splitter of headers, lines and defaults into fourteen format slots.
// The fixed-form slides own an instance of their own.
class SlideFormatSlots {
public:
  std::array<std::string, 14> FormatSlots;
  std::string RubyMark;  // "ルビ" or empty
  // Fields 0 to 13 of text into FormatSlots; RubyMark "ルビ" when field 1 is
  // "ルビ" or field 1 or 2 starts with "o". Always 0.
  int LoadFormatSlots(const std::string& text);

protected:
  // The reader's too-many-commas message, once for every comma past the 19th;
  // each reader's messages are a kind of their own in the log.
  static void ReportExtraCommas(const SlideFields& fields, const std::string& message, NoticePlace reader = {});
};

class SlideEngine : public SlideFormatSlots {
public:
  virtual ~SlideEngine() = default;

  // === Roll and current page (slide_roll.cpp) ===
  // What the roll control holds at most, line breaks counted as one character.
  static constexpr size_t kRollCapacityChars = 655360;
  forms::RichEdit* RichEdit2 = nullptr;  // the SlideRoll, one roll line per line
  forms::Edit* Edit7 = nullptr;          // current page header
  forms::RichEdit* RichEdit1 = nullptr;  // current page's content lines
  forms::Label* Label2 = nullptr;        // current page number
  forms::Edit* Edit1 = nullptr;          // number of the line being edited, from 1
  forms::UpDown* UpDown1 = nullptr;
  forms::Edit* Edit8 = nullptr;          // page title, "-" included
  forms::Edit* Edit5 = nullptr;          // text of the line being edited
  forms::PageControl* PageControl1 = nullptr;
  forms::TabSheet* TabSheet1 = nullptr;  // "作成・修正"
  forms::TabSheet* TabSheet2 = nullptr;  // "表示・送信"
  // Index in the roll of the current page's header, and of the line after the page.
  int PageStartLine = 0;
  int PageEndLine = 0;

  static bool IsPageHeader(const std::string& text);
  // The page steps take line 0 as the first page's header whatever it holds,
  // so lines before a roll's first header belong to its first page. A window
  // left past the roll's end (the roll replaced under it) is taken at the end.
  // Whether a page follows the current one: its header, alone or not, is
  // roll line PageEndLine.
  bool HasNextPage() const;
  int ShowNextPage();
  int ShowPreviousPage();
  int StoreCurrentPage();
  int ParseHeaderToEditor();
  int ComposeHeaderFromEditor();
  // Loads content line Edit1 into the line controls. A number past the page's
  // last line is set back to the last line's number (0 on a page without
  // content lines) at once, and Edit1Change loads that line.
  int ParseLineToEditor();
  int ComposeLineFromEditor();
  // The creation values both windows start with: a blank first page with
  // its header, one line and the format controls that describe them, the
  // line defaults but the page default, and no video.
  void StartWithBlankPage();
  // A header into Edit7 and the page controls; the title box keeps its text.
  void LoadHeaderKeepingTitle(const std::string& header);
  // A line over line Edit1 of the page (the line after the last adds one)
  // and into the line controls; the line text box keeps its text.
  void LoadLineKeepingText(const std::string& line);
  // Bound to Edit1->OnChange by every window that binds the engine.
  void Edit1Change(forms::Component* Sender);

  // === Page format controls (slide_roll.cpp) ===
  // "表示消去＆背景色"
  forms::RadioButton* RadioButton15 = nullptr;  // "消さない"
  forms::RadioButton* RadioButton39 = nullptr;  // "同じで消す"
  forms::RadioButton* RadioButton16 = nullptr;  // "白で消す"
  forms::RadioButton* RadioButton17 = nullptr;  // "黒で消す"
  forms::RadioButton* RadioButton38 = nullptr;  // "数字"
  forms::Edit* Edit18 = nullptr;
  // "背景画"
  forms::RadioButton* RadioButton18 = nullptr;  // "なし"
  forms::RadioButton* RadioButton19 = nullptr;  // "前と同じ画"
  forms::RadioButton* RadioButton20 = nullptr;  // "画を指定(BMP,JPG)"
  forms::Edit* Edit9 = nullptr;
  // "位置と大きさ": left, top, width, height of the main window
  forms::RadioButton* RadioButton24 = nullptr;  // "動かさない"
  forms::RadioButton* RadioButton25 = nullptr;  // "座標指定"
  forms::Edit* Edit12 = nullptr;
  forms::UpDown* UpDown6 = nullptr;
  forms::RadioButton* RadioButton26 = nullptr;
  forms::RadioButton* RadioButton27 = nullptr;
  forms::Edit* Edit13 = nullptr;
  forms::UpDown* UpDown7 = nullptr;
  forms::RadioButton* RadioButton28 = nullptr;  // "動かさない"
  forms::RadioButton* RadioButton29 = nullptr;  // "長さ指定"
  forms::Edit* Edit14 = nullptr;
  forms::UpDown* UpDown8 = nullptr;
  forms::RadioButton* RadioButton30 = nullptr;
  forms::RadioButton* RadioButton31 = nullptr;
  forms::Edit* Edit15 = nullptr;
  forms::UpDown* UpDown9 = nullptr;
  forms::Edit* Edit29 = nullptr;  // "UpDown増分"
  forms::UpDown* UpDown16 = nullptr;
  // "時間指定"
  forms::RadioButton* RadioButton60 = nullptr;  // "なし"
  forms::RadioButton* RadioButton62 = nullptr;  // "時間指定"
  forms::Edit* Edit31 = nullptr;
  forms::Label* Label53 = nullptr;  // shown while the video pauses the page

  // === Page video controls (slide_roll.cpp, slide_renderer.cpp) ===
  forms::RadioButton* RadioButton50 = nullptr;  // "なし"
  forms::RadioButton* RadioButton51 = nullptr;  // "読み込む"
  forms::Edit* Edit32 = nullptr;                // video file name
  forms::RadioButton* RadioButton52 = nullptr;  // "操作なし"
  forms::RadioButton* RadioButton42 = nullptr;  // "再生"
  forms::RadioButton* RadioButton44 = nullptr;  // "停止"
  forms::RadioButton* RadioButton43 = nullptr;  // "一時停止": also the pause state of the page drawn
  forms::RadioButton* RadioButton45 = nullptr;  // "巻き戻し"
  forms::RadioButton* RadioButton53 = nullptr;  // left "動かさない"
  forms::RadioButton* RadioButton54 = nullptr;  // left "指定する"
  forms::Edit* Edit33 = nullptr;
  forms::UpDown* UpDown19 = nullptr;
  forms::RadioButton* RadioButton55 = nullptr;  // top
  forms::RadioButton* RadioButton56 = nullptr;
  forms::Edit* Edit34 = nullptr;
  forms::UpDown* UpDown20 = nullptr;
  forms::RadioButton* RadioButton57 = nullptr;  // height
  forms::RadioButton* RadioButton47 = nullptr;
  forms::Edit* Edit35 = nullptr;
  forms::UpDown* UpDown21 = nullptr;
  forms::RadioButton* RadioButton58 = nullptr;  // width
  forms::RadioButton* RadioButton49 = nullptr;
  forms::Edit* Edit36 = nullptr;
  forms::UpDown* UpDown22 = nullptr;
  forms::Edit* Edit37 = nullptr;  // "増分"
  forms::UpDown* UpDown23 = nullptr;
  forms::MediaPlayer* MediaPlayer1 = nullptr;
  forms::Label* Label54 = nullptr;
  forms::Label* Label55 = nullptr;

  // === Line format controls (slide_roll.cpp) ===
  forms::RadioButton* RadioButton35 = nullptr;  // "文"
  forms::RadioButton* RadioButton34 = nullptr;  // "画像"
  forms::Edit* Edit20 = nullptr;                // picture width
  forms::UpDown* UpDown13 = nullptr;
  forms::Edit* Edit21 = nullptr;                // picture height
  forms::UpDown* UpDown14 = nullptr;
  forms::Edit* Edit28 = nullptr;                // "増分"
  forms::UpDown* UpDown15 = nullptr;
  forms::Image* Image2 = nullptr;               // the line's picture
  // "横位置"
  forms::RadioButton* RadioButton1 = nullptr;   // "前行と同じ"
  forms::RadioButton* RadioButton2 = nullptr;   // "前に続けて"
  forms::RadioButton* RadioButton3 = nullptr;   // "座標で指定"
  forms::RadioButton* RadioButton48 = nullptr;  // "縦書き時の改行数指定（小数点入力可）"
  forms::RadioButton* RadioButton46 = nullptr;  // "オフセット"
  forms::Edit* Edit2 = nullptr;
  forms::UpDown* UpDown2 = nullptr;
  forms::Edit* Edit26 = nullptr;
  forms::UpDown* UpDown11 = nullptr;
  // "縦位置"
  forms::RadioButton* RadioButton4 = nullptr;   // "前行と同じ"
  forms::RadioButton* RadioButton64 = nullptr;  // "前に続けて"
  forms::RadioButton* RadioButton5 = nullptr;   // "改行数で指定(小数点入力可）"
  forms::RadioButton* RadioButton40 = nullptr;  // "オフセット"
  forms::RadioButton* RadioButton6 = nullptr;   // "座標で指定"
  forms::Edit* Edit3 = nullptr;
  forms::UpDown* UpDown3 = nullptr;
  forms::Edit* Edit27 = nullptr;
  forms::UpDown* UpDown12 = nullptr;
  // "フォント大きさ"
  forms::RadioButton* RadioButton7 = nullptr;  // "前行と同じ"
  forms::RadioButton* RadioButton8 = nullptr;  // "大きさを指定"
  forms::Edit* Edit4 = nullptr;
  forms::UpDown* UpDown4 = nullptr;
  // "フォント色"
  forms::RadioButton* RadioButton9 = nullptr;   // "前行と同じ"
  forms::RadioButton* RadioButton10 = nullptr;  // "数字"
  forms::RadioButton* RadioButton11 = nullptr;  // "黒"
  forms::RadioButton* RadioButton12 = nullptr;  // "赤"
  forms::RadioButton* RadioButton13 = nullptr;  // "黄"
  forms::RadioButton* RadioButton41 = nullptr;  // "白"
  forms::RadioButton* RadioButton14 = nullptr;  // "青"
  forms::Edit* Edit6 = nullptr;
  // "縁取り"
  forms::RadioButton* RadioButton21 = nullptr;  // "前行と同じ"
  forms::RadioButton* RadioButton22 = nullptr;  // "無し"
  forms::RadioButton* RadioButton23 = nullptr;  // "指定する"
  forms::Edit* Edit10 = nullptr;                // edge colour
  forms::Edit* Edit11 = nullptr;                // edge width
  forms::UpDown* UpDown5 = nullptr;
  // "行の回転"
  forms::RadioButton* RadioButton32 = nullptr;  // "横書き"
  forms::RadioButton* RadioButton59 = nullptr;  // "縦書き"
  forms::RadioButton* RadioButton33 = nullptr;  // "角度指定"
  forms::Edit* Edit16 = nullptr;
  forms::UpDown* UpDown10 = nullptr;
  forms::Edit* Edit30 = nullptr;
  forms::UpDown* UpDown17 = nullptr;
  // "フォント名"
  forms::RadioButton* RadioButton36 = nullptr;  // "前行と同じ"
  forms::RadioButton* RadioButton37 = nullptr;  // "指定する"
  forms::Edit* Edit17 = nullptr;
  forms::ColorDialog* ColorDialog1 = nullptr;
  forms::ColorDialog* ColorDialog2 = nullptr;
  forms::FontDialog* FontDialog1 = nullptr;

  // === Defaults of new pages and lines ===
  forms::Edit* Edit22 = nullptr;  // page default: a header without its title
  forms::Edit* Edit23 = nullptr;  // first-line default: a line without its text
  forms::Edit* Edit25 = nullptr;  // added-line default
  forms::Edit* Edit43 = nullptr;  // ruby-line default
  forms::CheckBox* CheckBox4 = nullptr;  // "新頁のタイトルに頁数を自動付加"
  forms::Edit* Edit24 = nullptr;         // "ページ行マーク文字列"
  // The page default into the current page, keeping its title, and the
  // first-line default into the line being edited, keeping its text; then
  // the change applied as a format control's is (slide_defaults.cpp).
  void TakeDefaultsIntoCurrentPage();

  // === Timed input records (slide_text_formats.cpp) ===
  // One page a record line ("12:10:01:000,[name],text"), titled by its text
  // and timed by the record, into roll; 1 with a notice when the roll would
  // outgrow the roll control.
  int ImportTimedInputRecord(const std::vector<std::string>& record, std::vector<std::string>& roll);
  // The header of a new page: the title, fields 1 to 12 of the page default
  // and the time; with "新頁のタイトルに頁数を自動付加" the page mark and
  // pageNumber, which then counts on, before the title.
  std::string NewPageHeader(const std::string& title, const std::string& time, int& pageNumber);

  // === Contents list and applying edits (slide_contents.cpp) ===
  forms::RichEdit* RichEdit3 = nullptr;  // the SlideContentsList (the editor's RollContentsList)
  forms::CheckBox* CheckBox3 = nullptr;  // "読込み時、目次に「ページ全体」指定も表示"
  // Set when a format control was entered or turned: the next change stores the page.
  bool PendingEdit = false;
  int BuildSlideContents();
  int ApplyPendingEdit();

  // === Defaults from the page shown (slide_presets.cpp) ===
  // Composes the header and the line being edited, then takes the page
  // default from the header, the first-line default from line 1, and from
  // line 2 on the first added-line model and the first ruby-line model, each
  // without its first field; shows line 1 again and calls PageTakenAsDefaults.
  // A default with no model on the page keeps its value; the roll is not changed.
  int TakePageAsDefaults();

  // === Contents cursor (slide_show.cpp) ===
  forms::CheckBox* CheckBox5 = nullptr;  // "連動スクロール": the roll view follows the cursor
  // Loads and draws the page under the contents cursor, hands it to
  // SelectedPageShown, then selects the next entry; on the closing entry
  // nothing is loaded or handed on. Always 0.
  int ShowSelectedPage();
  // Down or Up: the cursor one entry on, without showing it; false for Up
  // on the first entry, which the list keeps.
  bool StepContentsCursor(bool down);
  // Entry n of the contents list as the current page, drawn: 0. 1, changing
  // nothing, for the closing entry or a line beyond it, and for an entry
  // that no longer lies inside the roll (the roll changed after the build).
  int LoadPageFromContents(int n);
  // Scrolls the roll view so that the header line of the entry under the
  // contents cursor is its top line; 1 when the cursor is on no entry.
  int ScrollRollToContentsLine();

  // === Format control events (slide_format_panel.cpp) ===
  forms::Button* Button5 = nullptr;   // line colour "色指定"
  forms::Button* Button24 = nullptr;  // erase colour "色指定"
  forms::Button* Button21 = nullptr;  // edge colour "色指定"
  forms::Button* Button23 = nullptr;  // "フォント名"
  forms::Button* Button19 = nullptr;  // background "画指定"
  forms::Button* Button22 = nullptr;  // line picture "画指定"
  forms::Button* Button28 = nullptr;  // "動画指定"
  // The event families of the page, video and line controls; BindFormatEvents
  // binds each control of a family to its family's handler.
  // Focus entry of a page or line choice (RadioButton1Enter ...): a change is pending.
  void FormatChoiceEnter(forms::Component* Sender);
  // A choice ticked (RadioButton<n>Click): its side effect (the table of
  // ChoiceSideEffect), then, except for a video choice, the change applied.
  void FormatChoiceClick(forms::Component* Sender);
  void ChoiceSideEffect(forms::RadioButton* choice);
  // An up-down of the panel turned (UpDown<n>Changing): a change is pending.
  void FormatArrowChanging(forms::Component* Sender, bool& AllowChange);
  // A value box changed (Edit<n>Change): applied when a change is pending.
  void FormatValueChange(forms::Component* Sender);
  // A video value box changed: its "指定する" is ticked, then applied.
  void VideoValueChange(forms::Component* Sender);
  // Enter in a value box stores it; the key goes on.
  void FormatValueKeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  // An increment box changed: its number becomes the step of its up-downs.
  void IncrementBoxChange(forms::Component* Sender);
  // The line colour box shows its colour.
  void Edit6Change(forms::Component* Sender);
  // The colour and font pickers; a cancelled dialog changes nothing.
  void Button5Click(forms::Component* Sender);
  void Button24Click(forms::Component* Sender);
  void Button21Click(forms::Component* Sender);
  void Button23Click(forms::Component* Sender);
  // A change is pending, and applied now.
  void MarkAndApply();

  // === Line picture preview (slide_format_panel.cpp) ===
  // The preview Image2 of the line tab (PreviewLinePicture, as the slide
  // editor knows it): blank for a text line; for a picture line its bmp or
  // jpg file from the program folder, or what it showed when there is none.
  int ShowLinePicture();

  // === Timed play (slide_timing.cpp) ===
  // Both windows flow their pages by the page times: at those times of day
  // (clock mode) or at their distances from the page the flow started on,
  // stretched and delayed (relative mode). Each window starts, steps and
  // stops its flow; the engine keeps the clocks, the wait and the options.
  forms::Timer* Timer2 = nullptr;  // the page timer; interval 0 while the flow is stopped
  forms::Timer* Timer3 = nullptr;  // the one-second countdown
  forms::CheckBox* CheckBox7 = nullptr;   // "時刻指定": clock mode
  forms::Edit* Edit39 = nullptr;          // "今": time of the page shown (clock mode: the clock)
  forms::Edit* Edit40 = nullptr;          // "次": time of the next page
  forms::Edit* Edit38 = nullptr;          // "残り時間": whole seconds until the next page
  forms::Edit* Edit41 = nullptr;          // overall delay in seconds
  forms::TrackBar* TrackBar1 = nullptr;   // the same delay in tenths, 900 for none
  forms::Edit* Edit42 = nullptr;          // stretch in seconds per hour
  forms::UpDown* UpDown18 = nullptr;
  forms::Label* StretchLabel = nullptr;      // "指定時間を伸縮させる"
  forms::Label* StretchUnitLabel = nullptr;  // "１時間当たりの秒数"
  forms::Button* Button39 = nullptr;         // "時間修正"
  // Time of day and time code of the page shown when the flow last started.
  int StartClockMs = 0;
  int FirstPageMs = 0;
  // The monotonic clock at that start: relative flow measures from it.
  evloop::Millis StartMonotonicMs = 0;
  int DelayMs = 0;
  float TimeStretch = 1.0f;
  // Sets both timers' intervals to 0.
  void StopTimedPlay();
  // Milliseconds since midnight; for an empty text, and for a syntax error
  // after its notice with the flow stopped, UnreadableTimeCode; -1 for a
  // field out of range. The scheduler reads times with TimeCodeMs, which
  // tells errors apart.
  int ParseTimeCode(const std::string& text);
  // "hh:mm:ss:mmm"; hours of three digits or more are written whole.
  static std::string FormatTimeCode(uint16_t hours, uint16_t minutes, uint16_t seconds, uint16_t milliseconds);
  static std::string TimeCodeOfMs(int ms);
  int TimeOfDayMs() const;
  // The flow's start: the time of day and the monotonic clock now.
  void StartFlowClock();
  // Arms the page timer for the next page from the flow's start: 0; else,
  // with the flow stopped, FindNextPageTime's error, 2 for a next time that
  // does not read, 3 for a clock time already past.
  int ScheduleNextAutoPage();
  // During a relative flow: the page time that corresponds to the present
  // moment, the schedule inverted on the same monotonic clock. Nothing,
  // after a notice, in clock mode or when it falls outside the day.
  std::optional<int> PageTimeAtPresent();
  void Timer3Timer(forms::Component* Sender);
  void Edit41Change(forms::Component* Sender);
  void TrackBar1Change(forms::Component* Sender);
  void Edit42Change(forms::Component* Sender);
  void CheckBox7Click(forms::Component* Sender);

  // === Page times (slide_timing.cpp) ===
  forms::Edit* Edit44 = nullptr;      // step of the hour, minute and second buttons
  forms::Edit* Edit45 = nullptr;      // step of the millisecond buttons
  forms::Edit* Edit46 = nullptr;      // duration in seconds, decimals allowed
  forms::Edit* Edit47 = nullptr;      // the time memory
  forms::Button* Button46 = nullptr;  // hours "＋"
  forms::Button* Button47 = nullptr;  // hours "－"
  forms::Button* Button40 = nullptr;  // minutes "＋"
  forms::Button* Button41 = nullptr;  // minutes "－"
  forms::Button* Button42 = nullptr;  // seconds "＋"
  forms::Button* Button43 = nullptr;  // seconds "－"
  forms::Button* Button44 = nullptr;  // milliseconds "＋"
  forms::Button* Button45 = nullptr;  // milliseconds "－"
  forms::Button* Button48 = nullptr;  // "進める"
  forms::Button* Button49 = nullptr;  // "戻す"
  forms::Button* Button50 = nullptr;  // "Ｍ"
  forms::Button* Button51 = nullptr;  // "ＭＲ"
  // Adds ms to the page time in Edit31, which a shift past either end of the
  // day sets to 00:00:00:000, and applies the change: 0. 1, after a notice
  // and changing nothing, when Edit31 holds no valid time code.
  int ShiftPageTime(int ms);
  void Button46Click(forms::Component* Sender);
  void Button47Click(forms::Component* Sender);
  void Button40Click(forms::Component* Sender);
  void Button41Click(forms::Component* Sender);
  void Button42Click(forms::Component* Sender);
  void Button43Click(forms::Component* Sender);
  void Button44Click(forms::Component* Sender);
  void Button45Click(forms::Component* Sender);
  void Button48Click(forms::Component* Sender);
  void Button49Click(forms::Component* Sender);
  void Button50Click(forms::Component* Sender);
  void Button51Click(forms::Component* Sender);
  // Selects "時間指定" and shifts by the step box's units; a step that is not
  // a number is reported and shifts nothing.
  void StepPageTime(const forms::Edit& step, int64_t unitMs, int sign);
  void ShiftPageTimeByDuration(int sign);

  // === Drawing (slide_renderer.cpp) ===
  forms::Image* Image1 = nullptr;        // the page preview
  forms::CheckBox* CheckBox11 = nullptr;  // "自分に表示"
  forms::CheckBox* CheckBox6 = nullptr;   // "動画の再生指示の時、枠のみ表示"
  SlideLineState LineState;
  std::string VideoFileName;
  bool VideoLoaded = false;
  // Where the page video shows inside its panel; width and height 0: natural size.
  struct VideoBounds {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Changed = false;
  } VideoRect;
  // The drawing operations draw on the main window's frameless surface; a
  // number field that does not convert or lies outside its range is
  // reported once and ends the pass (what it drew stays), and the pass
  // returns 1.
  int RenderCurrentPage();
  // The slide editor's headers differ in where the erase colour and the
  // background's name are kept and in the video rules (the hooks below).
  // After a refused header the lines of the page are not drawn.
  int RenderPageHeader() { return DrawPageHeader(SlideSurface()); }
  int RenderPageLines();
  int DrawOutlinedText(int x, int y, const std::string& direction, const std::string& text, int edgeWidth,
                       gfx::Color edgeColour);
  int DrawVideoFrame();
  // The same on any canvas.
  int DrawPageHeader(gfx::Canvas& canvas);
  int DrawPageLines(gfx::Canvas& canvas);
  // What the last line drawn in one lines pass measured, and where the pass
  // stands in its lines.
  struct LinePass {
    int LineHeight = 0;
    int TextWidth = 0;
    int Pitch = 0;  // of vertical writing: the font size in pixels
    size_t NextLine = 0;
    // The pixels of the pictures loaded and drawn so far: what they cost.
    uint64_t PicturePixels = 0;
  };
  // Draws lines from pass.NextLine on until they cost more than budget
  // (glyph and picture pixels) or none is left: 1 when a line is refused
  // (the pass ends there), else 0.
  int DrawLinesInBudget(gfx::Canvas& canvas, const std::vector<std::string>& lines, LinePass& pass,
                        uint64_t budget);
  int DrawOutlinedText(gfx::Canvas& canvas, int x, int y, const std::string& direction, const std::string& text,
                       int edgeWidth, gfx::Color edgeColour);
  int DrawVideoFrame(gfx::Canvas& canvas);

protected:
  // === Form description of the engine's controls (slide_engine_form.cpp) ===
  // Each group of controls on a page of the window; then their events.
  void CreatePageFormatControls(forms::Form& owner, forms::Control* page);
  void CreatePageTimeControls(forms::Form& owner, forms::Control* page);  // "時間指定"
  void CreatePageVideoControls(forms::Form& owner, forms::Control* page);
  // The flow's controls into group, after the window's start and stop
  // buttons; the page timer's tick is the window's to bind.
  void CreateTimedPlayControls(forms::Form& owner, forms::Control* group);
  // The step, duration and memory groups beside the page time, and "時間修正"
  // into the flow's group.
  void CreatePageTimeButtons(forms::Form& owner, forms::Control* page);
  // The line's kind, text or picture, with the picture's size and preview.
  void CreateLinePictureControls(forms::Form& owner, forms::Control* page);
  void CreateLineFormatControls(forms::Form& owner, forms::Control* page);
  void BindFormatEvents();
  std::vector<forms::RadioButton*> PageChoices() const;
  std::vector<forms::RadioButton*> VideoChoices() const;
  std::vector<forms::RadioButton*> LineChoices() const;
  static bool IsOneOf(const forms::RadioButton* choice, const std::vector<forms::RadioButton*>& choices);

  // Hooks of the instances. Every virtual function of the engine is defined
  // here: with none out of line, windows of lower layers that read a slide
  // window's controls need no code of the engine to know its type.
  // What a format change does once it is pending: the slide pre-roll window
  // stores the page (ApplyPendingEdit), the slide editor refreshes its
  // format sample.
  virtual int ApplyFormatChange() = 0;
  // The slide editor does more after a header is parsed.
  virtual void HeaderParsed() {}
  // Each window tells in its own words what TakePageAsDefaults took.
  virtual void PageTakenAsDefaults() {}
  // Fields the line composer writes: 11 (text and fields 1 to 10); the slide
  // editor's lines have 14, the last three empty.
  size_t LineFieldsWritten = 11;
  // Whether the window shows its editing tab, where missing videos are reported.
  virtual bool EditingTabShowing() const { return PageControl1->ActivePage() == TabSheet1; }
  // Whether "play" draws the video's frame instead of playing it.
  virtual bool PlayDrawsVideoFrame() const { return EditingTabShowing() || CheckBox6->Checked(); }
  // What a page shown from the contents list does next: the slide pre-roll
  // window sends it.
  virtual void SelectedPageShown() {}
  // Where the header pass keeps what a page leaves for the next one; null:
  // the main window's display colour (its RichEdit2), and its background
  // page (Label152 with the picture in Image5).
  forms::Control* EraseColourKeeper = nullptr;
  forms::Label* BackgroundNameLabel = nullptr;
  // "stop" moves the video display off screen, so that a later "play" that
  // gives no place plays unseen.
  bool StopMovesVideoOffScreen = true;
  // Timed play steps (slide_timing.cpp)
  // "時間指定がまちがっている。 :  " and the text.
  static std::string BadTimeCodeNotice(const std::string& text);
  // Stops the flow and tells why; 1.
  int StopPlayWith(const std::string& notice);
  // What ParseTimeCode gives for a text that is no time code: the slide
  // pre-roll window reads it as 1, the slide editor as -1.
  int UnreadableTimeCode = 1;
  // The next page's time into "次": 0; else, with the flow stopped, 1 at the
  // end of the pages, 2 for a next page without time.
  virtual int FindNextPageTime() = 0;
  // Where the focus goes after "時刻指定" is chosen.
  virtual void TimingOptionChosen() = 0;
  // The page time buttons: true stops the step there (the slide editor stops
  // a running flow first); after a step, and after every page time button.
  virtual bool PageTimeStepRefused() { return false; }
  virtual void PageTimeStepped() {}
  virtual void PageTimeButtonDone() {}

  // === Contents cursor steps (slide_show.cpp) ===
  // Focuses the list and shows its caret; the index of the line that holds
  // the caret (the selection's start), with the caret put at its start.
  int TakeContentsCursorLine();
  // Selects list line `line` whole with its line break (past the last line:
  // the caret at the end), scrolls the list by `scroll` lines, focuses it
  // and shows the caret.
  void SelectContentsLine(int line, int scroll);

  // === Page window helpers (slide_roll.cpp) ===
  // Loads roll lines [start, end) as the current page: the header into Edit7,
  // the content lines into RichEdit1, its number into Label2, the header and
  // line 1 into the controls.
  void LoadPageAt(int start, int end, int number);
  // The number Label2 shows (0 when it shows none).
  int PageNumber() const;

  // === Drawing steps (slide_renderer.cpp) ===
  static gfx::Canvas& SlideSurface();
  // The main window's page, scaled into the whole preview.
  void CopyToPreview();
  void LoadPageVideo(const std::string& name);
  int PlaceMainWindow(const SlideFields& fields);
  int ErasePage(gfx::Canvas& canvas, const std::string& field);
  void DrawBackground(gfx::Canvas& canvas, const std::string& field);
  bool LoadBackground(const std::string& name);
  int RunPageVideo(gfx::Canvas& canvas, const SlideFields& fields);
  void ShowVideoArea();
  void RunVideoOperation(gfx::Canvas& canvas, const std::string& operation);
  int DrawPageLine(gfx::Canvas& canvas, const std::string& line, LinePass& pass);
  int SetLineFont(gfx::Canvas& canvas, const SlideFields& fields, bool offsetLine);
  int DrawPictureLine(gfx::Canvas& canvas, const SlideFields& fields, gfx::Point at, LinePass& pass);
  bool LoadLinePicture(const std::string& name);
  int DrawTextLine(gfx::Canvas& canvas, const SlideFields& fields, gfx::Point at, bool offsetLine, LinePass& pass);
  int DrawLineEdge(gfx::Canvas& canvas, const SlideFields& fields, gfx::Point at, bool offsetLine);

private:
  void ShowLineNumber(int number);
  // Content line index of RichEdit1 := line; index Count() adds a line, a
  // line further off or below 0 is not written.
  void PutPageLine(int index, const std::string& line);
};
