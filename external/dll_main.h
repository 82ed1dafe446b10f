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

#include "external/plugin_slot.h"
#include "external/relay_packet.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"
#include "platform/loop/step_queue.h"
#include "platform/system/dde.h"
#include "platform/system/plugin_library.h"

class TF_DLL_main : public forms::Form {
public:
  TF_DLL_main(forms::Component* owner, std::string name);
#include "external/dll_main_plugins.inc"
#include "external/dll_main_webcam.inc"
#include "external/dll_main_relay.inc"
#include "external/dll_main_partner.inc"
#include "external/dll_main_tcp_relay.inc"
#include "external/dll_main_speech.inc"
#include "external/dll_main_julius.inc"
#include "external/dll_main_practice.inc"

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
