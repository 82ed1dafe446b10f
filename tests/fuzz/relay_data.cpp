// The relay companion's two callbacks: packets through the receive box and
// control texts, with the address header, UTF-8, the LAN cipher, bridging,
// "入力をＬＡＮに流す。" and the version check on or off, and the timers run
// between texts.
//
// Besides running without a crash, the program keeps these:
// - the receive box is empty after each packet;
// - no receive step gets a payload from a token over 1023 bytes: at most 767
//   decoded bytes, or 1023 as they came with the cipher;
// - the message list keeps at most its line limit, each line within its
//   byte limit.
//
// Input: one byte of options (bit 0 the header, bit 1 UTF-8, bit 2 the
// cipher, bit 3 bridging, bit 4 the LAN input, bit 5 the version check),
// then records of one byte and a piece (two bytes of length, then the
// bytes). The record byte's bit 0 makes the piece a control text instead of
// a packet, bit 1 runs the timers past their 2 s, bits 2-3 put a row's port
// in front of the piece.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "external/dll_main.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "tests/fuzz/fuzz_app.h"
#include "tests/support/relay_tap.h"

namespace {

constexpr std::array<const char*, 4> kPorts = {"", "6711", "6723", "6721"};
constexpr size_t kMaxDecoded = 767;
constexpr size_t kMaxToken = 1023;

[[noreturn]] void Broken(const char* invariant) {
  std::fprintf(stderr, "relay data: %s\n", invariant);
  std::abort();
}

void CheckReceived(const std::string& text) {
  if (text.size() > (talk2e->CheckBox42->Checked() ? kMaxToken : kMaxDecoded))
    Broken("a receive step got a payload past the token limit");
}

void SetUp(uint8_t options) {
  F_DLL_main->OnFetchGlobalIp = [] { Fip_list->Edit1->SetText("203.0.113.5"); };
  for (const int port : {6711, 6723})
    F_DLL_main->RelayPorts[port] = {CheckReceived, CheckReceived, CheckReceived};
  F_DLL_main->CheckBox1->SetChecked(options & 1);
  F_DLL_main->CheckBox22->SetChecked(options & 2);
  talk2e->Edit1->SetText("key");
  talk2e->CheckBox42->SetChecked(options & 4);
  F_DLL_main->CheckBox23->SetChecked(options & 8);
  talk2e->CheckBox22->SetChecked(options & 16);
  F_DLL_main->CheckBox29->SetChecked(options & 32);
}

void CheckMessages() {
  const text::Strings& lines = F_DLL_main->RichEdit2->Lines();
  if (lines.Count() > static_cast<int>(TF_DLL_main::kRelayMessageLines)) Broken("the message list outgrew its limit");
  for (const std::string& line : lines.Lines())
    if (line.size() > TF_DLL_main::kRelayMessageBytes) Broken("a message line outgrew its limit");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  hanaso_fuzz::FuzzApp fuzz;
  const hanaso_test::RelayTap relay;
  const auto savedPorts = F_DLL_main->RelayPorts;
  const auto savedFetch = F_DLL_main->OnFetchGlobalIp;
  SetUp(input.Byte());
  while (!input.Done()) {
    const uint8_t record = input.Byte();
    const std::string text = kPorts[(record >> 2) & 3] + input.Piece();
    if (record & 1)
      relay.Control(text);
    else
      relay.Data(text);
    fuzz.loop.RunPending();
    if (record & 2) fuzz.loop.Advance(2000);
    if (!(record & 1) && !F_DLL_main->Edit22->Text().empty()) Broken("the receive box kept a packet");
    CheckMessages();
  }
  F_DLL_main->RelayPorts = savedPorts;
  F_DLL_main->OnFetchGlobalIp = savedFetch;
  return 0;
}
