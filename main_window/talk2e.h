#pragma once
// The main window: the caption display, the input box, the option pages and
// the main UDP servers. Its controls are created by talk2e_form.cpp; each
// subsystem implements its own methods in its own folder.
#include <array>
#include <atomic>
#include <climits>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "main_window/display_buffer.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"
#include "platform/system/dde.h"

class Ttalk2e : public forms::Form {
public:
  Ttalk2e(forms::Component* owner, std::string name);

  // --- Page control and pages -------------------------------------------
  forms::PageControl* PageControl1;
  forms::TabSheet* TabSheet1;   // "表示・入力"
  forms::TabSheet* TabSheet4;   // "選択"
  forms::TabSheet* TabSheet5;   // "補W1"
  forms::TabSheet* TabSheet12;  // "補W2"
  forms::TabSheet* partner;     // "ﾊﾟｰﾄﾅ"
  forms::TabSheet* TabSheet2;   // "表示1"
  forms::TabSheet* TabSheet3;   // "表示2"
  forms::TabSheet* TabSheet10;  // "表示3"
  forms::TabSheet* TabSheet8;   // "表示4"
  forms::TabSheet* TabSheet13;  // "訂正"
  forms::TabSheet* TabSheet6;   // "入力1"
  forms::TabSheet* TabSheet11;  // "入力2"
  forms::TabSheet* TabSheet7;   // "保存"
  forms::TabSheet* TabSheet9;   // "説明"

  // --- Display and input (page "表示・入力") -----------------------------
  forms::Panel* Panel6;         // display panel
  forms::Image* Image1;         // caption display
  forms::Image* Image2;         // second surface
  forms::RichEdit* RichEdit2;   // DisplayBuffer
  forms::Panel* Panel1;         // input panel
  forms::RichEdit* RichEdit1;   // input box
  forms::RichEdit* RichEdit27;  // monitor line
  forms::Button* Button12;      // "ワ"
  forms::Button* Button13;      // "再"
  forms::Button* Button14;      // "送"
  forms::Edit* Edit77;          // hidden key catcher
  forms::Memo* Memo1;
  forms::Memo* Memo3;           // held correction lines
  forms::RichEdit* RichEdit6;   // scramble buffer
  forms::RichEdit* RichEdit3;   // input record (page "説明")
  forms::RichEdit* RichEdit8;   // caption page for browsers

  // --- Own PC and members (page "ﾊﾟｰﾄﾅ") --------------------------------
  forms::GroupBox* GroupBox1;   // "自分のパソコン"
  forms::GroupBox* GroupBox3;   // "班のメンバー一覧"
  forms::Edit* Edit30;          // own PC name
  forms::Edit* Edit35;          // own IP
  forms::ListBox* ListBox2;     // own addresses
  forms::Button* Button39;      // re-read addresses
  forms::CheckBox* CheckBox1;   // member 1 enabled
  forms::CheckBox* CheckBox2;   // member 2 enabled
  forms::CheckBox* CheckBox25;  // member 5 enabled
  std::array<forms::CheckBox*, 8> MemberEnable{};
  std::array<forms::Edit*, 8> MemberName{};
  std::array<forms::Edit*, 8> MemberAddress{};
  forms::Edit* Edit3;           // member 1 address
  forms::ComboBox* ComboBox2;   // channel "1ch".."12ch"
  forms::CheckBox* CheckBox22;  // "入力をＬＡＮに流す。"
  forms::Edit* Edit1;           // cipher key

  // --- Display options --------------------------------------------------
  forms::CheckBox* CheckBox_9s_23;  // "警告、操作説明ﾒｯｾｰｼﾞを表示する。" (表示1)
  forms::RadioButton* RadioButton14;  // "初心者用" (選択)
  forms::RadioButton* RadioButton18;  // "上級者用（全機能）" (選択)
  forms::CheckBox* CheckBox5;    // "スクロール速度自動加速" (表示2)
  forms::CheckBox* CheckBox124;  // "行桁固定で拡大表示(枠なし画面)"
  forms::Edit* Edit8;   // visible lines
  forms::Edit* Edit9;   // scroll step
  forms::Edit* Edit10;  // ticks per line
  forms::Edit* Edit11;  // tick interval
  forms::Edit* Edit12;  // line pitch
  forms::Edit* Edit43;  // acceleration backlog
  forms::Edit* Edit44;  // acceleration factor
  forms::Edit* Edit_9s_21;  // outline width
  forms::Edit* Edit_9s_18;  // ruby size
  forms::Edit* Edit_9s_19;  // inline picture width

  // --- Windows (page "補W1") ---------------------------------------------
  forms::Button* Button15;       // "メッセージウィンド"
  forms::CheckBox* CheckBox106;  // "常に前面にする"
  forms::CheckBox* CheckBox115;  // "ウィンドを最小化しても自動的に戻る"

  // --- Saving (page "保存") and others ----------------------------------
  forms::CheckBox* CheckBox39;   // "Hanaso終了時に自動保存する。"
  forms::CheckBox* CheckBox127;  // hidden edition switch: display-only
  forms::CheckBox* CheckBox131;  // hidden test switch
  forms::Edit* Edit92;           // minutes of the periodic clear and save
  forms::CheckBox* CheckBox44;   // "一分間の文字数表示" (入力2)
  forms::CheckBox* CheckBox32;   // "記録を説明ページに保存" (入力2)
  forms::CheckBox* CheckBox81;   // "ＰＣテイクでノートを取る"
  forms::CheckBox* CheckBox88;   // "送信開始" (表示3)
  forms::Memo* Memo5;            // settings text
  forms::Label* Label67;         // name of the applied start-up file

  forms::OpenDialog* OpenDialog1;
  forms::SaveDialog* SaveDialog1;
  forms::Timer* Timer1;  // smooth scroll
  forms::Timer* Timer2;  // deferred start

