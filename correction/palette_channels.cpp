// The palette's three channels: texts that should go into a palette, the
// monitor copy of every pane change, and the sync of the panes between
// palettes; the routing of received texts away from the panes and the
// roll-1 intake of the template pre-roll.
#include <optional>
#include <string>
#include <utility>

#include "base/time_text.h"
#include "correction/kakunin.h"
#include "correction/shusei_moni.h"
#include "external/dll_main.h"
#include "lan/receive_pattern.h"
#include "main_window/feature_controls.h"
#include "main_window/talk2e.h"
#include "platform/forms/application.h"
#include "platform/text/cp932.h"

namespace {

// Every datagram of the three channels stays below the UDP limit, also
// when it comes through the relay companion.
constexpr size_t kDatagramLimit = 1023;
// Pane 6 takes texts while its whole text stays within this many bytes.
constexpr size_t kLastPaneLimit = 253;
constexpr uint16_t kBackspaceKey = 8;
constexpr uint16_t kEscapeKey = 27;
constexpr const char* kOwnRecogniserAddress = "127.0.0.1";

struct PaneDatagram {
  int Pane;
  std::string Text;
};

// "k,text": the pane is the first byte, 1 to 6; the text everything after
// the first comma. Nothing for another first byte or without a comma.
std::optional<PaneDatagram> ParsePaneDatagram(const std::string& text) {
  if (text.empty() || text[0] < '1' || text[0] > '6') return std::nullopt;
  const size_t comma = text.find(',');
  if (comma == std::string::npos) return std::nullopt;
  return PaneDatagram{text[0] - '0', text.substr(comma + 1)};
}

// The plain text of a datagram as received; nothing when it is too long or
// fails to decipher, so that it is never taken as an empty text.
std::optional<std::string> PlainReceivedText(const std::string& received, const std::string& sender) {
  if (received.size() > kDatagramLimit) return std::nullopt;
  return talk2e->ReceivedText(received, sender);
}

std::string JoinedLines(const forms::RichEdit& pane) {
  std::string text;
  for (const std::string& line : pane.Lines().Lines()) text += line;
  return text;
}

// The text as the pane's only line; an empty text empties the pane.
void SetOnlyLine(forms::RichEdit& pane, const std::string& text) {
  if (text.empty())
    pane.Lines().Clear();
  else
    pane.Lines().Assign({text});
}

bool RoutingOptionTicked(bool liveTalkRoute = true) {
  return talk2e->CheckBox120->Checked() || (liveTalkRoute && talk2e->CheckBox125->Checked()) ||
         talk2e->CheckBox122->Checked() || talk2e->CheckBox123->Checked();
}

// "未確定も連動" has no handler of its own; the presets page creates it.
bool SyncsEveryKeyRelease() {
  const auto* box = dynamic_cast<const forms::CheckBox*>(talk2e->FindComponent("CheckBox38"));
  return box && box->Checked();
}

std::shared_ptr<ReceiveRoute> PaletteRoute(net::UdpServer* server, const int* rolePort, const char8_t* label,
                                           const char* tag, const char* relayPort) {
  auto route = NewRoute(server, *rolePort, {SenderInSearchList, SizeLimit(kDatagramLimit)}, label, tag);
  route->RelayPort = relayPort;
  return route;
}

}  // namespace

void TFkakunin::CreatePaletteReceivers() {
  auto text = PaletteRoute(IdUDPServer1, &PaletteTextPort, u8"ｔ）修正Ｗ（６７３０）", "kakunin3", "6730");
  text->Parse = [this](const std::string& data, const std::string& sender) {
    if (TakesPaletteTexts()) ReceivePaletteText(data, sender);
  };
  auto monitor = PaletteRoute(IdUDPServer2, &PaletteMonitorPort, u8"ｕ）モニター（６７３２）", "kakunin4", "6732");
  monitor->Parse = [this](const std::string& data, const std::string& sender) {
    if (Fshusei_moni->Visible()) ProcessMonitorDatagram(data, sender);
  };
  auto sync = PaletteRoute(IdUDPServer3, &PaletteSyncPort, u8"ｖ）同期(6717)", "kakunin5", "6717");
  sync->Parse = [this](const std::string& data, const std::string& sender) {
    if (talk2e->CheckBox30->Checked()) ProcessSyncDatagram(data, sender);
  };
  TextRoute = std::move(text);
  MonitorRoute = std::move(monitor);
  SyncRoute = std::move(sync);
  IdUDPServer1->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peer,
                                   uint16_t port) { IdUDPServer1UDPRead(server, data, peer, port); };
  IdUDPServer2->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peer,
                                   uint16_t port) { IdUDPServer2UDPRead(server, data, peer, port); };
  IdUDPServer3->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peer,
                                   uint16_t port) { IdUDPServer3UDPRead(server, data, peer, port); };
}

