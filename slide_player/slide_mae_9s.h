#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/loop/step_queue.h"
#include "platform/net/udp_server.h"
#include "slide_player/slide_engine.h"
#include "slide_player/switch_pace.h"

struct ReceiveRoute;

// The slide pre-roll window: the slide engine of the whole program. Its
// current page is what is drawn and sent, and its socket carries every slide
// page of this PC.
class TF_slide_mae_9s : public forms::Form, public SlideEngine {
public:
  TF_slide_mae_9s(forms::Component* owner, std::string name);

  // Controls whose values the settings text keeps; their features build on them.
  forms::CheckBox* CheckBox1 = nullptr;  // "送信する"

  forms::Panel* Panel1 = nullptr;  // top: preview and page number
  forms::Label* Label3 = nullptr;  // "ページ："
  forms::Splitter* Splitter1 = nullptr;
  forms::Panel* Panel3 = nullptr;  // title panel of "作成・修正"
  forms::Label* Label7 = nullptr;  // "ページタイトル"
  forms::PageControl* PageControl2 = nullptr;
  forms::TabSheet* TabSheet3 = nullptr;  // "ページ全体"
  forms::TabSheet* TabSheet8 = nullptr;  // "ページ動画"
  forms::TabSheet* TabSheet4 = nullptr;  // "行指定"
  forms::TabSheet* TabSheet7 = nullptr;  // "規定値"
  forms::TabSheet* TabSheet5 = nullptr;  // "保存"
  forms::TabSheet* TabSheet6 = nullptr;  // "操作方法"
  forms::Panel* Panel2 = nullptr;        // options of "表示・送信"
  forms::GroupBox* GroupBox11 = nullptr;  // "消してはダメ": the current page
  forms::RichEdit* RichEdit4 = nullptr;   // the help page
  // Creation values: the first page, its format controls and the defaults.
  void FormCreate(forms::Component* Sender);
  // Bounds of the top panel's controls (form description).
  void PlaceTopPanel();

