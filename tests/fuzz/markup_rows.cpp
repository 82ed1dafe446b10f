// Display lines with the markup codes (colours, inline pictures, ruby)
// drawn row by row as the scroll moves them, with the drawing options of
// the display pages.
//
// Input: one byte of options (bit 0 ruby, 1 outlines, 2 character karaoke,
// 3 picture karaoke; the high four bits the scroll ticks after the text, in
// eights), five pieces (two bytes of length, then the bytes)
// typed into the ruby size, the ruby offsets across and down, the picture
// width and the karaoke character count, then the text that member 1 sends
// to the display port. The program still answers a probe after drawing them.
#include <array>

#include "main_window/talk2e.h"
#include "side_channels/karaoke.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

constexpr uint16_t kDisplayPort = 6711;
constexpr const char* kMember = "192.168.1.21";
constexpr int kTicksPerStep = 8;

void SetOptions(uint8_t options) {
  talk2e->CheckBox_9s_32->SetChecked(true);
  const std::array<forms::CheckBox*, 4> boxes = {talk2e->CheckBox_9s_34, talk2e->CheckBox_9s_9, Fkaraoke->CheckBox2,
                                                 Fkaraoke->CheckBox58};
  for (size_t bit = 0; bit < boxes.size(); ++bit)
    if (options & (1u << bit)) boxes[bit]->SetChecked(true);
}

void TypeFields(hanaso_fuzz::InputReader& input) {
  for (forms::Edit* field : {talk2e->Edit_9s_18, talk2e->Edit_9s_31, talk2e->Edit_9s_22, talk2e->Edit_9s_19,
                             Fkaraoke->Edit6})
    field->SetText(input.Piece());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  hanaso_fuzz::FuzzApp fuzz;
  talk2e->Members[0].Address->SetText(kMember);
  const uint8_t options = input.Byte();
  SetOptions(options);
  TypeFields(input);
  fuzz.lan.Inject(kMember, kDisplayPort, hanaso_fuzz::FuzzApp::kOwnIP, kDisplayPort, input.Rest());
  fuzz.loop.RunPending();
  fuzz.Ticks((options >> 4) * kTicksPerStep);
  fuzz.ExpectProbeAnswered();
  return 0;
}
