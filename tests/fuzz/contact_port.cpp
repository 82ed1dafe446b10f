// Datagrams on the contact port from two members, a stranger and an address
// that looks like a class broadcast, and contact texts from the bridge and
// the relay companion, under any combination of the options that decide
// what the contact window does with them: the cipher, anti-drop, the input
// team and its outside sends, the time stamp, the record, all-teams mode,
// the display machine and the status request's no-log options. The history
// stays under its ceiling, the digits expected next stay 0 to 9, no dialog
// shows, and the program still answers a probe on the contact port.
//
// Input: one byte of options (one bit each, in the order of OptionBoxes),
// then records of one byte and a piece (two bytes of length, then the
// bytes). The record byte's low two bits choose the sender; bit 2 hands the
// piece straight to HandleContact as the bridge and the relay do.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "side_channels/renraku_9i.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

constexpr std::array<const char*, 4> kSenders = {"192.168.1.21", "192.168.1.22", "192.168.1.99", "192.168.1.255"};
constexpr uint16_t kContactPort = 6727;
constexpr size_t kHistoryCeiling = 655360;

std::vector<forms::CheckBox*> OptionBoxes() {
  return {talk2e->CheckBox42,      talk2e->CheckBox99,      Frenraku_9i->CheckBox9, Frenraku_9i->CheckBox6,
          talk2e->CheckBox32,      talk2e->CheckBox73,      Fip_list->CheckBox75,   talk2e->CheckBox132};
}

void SetOptions(uint8_t bits) {
  talk2e->Edit1->SetText("key");
  hanaso_fuzz::TickBoxes(OptionBoxes(), bits);
}

[[noreturn]] void Fail(const char* what, size_t value) {
  std::fprintf(stderr, "%s: %zu\n", what, value);
  std::abort();
}

void CheckInvariants(const hanaso_fuzz::FuzzApp& fuzz) {
  const text::Strings& history = Frenraku_9i->RichEdit2->Lines();
  const size_t size = history.Bytes() + 2 * static_cast<size_t>(history.Count());
  if (size > kHistoryCeiling) Fail("the history holds more bytes than its ceiling", size);
  for (int slot = 1; slot <= 8; ++slot) {
    const int digit = Frenraku_9i->ExpectedContactDigit(slot);
    if (digit < 0 || digit > 9) Fail("a member slot expects a digit outside 0 to 9", static_cast<size_t>(slot));
  }
  if (!fuzz.dialogs.Records.empty()) Fail("dialogs shown", fuzz.dialogs.Records.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  hanaso_fuzz::FuzzApp fuzz;
  hanaso_fuzz::EnableMembers({kSenders[0], kSenders[1]});
  SetOptions(input.Byte());
  // Ticking a no-log option tells the user so; the datagrams may show nothing.
  fuzz.dialogs.Records.clear();
  while (!input.Done()) {
    const uint8_t record = input.Byte();
    const char* sender = kSenders[record & 3];
    if (record & 4) {
      Frenraku_9i->HandleContact(input.Piece(), sender, false);
    } else {
      fuzz.lan.Inject(sender, kContactPort, hanaso_fuzz::FuzzApp::kOwnIP, kContactPort, input.Piece());
      fuzz.loop.RunPending();
    }
    CheckInvariants(fuzz);
  }
  fuzz.ExpectProbeAnswered(kContactPort, hanaso_fuzz::FuzzApp::kOwnIP, kSenders[0]);
  return 0;
}