  // === Window and page editing (slide_window.cpp) ===
  forms::Button* Button1 = nullptr;    // "表示"
  forms::Button* Button2 = nullptr;    // "消去"
  forms::Button* Button17 = nullptr;   // "枠無"
  forms::Button* Button7 = nullptr;    // "前ページ"
  forms::Button* Button6 = nullptr;    // "次ページ"
  forms::Button* Button14 = nullptr;   // "ﾍﾟｰｼﾞを最後に追加"
  forms::Button* Button10 = nullptr;   // "前に空ﾍﾟｰｼﾞ挿入"
  forms::Button* Button13 = nullptr;   // "ﾍﾟｰｼﾞ削除"
  forms::CheckBox* CheckBox2 = nullptr;  // "表示文にコピー"
  forms::Splitter* Splitter3 = nullptr;
  forms::Button* Button8 = nullptr;    // "前に空行挿入"
  forms::Button* Button9 = nullptr;    // "新しい行を最後に追加"
  forms::Button* Button15 = nullptr;   // "この行削除"
  forms::Button* Button16 = nullptr;   // page and first line "規定値にする"
  forms::Button* Button18 = nullptr;   // "今のページに適用"
  forms::Button* Button26 = nullptr;   // added line "規定値にする"
  forms::Button* Button27 = nullptr;   // "今の行に適用"
  forms::Button* Button25 = nullptr;   // "ルビ付き横書きの初期値"
  forms::Button* Button20 = nullptr;   // the roll's "消去"
  // The step of the first-open tab walk; reset only at creation.
  int TabWalkStep = 0;
  void FormClose(forms::Component* Sender, forms::CloseAction& Action);
  void FormResize(forms::Component* Sender);
  void Timer1Timer(forms::Component* Sender);
  // The user chose an outer tab: timed play stops; "表示・送信" stores the page.
  void PageControl1Change(forms::Component* Sender);
  int GoNextPage();
  int GoPreviousPage();
  void Button6Click(forms::Component* Sender);
  void Button7Click(forms::Component* Sender);
  void Button14Click(forms::Component* Sender);
  void Button10Click(forms::Component* Sender);
  void Button13Click(forms::Component* Sender);
  void Button8Click(forms::Component* Sender);
  void Button9Click(forms::Component* Sender);
  void Button15Click(forms::Component* Sender);
  void Edit5KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void Edit5KeyUp(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void UpDown1Changing(forms::Component* Sender, bool& AllowChange);
  void UpDown1Click(forms::Component* Sender);
  void UpDown1Enter(forms::Component* Sender);
  void Edit8KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void Button1Click(forms::Component* Sender);
  void Button2Click(forms::Component* Sender);
  void Button17Click(forms::Component* Sender);
  void Button20Click(forms::Component* Sender);
  void Button16Click(forms::Component* Sender);
  void Button18Click(forms::Component* Sender);
  void Button26Click(forms::Component* Sender);
  void Button27Click(forms::Component* Sender);
  void Button25Click(forms::Component* Sender);
  // Focus return of "送信する", "読込み時、目次に…" and "連動スクロール".
  void CheckBox1Click(forms::Component* Sender);
  void CheckBox3Click(forms::Component* Sender);
  void CheckBox5Click(forms::Component* Sender);
  // The page default into Edit7 and the controls, keeping the title; the
  // page's one line from the first-line default.
  int ApplyPageDefaults();
  // The added-line default into the current line, keeping its text.
  int ApplyAddedLineDefaults();
  // The current line, composed, without its text: the form a defaults box
  // keeps; nothing when Edit1 names no line of the page.
  std::optional<std::string> CurrentLineFormat();
  // What "次ページ" and "前ページ" do on the page they reach: its time
  // normalised and the page stored; the line picture shown.
  void StoreReachedPage();

  // === Format panel events (slide_format_panel.cpp) ===
  // Mouse released on a choice (RadioButton<n>MouseUp): the focus goes on to
  // "次ページ" from the page and video tabs, to the line text from the line tab.
  void PageChoiceMouseUp(forms::Component* Sender, forms::MouseButton Button, forms::ShiftState Shift, int X, int Y);
  void LineChoiceMouseUp(forms::Component* Sender, forms::MouseButton Button, forms::ShiftState Shift, int X, int Y);
  void Button19Click(forms::Component* Sender);
  void Button22Click(forms::Component* Sender);
  void Button28Click(forms::Component* Sender);

  // === Roll files (slide_roll_files.cpp) ===
  forms::GroupBox* GroupBox5 = nullptr;  // "スライド前ロール"
  forms::Button* Button3 = nullptr;      // "読込"
  forms::Button* Button4 = nullptr;      // "保存"
  forms::Label* Label1 = nullptr;        // name of the roll file
  // Loads a roll, read on a worker, and shows its page 1. A file that cannot
  // be read, holds more than the roll control (655 360 characters) or does
  // not begin with a page header is refused with a notice; the roll, the
  // page and the contents list stay as they were.
  void Button3Click(forms::Component* Sender);
  // Stores the page being edited and saves the roll, CR LF after every line.
  void Button4Click(forms::Component* Sender);
  // The notice of a roll of 20 000 bytes or more, through the message log.
  void ReportLargeRoll(size_t bytes);
  // A roll read from a file or built by an import replaces the roll and the
  // current page; its page 1 shows and the contents list is rebuilt with its
  // first entry selected.
  void TakeNewRoll(std::vector<std::string> roll);
  void TakeNewRoll(text::Strings&& roll);

  // === Defaults file (slide_defaults.cpp) ===
  forms::GroupBox* GroupBox25 = nullptr;  // "規定値"
  forms::Button* Button30 = nullptr;      // "規定読込"
  forms::Button* Button31 = nullptr;      // "規定保存"
  forms::Label* Label44 = nullptr;        // name of the defaults file
  forms::Memo* Memo1 = nullptr;           // work area of the setting lines
  void Button30Click(forms::Component* Sender);
  void Button31Click(forms::Component* Sender);
  // Applies the setting lines held in Memo1, reporting on the help page; 1
  // when a number that is not a decimal integer ended the reading, else 0.
  int ReadDefaultsFile();
  // Appends the setting lines of the current defaults to Memo1.
  int WriteDefaultsFile();

  // === Text formats (slide_text_formats.cpp) ===
  forms::GroupBox* GroupBox6 = nullptr;   // "テキスト形式変換"
  forms::Button* Button35 = nullptr;      // "変換保存"
  forms::Button* Button34 = nullptr;      // "変換読込"
  forms::Edit* Edit19 = nullptr;          // "ページ区切り記号"
  forms::CheckBox* CheckBox9 = nullptr;   // "添付されている規定値を適用"
  forms::CheckBox* CheckBox10 = nullptr;  // "各行の色指定より規定値を優先"
  forms::Label* Label19 = nullptr;        // name of the text last exported or imported
  forms::GroupBox* GroupBox30 = nullptr;  // "入力記録を変換読込する"
  forms::Button* Button36 = nullptr;      // "変換読込"
  forms::Label* Label70 = nullptr;        // name of the input record last imported
  void Button35Click(forms::Component* Sender);
  void Button34Click(forms::Component* Sender);
  void Button36Click(forms::Component* Sender);
  // Appends the roll's body lines in the text format, then the closing line.
  int ExportRollAsText(text::Strings& text);
  // Builds a roll from the body lines of a text (separator Edit19) into
  // roll: 0, or 1 after a notice when they do not begin with a page line or
  // the roll would grow past its limit.
  int ImportTextRoll(const std::vector<std::string>& body, std::vector<std::string>& roll);

  // === Slide mode (slide_mode.cpp) ===
  forms::Timer* Timer1 = nullptr;  // the first-open tab walk, idle until the main window's slide button starts it
  // Gives the main window over to the slide screen and draws the current page.
  int EnterSlideMode();
  // A page about to be drawn on a framed main window, whose slide surface is
  // hidden: the main window becomes the slide screen, as its slide button
  // makes it ("表示用" chosen), without drawing; the page then draws itself.
  void TakeOverFramedWindow();
  // The same for a page of this window's own show, drawn only with "自分に表示".
  void TakeOverFramedWindowForOwnPage();
  // The main window's "表示用" chosen for slides. The typist's layout choice
  // before it, and the framed screen's "行数・行間を自動調整", are kept and
  // given back by every return to the framed screen (GiveBackInputLayout).
  void ChooseDisplayOnlyForSlides();
  // Saves the live display settings once, when slides take over from captions.
  int SaveLiveSettingsForSlide();

  // === Page show (slide_show.cpp) ===
  // F1, Enter, Backspace, Delete, Shift, Ctrl, Home, End, Page Up and Page
  // Down show the page under the cursor; Down and Up move the cursor without
  // showing. Every key is consumed unless Alt is held, but Up on the first
  // line, which the list keeps.
  void RichEdit3KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);

