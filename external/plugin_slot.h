#pragma once
#include <cstddef>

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
