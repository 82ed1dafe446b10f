// The start-up settings file of the program folder, read when the main
// window is created and applied by the deferred start.
#include "tests/fuzz/fuzz_app.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  hanaso_fuzz::FuzzApp fuzz({{"自動読込表示設定.dp9", bytes}});
  fuzz.Ticks(8);
  return 0;
}
