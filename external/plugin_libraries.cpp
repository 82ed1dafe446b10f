// The plug-in libraries: loading from the program folder, exports looked up
// by name at every call, the open pattern of their windows, and callbacks
// carried over to the user-interface thread.
#include <cstring>
#include <string>

#include "external/dll_main.h"
#include "external/plugin_api.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/loop/event_loop.h"
#include "platform/text/cp932.h"

bool TF_DLL_main::AccessCodeEntered() const { return Edit1->Text() == sj(u8"雪月虎"); }

bool TF_DLL_main::LoadPlugin(Plugin plugin) {
  PluginSlot& slot = Slot(plugin);
  return slot.Library.Load(talk2e->ProgramFolder + slot.Name + ".so");
}

void TF_DLL_main::FreePlugin(Plugin plugin) {
  PluginSlot& slot = Slot(plugin);
  slot.Library.Free();
  slot.Open = false;
  // The names do not tell their library apart (the voice-call plug-in's
  // exports have no common prefix), so a reload may report each once more.
  MissingExportsLogged.clear();
}

void TF_DLL_main::ReportMissingExport(const char* name, bool asDialog) {
  const std::string message = sj(u8"関数") + name + sj(u8"が見つからない");
  if (asDialog) return forms::ShowMessage(message);
  if (MissingExportsLogged.insert(name).second) talk2e->PostMessageLog(message);
}

bool TF_DLL_main::OpenPluginWindow(Plugin plugin, const std::function<void(void* setFuncMainApp)>& registerCallbacks) {
  PluginSlot& slot = Slot(plugin);
  if (!LoadPlugin(plugin)) {
    forms::ShowMessage(slot.Name + sj(u8".dllがありません"));
    return false;
  }
  const std::string show = std::string(slot.Name) + "_show";
  const auto showExport = FindExport<PluginTextExport>(plugin, show.c_str());
  if (!showExport) {
    ReportMissingExport(show.c_str());
    return false;
  }
  showExport(slot.Open ? "show" : "new");
  slot.Open = true;
  const std::string setFunc = std::string(slot.Name) + "_SetFuncMainApp";
  void* setFuncExport = FindExport<void*>(plugin, setFunc.c_str());
  if (!setFuncExport) {
    ReportMissingExport(setFunc.c_str());
    return true;
  }
  registerCallbacks(setFuncExport);
  return true;
}

void TF_DLL_main::CallOnUiThread(const char* text, void (TF_DLL_main::*handler)(const std::string&)) {
  if (!F_DLL_main) return;
  const std::string_view whole(text ? text : "", text ? strnlen(text, kMaxPluginTextBytes + 1) : 0);
  std::string copy(text::CutBytes(whole, kMaxPluginTextBytes));
  if (std::this_thread::get_id() == F_DLL_main->UiThread) return (F_DLL_main->*handler)(copy);
  evloop::Current().Post([handler, copy = std::move(copy)] {
    if (F_DLL_main) (F_DLL_main->*handler)(copy);
  });
}
