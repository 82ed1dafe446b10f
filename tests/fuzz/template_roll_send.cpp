// A roll file's text sent from the template pre-roll: the caret line, parts,
// groups and telop lines with settings, under options and caret from the input;
// every datagram that leaves is one a receiver takes.
#include <cstdlib>

#include "main_window/talk2e.h"
#include "platform/forms/as_user.h"
#include "preroll/temp_mae_9i.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

// The most any receiver of these datagrams takes.
constexpr size_t kReceiveLimit = 1023;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  hanaso_fuzz::FuzzApp fuzz;
  TFtemp_mae_9i& pre = *Ftemp_mae_9i;
  // A member to send to, so that what leaves can be weighed.
  talk2e->Members[0].Address->SetText("192.168.1.21");
  talk2e->Members[0].Enable->SetChecked(true);
  const uint8_t options = input.Byte();
  pre.CheckBox2->SetChecked(options & 1);
  pre.CheckBox3->SetChecked(options & 2);
  pre.CheckBox22->SetChecked(options & 4);
  pre.CheckBox17->SetChecked(options & 8);
  pre.CheckBox6->SetChecked(options & 16);
  pre.CheckBox23->SetChecked(options & 32);
  pre.CheckBox30->SetChecked(options & 64);
  pre.CheckBox24->SetChecked(options & 128);
  pre.Edit1->SetText(input.Piece());
  const uint8_t caret = input.Byte();
  const uint8_t presses = input.Byte() % 8;
  pre.RichEdit1->SetText(input.Rest());
  pre.RichEdit1->SetSelStart(caret);
  for (int i = 0; i <= presses; ++i) forms::AsUser(*pre.RichEdit1).Press(forms::vk::F1);
  fuzz.ExpectNoHandlerException();
  for (const auto& datagram : fuzz.lan.Sent())
    if (datagram.Data.size() > kReceiveLimit) std::abort();
  return 0;
}
