// Texts the speech recogniser bridges poke, as the main program's Chrome and
// LiveTalk items receive them, under every combination of the routes, the
// sentence and column cuts, the correction marks and the LAN box.
//
// Besides running without a crash, the program keeps these:
// - the main input box never holds more than 1024 bytes;
// - every line handed to roll 1 holds at most a piece and a mark (511 + 2
//   bytes) and never ends inside a double-byte character;
// - the roll-1 hand-overs drain as the clock moves on;
// - a poke shows no dialog.
//
// Input: two bytes of options (first byte: CheckBox3, CheckBox4, CheckBox6,
// CheckBox16, CheckBox17, CheckBox18, CheckBox19, CheckBox20; second byte:
// CheckBox21, the pre-roll's CheckBox59, CheckBox58, CheckBox35, CheckBox61,
// CheckBox42, the main window's CheckBox22, and a column width of 5 instead
// of 40), then records of one byte and a piece (two bytes of length, then the
// bytes). The record byte's bit 0 chooses the LiveTalk item, bit 1 lets 30 ms
// pass after the poke, bit 2 repeats the piece to pass 1022 bytes.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "preroll/temp_mae_9i.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

constexpr size_t kMaxHandOverBytes = TF_DLL_main::kRecognitionPieceBytes + 2;

[[noreturn]] void Broken(const char* invariant) {
  std::fprintf(stderr, "speech bridges: %s\n", invariant);
  std::abort();
}

void SetUp(uint8_t routes, uint8_t cuts) {
  TF_DLL_main& w = *F_DLL_main;
  const std::pair<forms::CheckBox*, bool> boxes[] = {
      {w.CheckBox3, routes & 1},          {w.CheckBox4, routes & 2},
      {w.CheckBox6, routes & 4},          {w.CheckBox16, routes & 8},
      {w.CheckBox17, routes & 16},        {w.CheckBox18, routes & 32},
      {w.CheckBox19, routes & 64},        {w.CheckBox20, routes & 128},
      {w.CheckBox21, cuts & 1},           {Ftemp_mae_9i->CheckBox59, cuts & 2},
      {Ftemp_mae_9i->CheckBox58, cuts & 4}, {Ftemp_mae_9i->CheckBox35, cuts & 8},
      {Ftemp_mae_9i->CheckBox61, cuts & 16}, {Ftemp_mae_9i->CheckBox42, cuts & 32},
      {talk2e->CheckBox22, cuts & 64}};
  for (const auto& [box, on] : boxes) box->SetChecked(on);
  w.Edit17->SetText(cuts & 128 ? "5" : "40");
  // The hand-over memo keeps what it gets.
  Ftemp_mae_9i->CheckBox30->SetChecked(false);
}

// A lead byte not followed by a trail byte becomes "?": then a line that
// ends on a lead byte can only have been cut inside a character.
std::string WholeCharacters(std::string text) {
  for (size_t i = 0; i < text.size(); i += text::CharLength(text, i))
    if (text::IsLeadByte(static_cast<unsigned char>(text[i])) && text::CharLength(text, i) == 1) text[i] = '?';
  return text;
}

void CheckHandOvers() {
  for (const std::string& line : Ftemp_mae_9i->Memo4->Lines().Lines()) {
    if (line.size() > kMaxHandOverBytes) Broken("a roll-1 line passed a piece and its mark");
    if (!line.empty() && text::CharLength(line, text::LastCharStart(line)) == 1 &&
        text::IsLeadByte(static_cast<unsigned char>(line.back())))
      Broken("a roll-1 line ends inside a double-byte character");
  }
}

// Every line waits one pause at most: the clock moves on a pause at a time,
// so that the program's other timers run no longer than the hand-overs need.
void DrainHandOvers(hanaso_fuzz::FuzzApp& fuzz) {
  constexpr int kMostPauses = 2000000;
  for (int i = 0; i < kMostPauses && F_DLL_main->Roll1HandOvers.Busy(); ++i)
    fuzz.loop.Advance(TF_DLL_main::kSplitPauseMs);
  if (F_DLL_main->Roll1HandOvers.Busy()) Broken("the roll-1 hand-overs do not drain");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  hanaso_fuzz::FuzzApp fuzz;
  const uint8_t routes = input.Byte();
  SetUp(routes, input.Byte());
  const size_t dialogs = fuzz.dialogs.Records.size();
  while (!input.Done()) {
    const uint8_t record = input.Byte();
    std::string text = WholeCharacters(input.Piece());
    if (record & 4) text = text + text + text;
    if (record & 1)
      F_DLL_main->DdeServerItem3Change(text);
    else
      F_DLL_main->DdeServerItem1Change(text);
    if (record & 2) fuzz.loop.Advance(TF_DLL_main::kSplitPauseMs);
    if (talk2e->RichEdit1->Text().size() > TF_DLL_main::kInputCaretLimit) Broken("the input box passed 1024 bytes");
  }
  DrainHandOvers(fuzz);
  CheckHandOvers();
  if (fuzz.dialogs.Records.size() != dialogs) Broken("a poke showed a dialog");
  return 0;
}
