#pragma once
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

  // === Palette channels (palette_channels.cpp) ===
public:
  forms::CheckBox* CheckBox2 = nullptr;  // "受信文の行頭に「J/」追加"
  // Shared with the correction monitor's font and background buttons.
  forms::FontDialog* FontDialog1 = nullptr;
  forms::ColorDialog* ColorDialog1 = nullptr;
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
  void CreatePaletteReceivers();
  forms::RichEdit* PaneOf(int pane) const;
  void PaneChanged(int pane);
  void PaneKeyReleased(int pane, uint16_t key);
  // The palette takes texts while it is shown or any routing option is on;
  // in sync mode only the main corrector does.
  bool TakesPaletteTexts() const;
  void RoutePaletteText(const std::string& uncorrected, const std::string& text);
  void PutIntoFirstEmptyPane(const std::string& text);
};

inline TFkakunin* Fkakunin = nullptr;
