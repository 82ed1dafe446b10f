// Slide page datagrams into the slide pre-roll window, over its UDP port and
// through the relay companion's row of the slide port, with the cipher on or
// off: no handler may throw, the received page never holds more than 1000
// lines, the page header field holds a header or nothing, and the port still
// answers a probe at the end.
//
// Input: one byte of options (bit 0 the LAN cipher, bit 1 "スライドを受信しな
// い", bit 2 a current page of 999 lines already, so that a few lines fill
// it), then records of one byte and a piece (two bytes of length, then the
// bytes). The record byte's bit 0 enciphers the piece with the program's own
// key first, so that texts get past the cipher; bit 1 sends it through the
// relay's row instead of the UDP port; bit 2 sends it to the display port a
// second later instead, a caption that brings the live captions back after
// a page took the screen (and lets the member take it again).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "slide_player/slide_mae_9s.h"
#include "slide_player/switch_pace.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

constexpr const char* kMember = "192.168.1.21";
constexpr const char* kProber = "192.168.1.77";
constexpr int kSlideRelayPort = 6733;
constexpr uint16_t kDisplayPort = 6711;
constexpr int kMostPageLines = 1000;

void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

void ExpectPageBounded() {
  const TF_slide_mae_9s& window = *F_slide_mae_9s;
  if (window.RichEdit1->Lines().Count() > kMostPageLines) Fail("the received page holds more than 1000 lines");
  const std::string& header = window.Edit7->Text();
  if (!header.empty() && !TF_slide_mae_9s::IsPageHeader(header)) Fail("the page header field holds no header");
}

void Play(hanaso_fuzz::FuzzApp& fuzz, uint8_t record, const std::string& piece) {
  const std::string datagram = (record & 1) ? talk2e->EncipherText(piece) : piece;
  if (record & 4) {
    fuzz.loop.Advance(SwitchPace::kPeriod);
    fuzz.lan.Inject(kMember, kDisplayPort, fuzz.kOwnIP, kDisplayPort, datagram);
    return fuzz.loop.RunPending();
  }
  if (record & 2) return F_DLL_main->RelayPorts.at(kSlideRelayPort).Receive(datagram);
  const auto port = static_cast<uint16_t>(F_slide_mae_9s->SlidePort);
  fuzz.lan.Inject(kMember, port, fuzz.kOwnIP, port, datagram);
  fuzz.loop.RunPending();
}

// Lines of a page that holds one line less than the most.
std::vector<std::string> NearlyFullPage() {
  std::vector<std::string> lines;
  for (int k = 1; k < kMostPageLines; ++k) lines.push_back("L" + std::to_string(k));
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  hanaso_fuzz::FuzzApp fuzz;
  const uint8_t options = input.Byte();
  talk2e->Edit1->SetText("key");
  talk2e->CheckBox42->SetChecked(options & 1);
  talk2e->CheckBox_9s_33->SetChecked(options & 2);
  F_slide_mae_9s->Edit7->SetText("");
  F_slide_mae_9s->RichEdit1->Lines().Assign(options & 4 ? NearlyFullPage() : std::vector<std::string>{});
  while (!input.Done()) {
    const uint8_t record = input.Byte();
    Play(fuzz, record, input.Piece());
    ExpectPageBounded();
  }
  fuzz.ExpectProbeAnswered(static_cast<uint16_t>(F_slide_mae_9s->SlidePort), fuzz.kOwnIP, kProber);
  fuzz.ExpectNoHandlerException();
  return 0;
}