  // --- UDP servers (channel ports) ---------------------------------------
  net::UdpServer* IdUDPServer1;   // display lines
  net::UdpServer* IdUDPServer2;   // partner monitor
  net::UdpServer* IdUDPServer3;   // correction blocks
  net::UdpServer* IdUDPServer4;   // partner pairing
  net::UdpServer* IdUDPServer5;   // manuscript link
  net::UdpServer* IdUDPServer6;   // search answers
  net::UdpServer* IdUDPServer7;   // eight-person monitor
  net::UdpServer* IdUDPServer8;   // search requests
  net::UdpServer* IdUDPServer9;   // undo and display commands
  net::UdpServer* IdUDPServer10;  // leave notices

  // --- Start-up state ------------------------------------------------------
  bool StartupComplete = false;
  bool StartupDone = false;
  std::string ProgramFolder;
  std::array<std::string, 6> CaptionBases;
  bool TeamFullNoticed = false;
  bool PcNameChanged = false;
  std::string SavedVersionText;
  std::string LiveSlotPrefix;
  int SetupStep = 0;

  // Locks shared with the HTTP server's threads; they live from FormCreate to
  // the shutdown, which destroys them once the server is stopped.
  std::optional<std::mutex> PageLock, ClientListLock, SnapshotLock;
  std::atomic<bool> PageServed{false};
  // Mutes display-change handling while the window shuts down.
  bool DisplayChangeMuted = false;

  // --- Ports and partner state -------------------------------------------
  int DisplayPort = 0, MonitorPort = 0, CorrectionPort = 0, PartnerPort = 0, ManuscriptPort = 0,
      SearchAnswerPort = 0, EightMonitorPort = 0, BroadcastSearchPort = 0, UndoPort = 0, LeavePort = 0;
  std::string PartnerAddress;
  int PartnerSlot = 0;
  bool PartnerLinkFlag = false;
  int TeamNumber = 1;
  std::array<int, 9> AntiDropState{};

  // --- Scroll geometry -------------------------------------------------------
  int BottomLine = 0, ScrollPhase = 0, VisibleLines = 0, LinePitch = 0, ScrollStep = 0, TicksPerLine = 0,
      TickInterval = 0, VisibleLinesCopy = 0, AccelBacklog = 0, AccelFactor = 0, BaseScrollStep = 0;
  bool ScrollAccelerated = false;
  int InputLayout = 0, InputPanelMargin = 0, InputButtonHeight = 0;
  bool SecondSurfaceActive = false;
  int ResizeSkipCount = 0;
  bool OwnLineLast = false;
  bool PrefillAllowed = true;
  std::array<int, 3> BookmarkLines{};
  int NoteLengthAtStart = 0;  // note text length when note taking was switched on

  // === Caption display: scroll, line drawing, redraw, second surfaces,
  // === fonts, colours and inline pictures ==================================
  // Display controls (pages "表示1" to "表示4", "補W1", "補W2", "ﾊﾟｰﾄﾅ").
  forms::Label* Label34;             // "●表示部のフォントや色などを指定します。": explanation-text colour
  forms::Button* Button1;            // "フォント" (display)
  forms::Button* Button2;            // "背景色" (display)
  forms::Button* Button_9s_49;       // "ﾌｫﾝﾄ色" (display)
  forms::Button* Button3;            // "フォント" (input)
  forms::Button* Button4;            // "背景色" (input)
  forms::Button* Button42;           // "ﾌｫﾝﾄ色" (input)
  forms::Button* Button9;            // "行数から行間を計算"
  forms::Button* Button83;           // "１行づつ送る"
  forms::CheckBox* CheckBox67;       // "行数・行間を自動調整"
  forms::CheckBox* CheckBox82;       // "停止(手動ｽｸﾛｰﾙ)"
  forms::CheckBox* CheckBox87;       // "グリッチ"
  forms::CheckBox* CheckBox68;       // "クリックすると消える"
  forms::CheckBox* CheckBox69;       // "受信を知らせる" (ﾊﾟｰﾄﾅ)
  forms::CheckBox* CheckBox46;       // "ルビを送受信する。" (補W1)
  forms::CheckBox* CheckBox_9s_13;   // "縦書き表示・横スクロール"
  forms::CheckBox* CheckBox_9s_29;   // "ラップアラウンド"
  forms::CheckBox* CheckBox_9s_9;    // "縁取りする"
  forms::CheckBox* CheckBox_9s_15;   // "背景表示(JPG可）"
  forms::CheckBox* CheckBox_9s_32;   // "文字色・行内画を表示する。"
  forms::CheckBox* CheckBox_9s_34;   // "ルビを表示する。"
  forms::CheckBox* CheckBox_9s_38;   // "2ndモニターＷに表示する"
  forms::CheckBox* CheckBox_9s_17;   // "左クリック移動"
  forms::CheckBox* CheckBox_9s_44;   // "ウィンドリサイズ時に行数を自動調整する。"
  forms::Edit* Edit_9s_22;           // ruby offset "縦"
  forms::Edit* Edit_9s_31;           // ruby offset "横"
  forms::UpDown *UpDown7, *UpDown10, *UpDown11, *UpDown12, *UpDown13;
  forms::Edit* Edit6;                // "モニター部の行数"
  forms::Edit* Edit96;               // "入力部の行数"
  forms::UpDown *UpDown1, *UpDown2;
  forms::Edit* Edit26;               // manual-scroll line of the note view
  forms::Edit *Edit18, *Edit19;      // main window width and height
  forms::Edit *Edit_9s_45, *Edit_9s_46, *Edit_9s_47, *Edit_9s_48;  // second monitor size and place
  forms::Panel *Panel22, *Panel23;   // left panels of the input panel
  forms::RichEdit* RichEdit11;       // one-line monitor strip under the display (hidden)
  // The eight user colours (captions "255", ...) and their buttons "`１" ... "`８".
  std::array<forms::Label*, 8> Label_9s_c{};  // Label_9s_c1 ... Label_9s_c8
  std::array<forms::Button*, 8> UserColourButton{};
  forms::Button* Button_9s_65;       // "全"
  // The eight inline pictures a to h: picker buttons, name labels, pictures.
  std::array<forms::Button*, 8> InlinePictureButton{};
  std::array<forms::Label*, 8> Label_9s_i{};  // Label_9s_ia ... Label_9s_ih
  std::array<forms::Image*, 8> InlinePicture{};  // Image8 ... Image15
  forms::Button* Button_9s_50;       // "消去"
  forms::Button *Button_9s_69, *Button_9s_70;  // page colour, explanation-text colour
  forms::Image* Image3;              // background picture in use
  forms::Image* Image4;              // template of a cleared inline picture
  forms::Image *Image5, *Image6;     // backgrounds 1 and 2
  forms::FontDialog *FontDialog1, *FontDialog2;
  forms::ColorDialog *ColorDialog1, *ColorDialog2, *ColorDialog3, *ColorDialog4, *ColorDialog7, *ColorDialog8,
      *ColorDialog9;

