// Ruby datagrams from the input on the ruby port, over a display that holds
// the input's lines, with the cipher, the brackets and all-teams mode as the
// first byte says; no handler may throw or hang. A ruby changes nothing more
// than one searched span above the last lines, and puts at most one reading
// on each byte it searched.
#include <algorithm>
#include <cstdlib>

#include "base/display_buffer.h"
#include "input/sub_input_9i.h"
#include "main_window/talk2e.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

// A reading is no longer than its datagram (deciphering only shrinks it); a lone
// CR or LF in it takes two bytes, and the brackets or codes and a new line
// break take six more.
size_t LongestInsertion(const std::string& datagram) { return 2 * datagram.size() + 6; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  hanaso_fuzz::FuzzApp fuzz;
  const uint8_t options = input.Byte();
  talk2e->CheckBox46->SetChecked(true);
  talk2e->CheckBox42->SetChecked(options & 1);
  Fsub_input_9i->CheckBox2->SetChecked(options & 2);
  talk2e->CheckBox73->SetChecked(options & 4);
  talk2e->RichEdit2->SetText(input.Piece());
  const int port = Fsub_input_9i->RubySendPort;
  const DisplayBuffer& display = *talk2e->Display;
  while (!input.Done()) {
    const std::string datagram = input.Piece();
    const int length = display.Length();
    const int searched = length - display.LastLinesStart(talk2e->Scroll.VisibleLines);
    // An older reading is taken away no further back than one searched span.
    const std::string untouched = display.Slice(0, std::max(0, length - 2 * searched));
    fuzz.lan.Inject("192.168.1.21", static_cast<uint16_t>(port), fuzz.kOwnIP, static_cast<uint16_t>(port), datagram);
    fuzz.loop.RunPending();
    if (display.Slice(0, static_cast<int>(untouched.size())) != untouched) std::abort();
    const size_t grown = static_cast<size_t>(std::max(0, display.Length() - length));
    if (grown > static_cast<size_t>(searched) * LongestInsertion(datagram)) std::abort();
  }
  fuzz.ExpectNoHandlerException();
  return 0;
}
