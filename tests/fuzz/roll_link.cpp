// Roll-link datagrams and relay payloads into the template pre-roll, and
// numbers typed into its jump field, against rolls of any length under any
// display choice. They move the rolls' lines into view but never change them.
//
// Input: one byte of options (bits 0-1 the following roll 0-3, bits 2-4 the
// display choice "１" to "１２３", bit 5 "連動行反転→", bit 6 the window
// hidden, bit 7 "受" unticked), one byte of the rolls' line count, then
// records of one byte and a piece (two bytes of length, then the bytes). The
// record byte's low two bits choose where the piece goes (0 the roll-link
// port from a member, 1 from a stranger, 2 the relay companion's path, 3 the
// jump field and "ｼﾞｬﾝﾌﾟ"); its high six bits the roll's height in lines.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "preroll/temp_mae_9i.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

constexpr uint16_t kRollLinkPort = 6720;
constexpr std::array<const char*, 2> kSenders = {"192.168.1.21", "192.168.1.99"};
constexpr int kLinePitch = 20;

void SetOptions(uint8_t options) {
  const std::array<forms::RadioButton*, 3> following = {Ftemp_mae_9i->RadioButton12, Ftemp_mae_9i->RadioButton13,
                                                         Ftemp_mae_9i->RadioButton14};
  if (const int roll = options & 3) following[static_cast<size_t>(roll - 1)]->SetChecked(true);
  const std::array<forms::RadioButton*, 5> shown = {Ftemp_mae_9i->RadioButton1, Ftemp_mae_9i->RadioButton2,
                                                     Ftemp_mae_9i->RadioButton3, Ftemp_mae_9i->RadioButton4,
                                                     Ftemp_mae_9i->RadioButton5};
  shown[static_cast<size_t>((options >> 2) & 7) % shown.size()]->SetChecked(true);
  Ftemp_mae_9i->CheckBox21->SetChecked(options & 32);
  if (!(options & 64)) Ftemp_mae_9i->Show();
  Ftemp_mae_9i->CheckBox20->SetChecked(!(options & 128));
}

std::vector<std::string> FillRolls(uint8_t count) {
  std::vector<std::string> lines;
  for (int k = 0; k < count; ++k) lines.push_back("L" + std::to_string(k));
  for (int roll = 1; roll <= 3; ++roll) Ftemp_mae_9i->Roll(roll).Lines().Assign(lines);
  return lines;
}

void ExpectRollsHold(const std::vector<std::string>& lines) {
  for (int roll = 1; roll <= 3; ++roll) {
    if (Ftemp_mae_9i->Roll(roll).Lines().Lines() == lines) continue;
    std::fprintf(stderr, "Roll %d's lines changed\n", roll);
    std::abort();
  }
}

void Play(hanaso_fuzz::FuzzApp& fuzz, uint8_t record, const std::string& piece) {
  for (int roll = 1; roll <= 3; ++roll) Ftemp_mae_9i->Roll(roll).SetHeight((record >> 2) * kLinePitch);
  switch (record & 3) {
    case 0:
    case 1:
      fuzz.lan.Inject(kSenders[record & 1], kRollLinkPort, hanaso_fuzz::FuzzApp::kOwnIP, kRollLinkPort, piece);
      fuzz.loop.RunPending();
      break;
    case 2: Ftemp_mae_9i->ApplyRollLink(piece); break;
    default:
      Ftemp_mae_9i->Edit4->SetText(piece);
      Ftemp_mae_9i->Button19Click(Ftemp_mae_9i->Button19);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  hanaso_fuzz::FuzzApp fuzz;
  talk2e->Members[0].Address->SetText(kSenders[0]);
  talk2e->RebindAllEndpoints();
  SetOptions(input.Byte());
  const std::vector<std::string> lines = FillRolls(input.Byte());
  while (!input.Done()) {
    const uint8_t record = input.Byte();
    Play(fuzz, record, input.Piece());
  }
  ExpectRollsHold(lines);
  return 0;
}