  // ScrollState beyond the fields: the totals and the values latched at a line start.
  int LineTotal = 0, LineTicksNow = 0, LinePitchNow = 0, ScrollStepNow = 0;
  int WordProcessorStage = 0;        // 1 while the word-processor screen shows the buffer
  bool SavedAutoFitLines = false;    // CheckBox67 while a full-screen mode runs
  int BackgroundToggle = 1;          // background 1 or 2 on the second surfaces
  bool StepPending = false;          // a step written while a line moved, for the next line

  // Markup state, shared by every surface.
  struct PictureBox {
    int width = 0, height = 0;
    bool operator==(const PictureBox&) const = default;
  };
  bool BackquoteCarry = false, TopBackquoteCarry = false;
  int RubyShift = 0, RubyBase = 0;
  PictureBox PictureSize, PictureSizeNormal, PictureSizeRuby, TopPictureSize, EndPictureSize;
  int TopLineSeen = 0;
  gfx::Color TopColour = gfx::kBlack, EndColour = gfx::kBlack;
  int TopFontSize = 0, EndFontSize = 0, TopRubyShift = 0, EndRubyShift = 0;
  int OutlineWidth = 0;
  int KaraokeLine = 0;
  // Last good values of the markup fields, taken when they are written.
  std::array<gfx::Color, 8> UserColours{};
  int RubySize = 18, RubyOffsetX = 5, RubyOffsetY = 20, PictureWidthFactor = 2;
  // Name of the file each inline picture was last loaded from (or its label's state).
  std::array<std::string, 8> InlinePictureNames;
  // The character-karaoke count last read from TFkaraoke.Edit6.
  std::string KaraokeCountSeen;
  int KaraokeCount = 0;

  // Drawing helpers shared by the tick, the static redraw and the second surfaces.
  static constexpr int kRowLeft = 10;  // left edge of every row
  // More rows, pixels of pitch or of ruby offset than any screen shows; the
  // bound keeps every row position within int and every drawing finite.
  static constexpr int kDisplayLimit = 10000;
  bool VerticalWriting() const { return CheckBox_9s_13->Checked(); }
  bool MarkupShown() const { return CheckBox_9s_32->Checked(); }
  int RowLine(int row) const { return BottomLine - VisibleLines + row; }
  int RowTop(int row) const { return row * LinePitchNow - ScrollPhase * ScrollStepNow; }
  int ColumnLeft(int row) const { return (VisibleLines - row) * LinePitchNow + ScrollPhase * ScrollStepNow; }
  void LatchLineGeometry();
  void DrawRows(gfx::Canvas& canvas, bool secondSurface);
  void DrawScrollFrame();
  void FillWithDisplayColour(forms::Image& surface);
  // With zoomArea and CheckBox124 the source is the buffer control's area only.
  void StretchImage1Onto(forms::Image& target, bool zoomArea);
  void MeasurePictureSizes(gfx::Canvas& canvas);
  void ScaleRubyPictureSize();
  bool LineEndsWithLoneBackquote(int index) const;
  int KaraokeCharLimit();
  int KaraokeRows();
  void TakeParallelRewrite(int count);
  void StartScroll(int count);
  void AccelerateOnBacklog();
  void EndAcceleration();
  void TakeScrollStep(int step);
  void TakePendingStep();
  int PitchFieldValue() const;
  void FitRowsField(forms::Edit& edit, forms::UpDown& upDown);
  // Default cursor, then the hand, then none, then the default again.
  static void CycleCursor(std::initializer_list<forms::Control*> controls);
  static void ResetCursors(std::initializer_list<forms::Control*> controls);
  // Image1, Image2 and the second-monitor picture.
  std::array<forms::Image*, 3> DisplaySurfaces();
  bool AcceptFontSize(const gfx::Font& font);
  void ApplyDisplayFont(const gfx::Font& font);
  void SameColourCheck(const forms::Control& control);
  static gfx::Color DefaultUserColour(int index);
  void PickInlinePicture(int index);
  // The whole number in a setting field, from minimum to maximum. An empty
  // field is passed over; anything else is explained and refused, so the
  // caller keeps the value in effect.
  std::optional<int> SettingValue(const forms::Edit& edit, const char8_t* label, int current, int minimum,
                                  int maximum = INT_MAX);
  static void PlaceOffScreen(forms::Control& control);
  static void SetFontColour(forms::Control& control, gfx::Color colour);

