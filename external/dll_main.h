#pragma once
#include <functional>
#include <string>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <thread>

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"
#include "platform/loop/step_queue.h"
#include "platform/system/dde.h"
#include "platform/system/plugin_library.h"

// The plug-in libraries, in the order the shutdown closes them.
enum class Plugin { kQuosk, kRelay, kWebcam, kWebcamLan, kWebcamRcv, kHttp, kTtc, kCol, kS2t };
constexpr size_t kPluginCount = 9;

// One plug-in library: its handle and whether its window is open.
struct PluginSlot {
  explicit PluginSlot(const char* name) : Name(name) {}
  const char* Name;  // "dll_ttc": the file is Name + ".so" in the program folder
  sys::PluginLibrary Library;
  // From its window's "new" (the voice-call plug-in: from Modeless) until its
  // close notice, its free or the shutdown.
  bool Open = false;
};

// The global address the relay header and the status lines carry when none
// was found.
inline constexpr const char* kNoGlobalAddress = "10.12.1.100";

// The bytes a text exchanged with the relay plug-in may have: its work
// areas hold 2047 and a terminating zero.
inline constexpr size_t kRelayWorkArea = 2047;
// A relay packet's port field, and with the address header each address field.
inline constexpr size_t kRelayPortWidth = 4;
inline constexpr size_t kRelayAddressWidth = 15;

// What the relay demultiplexer does with a packet for one channel port;
// each step takes the decoded payload and may be empty.
struct RelayPortRow {
  std::function<void(const std::string& text)> Receive;
  // Passing it on to the LAN members: run only while "Brg受信" is ticked.
  std::function<void(const std::string& text)> Forward;
  // After the forward, in every case.
  std::function<void(const std::string& text)> Then;
};

class TF_DLL_main : public forms::Form {
public:
  TF_DLL_main(forms::Component* owner, std::string name);

  // === Plug-in libraries (plugin_libraries.cpp) ==============================
  PluginSlot& Slot(Plugin plugin) { return Plugins[static_cast<size_t>(plugin)]; }
  const PluginSlot& Slot(Plugin plugin) const { return Plugins[static_cast<size_t>(plugin)]; }
  bool PluginOpen(Plugin plugin) const { return Slot(plugin).Open; }
  // Loads the library from the program folder (the one handle it has stays);
  // false when it cannot be loaded, which the caller reports.
  bool LoadPlugin(Plugin plugin);
  // The export looked up by name in the current handle, at every call.
  template <class Function>
  Function FindExport(Plugin plugin, const char* name) const {
    return Slot(plugin).Library.Find<Function>(name);
  }
  // Frees the library: its window counts as closed, and the next open loads
  // it again and sends "new".
  void FreePlugin(Plugin plugin);
  // "関数<name>が見つからない": a dialog, or, on a path run for every line,
  // datagram or command, one message-log line per export and library load.
  void ReportMissingExport(const char* name, bool asDialog = true);
  // The open pattern: load, "new" (or "show" while open) through
  // <Name>_show, then the callbacks through <Name>_SetFuncMainApp by
  // register (given the export, null when it is missing). False, with the
  // failure reported as a dialog, when the library or its show export is
  // missing. register is not called without the export; the window stays
  // open without callbacks then.
  bool OpenPluginWindow(Plugin plugin, const std::function<void(void* setFuncMainApp)>& registerCallbacks);
  // Runs handler with a copy of text, cut to kMaxPluginTextBytes by whole
  // characters (null is empty): at once on the user-interface thread, else
  // posted to its loop. For the callbacks the libraries call.
  static void CallOnUiThread(const char* text, void (TF_DLL_main::*handler)(const std::string&));

  // The window's pages, its message list and the access field.
  forms::PageControl* PageControl1 = nullptr;
  forms::TabSheet* TabSheet1 = nullptr;  // "DLL-1"
  forms::TabSheet* TabSheet3 = nullptr;  // "DLL-2"
  forms::TabSheet* TabSheet5 = nullptr;  // "連係練習"
  // The test group, shown when the main window's CheckBox131 is ticked at
  // creation; it holds the message list.
  forms::GroupBox* GroupBox26 = nullptr;
  forms::RichEdit* RichEdit2 = nullptr;  // what the libraries and the relay report
  // The administrator access code typed here lifts the mode restrictions of
  // the voice-call plug-in and the on-site camera.
  forms::Edit* Edit1 = nullptr;
  bool AccessCodeEntered() const;

  // === The window, TTC/COL bridges, voice-call, web server and speech-to-text plug-ins (plugin_*.cpp) ===
  void CreatePluginControls();
  // Steps 13 and 14 of a commit: the own line to the voice-call plug-in and
  // the caption bridges.
  void CopyCommittedLineToPlugins(const std::string& text);
  // A line about to be shown as received: to the voice-call plug-in (unless
  // it came from there) and to frame A of the caption bridges.
  void CopyReceivedLineToPlugins(const std::string& sender, const std::string& line, bool fromQuosk);

  void FormCreate(forms::Component* Sender);
  void FormDestroy(forms::Component* Sender);
  void FormResize(forms::Component* Sender);
  // At the main window's close: every open library is told to close and
  // every library is freed; what is left for FormDestroy is only what this
  // could not close.
  void CloseAllPluginWindows();
  // Texts from the libraries are kept up to this many lines, newest last.
  static constexpr int kMaxPluginMessageLines = 2000;
  // Past the ceiling the oldest lines go, down to nine tenths of it, so that
  // trimming stays rare.
  static void KeepNewestLines(text::Strings& lines, int ceiling);
  // A callback's text is cut to this many bytes.
  static constexpr size_t kMaxPluginTextBytes = 8192;
  void RichEdit2Change(forms::Component* Sender);

  // Caption bridges: frame A takes the displayed lines, frame B the contact texts.
  forms::GroupBox* GroupBox2 = nullptr;  // the bridges' group, hidden
  forms::Button* Button5 = nullptr;      // "TTC-Brg."
  forms::Button* Button7 = nullptr;      // "COL-Brg."
  forms::Button* Button8 = nullptr;      // "DLLのA枠へ送信"
  forms::Button* Button9 = nullptr;      // "DLLのB枠へ送信"
  forms::Edit* Edit3 = nullptr;
  forms::Edit* Edit4 = nullptr;
  void Button5Click(forms::Component* Sender);
  void Button7Click(forms::Component* Sender);
  void Button8Click(forms::Component* Sender);
  void Button9Click(forms::Component* Sender);
  // The text with the sender's address in front ("%-15s%s") while CheckBox1 is ticked.
  std::string BridgeLineText(const std::string& sender, const std::string& text) const;
  void SendTtcFrameA(const std::string& text);
  void SendTtcFrameB(const std::string& text);
  void SendColFrameA(const std::string& text);
  void SendColFrameB(const std::string& text);
  void OnTtcControl(const std::string& text);
  void OnTtcText(const std::string& text);
  void OnColControl(const std::string& text);
  void OnColText(const std::string& text);

