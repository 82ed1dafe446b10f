// Settings lines as a settings block or a loaded file brings them, applied by
// the settings reader with a partner linked, so that the command keys answer,
// save and load as they would from afar. While the settings leave the
// sending to the LAN on, the program answers a probe on its display port.
//
// Input: a piece (two bytes of length, then the bytes) that becomes the
// program folder's file "a.dp9" after the header, which a "617:a.dp9" line
// loads; then the lines of the text applied after the header.
#include <string>

#include "base/settings_text.h"
#include "main_window/talk2e.h"
#include "tests/fuzz/fuzz_app.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  const std::string file = SettingsHeader() + "\r\n" + input.Piece();
  hanaso_fuzz::FuzzApp fuzz({{"a.dp9", file}});
  talk2e->PartnerSlot = 1;
  talk2e->PartnerAddress = "192.168.1.21";
  talk2e->PartnerLinkFlag = true;
  talk2e->Memo5->Lines().SetText(SettingsHeader() + "\r\n" + input.Rest());
  talk2e->ApplySettingsLines();
  fuzz.Ticks(8);
  if (talk2e->CheckBox22->Checked()) fuzz.ExpectProbeAnswered();
  return 0;
}
