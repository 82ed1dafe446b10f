#pragma once
#include <cstdint>
#include <array>
#include <memory>
#include <string>

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

struct ReceiveRoute;

class TFkakunin : public forms::Form {
public:
  TFkakunin(forms::Component* owner, std::string name);

  forms::RichEdit* RichEdit1 = nullptr;  // pane 1
  forms::RichEdit* RichEdit2 = nullptr;  // pane 2
  forms::RichEdit* RichEdit3 = nullptr;  // pane 3
  forms::RichEdit* RichEdit4 = nullptr;  // pane 4
  forms::RichEdit* RichEdit5 = nullptr;  // pane 5
  forms::RichEdit* RichEdit6 = nullptr;  // pane 6
  net::UdpServer* IdUDPServer1 = nullptr;  // palette text, on every local address
  net::UdpServer* IdUDPServer2 = nullptr;  // palette monitor
  net::UdpServer* IdUDPServer3 = nullptr;  // palette sync

private:
  // Role ports: the channel's ports of the servers above, set by the port plan.
  int PaletteTextPort = 0;
  int PaletteMonitorPort = 0;
  int PaletteSyncPort = 0;

  // === Panes, keys and the window (palette_panes.cpp, palette_keys.cpp) ===
public:
  forms::PageControl* PageControl1 = nullptr;
  forms::TabSheet* TabSheet1 = nullptr;  // "確認・修正": the six panes
  forms::TabSheet* TabSheet2 = nullptr;  // "設定・説明"
  forms::Button* Button1 = nullptr;      // "フォント"
  forms::Button* Button2 = nullptr;      // "背景色"
  forms::Button* Button3 = nullptr;      // "保存": the help text to a file
  forms::CheckBox* CheckBox1 = nullptr;  // "Ctrl+abefkショートカットキー"
  forms::Label* Label1 = nullptr;        // the three green help lines
  forms::Label* Label2 = nullptr;
  forms::Label* Label3 = nullptr;
  forms::RichEdit* RichEdit7 = nullptr;  // help text
  // Shared with the correction monitor's font and background buttons.
  forms::FontDialog* FontDialog1 = nullptr;
  forms::ColorDialog* ColorDialog1 = nullptr;

  void FormCreate(forms::Component* Sender);
  void FormResize(forms::Component* Sender);
  void FormClose(forms::Component* Sender, forms::CloseAction& Action);
  void Button1Click(forms::Component* Sender);
  void Button2Click(forms::Component* Sender);
  void Button3Click(forms::Component* Sender);
  void CheckBox1Click(forms::Component* Sender);
  void RichEdit1KeyPress(forms::Component* Sender, char& Key);
  void RichEdit2KeyPress(forms::Component* Sender, char& Key);
  void RichEdit3KeyPress(forms::Component* Sender, char& Key);
  void RichEdit4KeyPress(forms::Component* Sender, char& Key);
  void RichEdit5KeyPress(forms::Component* Sender, char& Key);
  void RichEdit6KeyPress(forms::Component* Sender, char& Key);
  void RichEdit1KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit2KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit3KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit4KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit5KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit6KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);

  // Pane k (1 to 6).
  forms::RichEdit& Pane(int k) const;
  // One pass over panes 1 to 5: an empty pane takes the text of the one below.
  void CompactPanes();
  // Remote follow: the panes move up by one and pane 6 gets the display line.
  void PushDisplayedLine(const std::string& line);
  // F9 in pane k: the newest display line back into it, after its text when appending.
  void UndoIntoPane(int k, bool append);

private:
  void CreatePaneControls();
  void PaneKeyPress(int k, char& key);
  void PaneKeyDown(int k, uint16_t& key, forms::ShiftState shift);
  // The Ctrl keys of CheckBox1; true when the key was one of them.
  bool CaretKey(forms::RichEdit& pane, uint16_t key);
  void CommitPane(int k);
  void EmptyPane(int k);
  void CommitBlankLine();
  void RedrawAfterPaneUndo();
  // === Palette channels (palette_channels.cpp) ===
public:
  forms::CheckBox* CheckBox2 = nullptr;  // "受信文の行頭に「J/」追加"
  // The six lines of the watched palette that the correction monitor shows.
  std::array<std::string, 6> MonitorLines;

  // pane 1 to 6; key the released key's code, kPlainChangeKey for a change.
  static constexpr uint16_t kPlainChangeKey = 65;
  void SendPaneMonitor(int pane, uint16_t key);
  void SendMonitorToPeers(const std::string& datagram);
  void SendPaneSync(int pane);
  void SendSyncToPeers(const std::string& datagram);
  // Each takes a text as received (enciphered while the cipher is on).
  void ReceivePaletteText(const std::string& received, const std::string& sender);
  void ProcessMonitorDatagram(const std::string& received, const std::string& sender);
  void ProcessSyncDatagram(const std::string& received, const std::string& sender);
  // Appends to the template pre-roll's intake, marked by colour when the
  // rules changed the text.
  void ForwardToRoll1Intake(const std::string& uncorrected, const std::string& text);
  // A recogniser's text as the palette takes it: corrected by the rules when
  // asked, then "J/" in front when asked.
  std::string PreparedPaletteText(const std::string& uncorrected) const;
  // Routed by the main window's options, or into the first empty pane; the
  // LiveTalk route only for texts that came in on the palette's port.
  void PlacePaletteText(const std::string& uncorrected, const std::string& text, bool liveTalkRoute);

  void IdUDPServer1UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peerIP, uint16_t peerPort);
  void IdUDPServer2UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peerIP, uint16_t peerPort);
  void IdUDPServer3UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peerIP, uint16_t peerPort);
  void RichEdit1Change(forms::Component* Sender);
  void RichEdit2Change(forms::Component* Sender);
  void RichEdit3Change(forms::Component* Sender);
  void RichEdit4Change(forms::Component* Sender);
  void RichEdit5Change(forms::Component* Sender);
  void RichEdit6Change(forms::Component* Sender);
  void RichEdit1KeyUp(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit2KeyUp(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit3KeyUp(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit4KeyUp(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit5KeyUp(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit6KeyUp(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);

private:
  // True only while a received sync datagram writes its pane.
  bool SyncApplying = false;
  std::shared_ptr<const ReceiveRoute> TextRoute, MonitorRoute, SyncRoute;
  void CreateChannelControls();
  void CreatePaletteReceivers();
  forms::RichEdit* PaneOf(int pane) const;
  void PaneChanged(int pane);
  void PaneKeyReleased(int pane, uint16_t key);
  // The palette takes texts while it is shown or any routing option is on;
  // in sync mode only the main corrector does.
  bool TakesPaletteTexts() const;
  void RoutePaletteText(const std::string& uncorrected, const std::string& text, bool liveTalkRoute);
  void PutIntoFirstEmptyPane(const std::string& text);
};

inline TFkakunin* Fkakunin = nullptr;
