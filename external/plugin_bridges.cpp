// The TTC and COL caption bridges: their loaders, their two frames and what
// they report back.
#include <string>
#include <string_view>

#include "external/dll_main.h"
#include "external/plugin_api.h"
#include "external/plugin_callbacks.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"

namespace {

// The frame mark is the first character of what a bridge gets: "abc" for frame A goes out as
// "1abc".
constexpr const char* kFrameA = "1";
constexpr const char* kFrameB = "2";
constexpr size_t kAddressField = 15;

const char* SendExport(Plugin bridge) { return bridge == Plugin::kTtc ? "dll_ttc_sndmsg" : "dll_col_sndmsg"; }

// The callbacks are captured by reference, so OpenPluginWindow has to run the lambda before it
// returns. The cast relies on the export taking two callbacks, control first and text second.
void OpenBridge(TF_DLL_main& window, Plugin bridge, HanasoTextCallback control, HanasoTextCallback text) {
  window.OpenPluginWindow(bridge, [&](void* setFuncMainApp) {
    reinterpret_cast<PluginSetCallbacks>(setFuncMainApp)(control, text);
  });
}

}  // namespace

std::string TF_DLL_main::BridgeLineText(const std::string& sender, const std::string& text) const {
  if (!CheckBox1->Checked()) return text;
  // "%-15s%s": the address left-justified in 15 characters.
  std::string line = sender;
  // A sender of 11 bytes gets four spaces; one of 15 or more is kept whole, and the text follows
  // it directly.
  if (line.size() < kAddressField) line.append(kAddressField - line.size(), ' ');
  return line + text;
}

// CopyReceivedLineToPlugins sends to both bridges as soon as either is open, so this can be
// reached for one that is closed.
void TF_DLL_main::SendBridgeFrame(Plugin bridge, const char* frame, const std::string& text) {
  CallOpenPlugin(bridge, SendExport(bridge), frame + text, false);
}

void TF_DLL_main::SendTtcFrameA(const std::string& text) { SendBridgeFrame(Plugin::kTtc, kFrameA, text); }
void TF_DLL_main::SendTtcFrameB(const std::string& text) { SendBridgeFrame(Plugin::kTtc, kFrameB, text); }
void TF_DLL_main::SendColFrameA(const std::string& text) { SendBridgeFrame(Plugin::kCol, kFrameA, text); }
void TF_DLL_main::SendColFrameB(const std::string& text) { SendBridgeFrame(Plugin::kCol, kFrameB, text); }

// The close text is the one control message acted on; others are ignored. Marking the slot closed
// here keeps the record in step when the library's own window is closed.
void TF_DLL_main::OnBridgeControl(Plugin bridge, const std::string& text, const std::string& closeText) {
  if (text != closeText) return;
  Slot(bridge).Open = false;
  RichEdit2->Lines().Add(sj(u8"★dllウィンドを閉じました。"));
}

void TF_DLL_main::OnTtcControl(const std::string& text) { OnBridgeControl(Plugin::kTtc, text, sj(u8"ttcクローズ")); }
void TF_DLL_main::OnColControl(const std::string& text) { OnBridgeControl(Plugin::kCol, text, sj(u8"colクローズ")); }
void TF_DLL_main::OnTtcText(const std::string& text) { RichEdit2->Lines().Add(text); }
void TF_DLL_main::OnColText(const std::string& text) { RichEdit2->Lines().Add(text); }

// The library's callbacks carry no context pointer, so the template makes a separate plain
// function for each handler.
void TF_DLL_main::Button5Click(forms::Component*) {
  OpenBridge(*this, Plugin::kTtc, &PluginCallback<&TF_DLL_main::OnTtcControl>,
             &PluginCallback<&TF_DLL_main::OnTtcText>);
}

void TF_DLL_main::Button7Click(forms::Component*) {
  OpenBridge(*this, Plugin::kCol, &PluginCallback<&TF_DLL_main::OnColControl>,
             &PluginCallback<&TF_DLL_main::OnColText>);
}

// The test sends: the relay companion (frame B as a display packet), then
// each open bridge; a missing send export stops the rest.
void TF_DLL_main::Button8Click(forms::Component*) { SendTestFrame(kFrameA, Edit3->Text()); }
void TF_DLL_main::Button9Click(forms::Component*) { SendTestFrame(kFrameB, Edit4->Text()); }

void TF_DLL_main::SendTestFrame(const char* frame, const std::string& text) {
  const bool relayOpen = RelayOpen();
  // The relay companion counts as a target too, so the request to open a bridge appears only when
  // neither it nor a bridge is open.
  if (!relayOpen && !AnyBridgeOpen())
    return forms::ShowMessage(sj(u8"Brg dllを表示してください。"));
  if (relayOpen) {
    if (!FindExport<PluginTextExport>(Plugin::kRelay, "dll_telecom_sndmsg"))
      return ReportMissingExport("dll_telecom_sndmsg");
    // Compares the characters, not the pointers. Frame A goes to the relay as a bare command,
    // while frame B keeps its "2" in front of the text.
    if (std::string_view(frame) == kFrameA)
      RelaySendCommand(text);
    else
      RelaySendPacket("2", "6711", frame + text);
  }
  for (const Plugin bridge : {Plugin::kTtc, Plugin::kCol}) {
    if (!PluginOpen(bridge)) continue;
    const auto send = FindExport<PluginTextExport>(bridge, SendExport(bridge));
    // What has gone out stays sent: if the COL export is missing, the relay and TTC may already
    // have the text.
    if (!send) return ReportMissingExport(SendExport(bridge));
    // The joined string lives until the call returns, so the library has to copy what it wants to
    // keep.
    send((frame + text).c_str());
  }
}