  // Voice-call plug-in.
  forms::GroupBox* GroupBox1 = nullptr;
  forms::Button* Button1 = nullptr;  // "Quosk起動"
  void Button1Click(forms::Component* Sender);
  void QuoskSendMessage(const std::string& text);
  void QuoskSendMonitor(const std::string& text);
  // "$undo$", "$del$" or "$cls$" while the plug-in is open.
  void QuoskSendUndo(const std::string& text);
  void OnQuoskLog(const std::string& text);
  void OnQuoskCommit(const std::string& text);
  void OnQuoskShow(const std::string& text);
  void OnQuoskCommand(const std::string& text);
  void OnQuoskHint(const std::string& text);
  // What the plug-in's lines and commands need of the windows above this
  // one; set when the program is put together.
  std::function<void(const std::string& line)> SendOwnDisplayLine;
  std::function<void()> SendUndoToMembers;
  std::function<void(const std::string& word)> SendDisplayCommandToMembers;
  // The internet window shows its home-input group without its bridge group.
  std::function<bool()> HomeInputWithoutBridge;

  // Web server plug-in.
  forms::GroupBox* GroupBox3 = nullptr;  // its group, hidden
  forms::Button* Button4 = nullptr;      // "httpサーバー起動"
  forms::Edit* Edit2 = nullptr;          // the plug-in's last request
  void Button4Click(forms::Component* Sender);
  void StartHttpDll();
  void ShowHttpDll(const std::string& command);
  // The caption page to the plug-in while it is open.
  void SendHttpDllText(const std::string& page);
  void SendHttpSettings();
  void SendHttpIp();
  void OnHttpCommand(const std::string& text);
  std::function<void()> StopBuiltInHttpServer;
  // Fills the main window's Memo5 with the settings text and the lines of a
  // saved file (channel, team, PC name).
  std::function<void()> WriteSettingsForHttpPlugin;

  // Speech-to-text.
  forms::GroupBox* GroupBox5 = nullptr;
  forms::Button* Button10 = nullptr;     // "s2tを起動"
  forms::Button* Button11 = nullptr;     // "s2tへ送信"
  forms::Edit* Edit5 = nullptr;
  forms::CheckBox* CheckBox2 = nullptr;  // "前ロール1へ転送"
  forms::Memo* Memo1 = nullptr;          // what the library sent
  void Button10Click(forms::Component* Sender);
  void Button11Click(forms::Component* Sender);
  void CheckBox2Click(forms::Component* Sender);
  void Memo1Change(forms::Component* Sender);
  void OnS2tControl(const std::string& text);
  void OnS2tText(const std::string& text);
  // Where a recognised text goes: the template pre-roll's intake, or a
  // commit as typed input. Set when the program is put together.
  std::function<void(const std::string& text)> AddToRoll1Intake;
  std::function<void(const std::string& text)> CommitRecognisedText;

private:
  void SendBridgeFrame(Plugin bridge, const char* frame, const std::string& text);
  void SendTestFrame(const char* frame, const std::string& text);
  void OnBridgeControl(Plugin bridge, const std::string& text, const std::string& closeText);
  // Calls the export with the text while the library is open; a missing
  // export is reported as a dialog or, on paths run per line, logged once.
  void CallOpenPlugin(Plugin plugin, const char* exportName, const std::string& text, bool asDialog);
  void ClosePluginWindow(Plugin plugin);
  void EndQuoskAndRelay();

public:

  // === Camera plug-ins (webcam_*.cpp) ========================================
  void CreateWebcamControls();
  forms::GroupBox* WebcamGroup = nullptr;  // "webcam"
  forms::Button* Button2 = nullptr;        // "現場用webcam起動"
  forms::Button* Button6 = nullptr;        // "表示機用webcam_LAN起動"
  forms::Button* Button3 = nullptr;        // "在宅用webcam_rcv起動"
  // The loaders: while one camera's window is open the other two buttons are
  // hidden. The on-site camera serves remote input only: it starts with the
  // online address list shown, the access code, or a bridge or management
  // room of the remote mode.
  void Button2Click(forms::Component* Sender);
  void Button6Click(forms::Component* Sender);
  void Button3Click(forms::Component* Sender);
  // What the three camera plug-ins call back: close notices, the address
  // request, bringing the caption windows up, and the receiver's zoom report.
  void OnWebcamCommand(const std::string& text);
  // The member list (addresses, then names) to the on-site camera; the caller
  // checks that it is open.
  void SendWebcamIpList();
  // Each hands one command text to a function of a camera plug-in. A remote
  // show or operate command reaches only a camera whose window is open and
  // is reported in the message log.
  void ShowWebcamCommand(const std::string& command);
  // No look at the open flag: the display PC's camera loader and the
  // shutdown use it too.
  void ShowWebcamLanCommand(const std::string& command);
  // To the display PC's camera while the internet window's "web_LANを遠隔操作"
  // is ticked, else to the on-site one.
  void RouteWebcamShowCommand(const std::string& command);
  void RouteWebcamOperateCommand(const std::string& command);
  // Addresses from peer commands and the camera remote page.
  void SendWebcamLeaderIp(const std::string& text);
  void SendWebcamRcvIp(const std::string& text);
  void SendWebcamLanPartnerIp(const std::string& text);

private:
  void OperateWebcam(const std::string& command);
  void OperateWebcamLan(const std::string& command);

public:

  // === Relay companion (relay_*.cpp) =========================================
  void CreateRelayControls();
  // Step 15 of a commit: the own line and the cleared monitor line to the relay.
  void CopyCommittedLineToRelay(const std::string& text, bool palette);
  // The demultiplexer's rows by channel-0 port; the windows that own the
  // receive functions fill it when the program is put together.
  std::map<int, RelayPortRow> RelayPorts;
  // From its window's "new" until its close notice or its free.
  bool RelayOpen() const { return PluginOpen(Plugin::kRelay); }