void TFkakunin::IdUDPServer1UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveByPattern(*TextRoute, data, peerIP);
}

void TFkakunin::IdUDPServer2UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveByPattern(*MonitorRoute, data, peerIP);
}

void TFkakunin::IdUDPServer3UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveByPattern(*SyncRoute, data, peerIP);
}

bool TFkakunin::TakesPaletteTexts() const {
  const bool wanted = Visible() || RoutingOptionTicked() || F_DLL_main->CheckBox5->Checked();
  return wanted && (!talk2e->CheckBox30->Checked() || talk2e->CheckBox31->Checked());
}

forms::RichEdit* TFkakunin::PaneOf(int pane) const {
  forms::RichEdit* const panes[6] = {RichEdit1, RichEdit2, RichEdit3, RichEdit4, RichEdit5, RichEdit6};
  return panes[pane - 1];
}

// === Senders ===

void TFkakunin::SendPaneMonitor(int pane, uint16_t key) {
  // A typist's PC sends its texts, not its panes.
  if (talk2e->CheckBox21->Checked()) return;
  const forms::RichEdit& edit = *PaneOf(pane);
  std::string text = JoinedLines(edit);
  if (edit.Lines().Count() == 0 || edit.Lines()[0].empty()) {
    if (key == kBackspaceKey)
      text = sj(u8"●消去●");
    else if (key == kEscapeKey)
      text = sj(u8"○消去○");
    else
      text.clear();
  }
  const std::string datagram = talk2e->EncipherIfEnabled(std::to_string(pane) + "," + text);
  SendMonitorToPeers(datagram);
  F_DLL_main->RelaySendPacket("2", "6732", datagram);
}

void TFkakunin::SendMonitorToPeers(const std::string& datagram) {
  talk2e->SendToMembers(*IdUDPServer2, PaletteMonitorPort, datagram, "kakunin1");
}

void TFkakunin::SendPaneSync(int pane) {
  const std::string datagram = talk2e->EncipherIfEnabled(std::to_string(pane) + "," + JoinedLines(*PaneOf(pane)));
  SendSyncToPeers(datagram);
  F_DLL_main->RelaySendPacket("2", "6717", datagram);
}

void TFkakunin::SendSyncToPeers(const std::string& datagram) {
  talk2e->SendToMembers(*IdUDPServer3, PaletteSyncPort, datagram, "kakunin2");
}

void TFkakunin::PaneChanged(int pane) {
  SendPaneMonitor(pane, kPlainChangeKey);
  if (talk2e->CheckBox30->Checked() && !SyncApplying) SendPaneSync(pane);
}

void TFkakunin::PaneKeyReleased(int pane, uint16_t key) {
  SendPaneMonitor(pane, key);
  if (SyncsEveryKeyRelease() && talk2e->CheckBox30->Checked() && !SyncApplying) SendPaneSync(pane);
}

void TFkakunin::RichEdit1Change(forms::Component*) { PaneChanged(1); }
void TFkakunin::RichEdit2Change(forms::Component*) { PaneChanged(2); }
void TFkakunin::RichEdit3Change(forms::Component*) { PaneChanged(3); }
void TFkakunin::RichEdit4Change(forms::Component*) { PaneChanged(4); }
void TFkakunin::RichEdit5Change(forms::Component*) { PaneChanged(5); }
void TFkakunin::RichEdit6Change(forms::Component*) { PaneChanged(6); }
void TFkakunin::RichEdit1KeyUp(forms::Component*, uint16_t& Key, forms::ShiftState) { PaneKeyReleased(1, Key); }
void TFkakunin::RichEdit2KeyUp(forms::Component*, uint16_t& Key, forms::ShiftState) { PaneKeyReleased(2, Key); }
void TFkakunin::RichEdit3KeyUp(forms::Component*, uint16_t& Key, forms::ShiftState) { PaneKeyReleased(3, Key); }
void TFkakunin::RichEdit4KeyUp(forms::Component*, uint16_t& Key, forms::ShiftState) { PaneKeyReleased(4, Key); }
void TFkakunin::RichEdit5KeyUp(forms::Component*, uint16_t& Key, forms::ShiftState) { PaneKeyReleased(5, Key); }
void TFkakunin::RichEdit6KeyUp(forms::Component*, uint16_t& Key, forms::ShiftState) { PaneKeyReleased(6, Key); }

// === Receivers ===