  // Redraw the display and its second surface at rest.
  void RenderDisplay();
  void RenderSecondDisplay();
  // Both, as almost every display option handler ends.
  void RenderBothSurfaces();
  bool RedrawnAsWraparound();
  void LatchRowsAtRest(gfx::Canvas& canvas);
  bool BackgroundAtRest() const;
  // The decision taken after every change of DisplayBuffer.
  void AfterDisplayAppend();
  // Scroll and geometry.
  void Timer1Timer(forms::Component* Sender);
  void RecomputeLineGeometry();
  void AutoFitLines();
  void LayoutPanels();
  void DrawWraparound();
  void DrawWraparoundRows(gfx::Canvas& canvas, int surfaceWidth);
  void DrawRule(gfx::Canvas& canvas, int y, int surfaceWidth);
  // The built-in picture's size, plain in the display background colour.
  void MakePlainPicture(gfx::Bitmap& picture);
  void ClearInlinePictures();
  // Background picture 1 becomes a plain picture, and the one in use.
  void ClearBackgroundPicture1();
  void ReturnToFramedScreen();
  int ResetDisplayLayout();
  // Row drawing, on the canvas of the surface drawn: Image1 or the second surface.
  void DrawMarkupRow(gfx::Canvas& canvas, int row);
  void DrawOutlinedRow(gfx::Canvas& canvas, int row);
  void DrawOutlinedRowStatic(gfx::Canvas& canvas, int row, int line);
  void DrawOutlinedPiece(gfx::Canvas& canvas, int x, int y, std::string_view character);
  void DrawKaraokeOverlay(gfx::Canvas& canvas);
  void CopyBackgroundPicture();
  // The second surface: the second-monitor picture or the main window's Image2.
  forms::Image& SecondSurface();
  // The text of a DisplayBuffer line; "" outside the buffer.
  const std::string& DisplayLine(int index) const;
  // The web snapshot "sld_mae.jpg" of the surface in use.
  void SaveDisplaySnapshot();
  // User colours, inline pictures, page colours.
  void SetUserColour(int index, gfx::Color colour);
  void ApplyUserColourText(int index, const std::string& text);
  void LoadInlinePicture(int index);
  int ApplyPageColour(gfx::Color colour);
  int ApplyLabelColour(gfx::Color colour);
  // Event handlers.
  void Edit8Change(forms::Component* Sender);
  void Edit9Change(forms::Component* Sender);
  void Edit11Change(forms::Component* Sender);
  void Edit12Change(forms::Component* Sender);
  void Edit43Change(forms::Component* Sender);
  void Edit44Change(forms::Component* Sender);
  void Edit6Change(forms::Component* Sender);
  void Edit96Change(forms::Component* Sender);
  void UpDown1Click(forms::Component* Sender);
  void UpDown2Click(forms::Component* Sender);
  void Panel22Resize(forms::Component* Sender);
  void Panel23Resize(forms::Component* Sender);
  void Button9Click(forms::Component* Sender);
  void Button83Click(forms::Component* Sender);
  void CheckBox87Click(forms::Component* Sender);
  void CheckBox67Click(forms::Component* Sender);
  void CheckBox68Click(forms::Component* Sender);
  void CheckBox69Click(forms::Component* Sender);
  void Image1Click(forms::Component* Sender);
  void Image2Click(forms::Component* Sender);
  void FormResize(forms::Component* Sender);
  void Button1Click(forms::Component* Sender);
  void Button2Click(forms::Component* Sender);
  void Button_9s_49Click(forms::Component* Sender);
  void Button3Click(forms::Component* Sender);
  void Button4Click(forms::Component* Sender);
  void Button42Click(forms::Component* Sender);
  void UserColourButtonClick(forms::Component* Sender);
  void Button_9s_65Click(forms::Component* Sender);
  void InlinePictureButtonClick(forms::Component* Sender);
  void Button_9s_50Click(forms::Component* Sender);
  void Edit_9s_19Change(forms::Component* Sender);
  void CheckBox_9s_32Click(forms::Component* Sender);
  void CheckBox40Click(forms::Component* Sender);
  void CheckBox_9s_34Click(forms::Component* Sender);
  void Edit_9s_18Change(forms::Component* Sender);
  void Edit_9s_22Change(forms::Component* Sender);
  void Edit_9s_31Change(forms::Component* Sender);
  void UpDown10Click(forms::Component* Sender);
  void UpDown11Click(forms::Component* Sender);
  void UpDown12Click(forms::Component* Sender);
  void UpDown13Click(forms::Component* Sender);
  void Button_9s_69Click(forms::Component* Sender);
  void Button_9s_70Click(forms::Component* Sender);