  // === Timed play (slide_timed_play.cpp) ===
  // The engine's flow, from the page under the contents cursor of the roll.
  forms::GroupBox* GroupBox27 = nullptr;  // "自動流し"
  forms::Button* Button32 = nullptr;      // "始/次"
  forms::Button* Button33 = nullptr;      // "停止"
  void Button32Click(forms::Component* Sender);
  void Button33Click(forms::Component* Sender);
  void Timer2Timer(forms::Component* Sender);

  // === Slide page datagrams (slide_datagrams.cpp) ===
  net::UdpServer* IdUDPServer1 = nullptr;  // sends and receives every slide page
  // The slide port: 6733, base + 33 on another channel.
  int SlidePort = 0;
  // The relay companion knows the slide port by its number on "1ch".
  static constexpr const char* kRelayPort = "6733";
  void IdUDPServer1UDPRead(net::UdpServer* Sender, const std::string& AData, const std::string& peerIP,
                           uint16_t peerPort);
  // The most one slide datagram holds on the wire, after enciphering.
  static constexpr size_t kSlideSendLimit = 1500;
  // One datagram text, enciphered when the cipher is on; 1 when it is
  // refused for its length, 0 when it was sent.
  int SendSlideDatagram(const std::string& text);
  // The current page (Edit7 and RichEdit1) as its header, its lines and
  // "$set$", whole or not at all: 1, with a notice, when a datagram would be
  // too long; 0 when sent.
  int SendCurrentPage();
  // A page as the texts of its datagrams: the header, each line ("　" for an
  // empty one) and the draw command.
  static std::vector<std::string> PageDatagramTexts(const std::string& header, const std::vector<std::string>& lines);
  // The texts enciphered when the cipher is on, or nothing when one of them
  // would be longer than the limit on the wire: a page goes whole or not at all.
  static std::optional<std::vector<std::string>> EncipherWholePage(const std::vector<std::string>& texts,
                                                                   size_t limit);
  void SendSlideToPeers(const std::string& text);
  void ProcessSlideDatagram(const std::string& text, const std::string& sender);