void TFkakunin::ReceivePaletteText(const std::string& received, const std::string& sender) {
  const std::optional<std::string> plain = PlainReceivedText(received, sender);
  if (!plain || *plain == sj(u8"$改行$")) return;
  if (talk2e->CheckBox32->Checked())
    talk2e->RichEdit3->Lines().Add(PlainClockText(forms::App()->Loop().LocalTime()) + ",[" + sender + "]," +
                                   sj(u8"（確認修正パレット受信）") + *plain);
  const std::string& uncorrected = *plain;
  const std::string text = PreparedPaletteText(uncorrected);
  // Only texts of the own recognisers go on, so a forwarded text never comes round again.
  if (F_DLL_main->CheckBox5->Checked() && sender == kOwnRecogniserAddress && talk2e->CheckBox22->Checked())
    talk2e->SendToPalettes(text);
  PlacePaletteText(uncorrected, text, true);
}

std::string TFkakunin::PreparedPaletteText(const std::string& uncorrected) const {
  const std::string text =
      TemplatePreroll().CheckBox45->Checked() ? talk2e->CorrectedByRules(uncorrected) : uncorrected;
  return CheckBox2->Checked() ? "J/" + text : text;
}

void TFkakunin::PlacePaletteText(const std::string& uncorrected, const std::string& text, bool liveTalkRoute) {
  if (RoutingOptionTicked(liveTalkRoute))
    RoutePaletteText(uncorrected, text, liveTalkRoute);
  else
    PutIntoFirstEmptyPane(text);
}

void TFkakunin::RoutePaletteText(const std::string& uncorrected, const std::string& text, bool liveTalkRoute) {
  if (talk2e->CheckBox123->Checked()) F_DLL_main->InsertTextAtInputCaret(text);
  // Through the windows' commit path, so that the typist's own input stays;
  // what the commit refused waits in a pane for the typist to shorten.
  if (talk2e->CheckBox122->Checked()) {
    const std::string refused = talk2e->CommitWindowText(text);
    if (!refused.empty()) PutIntoFirstEmptyPane(refused);
  }
  if (talk2e->CheckBox120->Checked()) {
    ForwardToRoll1Intake(uncorrected, text);
  } else if (liveTalkRoute && talk2e->CheckBox125->Checked() && F_DLL_main->CheckBox16->Checked()) {
    if (F_DLL_main->CheckBox19->Checked()) {
      F_DLL_main->RichEdit1->SetText(text);
      F_DLL_main->SplitTextToRoll1();
    } else {
      TemplatePreroll().Memo4->Lines().Add(text);
    }
  }
}

void TFkakunin::PutIntoFirstEmptyPane(const std::string& text) {
  for (int pane = 1; pane <= 5; ++pane) {
    if (PaneOf(pane)->Lines().Count() == 0) return SetOnlyLine(*PaneOf(pane), text);
  }
  text::Strings& last = RichEdit6->Lines();
  if (RichEdit6->Text().size() + text.size() > kLastPaneLimit) {
    talk2e->PostMessageLog(sj(u8"確認修正パレットが一杯で、受信文を入れられなかった：") + text);
    return;
  }
  if (last.Count() == 0)
    last.Add(text);
  else
    last.Put(last.Count() - 1, last[last.Count() - 1] + text);
}

void TFkakunin::ForwardToRoll1Intake(const std::string& uncorrected, const std::string& text) {
  text::Strings& intake = TemplatePreroll().Memo4->Lines();
  if (!TemplatePreroll().CheckBox59->Checked()) return intake.Add(text);
  if (uncorrected == text) return intake.Add(uncorrected);
  intake.Add("`2" + text);
  if (TemplatePreroll().CheckBox58->Checked()) intake.Add("`5" + uncorrected);
}

void TFkakunin::ProcessMonitorDatagram(const std::string& received, const std::string& sender) {
  const std::optional<std::string> plain = PlainReceivedText(received, sender);
  if (!plain) return;
  const std::optional<PaneDatagram> datagram = ParsePaneDatagram(*plain);
  if (!datagram) return;
  MonitorLines[static_cast<size_t>(datagram->Pane - 1)] = datagram->Text;
  Fshusei_moni->RichEdit1->Lines().Assign({MonitorLines.begin(), MonitorLines.end()});
}

void TFkakunin::ProcessSyncDatagram(const std::string& received, const std::string& sender) {
  const std::optional<std::string> plain = PlainReceivedText(received, sender);
  if (!plain) return;
  const std::optional<PaneDatagram> datagram = ParsePaneDatagram(*plain);
  if (!datagram) return;
  forms::RichEdit& pane = *PaneOf(datagram->Pane);
  SyncApplying = true;
  // Hidden and shown again, so that the input method drops what a user is composing there.
  pane.Hide();
  pane.Show();
  SetOnlyLine(pane, datagram->Text);
  SyncApplying = false;
}