  // The group "Tarvik".
  forms::GroupBox* GroupBox4 = nullptr;
  forms::Button* Button49 = nullptr;      // "Tarvik起動"
  forms::CheckBox* CheckBox23 = nullptr;  // "Brg受信(Web→このPC→LAN)": relayed packets go on to the LAN
  forms::CheckBox* CheckBox24 = nullptr;  // "Brg.送信(LAN→このPC→Web)": received datagrams go to the relay
  forms::CheckBox* CheckBox30 = nullptr;  // "連絡窓はBrg送信から除外"
  forms::CheckBox* CheckBox31 = nullptr;  // "このPCの入力部を「Tarvik」の「8人モニタ」に送信"
  // "UTF8で送受信(全部)": not the main window's CheckBox22.
  forms::CheckBox* CheckBox22 = nullptr;
  forms::CheckBox* CheckBox29 = nullptr;  // version check with time-out
  forms::Edit* Edit23 = nullptr;          // the relay version this program expects
  forms::Edit* Edit20 = nullptr;          // copy of the own global address
  forms::ComboBox* ComboBox1 = nullptr;   // the relay server
  forms::Button* Button50 = nullptr;      // "名前・サーバー送信"
  forms::Button* Button52 = nullptr;      // "ブラウザ・Zoom表示のチェック送信"
  forms::Button* Button54 = nullptr;      // sends "close"
  forms::Edit* Edit22 = nullptr;          // receive buffer, hidden
  // "IPを追加(6712,6755以外のみ)": the address header on every packet.
  forms::CheckBox* CheckBox1 = nullptr;
  forms::Timer* Timer1 = nullptr;  // the connect report, 2 s after it came
  forms::Timer* Timer2 = nullptr;  // the version answer's time-out
  // The last "【接続ボタン】" text; a full-width space before the first.
  std::string RelayConnectReport;

  // What the owners of these routines set when the program is put together.
  std::function<void()> OnTakeRest;
  std::function<void()> OnFetchGlobalIp;
  std::function<int(const std::string& address, const std::string& label)> OnCheckInternetAddress;
  std::function<std::string(const std::string& text)> OnEncipherIfEnabled;

  // Loads the library, opens its window and registers the callbacks; a
  // missing library or export is named in a dialog.
  void StartRelay();
  // Tells an open relay "close" and frees its library.
  void CloseRelayDll();
  void ShowRelayWindow(const std::string& command);
  void RelaySendCommand(const std::string& command);
  // One datagram copy; nothing while the relay is closed. A payload past the
  // limits is refused with a line in RichEdit2.
  void RelaySendPacket(const std::string& kind, const std::string& port, const std::string& payload);
  // The same, with the payload Base64-encoded whether or not the LAN cipher is on.
  void RelaySendPacketEncoded(const std::string& kind, const std::string& port, const std::string& payload);
  void OnRelayControl(const std::string& text);
  void OnRelayData(const std::string& text);
  void Edit22Change(forms::Component* Sender);
  static std::string EncodeRelayPayload(const std::string& text);
  // Nothing for a text that is not Base64 or decodes past the work area.
  static std::optional<std::string> DecodeRelayPayload(const std::string& text);
  void SendRelayNameServer();
  void SendRelayFeedInfo();
  void PostRelayStatus();
  void Button49Click(forms::Component* Sender);
  void Button50Click(forms::Component* Sender);
  void Button52Click(forms::Component* Sender);
  void Button54Click(forms::Component* Sender);
  void ComboBox1Change(forms::Component* Sender);
  void CheckBox1Click(forms::Component* Sender);
  void CheckBox23Click(forms::Component* Sender);
  void CheckBox24Click(forms::Component* Sender);
  void CheckBox30Click(forms::Component* Sender);
  void CheckBox31Click(forms::Component* Sender);
  void Timer1Timer(forms::Component* Sender);
  void Timer2Timer(forms::Component* Sender);

  // A line in RichEdit2, cut to kRelayMessageBytes; the oldest lines go
  // past kRelayMessageLines.
  void AddRelayMessage(const std::string& line);
  static constexpr size_t kRelayMessageLines = 500;
  static constexpr size_t kRelayMessageBytes = 1100;

private:
  void SendRelayText(const std::string& text);
  void SendPacketToRelay(const std::string& kind, const std::string& port, const std::string& payload, bool encode);
  bool RelayCanTakeCommands();
  std::string RelayOwnPcLine() const;
  void ReportRelayVersionMismatch(const char8_t* mark, const std::string& dialogTail);
  void AnswerRelayVersion(const std::string& text);
  void FetchRelayGlobalAddress();
  void DispatchRelayPacket(const std::string& packet);

public:

  // === Browser and Zoom feeds of the relay (relay_feeds*.cpp) ================
  void CreateRelayFeedControls();
  // The feeds' switches, in a group of their own on "DLL-1".
  forms::GroupBox* GroupBox27 = nullptr;  // "ブラウザ・Zoom表示"
  forms::CheckBox* CheckBox25 = nullptr;  // "ブラウザー表示用の送信をする(1台のみ)"
  forms::CheckBox* CheckBox28 = nullptr;  // "Zoomクローズドキャプションに字幕を送信する。"
  // In the test group: the HTML option, the two test sends and the buffer
  // both feeds build their text in.
  forms::CheckBox* CheckBox26 = nullptr;  // "色をhtml、ルビはカッコ"
  forms::Button* Button51 = nullptr;      // "表示部を6755で送信"
  forms::Button* Button53 = nullptr;      // "表示部を6757でZoom用に送信"
  forms::RichEdit* RichEdit3 = nullptr;
  // A feed text of this many bytes or more is not sent.
  static constexpr int kFeedTextLimit = 1451;
  // Byte offset in the display text where the browser feed's window begins.
  // It grows with the window; only a clear, a trim or an undo below it takes
  // it back.
  int FeedStartOffset = 0;
  // The last lines of the display to the relay: coloured HTML on 6755 for
  // browsers, plain lines on 6757 for closed captions.
  void SendDisplayToBrowser();
  void SendDisplayToZoom();
  // With the Zoom feed ticked the Zoom text and then the browser text, else
  // the browser text when its box is ticked: after a display change and
  // after a correction received through the relay.
  void SendDisplayFeeds();
  // Every occurrence of code in the send buffer, by whole characters; a
  // replacement is never searched again.
  void ReplaceAllInSendBuffer(const std::string& code, const std::string& replacement);
  void CheckBox25Click(forms::Component* Sender);
  void CheckBox28Click(forms::Component* Sender);
  void Button51Click(forms::Component* Sender);
  void Button53Click(forms::Component* Sender);

private:
  // What had left the top of the display (a clear, a trim) when
  // FeedStartOffset was last kept up: whatever leaves later moves the offset
  // back as much.
  int64_t FeedStartMovedOut = 0;
  // Keeps the feed start on the same text after every change of the
  // display; a start past the end of a shortened display begins anew.
  void FollowDisplayWithFeedStart();
  // The window of the browser feed: from the feed start to the end of the
  // display; false when the display holds fewer bytes than the last lines.
  bool TakeFeedWindow(std::string& window);
  void SendFeedText(const char* port, const std::string& text, const std::string& logWarning,
                    const std::string& listWarning);

public:

  // === Partner program link (partner_link*.cpp) ==============================
  void CreatePartnerLinkControls();
  // The routines of the main window's input and LAN code and of the other
  // windows that the partner program and the TCP relay program drive; set
  // when the program is put together.
  struct LinkRoutines {
    std::function<void(const std::string& sender, const std::string& datagram)> ProcessDisplayText;
    std::function<void(bool after)> UndoOwnInput;
    std::function<void(const std::string& text, const std::string& sender)> ProcessMonitorText;
    std::function<void()> ShowFirstPage;
    std::function<void(size_t pane, const std::string& text)> SetEightMonitorPane;
    std::function<int()> PartnerSlot;  // 1 to 8, 0 without a partner
    std::function<void(const std::string& sender, const std::string& line)> ApplyCorrectionLine;
    std::function<void(const std::string& text)> ProcessPartnerMessage;
    std::function<void(const std::string& sender, const std::string& number)> ApplyManuscriptLine;
    std::function<bool()> ManuscriptFollowsOthers;
    std::function<void(const std::string& text, const std::string& sender)> ProcessEightMonitorText;
    std::function<void(const std::string& word, const std::string& sender)> ApplyRemoteUndo;
    std::function<void(const std::string& text)> ProcessLeaveNotice;
    // The monitor, correction and partner ports of the current channel.
    std::function<std::array<int, 3>()> MonitorCorrectionPartnerPorts;
    std::function<void()> ShowLoadTestGroups;
  } Routines;
  // The conversation the partner program and the TCP relay program poke:
  // service OwnServiceName (the program file's name without folder and
  // extension), opened at start-up.
  std::string OwnServiceName;
  std::unique_ptr<sys::dde::Server> DdeServerConv2;
  void OpenDdeServerConv2();
  void DdeServerConv2Open();
  void DdeServerConv2Close();
  void DdeServerItem2Change(const std::string& data);
  // Whether the main window's close sends "$close$" over each link.
  bool ChromeBridgeLinked = false, LiveTalkBridgeLinked = false, TcpRelayLinked = false,
       PartnerProgramLinked = false;
  sys::dde::Client DdeClientConv1, DdeClientConv3;
  // The conversation with the partner program or the TCP relay program,
  // whichever it was last linked to.
  sys::dde::Client DdeClientConv2;
  void StartPartnerProgram();
  // A conversation of the own service on topic, its pokes into item going
  // to change; false when another copy of the program holds the name.
  bool OpenOwnDdeServer(std::unique_ptr<sys::dde::Server>& server, const char* topic, const char* item,
                        void (TF_DLL_main::*open)(), void (TF_DLL_main::*close)(),
                        void (TF_DLL_main::*change)(const std::string&));
  // Raises linkedFlag (the close at exit) and starts the program of the
  // program folder with the own service name, to link back to, as argument.
  void LaunchLinkedProgram(const char* programName, bool& linkedFlag);
  // Sets the names of member slots 1 to 8 from the names file of a practice log.
  void ReadMemberNamesFile(const std::string& fileName);
  void CloseChromeBridge();
  void CloseTcpRelay();
  void ClosePartnerProgram();
  void CloseLiveTalkBridge();
  // The partner program's side of the received texts.
  void RunPartnerCode(const std::string& text);
  // Adds a line to one of this window's logs, keeping the newest
  // kMaxLinkLogLines lines of at most kMaxLinkLogLineBytes bytes each.
  static void AddLogLine(forms::CustomMemo& memo, const std::string& line);
  static constexpr int kMaxLinkLogLines = 2000;
  static constexpr size_t kMaxLinkLogLineBytes = 2048;
  static constexpr size_t kMemberNameBytes = 99;
  // The pseudo sender of what the partner program hands over.
  static constexpr const char* kPartnerProgramSender = "10.12.100.1";

  forms::GroupBox* GroupBox13 = nullptr;  // "Hanaso_Partnerの隠しボタンなど"
  forms::Edit* Edit11 = nullptr;          // send box: a text set here is poked and the box empties
  forms::Edit* Edit10 = nullptr;
  forms::Button *Button24 = nullptr, *Button25 = nullptr, *Button26 = nullptr, *Button27 = nullptr;
  forms::Memo* Memo102 = nullptr;  // received texts
  forms::Memo* Memo200 = nullptr;  // notices of two partner codes
  forms::GroupBox* GroupBox11 = nullptr;
  forms::Label* Label44 = nullptr;  // state of DdeServerConv2
  forms::Memo* Memo4 = nullptr;  // the names file's lines
  void Edit11Change(forms::Component* Sender);
  void Button24Click(forms::Component* Sender);
  void Button25Click(forms::Component* Sender);
  void Button26Click(forms::Component* Sender);
  void Button27Click(forms::Component* Sender);

private:
  void EndPartnerLink();
  void LinkPartnerProgram();
  void ShowPartnerFileName(const std::string& fileName);
  // The program file of a linked program in the program folder; a dialog
  // names it when it is missing.
  bool LinkedProgramPresent(const char* programName) const;
  void RunLanRecordingCode(const std::string& word);
  void RunClearCode(const std::string& word);
  void RunRangeErrorCode(const std::string& word);
  void ShowPracticeControls();
  void RunBusyCode(const std::string& word);
  void ReplyPartnerNameAndAddress(const std::string& request);
  void RunDisplayLineCode(const std::string& line);
  void RunRemainingTimeCode(const std::string& seconds);
  void RunSpeechRateCode(const std::string& rate);
  void PokeClose(sys::dde::Client& client, const char* service, const char* topic, const char* item);

public:

  // === TCP relay program link (tcp_relay*.cpp) ===============================
  void CreateTcpRelayControls();
  forms::GroupBox* GroupBox12 = nullptr;  // "TCP/IP通信の隠しボタンなど(2018年2月にトライ途中)"
  forms::CheckBox* CheckBox8 = nullptr;   // "TCP/IPで通信する": the caption streams take the TCP relay
  forms::CheckBox* CheckBox11 = nullptr;  // "モニター部はUDPで通信する"
  forms::CheckBox* CheckBox12 = nullptr;  // "8人モニターはUDPで通信する": also in TCP relay mode
  forms::CheckBox* CheckBox10 = nullptr;  // "自動接続する": answer the relay program's handshake
  forms::CheckBox* CheckBox9 = nullptr;   // "自分がサーバーになる(チェック入れて上のボタン)"
  forms::Edit* Edit9 = nullptr;           // the TCP server's address when this PC is a client
  forms::Edit* Edit303 = nullptr;         // test text of Button19
  forms::Button *Button17 = nullptr, *Button18 = nullptr, *Button19 = nullptr, *Button20 = nullptr,
               *Button21 = nullptr, *Button22 = nullptr, *Button23 = nullptr;
  forms::Memo* Memo100 = nullptr;  // message memo of the relay paths
  forms::Memo* Memo101 = nullptr;  // frames handed to the TCP relay program
  // Lays the five fields out as a frame and pokes it to the TCP relay program.
  // False, with nothing sent, for data over kMaxTcpRelayData bytes (named in
  // the message log) and for a frame the link did not take (counted; the
  // first of a run of them is named in the message log).
  bool SendToTcpRelay(const std::string& code, const std::string& ownIP, const std::string& host,
                      const std::string& port, const std::string& data);
  static constexpr size_t kMaxTcpRelayData = 1023;
  int TcpRelaySendFailures = 0;
  bool TcpRelayFailureNamed = false;  // until a frame is taken again
  // The relay program's side of the received texts.
  void RunTcpRelayFrame(const std::string& text);
  void Button17Click(forms::Component* Sender);
  void Button18Click(forms::Component* Sender);
  void Button19Click(forms::Component* Sender);
  void Button20Click(forms::Component* Sender);
  void Button21Click(forms::Component* Sender);
  void Button22Click(forms::Component* Sender);
  void Button23Click(forms::Component* Sender);

private:
  bool ReportUnsentTcpRelayFrame(const std::string& frame);
  bool IsTcpHandshake(const std::string& text) const;
  void RunTcpHandshake(char code, const std::string& payload);
  void LinkTcpRelay(const std::string& payload);
  void RunTcpChannelFrame(const std::string& frame, const std::string& rest);
  void PokeTcpRelay(const std::string& text);

public:

  // === Speech recogniser bridges (speech_bridges*.cpp) ========================
  // The Chrome group on "DLL-2", the LiveTalk bridge on "LiveTalk".
  void CreateSpeechBridgeControls();
  // What the routing needs of the windows above this one; set when the
  // program is put together.
  struct SpeechRoutines {
    std::function<std::string(const std::string& text)> ApplyCorrectionRules;
    std::function<void(const std::string& text)> SendToPalettes;
    std::function<void()> CommitInput;
    // The main input box's sentences, as "「。」で自動改行" commits them.
    std::function<void()> CommitSentences;
  } SpeechRoutes;
  // The bridges poke the own service on these conversations, opened at start-up.
  std::unique_ptr<sys::dde::Server> DdeServerConv1, DdeServerConv3;
  void OpenSpeechBridgeServers();
  void DdeServerConv1Open();
  void DdeServerConv1Close();
  void DdeServerConv3Open();
  void DdeServerConv3Close();
  void DdeServerItem1Change(const std::string& data);
  void DdeServerItem3Change(const std::string& data);

  // "DLL-2": the Chrome bridge.
  forms::GroupBox* GroupBox8 = nullptr;   // "Google Chrome の音声認識"
  forms::Button* Button12 = nullptr;      // "Hanaso_s2t_Chromeを起動"
  forms::GroupBox* GroupBox9 = nullptr;   // "転送先指定　(ﾁｪｯｸ無しは表示に流れる)"
  forms::CheckBox* CheckBox3 = nullptr;   // "認識文を前ロール1へ転送"
  forms::CheckBox* CheckBox4 = nullptr;   // "認識文を入力部カーソル位置に挿入"
  forms::CheckBox* CheckBox6 = nullptr;   // "他のHanasoの確認修正パレットへも送信"
  forms::Label* Label17 = nullptr;        // state of DdeServerConv1
  forms::Edit* Edit6 = nullptr;           // what the Chrome bridge delivered
  forms::Edit* Edit8 = nullptr;           // piece buffer of the Chrome path
  forms::GroupBox* GroupBox21 = nullptr;  // test panel, hidden
  forms::Edit* Edit7 = nullptr;
  forms::Button* Button13 = nullptr;      // Edit6 := Edit7
  // "LiveTalk": the LiveTalk bridge.
  forms::Button* Button33 = nullptr;      // "Hanaso_s2t_LiveTalkを起動"
  forms::GroupBox* GroupBox23 = nullptr;  // "転送先指定　(ﾁｪｯｸ無しは表示に流れる)"
  forms::CheckBox* CheckBox16 = nullptr;  // "認識文を前ロール1へ転送"
  forms::CheckBox* CheckBox17 = nullptr;  // "認識文を入力部カーソル位置に挿入"
  forms::CheckBox* CheckBox19 = nullptr;  // "ロール1転送時に「。」で改行する"
  forms::CheckBox* CheckBox20 = nullptr;  // "「、」も改行する。"
  forms::CheckBox* CheckBox21 = nullptr;  // "指定桁数(全角)で行を分割"
  forms::Edit* Edit17 = nullptr;          // column width of roll 1's lines, full-width characters
  forms::CheckBox* CheckBox18 = nullptr;  // "他のHanasoの確認修正パレットへも送信"
  forms::Label* Label48 = nullptr;        // state of DdeServerConv3
  forms::Edit* Edit12 = nullptr;          // what the LiveTalk bridge (or the practice) delivered
  forms::Edit* Edit13 = nullptr;          // piece buffer of the LiveTalk path
  forms::RichEdit* RichEdit1 = nullptr;   // split buffer of SplitTextToRoll1
  forms::Memo* Memo6 = nullptr;           // work memo of the column splitter
  forms::GroupBox* GroupBox22 = nullptr;  // test panel, hidden
  forms::Edit* Edit14 = nullptr;
  forms::Button *Button34 = nullptr, *Button35 = nullptr, *Button36 = nullptr, *Button37 = nullptr;