  // === Presets and window options (slide_presets.cpp) ===
  forms::CheckBox* CheckBox8 = nullptr;  // "数字を青にする"
  forms::Button* Button38 = nullptr;     // "ルビ付き縦書きの初期値"
  forms::Button* Button55 = nullptr;     // "初期値（横書きのルビなし）"
  forms::Button* Button53 = nullptr;     // "今の頁を規定値にする"
  forms::Button* Button54 = nullptr;     // "今の頁を規定値にする" on "保存"
  forms::Button* Button12 = nullptr;     // ruby line "規定値にする"
  forms::Button* Button29 = nullptr;     // ruby line "今の行に適用"
  forms::Button* Button37 = nullptr;     // "ルビ規定値適用" on "行指定"
  forms::Button* Button52 = nullptr;     // "保存" of the help page
  // The presets fill all four default lines and apply them to the current page.
  void Button38Click(forms::Component* Sender);
  void Button55Click(forms::Component* Sender);
  void Button53Click(forms::Component* Sender);
  void Button12Click(forms::Component* Sender);
  void Button29Click(forms::Component* Sender);
  void CheckBox8Click(forms::Component* Sender);
  void CheckBox11Click(forms::Component* Sender);
  void CheckBox6Click(forms::Component* Sender);
  void Button52Click(forms::Component* Sender);
  // The option boxes give the focus back to the contents list of a shown window.
  void FocusContentsListWhenShown();
  // The operating instructions that the help page "操作方法" starts with.
  static std::vector<std::string> SlideHelpText();

  // === Page times (slide_page_times.cpp) ===
  // The code as the time of the next page's header (roll line PageEndLine),
  // whose fields after the time are dropped: 0. 1, with play stopped, when
  // the page last shown is the last one.
  int SetNextPageTime(const std::string& code);
  // During relative play: the moment of the press as the next page's time,
  // that page shown and the one after it scheduled from the same start. A
  // time outside the day writes nothing, with a notice.
  void Button39Click(forms::Component* Sender);

  // === Page copy (slide_page_copy.cpp) ===
  forms::Button* Button56 = nullptr;      // "頁ｺﾋﾟｰ"
  forms::Button* Button57 = nullptr;      // "頁貼付"
  forms::CheckBox* CheckBox12 = nullptr;  // "連続コピー"
  forms::Button* Button58 = nullptr;      // "ｺﾋﾟｰ初期化"
  forms::Button* Button11 = nullptr;      // "全頁ｺﾋﾟｰ"
  // The copied roll lines, in roll order; it outlives the loading of other
  // rolls and holds at most what the roll control holds.
  forms::RichEdit* RichEdit5 = nullptr;
  int CopiedPageCount = 0;
  void Button56Click(forms::Component* Sender);
  void Button57Click(forms::Component* Sender);
  void Button58Click(forms::Component* Sender);
  void Button11Click(forms::Component* Sender);

protected:
  void PageTakenAsDefaults() override;
  // Sends the page shown whole with "送信する".
  void SelectedPageShown() override;
  // Every editing command stores the page being edited before it changes the roll.
  int ApplyFormatChange() override { return ApplyPendingEdit(); }
  int FindNextPageTime() override;
  void TimingOptionChosen() override { FocusContentsListWhenShown(); }

private:
  // The tab "表示・送信" to the front, then the page under the cursor shown.
  void ShowTimedPage();

  void CreateSlideDatagramRoute();
  // To the members, and to the relay companion while "送信する" is ticked.
  void SendEnciphered(const std::string& datagram);
  // The datagram's text, deciphered when the cipher is on; nothing for one
  // that is too long, does not decipher, or holds no line text (binary, a
  // line break).
  static std::optional<std::string> ReadSlideDatagram(const std::string& text, const std::string& sender);
  void ActOnSlideText(const std::string& plain);
  void StartReceivedPage(const std::string& header);
  void AddReceivedLine(const std::string& line);
  void DrawReceivedPage();
  void DrawReceivedSlice(const std::shared_ptr<const std::vector<std::string>>& lines,
                         const std::shared_ptr<LinePass>& pass);
  evloop::StepQueue receivedSlices_;
  std::shared_ptr<ReceiveRoute> slideRoute_;
  // The received page was full and said so; the next header starts afresh.
  bool receivedPageFull_ = false;
  // A header came since the last draw: the next "$set$" completes a page.
  bool receivedPageWhole_ = false;
  // A peer's page that would take the screen from live captions: true when
  // it may (and it has), false when it may not, the captions left as they are.
  bool TakeScreenForReceivedPage(const std::string& sender);
  SwitchPace switchPace_;
  // EnterSlideMode but its drawing.
  void TakeOverMainWindow();
  void GiveBackInputLayout();
  forms::RadioButton* layoutBeforeSlides_ = nullptr;
  void TakeOverFramedWindowForReceivedPage();
  void LiveCaptionsBack();
  // A received page made the framed window the slide screen; the captions'
  // return makes it framed again.
  bool receivedPageTookWindow_ = false;
};

inline TF_slide_mae_9s* F_slide_mae_9s = nullptr;