  // === Display router, fixed columns, parallel display, undo ===============
  // Options (page "表示1" unless noted).
  forms::GroupBox* GroupBoxDisplayMethod;  // "表示方式"
  forms::CheckBox* CheckBox9;              // "平行表示方式（通訳入力）"
  forms::CheckBox* CheckBox83;             // "入力過程表示"
  forms::GroupBox* GroupBoxLineBreaks;     // "改行の表示方法"
  forms::CheckBox* CheckBox8;              // "空行のみ改行"
  forms::CheckBox* CheckBox50;             // "入力位置を■◆で表示。"
  forms::CheckBox* CheckBox17;             // "←突然、空行が入る不具合の時"
  forms::GroupBox* GroupBoxColumns;        // "ルビ・色表示時の桁数指定"
  forms::CheckBox* CheckBox_sub_45;        // "固定桁数で表示する"
  forms::CheckBox* CheckBox_sub_37;        // "表示の右端で折り返さない。"
  forms::CheckBox* CheckBox_sub_1;         // "桁指定時も禁則処理する。"
  forms::CheckBox* CheckBox19;             // "桁数自動計算（枠なし画面で計算）"
  forms::GroupBox* GroupBoxColumnCount;    // "桁数マニュアル調整"
  forms::Label* LabelColumnCount;          // "１行の桁数(半角)"
  forms::Edit* Edit_sub_20;                // column count
  forms::UpDown* UpDown_sub_14;
  forms::CheckBox* CheckBox84;       // "静止型表示（１入力を画面上に一気に表示します。）" (表示2)
  forms::GroupBox* GroupBoxClipboard;  // "表示をクリップボードへ" (表示3)
  forms::CheckBox* CheckBox24;       // "受信文をコピー"
  forms::GroupBox* GroupBoxDde;      // "DDE通信" (表示3)
  forms::CheckBox* CheckBox_9g_21;   // "Ｐａｓｄｏｒ．ｅｘｅ"
  forms::CheckBox* CheckBox89;       // "画像にして送信(スライド前ロールなど)" (表示3)
  forms::CheckBox* CheckBox85;       // "修正モードの入り切り" (補W1, hidden)
  forms::CheckBox* CheckBox99;       // "表示落ち防止(全員)" (補W2): anti-drop digit on the echo-back
  forms::CheckBox* CheckBox79;       // "定期的に消去(上チェックで分割保存も)する。" (保存)
  forms::CheckBox* CheckBox73;       // "（同じチャンネルの）他の入力班の全員に送信する。" (ﾊﾟｰﾄﾅ)
  forms::CheckBox* CheckBox33;       // "←「全員に送信｣時に自分に表示されない時" (ﾊﾟｰﾄﾅ)
  forms::GroupBox* GroupBoxUndoKey;  // "F9キー(Ｕｎｄｏキー）修正" (訂正)
  forms::CheckBox* CheckBox11;       // "他の人の入力もＵｎｄｏの対象にする"
  forms::CheckBox* CheckBox40;       // "再描画する" (its click handler is the display's)
  forms::CheckBox* CheckBox35;       // "入力部内で改行する。"
  forms::CheckBox* CheckBox36;       // "「空行のみ改行」を指定した時"
  forms::CheckBox* CheckBox60;       // "「送」ボタン修正を使う" (訂正)
  forms::RichEdit* RichEdit4;        // wrap buffer of the fixed columns (hidden)
  forms::GroupBox* GroupBoxInputLayout;  // "入力人数" (表示1)
  forms::RadioButton* RadioButton13;     // "表示用"
  forms::RadioButton* RadioButton5;      // "１人入力"
  forms::RadioButton* RadioButton4;      // "２人入力"

  // DisplayBuffer (RichEdit2) addressed by bytes; set by the form description.
  std::optional<DisplayBuffer> Display;
  // Link to the outside text-forwarding program.
  sys::dde::Client DdeClientConv1;

  // Router state.
  int BlankLineByteCount = 0;
  bool UndoInProgress = false;
  bool DisplayHold = false, DisplayHoldPending = false;
  bool CorrectionInProgress = false;
  // The anti-drop digit of the last echo-back (0-9), and that echo for its repeat.
  int EchoSequenceDigit = 0;
  std::string LastEchoText;
  // A line-start character that has to follow a full open line.
  std::string KinsokuCarry;
  // The column count last accepted from Edit_sub_20.
  int ColumnCount = 26;

  // One typist's block in the parallel display and its undo history.
  struct TypistEntry {
    int InsertPos = 0;    // next text goes in front of this byte (1-based); 0 = no open block
    int ClosedPos = 0;    // insertion position when the block was closed
    int EraseAnchor = 0;  // copy of ClosedPos for the character erase
    std::array<std::string, 5> Rows;  // newest first; "" = empty entry
    bool EraseActive = false;
    int EraseStart = 0, EraseRemaining = 0;
    bool ProcessShown = false;  // input-process rows shown
    int ProcessColumn = 0;
    bool MarkShown = false;  // its mark is in DisplayBuffer
  };
  struct ParallelTypistTable {
    std::array<TypistEntry, 9> Typists;  // slot 0 = own input, 1-8 = members
    int RecentTypist = 0;  // opened the newest block
    int LineCountBeforeRewrite = 0;
    bool ParallelRewritePending = false;
    bool HoldScrollStart = false;
  };
  ParallelTypistTable Parallel;

  // Own undo history of the single-column display.
  std::array<std::string, 5> OwnRows;
  std::array<int, 15> AppendLengths{};
  int LastTextLength = 0;

  // Display modes.
  bool BlankLineMode() const { return CheckBox8->Checked(); }
  bool PositionMarks() const { return CheckBox50->Checked(); }
  bool ParallelMode() const { return CheckBox9->Checked(); }
  bool FixedColumnMode() const { return CheckBox_sub_45->Checked(); }

