// Datagrams on the telop port from two members and a stranger, with the
// cipher, "設定を受信しない" and the relay copy on or off: the block being
// received never holds more than its cap, the telop text never more than
// its 1000 bytes, no dialog opens, and the port still answers a probe.
//
// Input: one byte of options (bit 0 the cipher, bit 1 CheckBox13, bit 2
// leaves CheckBox12 ticked, bit 3 the relay copy), then records of one byte
// (its low two bits choose the sender) and a piece (two bytes of length,
// then the bytes).
#include <array>
#include <cstdio>
#include <cstdlib>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "side_channels/oshirase_9i.h"
#include "tests/fuzz/fuzz_app.h"
#include "tests/support/relay_tap.h"

namespace {

constexpr uint16_t kTelopPort = 6731;
constexpr std::array<const char*, 4> kSenders = {"192.168.1.21", "192.168.1.22", "192.168.1.99", "192.168.1.21"};
constexpr size_t kTextLimit = 1000;

void SetOptions(uint8_t bits) {
  talk2e->Edit1->SetText("key");
  talk2e->CheckBox42->SetChecked(bits & 1);
  Foshirase_9i->CheckBox13->SetChecked(bits & 2);
  Foshirase_9i->CheckBox12->SetChecked(bits & 4);
  F_DLL_main->CheckBox24->SetChecked(bits & 8);
}

void Fail(const char* what, size_t size) {
  std::fprintf(stderr, "%s: %zu\n", what, size);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  hanaso_fuzz::FuzzApp fuzz;
  hanaso_fuzz::EnableMembers({kSenders[0], kSenders[1]});
  const hanaso_test::RelayTap relay;
  SetOptions(input.Byte());
  while (!input.Done()) {
    const char* sender = kSenders[input.Byte() & 3];
    fuzz.lan.Inject(sender, kTelopPort, hanaso_fuzz::FuzzApp::kOwnIP, kTelopPort, input.Piece());
    fuzz.loop.RunPending();
    if (Foshirase_9i->HeldTelopLines() > TFoshirase_9i::kMaxHeldTelopLines)
      Fail("held telop lines", Foshirase_9i->HeldTelopLines());
    if (Foshirase_9i->Edit1->Text().size() > kTextLimit) Fail("telop text bytes", Foshirase_9i->Edit1->Text().size());
    if (!fuzz.dialogs.Records.empty()) Fail("dialogs", fuzz.dialogs.Records.size());
  }
  fuzz.ExpectProbeAnswered(kTelopPort, hanaso_fuzz::FuzzApp::kOwnIP, kSenders[0]);
  // The held block is the window's own state, which the next input does not
  // put back: an end marker lets it go, so that each input starts with none.
  Foshirase_9i->CheckBox12->SetChecked(false);
  fuzz.lan.Inject(kSenders[0], kTelopPort, hanaso_fuzz::FuzzApp::kOwnIP, kTelopPort,
                  talk2e->EncipherIfEnabled("$end$"));
  fuzz.loop.RunPending();
  if (Foshirase_9i->HeldTelopLines() != 0) Fail("lines held after the end marker", Foshirase_9i->HeldTelopLines());
  return 0;
}
