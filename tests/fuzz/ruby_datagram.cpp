// Ruby datagrams from the input on the ruby port, over a display that holds
// the input's lines, with the cipher, the brackets and all-teams mode as the
// first byte says; no handler may throw or hang.
#include <cstdlib>

#include "input/sub_input_9i.h"
#include "main_window/talk2e.h"
#include "tests/fuzz/fuzz_app.h"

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
  while (!input.Done()) {
    fuzz.lan.Inject("192.168.1.21", static_cast<uint16_t>(port), fuzz.kOwnIP, static_cast<uint16_t>(port),
                    input.Piece());
    fuzz.loop.RunPending();
  }
  fuzz.ExpectNoHandlerException();
  return 0;
}
