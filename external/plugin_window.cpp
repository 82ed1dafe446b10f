// The external tools window itself: its creation, its restore from
// minimised, the bound of its message lists, and the shutdown that closes
// and frees the plug-in libraries.
#include <cstring>
#include <string>

#include "external/dll_main.h"
#include "external/plugin_api.h"
#include "external/plugin_callbacks.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

// The libraries the shutdown closes through their window command, in order.
constexpr Plugin kClosedByShow[] = {Plugin::kWebcam, Plugin::kWebcamLan, Plugin::kWebcamRcv, Plugin::kHttp,
                                    Plugin::kTtc,    Plugin::kCol,       Plugin::kS2t};

}  // namespace

void TF_DLL_main::KeepNewestLines(text::Strings& lines, int ceiling) {
  if (lines.Count() <= ceiling) return;
  std::vector<std::string> kept(lines.Lines().end() - ceiling * 9 / 10, lines.Lines().end());
  lines.Assign(std::move(kept));
}

void TF_DLL_main::FormCreate(forms::Component*) {
  SetBounds(Left(), Top(), 658, 286);
  GroupBox26->SetVisible(talk2e->CheckBox131->Checked());
  for (PluginSlot& slot : Plugins) slot.Open = false;
  talk2e->OnReceivedLineToPlugins = [this](const std::string& sender, const std::string& line, bool fromQuosk) {
    CopyReceivedLineToPlugins(sender, line, fromQuosk);
  };
  talk2e->OnDisplayChangedForHttpPlugin = [this] { SendHttpDllText(talk2e->RichEdit8->Text()); };
}

void TF_DLL_main::FormResize(forms::Component*) {
  if (talk2e->CheckBox115->Checked() && WindowState() == forms::WindowState::Minimized)
    SetWindowState(forms::WindowState::Normal);
}

void TF_DLL_main::RichEdit2Change(forms::Component*) { KeepNewestLines(RichEdit2->Lines(), kMaxPluginMessageLines); }

void TF_DLL_main::Memo1Change(forms::Component*) { KeepNewestLines(Memo1->Lines(), kMaxPluginMessageLines); }

void TF_DLL_main::CallOpenPlugin(Plugin plugin, const char* exportName, const std::string& text, bool asDialog) {
  if (!PluginOpen(plugin)) return;
  const auto function = FindExport<PluginTextExport>(plugin, exportName);
  if (!function) return ReportMissingExport(exportName, asDialog);
  function(text.c_str());
}

// A library whose window command is missing keeps its handle: FormDestroy
// frees it.
void TF_DLL_main::ClosePluginWindow(Plugin plugin) {
  if (!PluginOpen(plugin)) return;
  const std::string show = std::string(Slot(plugin).Name) + "_show";
  const auto function = FindExport<PluginTextExport>(plugin, show.c_str());
  if (!function) return ReportMissingExport(show.c_str());
  function("close");
  FreePlugin(plugin);
}

// Steps 1 and 2 of both the close and the destruction: the voice-call
// plug-in and the relay companion are freed whether or not they were open.
void TF_DLL_main::EndQuoskAndRelay() {
  if (PluginOpen(Plugin::kQuosk)) {
    if (const auto end = FindExport<QuoskEndExport>(Plugin::kQuosk, "SkypeEnd"))
      end();
    else
      ReportMissingExport("SkypeEnd");
  }
  FreePlugin(Plugin::kQuosk);
  CallOpenPlugin(Plugin::kRelay, "dll_telecom_show", "close", true);
  FreePlugin(Plugin::kRelay);
}

// Every free clears the library's open flag, so that FormDestroy, which
// follows, neither tells a library twice to close nor frees it twice.
void TF_DLL_main::CloseAllPluginWindows() {
  EndQuoskAndRelay();
  for (const Plugin plugin : kClosedByShow) ClosePluginWindow(plugin);
}

void TF_DLL_main::FormDestroy(forms::Component*) {
  EndQuoskAndRelay();
  for (const Plugin plugin : kClosedByShow) FreePlugin(plugin);
}
