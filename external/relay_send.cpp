// What the program hands the relay companion: commands, window commands and
// datagram copies, each through an export looked up at the call.
#include <string>

#include "base/base64.h"
#include "external/dll_main.h"
#include "external/plugin_api.h"
#include "main_window/ip_list_shared.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

// A payload fits the plug-in's work area: 1533 bytes encode to 2044.
constexpr size_t kMaxWirePayload = 2044;
// With the address header the encoded payload has 1005 bytes at most.
constexpr size_t kMaxWirePayloadWithHeader = 1005;

size_t EncodedLength(size_t bytes) { return (bytes + 2) / 3 * 4; }

// Left-justified in width bytes; a longer text is cut by whole characters.
std::string Column(const std::string& text, size_t width) {
  std::string column(text::CutBytes(text, width));
  column.resize(width, ' ');
  return column;
}

}  // namespace

std::string TF_DLL_main::EncodeRelayPayload(const std::string& text) { return EncodeBase64(text); }

std::optional<std::string> TF_DLL_main::DecodeRelayPayload(const std::string& text) {
  if (text.size() > kRelayWorkArea) return std::nullopt;
  std::string decoded;
  if (DecodeBase64(text, decoded) != 0) return std::nullopt;
  return decoded.substr(0, decoded.find('\0'));
}

// Run for every copied datagram: a missing export is named once per load.
void TF_DLL_main::SendRelayText(const std::string& text) {
  const auto send = FindExport<PluginTextExport>(Plugin::kRelay, "dll_telecom_sndmsg");
  if (!send) return ReportMissingExport("dll_telecom_sndmsg", false);
  send((CheckBox22->Checked() ? text::ToUtf8(text) : text).c_str());
}

void TF_DLL_main::ShowRelayWindow(const std::string& command) {
  if (!RelayOpen()) return;
  const auto show = FindExport<PluginTextExport>(Plugin::kRelay, "dll_telecom_show");
  if (!show) return ReportMissingExport("dll_telecom_show");
  show(command.c_str());
}

void TF_DLL_main::RelaySendCommand(const std::string& command) {
  if (RelayOpen()) SendRelayText("1" + command);
}

void TF_DLL_main::RelaySendPacket(const std::string& kind, const std::string& port, const std::string& payload) {
  SendPacketToRelay(kind, port, payload, !talk2e->CheckBox42->Checked());
}

void TF_DLL_main::RelaySendPacketEncoded(const std::string& kind, const std::string& port,
                                         const std::string& payload) {
  SendPacketToRelay(kind, port, payload, true);
}

void TF_DLL_main::SendPacketToRelay(const std::string& kind, const std::string& port, const std::string& payload,
                                    bool encode) {
  if (!RelayOpen()) return;
  const std::string text = payload.empty() ? "$null$" : payload;
  const bool header = CheckBox1->Checked();
  const size_t wireLength = encode ? EncodedLength(text.size()) : text.size();
  if (wireLength > (header ? kMaxWirePayloadWithHeader : kMaxWirePayload)) {
    AddRelayMessage(sj(u8"★Tarvikへの送信文が長すぎるので送りませんでした：") + port + " " +
                    std::to_string(text.size()) + sj(u8"バイト"));
    return;
  }
  const std::string wire = encode ? EncodeRelayPayload(text) : text;
  if (!header) return SendRelayText(kind + port + wire);
  SendRelayText(kind + Column(port, kRelayPortWidth) + Column(talk2e->Edit35->Text(), kRelayAddressWidth) +
                Column(Fip_listShared->Edit1->Text(), kRelayAddressWidth) + wire);
}

void TF_DLL_main::AddRelayMessage(const std::string& line) {
  text::Strings& lines = RichEdit2->Lines();
  lines.BeginUpdate();
  while (lines.Count() >= static_cast<int>(kRelayMessageLines)) lines.Delete(0);
  lines.Add(std::string(text::CutBytes(line, kRelayMessageBytes)));
  lines.EndUpdate();
}
