#pragma once
// The main window: the caption display, the input box, the option pages and
// the main UDP servers. Its controls are created by talk2e_form.cpp; each
// subsystem implements its own methods in its own folder.
#include <array>
#include <atomic>
#include <mutex>
#include <optional>
#include <string>

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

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
  void InitMainFormState();
  void ApplySettingsKey(int key, const std::string& value);
  void ShowVersionNotice();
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
