// The display echo-back server at the echo port: echoes well formed or not,
// with or without their anti-drop digit, probes and answers, from members,
// a stranger and a broadcast address, under the cipher, anti-drop, the
// fixed search list and the punch record.
//
// Besides running without a crash, the program keeps these:
// - a sender outside the fixed search list, and a datagram of 1024 bytes or
//   more, change nothing: the echo pane stays and nothing is sent;
// - the repeat of a datagram just taken in anti-drop mode leaves the echo
//   pane as it was;
// - the server sends nothing but probe answers to the prober's echo port;
// - the message log stays within its line limit;
// - the server still answers a probe after the input.
//
// Input: one byte of options (bit 0 the cipher, bit 1 anti-drop, bit 2 the
// fixed search list, bit 3 the punch record, bit 4 the probe log), then
// records of one byte and a piece (two bytes of length, then the bytes).
// The record byte's bits 0-1 choose the sender, bits 2-3 the form (as it
// comes, a digit in front, a probe, an answer), bit 4 sends it twice.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "internet/ip_list.h"
#include "main_window/message_log.h"
#include "main_window/talk2e.h"
#include "preroll/temp_moni_9i.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

constexpr std::array<const char*, 4> kSenders = {"192.168.1.21", "192.168.1.22", "203.0.113.9", "192.168.1.255"};
constexpr const char* kListed = kSenders[2];
constexpr size_t kLimit = 1024;

[[noreturn]] void Broken(const char* invariant) {
  std::fprintf(stderr, "echo-back: %s\n", invariant);
  std::abort();
}

void SetUp(hanaso_fuzz::FuzzApp& fuzz, uint8_t options) {
  for (const char* sender : kSenders) fuzz.lan.AddHost(sender);
  hanaso_fuzz::EnableMembers({kSenders[0], kSenders[1], kSenders[2]});
  // A private address would be refused the row while local addresses are.
  Fip_list->SearchRowAddresses[0]->SetText(kListed);
  Fip_list->SearchRowEnables[0]->SetChecked(true);
  // The echo server listens from the first channel change on.
  talk2e->RebindAllEndpoints();
  talk2e->Edit1->SetText("key");
  talk2e->CheckBox42->SetChecked(options & 1);
  talk2e->CheckBox99->SetChecked(options & 2);
  Fip_list->CheckBox44->SetChecked(options & 4);
  Fip_list->CheckBox31->SetChecked(options & 8);
  Fip_list->CheckBox42->SetChecked(options & 16);
}

std::string Framed(uint8_t record, const std::string& piece) {
  switch ((record >> 2) & 3) {
    case 0: return piece;
    case 1: return std::to_string(piece.size() % 10) + piece;
    case 2: return "$UPP1$";
    default: return "$UPP2$";
  }
}

std::string Pane() { return Ftemp_moni_9i->RichEdit3->Lines().Text(); }

void Deliver(hanaso_fuzz::FuzzApp& fuzz, const std::string& sender, const std::string& text) {
  const auto port = static_cast<uint16_t>(Fip_list->EchoPort);
  fuzz.lan.Inject(sender, port, hanaso_fuzz::FuzzApp::kOwnIP, port, text);
  fuzz.loop.RunPending();
}

void CheckSent(hanaso_fuzz::FuzzApp& fuzz, const std::string& sender, bool silent) {
  for (const auto& d : fuzz.lan.Sent()) {
    if (d.FromIP == sender) continue;
    if (silent) Broken("a refused datagram was answered");
    if (d.Data != "$UPP2$" || d.ToIP != sender || d.ToPort != Fip_list->EchoPort)
      Broken("the echo server sent something besides a probe answer");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  hanaso_fuzz::FuzzApp fuzz;
  SetUp(fuzz, input.Byte());
  while (!input.Done()) {
    const uint8_t record = input.Byte();
    const std::string sender = kSenders[record & 3];
    const std::string text = Framed(record, input.Piece());
    const bool refused = text.size() >= kLimit || Fip_list->SenderFilteredOut(sender);
    const std::string before = Pane();
    fuzz.lan.ClearSent();
    Deliver(fuzz, sender, text);
    if (refused && Pane() != before) Broken("a refused echo reached the pane");
    if (record & 16) {
      const std::string taken = Pane();
      Deliver(fuzz, sender, text);
      if (talk2e->CheckBox99->Checked() && text[0] != '$' && Pane() != taken)
        Broken("the repeat of an anti-drop echo changed the pane");
    }
    CheckSent(fuzz, sender, refused);
    if (F_msg_box->RichEdit1->Lines().Count() > kMaxMessageLogLines) Broken("the message log outgrew its limit");
  }
  fuzz.ExpectProbeAnswered(static_cast<uint16_t>(Fip_list->EchoPort), hanaso_fuzz::FuzzApp::kOwnIP, kListed);
  return 0;
}
