// Datagrams on the palette's text, monitor and sync ports, from two members,
// a stranger and the own recognisers, under any combination of the options
// that decide what the palette does with them: the cipher, palette shown,
// the monitor shown, sync and main corrector, "J/", the routing options, the
// recogniser forward, the relay copy and the fixed search list; the panes
// start partly filled so that the last pane's limit is reached: it never
// holds more than its limit, and the program still answers a probe.
//
// Input: two bytes of options (one bit each, in the order of OptionBoxes,
// then bit 14 shows the palette and bit 15 the monitor), then records of
// one byte and a piece (two bytes of length, then the bytes). The record
// byte's low two bits choose the port (modulo three), the next two the sender.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "correction/kakunin.h"
#include "correction/shusei_moni.h"
#include "external/dll_main.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "preroll/temp_mae_9i.h"
#include "tests/fuzz/fuzz_app.h"
#include "tests/support/relay_tap.h"

namespace {

constexpr std::array<const char*, 4> kSenders = {"192.168.1.21", "192.168.1.22", "192.168.1.99", "127.0.0.1"};
constexpr std::array<uint16_t, 3> kPorts = {6730, 6732, 6717};
// Bytes the palette's last pane holds at most, line breaks counted.
constexpr size_t kLastPaneLimit = 253;

std::vector<forms::CheckBox*> OptionBoxes() {
  return {talk2e->CheckBox42,   talk2e->CheckBox30,     talk2e->CheckBox31,       Fkakunin->CheckBox2,
          talk2e->CheckBox120,  talk2e->CheckBox122,    talk2e->CheckBox123,      talk2e->CheckBox125,
          F_DLL_main->CheckBox5, F_DLL_main->CheckBox16, F_DLL_main->CheckBox19,  F_DLL_main->CheckBox24,
          Ftemp_mae_9i->CheckBox59, Fip_list->CheckBox44};
}

void SetOptions(uint16_t bits) {
  talk2e->Edit1->SetText("key");
  talk2e->CheckBox22->SetChecked(true);
  hanaso_fuzz::TickBoxes(OptionBoxes(), bits);
  if (bits & (1u << 14)) Fkakunin->Show();
  if (bits & (1u << 15)) Fshusei_moni->Show();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  hanaso_fuzz::FuzzApp fuzz;
  hanaso_fuzz::EnableMembers({kSenders[0], kSenders[1]});
  // The relay companion open: every accepted text is also copied to it.
  const hanaso_test::RelayTap relay;
  Fkakunin->RichEdit3->SetText("x");
  Fkakunin->RichEdit6->SetText(std::string(240, 'y'));
  const uint16_t low = input.Byte();
  SetOptions(static_cast<uint16_t>(low | input.Byte() << 8));
  while (!input.Done()) {
    const uint8_t record = input.Byte();
    const uint16_t port = kPorts[(record & 3) % kPorts.size()];
    fuzz.lan.Inject(kSenders[(record >> 2) & 3], port, hanaso_fuzz::FuzzApp::kOwnIP, port, input.Piece());
    fuzz.loop.RunPending();
    if (Fkakunin->RichEdit6->Text().size() > kLastPaneLimit) {
      std::fprintf(stderr, "The palette's last pane holds %zu bytes\n", Fkakunin->RichEdit6->Text().size());
      std::abort();
    }
  }
  fuzz.ExpectProbeAnswered();
  return 0;
}