  void Button12Click(forms::Component* Sender);
  void Button33Click(forms::Component* Sender);
  void Button13Click(forms::Component* Sender);
  void Button34Click(forms::Component* Sender);
  void Button35Click(forms::Component* Sender);
  void Button36Click(forms::Component* Sender);
  void Button37Click(forms::Component* Sender);
  void CheckBox3Click(forms::Component* Sender);
  void CheckBox16Click(forms::Component* Sender);
  void CheckBox19Click(forms::Component* Sender);
  void CheckBox20Click(forms::Component* Sender);
  void CheckBox21Click(forms::Component* Sender);
  void CheckBox6Click(forms::Component* Sender);
  void CheckBox18Click(forms::Component* Sender);
  void Edit17Change(forms::Component* Sender);
  // A palette box ticked: the template pre-roll's coloured roll-1 lines
  // would reach other PCs with their codes, so its CheckBox59 goes, with
  // a message naming the box and its page.
  void UntickRoll1CorrectionColours(const char8_t* page, const char8_t* box);

  // Every change of the intake boxes cuts their text into pieces and routes them.
  void Edit6Change(forms::Component* Sender);
  void Edit12Change(forms::Component* Sender);
  // A RecognitionPiece is at most this many bytes.
  static constexpr size_t kRecognitionPieceBytes = 511;
  // A poked text longer than this is cut (on a whole character) and the cut noted.
  static constexpr size_t kMaxRecognisedTextBytes = 8 * kRecognitionPieceBytes;
  void RouteRecognisedText(const std::string& piece);
  void RouteLiveTalkText(const std::string& piece);
  // The last piece a speech recogniser delivered, as it came.
  std::string LastRecognisedText;
  // Inserts at the main input box's caret, the caret after the text; what
  // would take the box past kInputCaretLimit bytes is left out and reported.
  static constexpr size_t kInputCaretLimit = 1024;
  void InsertTextAtInputCaret(const std::string& text);
  // Hands the split buffer to roll 1 of the template pre-roll sentence by
  // sentence, 30 ms apart; a split asked for while one runs follows it.
  void SplitTextToRoll1();
  void SplitTextToRoll1Marked(bool corrected);
  void SplitToColumnWidth(const std::string& text);
  void SplitToColumnWidthMarked(const std::string& text, bool corrected);
  static constexpr int kSplitPauseMs = 30;
  // The hand-overs to roll 1 waiting for their turn.
  evloop::StepQueue Roll1HandOvers;

private:
  // The marks of a roll-1 line: "`2" corrected, "`5" as it was.
  static const char* Roll1Mark(bool corrected) { return corrected ? "`2" : "`5"; }
  struct RouteBoxes {
    forms::CheckBox *Correct, *ToRoll1, *ToCaret, *ToPalettes, *SentenceSplit;
  };
  RouteBoxes ChromeRouteBoxes() const;
  RouteBoxes LiveTalkRouteBoxes() const;
  void RouteRecognitionPiece(const RouteBoxes& boxes, const std::string& piece);
  void HandPieceToRoll1(const RouteBoxes& boxes, const std::string& piece, const std::string& original,
                        bool corrected);
  void AppendAndCommit(const std::string& piece);
  void CutIntoPieces(forms::Edit& intake, forms::Edit& buffer, void (TF_DLL_main::*route)(const std::string&));
  void TakePoke(forms::Edit& intake, const std::string& data);
  void SplitSentences(const std::function<void(const std::string&)>& handOver);
  void SplitColumns(const std::string& text, const std::string& mark);
  void HandToRoll1(const std::string& line);
  void PauseRoll1HandOvers();
  size_t ColumnWidthBytes() const;

public:

  // === Julius page and the LiveTalk correction practice (julius*.cpp, livetalk_practice*.cpp) ===
  void CreateJuliusControls();
  void CreateLiveTalkPracticeControls();
  forms::TabSheet* TabSheet2 = nullptr;  // "Julius"
  forms::TabSheet* TabSheet4 = nullptr;  // "LiveTalk"
  void OpenUrlInBrowser(const std::string& url);
  // The program that opens a page in the desktop's browser.
  std::string BrowserProgram = "xdg-open";

  // The Julius page: the recognition kits, their audio tool and the bridge
  // that hands Julius results to the palette receiver.
  forms::GroupBox* JuliusGroup = nullptr;  // "Julius"
  forms::Button* Button15 = nullptr;      // "①Julius本体を起動"
  forms::Button* Button14 = nullptr;      // "②Julius2Hanasoを起動"
  forms::Button* Button16 = nullptr;      // "adintool-gui"
  forms::RadioButton* RadioButton4_julius = nullptr;  // kit "ssr-kit-v4.4.2.1a"
  forms::RadioButton* RadioButton5_julius = nullptr;  // kit "lsr-kit-v4.4.2.1a"
  forms::RadioButton* RadioButton3_julius = nullptr;  // hidden: no kit
  forms::CheckBox* CheckBox7 = nullptr;  // "キットの存在チェクあり"
  forms::CheckBox* CheckBox5 = nullptr;  // "他のHanasoの確認修正パレットへも送信(自分のパレットにも入れる)"
  forms::Memo* Memo2 = nullptr;          // how to prepare Julius
  // "Windowsの種類を選択": hidden, read by nothing.
  forms::GroupBox* WindowsKindGroup = nullptr;
  forms::RadioButton* RadioButton1_julius = nullptr;
  forms::RadioButton* RadioButton2_julius = nullptr;
  // Raised once the Julius bridge has been started: the channel stays.
  bool JuliusBridgeStarted = false;
  void Button14Click(forms::Component* Sender);
  void Button15Click(forms::Component* Sender);
  void Button16Click(forms::Component* Sender);
  void CheckBox5Click(forms::Component* Sender);
  // The main window's channel change; set when the program is put together.
  std::function<void()> OnChangeChannel;

