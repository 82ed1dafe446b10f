// The start-up settings file of the program folder, read and applied by the
// deferred start as when the program starts. While the file leaves the
// sending to the LAN on, the program answers a probe on its display port.
#include "main_window/talk2e.h"
#include "tests/fuzz/fuzz_app.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  hanaso_fuzz::FuzzApp fuzz({{"自動読込表示設定.dp9", bytes}});
  talk2e->StartupComplete = false;
  talk2e->MainWindowShown = false;
  talk2e->Timer2Timer(talk2e->Timer2);
  fuzz.Ticks(8);
  if (talk2e->CheckBox22->Checked()) fuzz.ExpectProbeAnswered();
  return 0;
}
