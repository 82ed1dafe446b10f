// Datagrams on the pad port and the two karaoke ports, and the same texts
// through the relay companion's rows, with the cipher and the windows'
// receive options on or off: no dialog opens, the stage keeps its size, the
// sliders stay in their range, the coloured columns stay within the
// slider's maximum, the karaoke line within the line-step table's reach,
// and each port still answers a probe while its window receives.
//
// Input: one byte of options (bit 0 the cipher, bit 1 the pad receives,
// bit 2 "入力をＬＡＮに流す。", bit 3 the pad draws on the frameless screen,
// bit 4 picture karaoke receives, bit 5 character karaoke receives, bit 6
// the display scrolls), then records of one byte (its low two bits choose
// the port, bit 2 the relay row instead of the socket, bits 3-4 the sender)
// and a piece (two bytes of length, then the bytes).
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "side_channels/karaoke.h"
#include "side_channels/pad_input.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

constexpr std::array<uint16_t, 4> kPorts = {6737, 6728, 6716, 6737};
constexpr std::array<const char*, 4> kSenders = {"192.168.1.21", "192.168.1.22", "192.168.1.99", "192.168.1.21"};

void SetOptions(uint8_t bits) {
  talk2e->Edit1->SetText("key");
  talk2e->CheckBox42->SetChecked(bits & 1);
  Fpad_input->CheckBox1->SetChecked(bits & 2);
  talk2e->CheckBox22->SetChecked(bits & 4);
  Fpad_input->CheckBox4->SetChecked(bits & 8);
  Fkaraoke->CheckBox60->SetChecked(bits & 16);  // ticks CheckBox58 with it
  Fkaraoke->CheckBox4->SetChecked(bits & 32);   // ticks CheckBox2 with it
  if (bits & 64) talk2e->Timer1->SetInterval(1000);  // scrolling, though no tick falls within an input
}

void Fail(const char* what, long value) {
  std::fprintf(stderr, "%s: %ld\n", what, value);
  std::abort();
}

void Deliver(hanaso_fuzz::FuzzApp& fuzz, uint8_t record, const std::string& text) {
  const uint16_t port = kPorts[record & 3];
  if (record & 4) return F_DLL_main->RelayPorts.at(port).Receive(text);
  fuzz.lan.Inject(kSenders[(record >> 3) & 3], port, hanaso_fuzz::FuzzApp::kOwnIP, port, text);
  fuzz.loop.RunPending();
}

void CheckInvariants(const hanaso_fuzz::FuzzApp& fuzz, int stageWidth, int stageHeight) {
  if (!fuzz.dialogs.Records.empty()) Fail("dialogs", static_cast<long>(fuzz.dialogs.Records.size()));
  const gfx::Bitmap& stage = Fpad_input->Image1->Picture();
  if (stage.Width() != stageWidth || stage.Height() != stageHeight) Fail("stage resized", stage.Width());
  for (const forms::TrackBar* slider : {Fkaraoke->TrackBar1, Fkaraoke->TrackBar2})
    if (slider->Position() < 0 || slider->Position() > 100) Fail("slider position", slider->Position());
  const int newest = talk2e->Scroll.BottomLine, top = newest - talk2e->Scroll.VisibleLines;
  if (talk2e->KaraokeLine < top - 1 || talk2e->KaraokeLine > newest + 1) Fail("karaoke line", talk2e->KaraokeLine);
  const long columns = std::strtol(Fkaraoke->Edit6->Text().c_str(), nullptr, 10);
  if (columns < 0 || columns > std::strtol(Fkaraoke->Edit7->Text().c_str(), nullptr, 10))
    Fail("coloured columns", columns);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  hanaso_fuzz::FuzzApp fuzz;
  hanaso_fuzz::EnableMembers({kSenders[0], kSenders[1]});
  const uint8_t options = input.Byte();
  SetOptions(options);
  talk2e->KaraokeLine = talk2e->Scroll.BottomLine;  // a field the app does not put back
  // Member 1 is the partner: only its strokes draw.
  talk2e->PartnerLinkFlag = true;
  talk2e->PartnerAddress = kSenders[0];
  const int stageWidth = Fpad_input->Image1->Picture().Width(), stageHeight = Fpad_input->Image1->Picture().Height();
  while (!input.Done()) {
    const uint8_t record = input.Byte();
    Deliver(fuzz, record, input.Piece());
    CheckInvariants(fuzz, stageWidth, stageHeight);
  }
  fuzz.ExpectProbeAnswered(6737, hanaso_fuzz::FuzzApp::kOwnIP, kSenders[0]);
  if (options & 16) fuzz.ExpectProbeAnswered(6728, hanaso_fuzz::FuzzApp::kOwnIP, kSenders[0]);
  if (options & 32) fuzz.ExpectProbeAnswered(6716, hanaso_fuzz::FuzzApp::kOwnIP, kSenders[0]);
  return 0;
}