  // The group "LiveTalkを使わずにロール1で訂正練習する": a problem file's
  // recognised texts played into the LiveTalk path while the speech program
  // reads the spoken ones.
  forms::GroupBox* GroupBox24 = nullptr;
  forms::Button* Button38 = nullptr;  // "問題の読込"
  forms::Button* Button39 = nullptr;  // "開始"
  forms::Button* Button40 = nullptr;  // "停止"
  forms::Button* Button41 = nullptr;  // "巻戻し"
  forms::Button* Button42 = nullptr;  // "速度変更を保存"
  forms::Button* Button43 = nullptr;  // "推奨設定"
  forms::Label* Label50 = nullptr;    // the loaded problem's file name, "読み込み無し" for none
  forms::Edit* Edit15 = nullptr;      // flow speed, characters per minute
  forms::TrackBar* TrackBar1 = nullptr;
  forms::Edit* Edit16 = nullptr;      // the speech program's speed
  forms::TrackBar* TrackBar2 = nullptr;
  // Scale labels of the two sliders, shown and hidden with them.
  forms::Label *Label53 = nullptr, *Label54 = nullptr, *Label55 = nullptr;
  forms::Label *Label56 = nullptr, *Label57 = nullptr, *Label58 = nullptr;
  forms::Label* Label59 = nullptr;  // shown instead of the sliders while playing
  forms::Label* Label60 = nullptr;  // "○動作中", "●停止中", "●巻戻し"
  forms::Label* Label61 = nullptr;
  forms::Label* Label62 = nullptr;
  forms::Memo* Memo5 = nullptr;     // the loaded problem file, hidden
  forms::OpenDialog* OpenDialog1 = nullptr;
  forms::SaveDialog* SaveDialog1 = nullptr;
  // A problem file is read up to these bounds: longer fields are cut on a
  // whole character, fields past the tenth and lines past the last pair dropped.
  static constexpr size_t kMaxPracticeFileBytes = 4u << 20;
  static constexpr int kMaxPracticePairs = 20000;
  static constexpr size_t kMaxPracticeFieldBytes = 2047;
  static constexpr size_t kMaxPracticeFields = 10;
  void Button38Click(forms::Component* Sender);
  void Button39Click(forms::Component* Sender);
  void Button40Click(forms::Component* Sender);
  void Button41Click(forms::Component* Sender);
  void Button42Click(forms::Component* Sender);
  void Button43Click(forms::Component* Sender);
  void Edit15Change(forms::Component* Sender);
  void TrackBar1Change(forms::Component* Sender);
  void Edit16Change(forms::Component* Sender);
  void TrackBar2Change(forms::Component* Sender);
  // The manuscript pre-roll's rolls; set when the program is put together.
  std::function<void()> OnRebuildRollA;
  std::function<void()> OnRebuildRollB;
  std::function<void()> OnRefreshRolls;

private:
  void StartJuliusKitProgram(bool audioTool);
  void LoadLiveTalkPractice(const std::string& fileName);
  void ShowSpeedSliders(bool shown);
  bool LiveTalkPracticeLoaded() const;

public:

  // === Team-input practice page (practice_page*.cpp) ==========================
  void CreatePracticePageControls();
  // The eight seats of a practice log, in member-slot order.
  static constexpr const char8_t* kPracticeSeats[8] = {u8"①Aさん", u8"①Bさん", u8"②Aさん", u8"②Bさん",
                                                       u8"③Aさん", u8"③Bさん", u8"④Aさん", u8"④Bさん"};
  forms::CheckBox* CheckBox13 = nullptr;  // "Hanaso_Partnerを起動する。"
  // "動作モード": RadioButton61 mode 1 (a loaded problem), RadioButton62 mode 2 (log function).
  forms::GroupBox* GroupBox28 = nullptr;
  forms::RadioButton *RadioButton61 = nullptr, *RadioButton62 = nullptr;
  forms::CheckBox* CheckBox32 = nullptr;  // "LANも記録する"
  forms::CheckBox* CheckBox15 = nullptr;  // "「LANも記録する」の制御用チェック": the state the commands read
  // "練習の指定": the practice kind.
  forms::GroupBox* GroupBox14 = nullptr;
  forms::RadioButton *RadioButton36 = nullptr, *RadioButton44 = nullptr, *RadioButton35 = nullptr,
                     *RadioButton37 = nullptr, *RadioButton38 = nullptr, *RadioButton59 = nullptr;
  forms::CheckBox* CheckBox41 = nullptr;  // "手動指定"
  forms::CheckBox* CheckBox38 = nullptr;  // "「練習リモコン」に手本を表示する"
  forms::CheckBox* CheckBox39 = nullptr;  // "入力班全員の入力を表示に流す。"
  // "モニター部に再生": なし, 練習時ﾊﾟｰﾄﾅ, ①Aさん … ④Bさん, then the two random plays.
  forms::GroupBox* GroupBox17 = nullptr;
  forms::RadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
                     *RadioButton4 = nullptr, *RadioButton5 = nullptr, *RadioButton6 = nullptr,
                     *RadioButton7 = nullptr, *RadioButton8 = nullptr, *RadioButton9 = nullptr,
                     *RadioButton10 = nullptr, *RadioButton31 = nullptr, *RadioButton32 = nullptr;
  // "入力部に再生": なし, 練習入力, ①Aさん … ④Bさん.
  forms::GroupBox* GroupBox18 = nullptr;
  forms::RadioButton *RadioButton11 = nullptr, *RadioButton12 = nullptr, *RadioButton13 = nullptr,
                     *RadioButton14 = nullptr, *RadioButton15 = nullptr, *RadioButton16 = nullptr,
                     *RadioButton17 = nullptr, *RadioButton18 = nullptr, *RadioButton19 = nullptr,
                     *RadioButton20 = nullptr;
  // "記録先の指定": なし, 練習入力, ①Aさん … ④Bさん.
  forms::GroupBox* GroupBox16 = nullptr;
  forms::RadioButton *RadioButton21 = nullptr, *RadioButton22 = nullptr, *RadioButton23 = nullptr,
                     *RadioButton24 = nullptr, *RadioButton25 = nullptr, *RadioButton26 = nullptr,
                     *RadioButton27 = nullptr, *RadioButton28 = nullptr, *RadioButton29 = nullptr,
                     *RadioButton30 = nullptr;
  // "手本の表示".
  forms::GroupBox* GroupBox15 = nullptr;
  forms::RadioButton *RadioButton39 = nullptr, *RadioButton40 = nullptr, *RadioButton41 = nullptr,
                     *RadioButton42 = nullptr, *RadioButton43 = nullptr, *RadioButton45 = nullptr,
                     *RadioButton46 = nullptr, *RadioButton47 = nullptr, *RadioButton48 = nullptr;
  forms::CheckBox* CheckBox14 = nullptr;  // "残時間表示"
  // "指示(8人ﾓﾆﾀ)".
  forms::GroupBox* GroupBox19 = nullptr;
  forms::RadioButton *RadioButton33 = nullptr, *RadioButton34 = nullptr, *RadioButton49 = nullptr,
                     *RadioButton60 = nullptr;
  // "問題速度変更の指定": the speed in characters per minute.
  forms::GroupBox* GroupBox20 = nullptr;
  forms::Edit* Edit24 = nullptr;
  forms::UpDown* UpDown1 = nullptr;
  forms::Label* Label92 = nullptr;  // "●単位は「文字/分」です"
  forms::Button* Button55 = nullptr;  // "速度変更"
  // "範囲繰返し指定": start and end item, range, repeat and its count, A/B switching.
  static constexpr int kLastProblemItem = 9999;
  static constexpr int kMostRepeats = 100;
  forms::GroupBox* GroupBox30 = nullptr;
  forms::Edit *Edit25 = nullptr, *Edit26 = nullptr, *Edit27 = nullptr;
  forms::UpDown *UpDown2 = nullptr, *UpDown3 = nullptr, *UpDown4 = nullptr;
  forms::Label *Label93 = nullptr, *Label94 = nullptr;  // "●「0」「0」は先頭", "→最後まで全文"
  forms::CheckBox* CheckBox35 = nullptr;  // "範囲指定"
  forms::CheckBox* CheckBox34 = nullptr;  // "繰返し"
  forms::CheckBox* CheckBox33 = nullptr;  // "自動AB切替"
  // "問題の選択・読込".
  forms::GroupBox* GroupBox31 = nullptr;
  forms::Button* Button30 = nullptr;      // "問題読込"
  forms::CheckBox* CheckBox37 = nullptr;  // "内蔵問題→"
  forms::ComboBox* ComboBox2 = nullptr;   // the built-in problems
  forms::Button *Button28 = nullptr, *Button29 = nullptr, *Button56 = nullptr;  // "開始", "停止", "【再開】"
  forms::Button* Button32 = nullptr;      // "時刻の名前で保存"
  forms::Button* Button31 = nullptr;      // "「空行」ありで名前を付けて保存"
  forms::CheckBox* CheckBox36 = nullptr;  // "全メニュー入り切り"
  forms::CheckBox* CheckBox40 = nullptr;  // "「メンバーを探す」を押す。"
  // The partner program's file name, speech rate and busy notices.
  forms::Label *Label46 = nullptr, *Label74 = nullptr, *Label81 = nullptr, *Label86 = nullptr, *Label87 = nullptr;
  forms::Label *Label88 = nullptr, *Label89 = nullptr, *Label90 = nullptr, *Label91 = nullptr;

