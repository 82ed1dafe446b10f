#pragma once
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"
#include "platform/graphics/canvas.h"
#include "platform/loop/worker.h"
#include "platform/text/strings.h"
#include "web_and_logs/log_join.h"

// The log viewer: the take-note page, the record log's joining, reading
// scrambled logs onto a protected view, encrypting texts, and a help page.
class TFlog_viewer1 : public forms::Form {
public:
  TFlog_viewer1(forms::Component* owner, std::string name);

  forms::PageControl* PageControl1 = nullptr;

  // === "PCテイク用ノート" ===
  forms::TabSheet* TabSheet5 = nullptr;
  forms::Panel* Panel7 = nullptr;
  forms::Label *Label30 = nullptr, *Label29 = nullptr, *Label31 = nullptr;  // key hints
  forms::GroupBox* GroupBox11 = nullptr;  // "色指定"
  // Marker choices in user colours 1 to 3 ("`１" ... "`３").
  forms::RadioButton *RadioButton4 = nullptr, *RadioButton5 = nullptr, *RadioButton6 = nullptr;
  forms::GroupBox* GroupBox12 = nullptr;  // "スタイル"
  forms::CheckBox* CheckBox4 = nullptr;   // "太字"
  forms::CheckBox* CheckBox5 = nullptr;   // "斜字"
  forms::CheckBox* CheckBox6 = nullptr;   // "下線"
  forms::GroupBox* GroupBox13 = nullptr;  // "配置"
  forms::RadioButton* RadioButton9 = nullptr;   // "左寄せ"
  forms::RadioButton* RadioButton10 = nullptr;  // "中央"
  forms::RadioButton* RadioButton11 = nullptr;  // "右寄せ"
  forms::GroupBox* GroupBox14 = nullptr;        // "表示全体"
  forms::Button *Button15 = nullptr, *Button16 = nullptr;  // "フォント", "背景色"
  forms::Button* Button17 = nullptr;  // "保存"
  forms::Label* Label27 = nullptr;    // saved file's name
  forms::Button* Button18 = nullptr;  // "読込み"
  forms::Label* Label28 = nullptr;    // loaded file's name
  forms::Button* Button19 = nullptr;  // "ﾉｰﾄ消去"
  forms::CheckBox* CheckBox3 = nullptr;  // "ノート最後に追加"
  forms::CheckBox* CheckBox7 = nullptr;  // "ノートの引用に色"
  forms::CheckBox* CheckBox8 = nullptr;  // "表示の元文に色"
  forms::Splitter* Splitter3 = nullptr;
  forms::Panel* Panel6 = nullptr;
  forms::RichEdit* RichEdit8 = nullptr;  // the note

  // === "記録用ログ作成" ===
  forms::TabSheet* TabSheet4 = nullptr;
  forms::Panel* Panel4 = nullptr;
  forms::Label* Label26 = nullptr;       // warning
  forms::GroupBox* GroupBox6 = nullptr;  // "ログの連結（重複行の削除）"
  forms::Button* Button6 = nullptr;      // "読み込み"
  forms::Label* Label6 = nullptr;        // last joined file's name
  forms::Label *Label17 = nullptr, *Label20 = nullptr;  // "読み込んだ行数：", the count
  forms::Label *Label21 = nullptr, *Label22 = nullptr;  // "バイト数：", the count
  forms::Button* Button10 = nullptr;     // "保存"
  forms::Label* Label18 = nullptr;       // saved file's name
  forms::Button* Button11 = nullptr;     // "消去"
  forms::GroupBox* GroupBox8 = nullptr;  // "「`」の処理"
  forms::Button* Button9 = nullptr;
  forms::Label* Label19 = nullptr;       // its progress
  forms::GroupBox* GroupBox9 = nullptr;  // "改行の処理"
  forms::Button* Button13 = nullptr;
  forms::Label* Label23 = nullptr;        // its progress
  forms::GroupBox* GroupBox10 = nullptr;  // "表示"
  forms::Button *Button12 = nullptr, *Button14 = nullptr;  // "フォント", "背景色"
  forms::RichEdit* RichEdit3 = nullptr;   // the joined text

