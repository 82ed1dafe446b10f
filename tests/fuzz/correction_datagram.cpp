// Correction datagrams on the correction-send window's port from a member,
// a stranger and a class broadcast address, and the same texts through the
// relay path, over a display from the input, under the options that change
// what a receiver does: the cipher, all-teams sending, the fixed search
// list, the fixed-column, blank-line-only and parallel displays, telop
// and rule line. A received correction leaves the start-up flag as it was
// and the lines above the last visible ones as they were.
//
// Input: one byte of options (one bit each, in the order of OptionBoxes),
// a piece with the display's text, then records of one byte (the sender,
// and whether the text comes through the relay) and a piece.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/display_buffer.h"
#include "correction/teisei.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "preroll/temp_mae_9i.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

constexpr std::array<const char*, 3> kSenders = {"192.168.1.21", "192.168.1.99", "192.168.1.255"};

std::vector<forms::CheckBox*> OptionBoxes() {
  return {talk2e->CheckBox42,        talk2e->CheckBox73, Fip_list->CheckBox44, talk2e->CheckBox_sub_45,
          talk2e->CheckBox8,         talk2e->CheckBox9,  F_teisei->CheckBox1,  Ftemp_mae_9i->CheckBox36};
}

// The lines above the last visible ones, which a correction never searches:
// the re-flows start no higher than the line in front of them. Trimming the
// display's oldest lines and the parallel display's position marks move them
// on purpose.
class SearchedLines {
public:
  SearchedLines()
      : display_(*talk2e->Display),
        movedOut_(MovedOut()),
        above_(display_.Slice(0, LineStartBefore(display_.LastLinesStart(talk2e->Scroll.VisibleLines)))) {}
  bool AboveChanged() const {
    if (talk2e->ParallelMode() || MovedOut() != movedOut_) return false;
    return display_.Slice(0, static_cast<int>(above_.size())) != above_;
  }

private:
  int64_t MovedOut() const { return display_.ShownBytes() - display_.Length(); }
  int LineStartBefore(int offset) const {
    const auto point = display_.PointAt(offset);
    return point ? offset - point->column : 0;
  }

  const DisplayBuffer& display_;
  int64_t movedOut_;
  std::string above_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  hanaso_fuzz::FuzzApp fuzz;
  talk2e->Members[0].Address->SetText(kSenders[0]);
  talk2e->Members[0].Enable->SetChecked(true);
  talk2e->Edit1->SetText("key");
  talk2e->CheckBox66->SetChecked(true);
  const uint8_t options = input.Byte();
  const std::vector<forms::CheckBox*> boxes = OptionBoxes();
  for (size_t bit = 0; bit < boxes.size(); ++bit)
    if (options & (1u << bit)) boxes[bit]->SetChecked(true);
  talk2e->RichEdit2->SetText(input.Piece());
  while (!input.Done()) {
    const uint8_t record = input.Byte();
    const std::string text = input.Piece();
    const std::string sender = kSenders[(record & 3) % kSenders.size()];
    const SearchedLines searched;
    if (record & 4) {
      F_teisei->ProcessCorrectionDatagram("10.12.1.100", text);
    } else {
      fuzz.lan.Inject(sender, 6739, fuzz.kOwnIP, 6739, text);
      fuzz.loop.RunPending();
    }
    if (!talk2e->StartupComplete) std::abort();
    if (searched.AboveChanged()) std::abort();
    fuzz.Ticks(record >> 4);
  }
  return 0;
}
