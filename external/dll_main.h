#pragma once
#include <functional>
#include <string>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include "platform/forms/forms.h"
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
  // Runs handler with a copy of text: at once on the user-interface thread,
  // else posted to its loop. For the callbacks the libraries call.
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

  // === Camera plug-ins (webcam_*.cpp) ========================================
  void CreateWebcamControls();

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

  // === Partner program link (partner_link*.cpp) ==============================
  void CreatePartnerLinkControls();

  // === TCP relay program link (tcp_relay*.cpp) ===============================
  void CreateTcpRelayControls();

  // === Kept by the settings text and used by earlier features ================

  // Controls whose values the settings text keeps; their features build on them.
  forms::CheckBox* CheckBox4 = nullptr;  // "認識文を入力部カーソル位置に挿入"
  forms::CheckBox* CheckBox6 = nullptr;  // "他のHanasoの確認修正パレットへも送信"
  forms::CheckBox* CheckBox7 = nullptr;  // "キットの存在チェクあり"
  forms::CheckBox* CheckBox16 = nullptr;  // "認識文を前ロール1へ転送"
  forms::CheckBox* CheckBox19 = nullptr;  // "ロール1転送時に「。」で改行する"
  forms::CheckBox* CheckBox20 = nullptr;  // "「、」も改行する。"
  forms::CheckBox* CheckBox21 = nullptr;  // "指定桁数(全角)で行を分割"
  forms::CheckBox* CheckBox17 = nullptr;  // "認識文を入力部カーソル位置に挿入"
  forms::CheckBox* CheckBox18 = nullptr;  // "他のHanasoの確認修正パレットへも送信"
  forms::Edit* Edit17 = nullptr;

  forms::CheckBox* CheckBox11 = nullptr;  // "モニター部はUDPで通信する"
  forms::CheckBox* CheckBox12 = nullptr;  // "8人モニターはUDPで通信する": also in TCP relay mode
  forms::CheckBox* CheckBox13 = nullptr;  // "Hanaso_Partnerを起動する。"
  forms::CheckBox* CheckBox8 = nullptr;   // "TCP/IPで通信する": the caption streams take the TCP relay
  forms::CheckBox* CheckBox15 = nullptr;  // "「LANも記録する」の制御用チェック"
  forms::Edit* Edit11 = nullptr;          // send box of the partner program link
  // The last text a speech recogniser delivered.
  std::string LastRecognisedText;

  // === TCP relay program (tcp_relay.cpp) =====================================
  forms::Memo* Memo100 = nullptr;  // message memo of the relay paths
  forms::Memo* Memo101 = nullptr;  // frames handed to the TCP relay program
  // The conversation with the partner program or the TCP relay program,
  // whichever it was last linked to.
  sys::dde::Client DdeClientConv2;
  // Lays the five fields out as a frame and pokes it to the TCP relay program;
  // false, with nothing sent or logged, for data of 1024 bytes or more.
  bool SendToTcpRelay(const std::string& code, const std::string& ownIP, const std::string& host,
                      const std::string& port, const std::string& data);

  // === Webcam and voice-call plug-ins (plugin_links.cpp) =====================
  // Each plug-in's entry is set while it is open (the webcam plug-in) or
  // active (the voice-call plug-in) and empty otherwise.
  std::function<void(const std::string& list)> WebcamReceiveIpList;
  std::function<void(const std::string& text)> QuoskReceiveUndo;
  bool WebcamOpen() const { return static_cast<bool>(WebcamReceiveIpList); }
  // The eight member addresses, then the eight names, comma-separated; an
  // unticked slot gives empty entries. Nothing while the plug-in is closed.
  void SendWebcamIpList();
  // "$undo$", "$del$" or "$cls$" to the voice-call plug-in while it is active.
  void QuoskSendUndo(const std::string& text);

  // === VPN connection notice (vpn_notice.cpp) ================================
  // One-shot (interval 0: off): armed by the search button in the no-log VPN
  // mode, it tells the contact window who this PC is.
  forms::Timer* Timer3 = nullptr;
  void Timer3Timer(forms::Component* Sender);

  // === What the main window's channel change and no-log modes use =============
  forms::CheckBox* CheckBox25 = nullptr;  // "ブラウザー表示用の送信をする(1台のみ)"
  forms::CheckBox* CheckBox28 = nullptr;  // "Zoomクローズドキャプションに字幕を送信する。"
  // Raised once the Julius speech bridge has been started: the channel stays.
  bool JuliusStarted = false;

  // === Speech intake fields and the browser (speech_intake.cpp) ================
  forms::Edit* Edit12 = nullptr;  // LiveTalk intake
  forms::Edit* Edit6 = nullptr;   // Chrome intake
  forms::Edit* Edit15 = nullptr;  // characters per minute of the LiveTalk correction practice
  // A text written into an intake field goes out in pieces of at most 510
  // bytes, each a recognised sentence; then the field empties itself.
  void Edit12Change(forms::Component* Sender);
  void Edit6Change(forms::Component* Sender);
  void Edit15Change(forms::Component* Sender);
  // Where a recognised sentence goes; set when the windows are created.
  std::function<void(const std::string& sentence)> OnRecognisedSentence;
  void OpenUrlInBrowser(const std::string& url);
  // The program that opens a page in the desktop's browser.
  std::string BrowserProgram = "xdg-open";