  // The practice settings command to the partner program, then a 200 ms pause.
  void BuildPracticeSettingsCommand();
  void ShowPracticeRemoteControls();
  void HidePracticeRemoteControls();
  // Writes text into the send box once every step queued before it has run.
  void SendPracticeCommand(const std::string& text);

  void CheckBox13Click(forms::Component* Sender);
  void Button28Click(forms::Component* Sender);
  void Button29Click(forms::Component* Sender);
  void Button30Click(forms::Component* Sender);
  void Button31Click(forms::Component* Sender);
  void Button32Click(forms::Component* Sender);
  void Button55Click(forms::Component* Sender);
  void Button56Click(forms::Component* Sender);
  void RadioButton35Click(forms::Component* Sender);
  void RadioButton36Click(forms::Component* Sender);
  void RadioButton37Click(forms::Component* Sender);
  void RadioButton38Click(forms::Component* Sender);
  void RadioButton44Click(forms::Component* Sender);
  void RadioButton59Click(forms::Component* Sender);
  void RadioButton61Click(forms::Component* Sender);
  void RadioButton62Click(forms::Component* Sender);
  void CheckBox14Click(forms::Component* Sender);
  void CheckBox15Click(forms::Component* Sender);
  void CheckBox32Click(forms::Component* Sender);
  void CheckBox33Click(forms::Component* Sender);
  void CheckBox34Click(forms::Component* Sender);
  void CheckBox35Click(forms::Component* Sender);
  void CheckBox36Click(forms::Component* Sender);
  void CheckBox38Click(forms::Component* Sender);
  void CheckBox39Click(forms::Component* Sender);
  void CheckBox41Click(forms::Component* Sender);
  void Edit24Change(forms::Component* Sender);
  void Edit25Change(forms::Component* Sender);
  void Edit26Change(forms::Component* Sender);
  void Edit27Change(forms::Component* Sender);
  void UpDown1Click(forms::Component* Sender);
  void UpDown2Click(forms::Component* Sender);
  void UpDown3Click(forms::Component* Sender);
  void UpDown4Click(forms::Component* Sender);

private:
  // The page's sends and the pauses between them, in order.
  evloop::StepQueue PracticeSteps;
  void StartPractice();
  void EndPractice();
  // The names "①Aさん" … "④Bさん" in the eight-person monitor's name boxes.
  void NameEightMonitorBoxesBySeat();
  void ShowFirstPageOfMainWindow();
  void SendPracticeCode(const char* code, const char8_t* plainText);
  void StartLanRecording();
  void StopLanRecording();

public:

  // === VPN connection notice (vpn_notice.cpp) ================================
  // One-shot (interval 0: off): armed by the search button in the no-log VPN
  // mode, it tells the contact window who this PC is.
  forms::Timer* Timer3 = nullptr;
  void Timer3Timer(forms::Component* Sender);

private:
  std::array<PluginSlot, kPluginCount> Plugins{
      PluginSlot("quosk"),      PluginSlot("dll_tarvik"), PluginSlot("dll_webcam"),
      PluginSlot("dll_webcam_LAN"), PluginSlot("dll_webcam_rcv"), PluginSlot("dll_http"),
      PluginSlot("dll_ttc"),    PluginSlot("dll_col"),    PluginSlot("dll_s2t")};
  // Exports whose absence was logged since their library was last loaded.
  std::set<std::string> MissingExportsLogged;
  std::thread::id UiThread = std::this_thread::get_id();

};

inline TF_DLL_main* F_DLL_main = nullptr;
