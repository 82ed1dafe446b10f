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
  forms::CheckBox* CheckBox5 = nullptr;   // "連動スクロール"
  forms::Label* Label195 = nullptr;       // name of the layout file read
  forms::OpenDialog* OpenDialog1 = nullptr;
  forms::SaveDialog* SaveDialog1 = nullptr;

  // === Preview ===
  forms::GroupBox* GroupBox1 = nullptr;  // the preview monitor on "編集"
  forms::Label* Label3 = nullptr;        // "ページ："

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
  // Loads the first page of the working roll; the caller sets the page
  // window to 0 and 0 first.
  void ShowFirstPage();
  forms::GroupBox* GroupBox50 = nullptr;  // "表示確認ウィンド" on the format tab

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
  // The line being formatted: "先頭行" line 1, "ルビ行" line 2, "追加行" line 3.
  forms::RadioButton* RadioButton61 = nullptr;  // "先頭行"
  forms::RadioButton* RadioButton67 = nullptr;  // "ルビ行"
  forms::RadioButton* RadioButton63 = nullptr;  // "追加行"

  // === Caret format file ("書式の保存と読み込み") ===
  forms::Button* Button30 = nullptr;  // "１）★読込"
  forms::Button* Button31 = nullptr;  // "５）保存"
  forms::Label* Label44 = nullptr;    // name of the format file last read or saved
  // Applies the setting lines held in Memo1 (slide_caret_format_file.cpp).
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

protected:
  int ApplyFormatChange() override { return RefreshFormatSample(); }

private:
  void CreateTabs();
  void CreateHiddenState();
  void CreateEngineControls();
  void CreateDefaultsGroup();
  void CreateFormatSymbols();
  void CreateConversionOptions();
  void CreateFormatSampleControls();
  void CreateFormatFileGroup();
  void CreateEasySettings();
  void CreateConversionControls();
  // An imported roll's first page shown and drawn, the contents list rebuilt
  // with its first entry selected.
  void ShowImportedRoll();
};

inline TF_slide_editer* F_slide_editer = nullptr;