private:
  void CreateSpeechIntakeControls();
  void TakeIntake(forms::Edit& field);
  std::array<PluginSlot, kPluginCount> Plugins{
      PluginSlot("quosk"),      PluginSlot("dll_tarvik"), PluginSlot("dll_webcam"),
      PluginSlot("dll_webcam_LAN"), PluginSlot("dll_webcam_rcv"), PluginSlot("dll_http"),
      PluginSlot("dll_ttc"),    PluginSlot("dll_col"),    PluginSlot("dll_s2t")};
  // Exports whose absence was logged since their library was last loaded.
  std::set<std::string> MissingExportsLogged;
  std::thread::id UiThread = std::this_thread::get_id();

public:
  // === Palette texts from the speech recognisers (palette_intake.cpp) ===
  forms::CheckBox* CheckBox5 = nullptr;  // "他のHanasoの確認修正パレットへも送信(自分のパレットにも入れる)"
  forms::RichEdit* RichEdit1 = nullptr;  // sentence buffer cut into roll 1
  // Inserts at the main input box's caret, the caret after the text; an input
  // that would pass kInputCaretLimit bytes is emptied first.
  static constexpr size_t kInputCaretLimit = 1024;
  void InsertTextAtInputCaret(const std::string& text);
  // Cuts RichEdit1 after every "。" (and "、" with CheckBox20) and appends
  // each piece to roll 1 of the template pre-roll.
  void SplitTextToRoll1();

  // === The camera plug-ins (webcam_plugins.cpp) =============================
  // Each hands one command text to a function of a camera plug-in and
  // reports what became of it in the message log.
  void ShowWebcamCommand(const std::string& command);
  void ShowWebcamLanCommand(const std::string& command);
  // To the LAN camera plug-in while the internet window's "web_LANを遠隔操作"
  // is ticked, else to the on-site one.
  void RouteWebcamShowCommand(const std::string& command);
  void RouteWebcamOperateCommand(const std::string& command);
  void SendWebcamLeaderIp(const std::string& text);
  void SendWebcamRcvIp(const std::string& text);
  void SendWebcamLanPartnerIp(const std::string& text);
  // Whether "web_LANを遠隔操作" is ticked; set when the windows are created.
  std::function<bool()> WebcamLanRemoteTicked;
  // The webcam_LAN and webcam_rcv windows have been created on this PC.
  bool WebcamLanCreated = false;
  bool WebcamRcvCreated = false;

private:
  // The camera plug-ins' libraries: the on-site one is loaded by each remote
  // command to it, the others by their windows' start.
  sys::PluginLibrary WebcamLibrary, WebcamLanLibrary, WebcamRcvLibrary;
  // An operate command to the on-site or the LAN camera.
  void OperateWebcam(const std::string& command);
  void OperateWebcamLan(const std::string& command);
};

inline TF_DLL_main* F_DLL_main = nullptr;