  // === "読む（復号化）" ===
  forms::TabSheet* TabSheet1 = nullptr;
  forms::Panel* Panel1 = nullptr;
  forms::Label* Label1 = nullptr;   // explanation
  forms::Label* Label8 = nullptr;   // loaded file's name
  forms::Label* Label12 = nullptr;  // decryption status
  forms::Label* Label4 = nullptr;   // "パスワード"
  forms::Edit* Edit1 = nullptr;     // the pass phrase for reading
  forms::Button* Button8 = nullptr;  // "ログ読み込み"
  forms::RadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;  // "lv1" ... "lv3"
  forms::Label* Label2 = nullptr;  // "表示行"
  forms::Edit* Edit3 = nullptr;    // top line of the view
  forms::UpDown* UpDown1 = nullptr;
  forms::Label* Label5 = nullptr;  // scrolling hint
  forms::Button *Button2 = nullptr, *Button3 = nullptr;  // the view's "フォント", "背景色"
  forms::Label *Label13 = nullptr, *Label14 = nullptr;   // about the two buttons below
  forms::Button* Button69 = nullptr;  // the window's "背景色"
  forms::Button* Button70 = nullptr;  // "説明文色"
  forms::Splitter* Splitter1 = nullptr;
  forms::TrackBar* TrackBar1 = nullptr;
  forms::Panel* Panel3 = nullptr;
  forms::Image* Image1 = nullptr;        // the read view
  forms::RichEdit* RichEdit4 = nullptr;  // the loaded file (hidden)

  // === "暗号化" ===
  forms::TabSheet* TabSheet2 = nullptr;
  forms::Panel* Panel2 = nullptr;
  forms::Label* Label3 = nullptr;        // explanation
  forms::GroupBox* GroupBox2 = nullptr;  // "原文読み込み"
  forms::Button* Button1 = nullptr;      // "暗号化するログ読込"
  forms::CheckBox* CheckBox2 = nullptr;  // "追加"
  forms::Label* Label10 = nullptr;       // loaded file's name
  forms::GroupBox* GroupBox3 = nullptr;  // "暗号化して保存"
  forms::Label* Label7 = nullptr;        // "パスワード"
  forms::Edit* Edit2 = nullptr;          // the key
  forms::Button* Button7 = nullptr;      // "暗号化→保存"
  forms::Label* Label9 = nullptr;        // saved file's name
  forms::Label* Label11 = nullptr;       // status and progress
  forms::GroupBox* GroupBox4 = nullptr;  // "表示"
  forms::CheckBox* CheckBox1 = nullptr;  // "右端で折り返す。"
  forms::Button *Button4 = nullptr, *Button5 = nullptr;  // "フォント", "背景色"
  forms::Splitter* Splitter2 = nullptr;
  forms::RichEdit* RichEdit1 = nullptr;  // the text to encrypt
  forms::RichEdit* RichEdit2 = nullptr;  // the encrypted lines (hidden)

  // === "説明" ===
  forms::TabSheet* TabSheet3 = nullptr;
  forms::RichEdit* RichEdit5 = nullptr;

  forms::FontDialog* FontDialog1 = nullptr;
  forms::ColorDialog* ColorDialog1 = nullptr;  // the pages' text backgrounds
  forms::ColorDialog* ColorDialog2 = nullptr;  // the window's colours
  forms::OpenDialog* OpenDialog1 = nullptr;
  forms::OpenDialog* OpenDialog2 = nullptr;
  forms::SaveDialog* SaveDialog1 = nullptr;
  forms::Timer* Timer1 = nullptr;  // the start-up ticks
  forms::Timer* Timer2 = nullptr;  // hides the decrypted-text window after a resize

  // === Window and read view (log_viewer_window.cpp) ===
  // Rows of the decrypted text as its rich edit wraps them at the view's width.
  int DecryptedLineCount = 0;
  int ViewBottomLine = 0;  // the last row the view draws
  int ViewLineCount = 0;   // whole rows the view holds
  int ViewLinePitch = 1;   // pixels per row
  int StartupTick = 0;
  void FormCreate(forms::Component* Sender);
  void FormResize(forms::Component* Sender);
  void Timer1Timer(forms::Component* Sender);
  void Timer2Timer(forms::Component* Sender);
  void Panel3Resize(forms::Component* Sender);
  void Edit3Change(forms::Component* Sender);
  void TrackBar1Change(forms::Component* Sender);
  void UpDown1Click(forms::Component* Sender);
  void Button2Click(forms::Component* Sender);
  void Button3Click(forms::Component* Sender);
  void Button4Click(forms::Component* Sender);  // also the joining page's "フォント"
  void Button5Click(forms::Component* Sender);  // also the joining page's "背景色"
  void Button69Click(forms::Component* Sender);
  void Button70Click(forms::Component* Sender);
  void Splitter1Moved(forms::Component* Sender);
  // Keeps Panel2 in sight once the encryption page's splitter has moved.
  void Splitter2Moved(forms::Component* Sender);
  void Panel7Resize(forms::Component* Sender);
  // Wraps the decrypted text at the view's width, fits its rows to the view
  // and draws them again from the top row Edit3 shows.
  void LayoutReadView();
  void DrawReadView();
  // The rows on view, drawn onto a canvas: the picture's, or a test's.
  void PaintReadView(gfx::Canvas& canvas);
  void MarkViewOnTrackBar();
  void SetLabelColours(gfx::Color colour);
  // Puts a row at the top of the view through Edit3, also when Edit3 shows it already.
  void ShowFromRow(int row);
  // The decrypted text's rows as LayoutReadView wrapped them.
  std::vector<std::string> DecryptedRows;

