// Datagrams on the display port and the undo port, from the two members and
// from a stranger, in any combination of the display modes, with the scroll
// running between them, over a display that may start nearly full. The
// display stays within its capacity, and the program still answers a probe.
//
// Input: one byte of modes (bit 0 blank-line-only, 1 position marks, 2 fixed
// columns, 3 parallel typist display, 4 its input-process rows, 5 the display
// starts a line short of its capacity and shown to its end, 6 with the
// filler still to scroll through), then records of one byte and a piece (two
// bytes of length, then the bytes). The record byte's low three bits choose
// the sender and the port (0-2 display port from member 1, member 2, a
// stranger; 3-5 undo port from the same; 6 the own typist commits the piece;
// 7 nothing), its high five bits the scroll ticks that follow.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/display_buffer.h"
#include "main_window/talk2e.h"
#include "platform/text/strings.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

constexpr uint16_t kDisplayPort = 6711;
constexpr uint16_t kUndoPort = 6723;
constexpr std::array<const char*, 3> kSenders = {"192.168.1.21", "192.168.1.22", "192.168.1.99"};
constexpr uint8_t kNearlyFull = 1u << 5;
constexpr uint8_t kFillerToScroll = 1u << 6;
// The filler: a screenful and more of lines a typist would write, which
// the display shows as the filler arrives, long lines, then the same short
// lines again, which it shows at rest.
constexpr size_t kLongLineBytes = 4000;
constexpr size_t kLineBytes = 78;
constexpr size_t kShortLinesAtLeast = 100;

// The team every input plays, set once.
void PrepareTeam(net::SimLan&) {
  talk2e->Members[0].Address->SetText(kSenders[0]);
  talk2e->Members[1].Address->SetText(kSenders[1]);
}

void SetModes(uint8_t modes) {
  const std::array<forms::CheckBox*, 5> boxes = {talk2e->CheckBox8, talk2e->CheckBox50, talk2e->CheckBox_sub_45,
                                                 talk2e->CheckBox9, talk2e->CheckBox83};
  for (size_t bit = 0; bit < boxes.size(); ++bit)
    if (modes & (1u << bit)) boxes[bit]->SetChecked(true);
}

// A display as a long session leaves it: filled up to a line short of its
// capacity (every line counts its CR LF) and shown to its newest line, or
// as a paste of many lines leaves it, with the scroll at the first. The
// filler is counted once and each input takes a copy of the lines with their
// counts; long lines where no screen reaches keep that copy to a few hundred
// allocations.
void FillNearlyToCapacity(bool shown) {
  static const text::Strings filler = [] {
    constexpr size_t capacity = DisplayBuffer::kCapacity, line = kLineBytes + 2;
    constexpr size_t longLines = (capacity - 2 * kShortLinesAtLeast * line) / (kLongLineBytes + 2);
    constexpr size_t lastLines = (capacity - longLines * (kLongLineBytes + 2)) / line - 1 - kShortLinesAtLeast;
    std::vector<std::string> lines(kShortLinesAtLeast, std::string(kLineBytes, 'f'));
    lines.insert(lines.end(), longLines, std::string(kLongLineBytes, 'f'));
    lines.insert(lines.end(), lastLines, std::string(kLineBytes, 'f'));
    text::Strings made;
    made.Assign(std::move(lines));
    return made;
  }();
  talk2e->RichEdit2->Lines().Assign(text::Strings(filler));
  if (shown) talk2e->JumpDisplayToNewest();
}

void ExpectDisplayWithinCapacity() {
  if (talk2e->Display->Length() <= DisplayBuffer::kCapacity) return;
  std::fprintf(stderr, "The display holds %d bytes, past its capacity\n", talk2e->Display->Length());
  std::abort();
}

void Play(hanaso_fuzz::FuzzApp& fuzz, uint8_t record, const std::string& piece) {
  const int choice = record & 7;
  if (choice < 6) {
    const uint16_t port = choice < 3 ? kDisplayPort : kUndoPort;
    fuzz.lan.Inject(kSenders[choice % 3], port, hanaso_fuzz::FuzzApp::kOwnIP, port, piece);
    fuzz.loop.RunPending();
  } else if (choice == 6) {
    talk2e->CommitText(piece);
  }
  fuzz.Ticks(record >> 3);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  hanaso_fuzz::FuzzApp fuzz(PrepareTeam);
  const uint8_t modes = input.Byte();
  SetModes(modes);
  if (modes & kNearlyFull) FillNearlyToCapacity(!(modes & kFillerToScroll));
  while (!input.Done()) {
    const uint8_t record = input.Byte();
    Play(fuzz, record, input.Piece());
    ExpectDisplayWithinCapacity();
  }
  fuzz.ExpectProbeAnswered();
  return 0;
}