  // "$改行$": an empty entry as it travels and is recorded.
  static const std::string& EmptyEntryWord();
  static bool IsEmptyEntry(const std::string& line) { return line.empty() || line == EmptyEntryWord(); }
  // Router (the one entry of lines shown as coming from elsewhere).
  void ShowReceivedLine(const std::string& sender, const std::string& line, bool fromQuosk, bool fromBridge);
  void RichEdit2Change(forms::Component* Sender);
  // Sends the rows on screen to the members who type from elsewhere.
  void EchoDisplayBack();
  // Sends one line to the outside text-forwarding program when linked.
  void ForwardLineByDde(const std::string& line);
  void ShowCorrectedPage();
  // Moves the display to its newest line and redraws at rest.
  void JumpDisplayToNewest();
  // Receivers of the display port and the undo port.
  void ProcessDisplayText(const std::string& sender, const std::string& text);
  void ApplyRemoteUndo(const std::string& sender, const std::string& word);
  void IdUDPServer1UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peerIP, uint16_t peerPort);
  void IdUDPServer9UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peerIP, uint16_t peerPort);
  int FindMemberSlot(const std::string& address) const;
  // Correction mode: replays what was held while it was on.
  void ReplayHeldText();

  // The display step of a received entry ("" for an empty one).
  void ShowOnDisplay(const std::string& entry, int slot);
  // Writes that keep DisplayBuffer within its capacity.
  void AddDisplayLine(const std::string& text);
  void JoinDisplayLine(const std::string& text);
  // Trims the oldest lines when incoming bytes would pass the capacity,
  // moving the typist positions and the scroll state with them.
  void KeepDisplayWithinCapacity(int incoming);

  // Fixed columns.
  static int DisplayWidth(std::string_view text);
  static int CutAtWidth(std::string_view text, int n);
  // One entry in fixed columns (single column).
  void ShowFixedColumn(const std::string& text, int slot);
  // Wraps each line of an entry on its own, in the single column or in the
  // typist's block; a line break of the entry stays one in blank-line-only mode.
  void WrapEntryLines(const std::string& text, int slot, bool typist);
  // Cuts one piece of text without line breaks into fixed columns and appends it.
  void WrapFixedColumns(const std::string& text, int slot);
  // The wrapper shared by the single column and the typist blocks; open is
  // the line the text continues.
  void WrapPieces(const std::string& text, int slot, const std::string& open, bool typist);
  void ApplyKinsoku();
  // Records one piece for undo and appends it.
  void AppendDisplayLine(const std::string& text, int slot);
  // AppendTypistLine for a piece of the typist's block, AppendDisplayLine otherwise.
  void AppendWrapped(const std::string& piece, int slot, bool typist);
  // Sets the column count from the display font.
  void AutoColumnCount();

  // Appends (single column and parallel); slot 0 is the own input, 1-8 the
  // members. AppendTypistLine records the piece for undo, the others do not.
  TypistEntry& Typist(int slot);
  const TypistEntry& Typist(int slot) const;
  // Records a change made for a typist other than the newest block's.
  void NoteRewriteFor(int slot);
  void AppendTypistText(const std::string& text, int slot);
  void AppendTypistTextMarked(const std::string& text, int slot);
  void AppendTypistLine(const std::string& text, int slot);
  void InsertParallelText(const std::string& text, int slot);
  // Opens the typist's block with text on a new line at the end.
  void OpenTypistBlock(const std::string& text, int slot);
  void ShiftTypistPositions(int position, int delta);
  void InsertPositionMarks(int slot);
  void RemovePositionMarks(int slot);
  void RemoveEndMarks();
  // One entry in fixed columns inside the typist's block.
  void ShowTypistFixedColumn(const std::string& text, int slot);
  void WrapTypistColumn(const std::string& text, int slot);
  // The slot whose block holds the position; kNoTypist for none.
  static constexpr int kNoTypist = 999;
  int FindTypistAt(int position) const;
  void ReplaceDisplayText(int position, const std::string& text, int count);
  // Input-process rows.
  static std::string NewlinesToMarksForRows(const std::string& text);
  int CountTypistRows(const std::string& text, int slot) const;
  void MeasureTypistColumn(int slot);
  void ShowTypistProcessRows(const std::string& text, int slot);
  void RemoveTypistProcessRows(const std::string& text, bool more, int slot);
  // The rows give way to the entry that ends them.
  void EndTypistProcessRows(const std::string& entry, int slot);
  // Takes the typist's rows off, as when the typist moves to another input box.
  void ClearTypistProcessRows(int slot);
  // An input box got the focus: the own rows of the box left go.
  void InputBoxEntered();
  void RichEdit1Enter(forms::Component* Sender);

  // Undo histories and erase.
  void RememberTypistLine(const std::string& text, int slot);
  void RecordAppendLength();
  void ResetLineState();
  // Takes the last recorded append off the single-column display, only
  // when the display still ends with it.
  void RemoveLastDisplayLine();
  // A member's undo (remote "undo", held-text replay).
  void UndoMemberEntry(int slot);
  // After an undo: the caret at the end, and the newest line shown when CheckBox40 asks for it.
  void ShowDisplayAfterUndo();
  void UndoTypistRow(int slot);
  void UndoTypistLineBreak(int slot);
  // Removes count bytes in front of position when they hold text; the bytes removed.
  int CutTypistText(int position, int count, const std::string& text);
  // Erases the last character of the typist's text ("del").
  void EraseTypistChar(int slot);
  bool StartEraseSequence(TypistEntry& typist);
  void EraseLastDisplayChar();
  void ResetTypistRows(int slot);
  void ResetTypistPending(int slot);
  // Clears the own display ("cls"): the text stays, the view moves past it.
  void ClearDisplayLocal();

  // Option handlers.
  void CheckBox8Click(forms::Component* Sender);
  void CheckBox9Click(forms::Component* Sender);
  void CheckBox50Click(forms::Component* Sender);
  void CheckBox79Click(forms::Component* Sender);
  // Either automatic Enter ends the skill measurement.
  void CheckBox23Click(forms::Component* Sender);
  void CheckBox54Click(forms::Component* Sender);
  void CheckBox83Click(forms::Component* Sender);
  void CheckBox84Click(forms::Component* Sender);
  void CheckBox85Click(forms::Component* Sender);
  void CheckBox_9g_21Click(forms::Component* Sender);
  void CheckBox_sub_45Click(forms::Component* Sender);
  void CheckBox_sub_37Click(forms::Component* Sender);
  void CheckBox_sub_1Click(forms::Component* Sender);
  void CheckBox19Click(forms::Component* Sender);
  void Edit_sub_20Change(forms::Component* Sender);
  void UpDown_sub_14Click(forms::Component* Sender);
  // Input layout: display only, one typist, two typists.
  void SetDisplayOnlyLayout();
  void SetOneTypistLayout();
  void SetTwoTypistLayout();
  void FitInputLayout();
  void RadioButton13Click(forms::Component* Sender);
  void RadioButton5Click(forms::Component* Sender);
  void RadioButton4Click(forms::Component* Sender);
  // Option interlocks: notices only after start-up.
  void TickWithNotice(forms::CheckBox* box, std::initializer_list<const char8_t*> notice);
  void UntickWithNotice(forms::CheckBox* box, std::initializer_list<const char8_t*> notice);

  // === Typist input =========================================================
  // Options of the input box (page "入力1" unless noted).
  forms::GroupBox* GroupBoxPrefill;  // "Ｅｎｔｅｒで色指定と発言者名を入れる"
  forms::Edit* Edit25;               // colour code (read-only)
  forms::Edit* Edit31;               // speaker name
  forms::CheckBox* CheckBox80;       // "行が継続する時は入れない"
  forms::CheckBox* CheckBox70;       // "ESCで消した時も入れる"
  forms::CheckBox* CheckBox53;       // "カーソルより前の文を送る。"
  forms::CheckBox* CheckBox107;      // "行頭が下の文の時は表示に流さない。"
  forms::Edit* Edit42;               // its line-start mark "★"
  forms::CheckBox* CheckBox112;      // "モニター部の上に表示"
  forms::Edit* Edit45;               // its line-start mark "▼"
  forms::CheckBox* CheckBox108;      // "↑で行頭、↓で行末に移動"
  forms::CheckBox* CheckBox43;       // "くくる。" (F8)
  forms::Edit *Edit78, *Edit79;      // F8 brackets "「" "」"
  forms::Edit *Edit5, *Edit7;        // Shift+F8 brackets "♪" "♪"
  forms::CheckBox* CheckBox114;      // "確定時のみ8人送信"
  forms::Edit* Edit66;               // clear notice on the monitor line "・"
  forms::Edit* Edit68;               // its display time in milliseconds "500"
  forms::CheckBox* CheckBox74;       // "入力技能判定パレット"
  forms::CheckBox* CheckBox58;       // "下の文字で入力読みを囲う"
  forms::CheckBox* CheckBox59;       // "ルビにする（`r`sで囲う）"
  // Page "入力2".
  forms::CheckBox* CheckBox64;       // "「。」で自動改行"
  forms::CheckBox* CheckBox110;      // "全角「？」も"
  forms::CheckBox* CheckBox63;       // "確定で自動的に表示する。"
  forms::CheckBox* CheckBox15;       // "赤表示する" (時間で流す)
  forms::CheckBox* CheckBox23;       // "自動的にEnterし、表示" (時間で流す)
  forms::Edit* Edit16;               // seconds of the time warning "15"
  forms::CheckBox* CheckBox54;       // "自動的にEnterし、表示" (入力部の文字数で流す)
  forms::CheckBox* CheckBox20;       // "入力開始時刻を説明ページに記録"
  // Page "訂正".
  forms::CheckBox* CheckBox52;       // "Ｆ７キーを訂正キーにする。"
  forms::Edit *Edit94, *Edit95;      // "訂正：↑の「" and "」は「」です。"
  forms::CheckBox* CheckBox47;       // "Ｄｅｌキー/Clsキーにする。"
  forms::CheckBox* CheckBox21;       // "入力をパレットに送信する"
  // Page "補W1".
  forms::CheckBox* CheckBox13;       // "F12で後ろにも空行を入れる"
  forms::CheckBox* CheckBox12;       // "通信ｏｎ（送信する）" (８人モニター)
  // Page "表示3".
  forms::CheckBox* CheckBox41;       // "入力文をコピー"
  forms::RichEdit* RichEdit5;        // hidden plain text of the clipboard copy
  // Hidden: texts of other windows are split here, never in the typist's box.
  forms::Memo* WindowCommitBox;
  forms::Timer* Timer3;              // input warning, idle at interval 0
  forms::Timer* Timer4;              // empties the monitor line after a clear notice

  // Input state.
  text::DateTime InputStartTime;
  bool InputStartRecorded = false;
  bool SentenceSplitActive = false;
  bool InputReedited = false, InputReeditedKept = false;
  bool BlankLineKeyBusy = false;
  std::string LastSentDisplayText;
  // The last live input echoed to the partner program; emptied with the box.
  std::string LastPartnerEchoText;
  // Reading capture: filled by the input method's hook.
  std::string ImeReading;
  int ReadingCaret = 0, PrevReadingCaret = 0;
  bool ImeComposing = false;
  // SkillCounters fed by the input box while CheckBox74 is ticked.
  int KeystrokeCount = 0, BackSpaceCount = 0, EscCount = 0, EscBytes = 0;
  int EnterCount = 0, EnterBytes = 0, AutoEnterCount = 0, AutoEnterBytes = 0;

  // Commit pipeline. The main input box's Enter and its sentence splitter.
  void RichEdit1KeyPress(forms::Component* Sender, char& Key);
  void CommitWithAutoBreak();
  void CommitInput();
  // The same for any input box; 1 when a text was refused and stays in the box.
  int CommitWithAutoBreakIn(forms::CustomMemo& box);
  int CommitSentences(forms::CustomMemo& box);
  int CommitInputIn(forms::CustomMemo& box);
  // Commits one text: 0, or 1 when it is refused for its length. Every caller
  // that commits from an input box (the main box, the sub-input window's three
  // fields, a field of any other window) passes that box as from; it is
  // emptied and prefilled after the commit. A text that comes from no box (a
  // pre-roll, the palette, a timer) passes none, and no typist's box changes.
  int CommitText(const std::string& text, forms::CustomMemo* from = nullptr);
  // Commits a text of another window as Enter would, sentence mode included.
  void CommitWindowText(const std::string& text);
  static std::string NormalizeTimeText(const std::string& text);
  // h:m:s:ms without leading zeros, as the input records write times.
  static std::string PlainClockText(const text::DateTime& t);
  bool TooLongToCommit(const std::string& text) const;
  void BreakLongBlankLine(const std::string& text);
  void ShowOwnLine(const std::string& text, bool palette);
  void SendCommittedLine(const std::string& text, bool palette);
  void CleanUpInputBox(forms::CustomMemo& box, bool lineEnded);
  void AddRollOneHistory(const std::string& text);
  // InputRecordLine: plain, to the palettes, and with the input start time.
  void AddInputRecord(const std::string& text);
  void AddPaletteInputRecord(const std::string& text);
  void AddTimedInputRecord(const std::string& text);
  // The speaker prefill (Edit25 and Edit31) and whether an emptied box gets it.
  std::string SpeakerPrefill() const;
  bool PrefillWanted(bool lineEnded) const;
  void PrefillEmptyFirstLine(forms::CustomMemo& box);
  // The six panels around the input boxes of the main and sub-input windows.
  std::array<forms::Panel*, 6> InputWarningFrame() const;
  void ResetInputWarning();

  // Keys of the input box and the caption display box.
  void RichEdit1KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit1KeyUp(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit2KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void CountKeyDown(uint16_t key);
  void MoveCaretToEnds(uint16_t key);
  // Row 0-7 is F1-F8, row 8 is F11 of the function-key memo.
  void InsertMemoRow(int row);
  void ClearInput();
  void RestoreInput();
  void PutCorrectionTemplate();
  void EncloseInput(bool shifted);
  void UndoKey(bool after);
  void EraseKey();
  void ClearScreenKey();
  void BlankLineEnter();
  void ShowInputProcessRows(uint16_t key);
  void KeepReadingCaret(uint16_t key);
  bool ReadingCaptureOn() const { return CheckBox58->Checked() || CheckBox59->Checked(); }
  // In all-teams mode the own lines and commands come back through the channel
  // broadcast, unless CheckBox33 says they do not.
  bool OwnLinesShownLocally() const { return !CheckBox73->Checked() || CheckBox33->Checked(); }
  void ResetReadingCapture();
  void ResetInputFontSize();
  void CheckBox43Click(forms::Component* Sender);
  void CheckBox52Click(forms::Component* Sender);

  // Live input to the partner, the eight-person monitors and the partner program.
  void UpdateLiveInput(int key);
  void EchoInputToPartnerProgram();
  void PokePartnerProgram(const std::string& message);
  void Timer4Timer(forms::Component* Sender);
  void Edit68Change(forms::Component* Sender);

  // Display commands "undo", "del" and "cls".
  int SendDisplayCommand(const std::string& word);
  int SendUndoCommand();

  // Own undo (F9): the own newest entry goes back to the input box.
  void UndoOwnInput(bool after);
  void UndoOwnInputParallel(bool after);
  void RestoreUndoneInput(bool after);
  void RestoreUndoneInputParallel(bool after);
  void ReturnEntryToInput(const std::string& entry, bool after);
  bool OwnUndoStopsEarly(bool after, bool parallel);

  // Caption senders of the LAN (direct UDP to the enabled members).
  static std::string SanitizeReceivedText(const std::string& text);
  std::string EncipherIfEnabled(const std::string& text) const;
  void SendDisplayLine(const std::string& text);
  void SendToPalettes(const std::string& text);
  void SendToPartner(const std::string& text, bool overUdp);
  void SendLiveInput(const std::string& text);
  void SendLiveInputExceptDisplays(const std::string& text);
  void BroadcastDisplayCommand(const std::string& word);
  void BroadcastUndo();
  void SendCommandToMembers(const std::string& word, bool toBridged, bool toLan);
  static std::string ClassfulBroadcastAddress(const std::string& own);
  // Sends data from server to every enabled member (display PCs left out on
  // request); the first failure ends the round with the notice of tag.
  void SendToMembers(net::UdpServer& server, int port, const std::string& data, const char* tag,
                     bool skipDisplayPcs = false);
  // Sends data to the whole channel (every team); an own address that is not valid is reported instead.
  void BroadcastOnChannel(net::UdpServer& server, int port, const std::string& data, const char* tag);

  // --- Operations ------------------------------------------------------------
  // Start-up and shutdown.
  void FormCreate(forms::Component* Sender);
  void Timer2Timer(forms::Component* Sender);
  void FormClose(forms::Component* Sender, forms::CloseAction& Action);
  // Message log.
  void PostMessageLog(const std::string& text);
  void CheckBox_9s_23Click(forms::Component* Sender);
  void Button15Click(forms::Component* Sender);
  void CheckBox106Click(forms::Component* Sender);
  // Own address, members and partner (LAN).
  int ReadOwnAddresses();
  int CheckIpAddress(const std::string& address) const;
  void SearchMembers();
  void SendMonitorChannel(const std::string& host, int port, const std::string& data);
  void ReleasePartner();
  void SendLeaveNotice();
  void UpdateKeyByteSum();
  void Edit1Change(forms::Component* Sender);
  // Numbered settings.
  int ReadAutoLoadHostName();
  void ApplySettingsLines();
  void WriteSettingsLines();
  void SaveDisplayOnlyStartupFile();
  // Exit files.
  std::string ExitFileName(const std::string& suffix) const;
  // Saves lines as a Shift-JIS file, reporting a failure in the log.
  void SaveTextFile(const text::Strings& lines, const std::string& fileName);
  bool DisplayOnlyEdition() const { return CheckBox127->Checked(); }

private:
  // Parts of the form description, one per group of pages.
  void CreateDisplayControls();
  void CreateRouterControls();
  void CreateInputControls();
  void InitMainFormState();
  void ApplySettingsKey(int key, const std::string& value);
  void ShowVersionNotice();
  void TakeTickIntervalAtStart();
  void SendFirstPartnerRequest();
  void StopAllUdpServers();
  void SaveDisplayLogAtExit();
  void SaveSideLogsAtExit();
  void SaveExitText(const text::Strings& lines, const std::string& suffix);
  int KeyByteSum = 0;
};

extern Ttalk2e* talk2e;

// The version mark of a caption: the up to five characters that follow the
// first "Hanaso"; empty when the word is absent.
std::string VersionMark(const std::string& caption);
// The main window's caption: product word, version, " (ctrl+d)".
const std::string& MainCaption();