  // === Encryption and reading (log_encryption.cpp) ===
  // Each runs the cipher on a worker of its own from a copy of its lines and
  // finishes on the loop, so that the window goes on meanwhile; its button
  // stays hidden until then.
  void Button1Click(forms::Component* Sender);
  void CheckBox1Click(forms::Component* Sender);
  void Button7Click(forms::Component* Sender);
  void Button8Click(forms::Component* Sender);
  // Adds lines read from a file to the memo's as one change, once room for
  // the memo's lines was made beside them off the loop; then added runs.
  // The window's file reading stays in flight until then.
  void AddLinesOffLoop(forms::CustomMemo& memo, const std::string& fileName, text::Strings&& lines,
                       std::function<void()> added);
  // Writes the encrypted lines to the chosen file and ends the encryption.
  void SaveEncryptedLog(const std::string& fileName, std::vector<std::string> fileLines);
  // A file read and what its lines decrypted to, nothing when they did not.
  // Both lists counted and indexed on the worker, for the views to take over.
  struct DecryptedFile {
    std::string Name;
    text::Strings FileLines;
    std::optional<text::Strings> Plain;
  };
  // Shows the decrypted lines on the view in place of the earlier ones, or
  // reports that they did not decrypt and leaves the view as it was.
  void ShowDecryptedLog(DecryptedFile read);
  // Ends a reading with its status, Button8 back and the focus on the view.
  void EndReading(const char8_t* status);
  std::jthread EncryptionWorker, ReadingWorker;

  // === The note (note_editor.cpp) ===
  void BindNoteHandlers();
  forms::Timer* Timer3 = nullptr;  // puts the block caret back after the note may have lost it
  // A block caret as wide and as high as the note's font, shown.
  void ShowNoteCaret();
  // The page's colour, style and alignment choices on the note's selection,
  // which then collapses to its end.
  void ApplyNoteFormat();
  // The selection's colour and bold, italic and underline back to the note's font.
  void RestoreNoteFormat();
  // Gives the whole note each attribute of font that differs from its font,
  // keeping the others of every part, and makes it the note's font.
  void ApplyNoteFont(const gfx::Font& font);
  void RichEdit8KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit8SelectionChange(forms::Component* Sender);
  void RichEdit8Click(forms::Component* Sender);
  void RichEdit8MouseWheel(forms::Component* Sender, forms::ShiftState Shift, int X, int Y, bool& Handled);
  void RichEdit8MouseMove(forms::Component* Sender, forms::ShiftState Shift, int X, int Y);
  // The note's scrolling: the edit may have dropped the block caret.
  void NoteWindowProc(forms::Component* Sender);
  void Timer3Timer(forms::Component* Sender);
  void FormActivate(forms::Component* Sender);
  void Button15Click(forms::Component* Sender);  // font
  void Button16Click(forms::Component* Sender);  // background
  void Button17Click(forms::Component* Sender);  // save
  void Button18Click(forms::Component* Sender);  // load
  void Button19Click(forms::Component* Sender);  // clear
  // Reads the note file picked with Button18, which stays disabled until the
  // note shows what was read.
  evloop::Worker NoteReading;
  // The option boxes and buttons hand the focus back to the note.
  void NoteOptionClick(forms::Component* Sender);

  // === Joining (log_joining.cpp) ===
  bool JoinHelpShown = true;  // the joined text is still the page's explanation
  void Button6Click(forms::Component* Sender);   // load a log and join it
  // A log read to join, made ready off the loop: its lines cleaned, counted
  // and indexed, with room for Room lines of the joined text before them.
  struct LogToJoin {
    std::string Name;
    logjoin::LoadedLog Log;  // all but the lines
    text::Strings Lines;
    int Room = 0;
  };
  // Makes the lines read ready to join off the loop, then joins them.
  void PrepareLogToJoin(const std::string& fileName, text::Strings&& file);
  // Asks what the join needs and joins the log as one change of the joined text.
  void JoinLog(LogToJoin log);
  void Button9Click(forms::Component* Sender);   // ruby into brackets, other codes dropped
  void Button10Click(forms::Component* Sender);  // save the record log
  void Button11Click(forms::Component* Sender);  // clear the joined text
  void Button13Click(forms::Component* Sender);  // lines joined into sentences
};

inline TFlog_viewer1* Flog_viewer1 = nullptr;
