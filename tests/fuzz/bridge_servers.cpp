// The bridge servers of the internet window, bound to the internet-side
// address while the bridge is on: display lines, monitor and eight-person
// monitor texts, undo words, contacts, member searches and their answers,
// partner messages, leave notices and peer commands, well formed or not,
// from a bridged member, a stranger, a LAN member and a broadcast address.
//
// Besides running without a crash, the program keeps these:
// - nothing reaches the display port of a bridged member but probe
//   answers: a line that came through the bridge is never relayed back;
// - a datagram of 1024 bytes or more on a port with a size limit (all but
//   the partner and leave ports) sends nothing anywhere;
// - every ticked member row holds an address that passes the address check;
// - the message log stays within its line limit;
// - the bridge's monitor server still answers a probe after the input.
//
// Input: two bytes of options (one bit each, in the order of OptionBoxes),
// then records of one byte and a piece (two bytes of length, then the
// bytes). The record byte's low four bits choose the port (modulo eleven),
// bits 4-5 the sender, bits 6-7 the text's form (as it came, with an
// anti-drop digit, as a member search or its answer, a probe).
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "internet/ip_list.h"
#include "main_window/message_log.h"
#include "main_window/talk2e.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

constexpr const char* kInternetAddress = "203.0.113.5";
constexpr const char* kBridgedMember = "198.51.100.7";
constexpr std::array<const char*, 4> kSenders = {kBridgedMember, "203.0.113.9", "192.168.1.21", "203.0.113.255"};
// The LAN ports the bridge servers stand for; the partner and leave ports
// come last, as the two without a size limit.
constexpr std::array<uint16_t, 11> kPorts = {6711, 6712, 6721, 6723, 6727, 6718, 6722, 6715, 6714, 6719, 6724};
constexpr size_t kLimitedPorts = 9;
constexpr uint16_t kDisplayPort = 6711, kMonitorPort = 6712;
constexpr size_t kLimit = 1024;
constexpr evloop::Millis kRelayGap = 50;

[[noreturn]] void Broken(const char* invariant) {
  std::fprintf(stderr, "bridge servers: %s\n", invariant);
  std::abort();
}

std::vector<forms::CheckBox*> OptionBoxes() {
  return {talk2e->CheckBox42,   talk2e->CheckBox99,   talk2e->CheckBox73,   Fip_list->CheckBox43,
          Fip_list->CheckBox47, Fip_list->CheckBox46, Fip_list->CheckBox42, Fip_list->CheckBox31,
          talk2e->CheckBox12,   talk2e->CheckBox101,  talk2e->CheckBox32,   Fip_list->CheckBox89};
}

// The team and the bridge every input starts from, made once.
void PrepareBridge(net::SimLan& lan) {
  for (const char* sender : kSenders) lan.AddHost(sender);
  talk2e->Members[0].Address->SetText(kSenders[2]);
  talk2e->Members[0].Enable->SetChecked(true);
  talk2e->Members[1].Address->SetText(kBridgedMember);
  talk2e->Members[1].Enable->SetChecked(true);
  talk2e->Members[1].Bridge->SetChecked(true);
  Fip_list->BridgeRowAddresses[0]->SetText(kBridgedMember);
  Fip_list->BridgeRowEnables[0]->SetChecked(true);
  talk2e->Edit1->SetText("key");
  talk2e->CheckBox22->SetChecked(true);
  Fip_list->Edit1->SetText(kInternetAddress);
  Fip_list->CheckBox40->SetChecked(true);
  if (!Fip_list->CheckBox40->Checked()) Broken("the bridge did not come on");
}

void SetOptions(uint16_t options) {
  if (options & 0x8000) talk2e->CheckBox22->SetChecked(false);
  hanaso_fuzz::TickBoxes(OptionBoxes(), options);
}

// Comma-separated fields cut from the piece at its 0x1F bytes.
std::string Fields(const std::string& piece) {
  std::string out = piece;
  for (char& c : out)
    if (c == '\x1f') c = ',';
  return out;
}

std::string Framed(uint8_t form, const std::string& piece, const std::string& sender) {
  const uint8_t first = piece.empty() ? 0 : static_cast<uint8_t>(piece[0]);
  switch (form) {
    case 0: return piece;
    case 1: return std::to_string(first % 10) + piece;
    case 2: return first & 1 ? sender + "," + Fields(piece) : sender + ",x,name,Req," + Fields(piece);
    default: return first & 1 ? "$UPP1$" : "$UPP2$";
  }
}

void CheckSent(hanaso_fuzz::FuzzApp& fuzz, const std::string& sender, size_t size, size_t portIndex) {
  for (const auto& d : fuzz.lan.Sent()) {
    if (d.FromIP == sender) continue;
    if (size >= kLimit && portIndex < kLimitedPorts) Broken("an oversized datagram left a trace on the LAN");
    if (d.FromIP == kInternetAddress && d.ToPort == kDisplayPort && d.ToIP == kBridgedMember && d.Data != "$UPP2$")
      Broken("a line went back over the bridge");
  }
}

void CheckMemberRows() {
  for (const MemberSlot& slot : talk2e->Members)
    if (slot.Enable->Checked() && talk2e->CheckIpAddress(slot.Address->Text()) != 0)
      Broken("a ticked member row holds a malformed address");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  hanaso_fuzz::FuzzApp fuzz(PrepareBridge);
  if (!Fip_list->CheckBox40->Checked()) Broken("the bridge was not put back on");
  const uint16_t low = input.Byte();
  SetOptions(static_cast<uint16_t>(low | input.Byte() << 8));
  while (!input.Done()) {
    const uint8_t record = input.Byte();
    const size_t portIndex = (record & 15) % kPorts.size();
    const uint16_t port = kPorts[portIndex];
    const std::string sender = kSenders[(record >> 4) & 3];
    const std::string text = Framed(record >> 6, input.Piece(), sender);
    fuzz.lan.ClearSent();
    fuzz.lan.Inject(sender, port, kInternetAddress, port, text);
    fuzz.loop.RunPending();
    CheckSent(fuzz, sender, text.size(), portIndex);
    CheckMemberRows();
    if (F_msg_box->RichEdit1->Lines().Count() > kMaxMessageLogLines) Broken("the message log outgrew its limit");
  }
  // The anti-drop copies queued meanwhile leave now.
  fuzz.lan.ClearSent();
  fuzz.loop.Advance(kRelayGap);
  CheckSent(fuzz, "", 0, 0);
  if (Fip_list->CheckBox40->Checked()) fuzz.ExpectProbeAnswered(kMonitorPort, kInternetAddress, kSenders[1]);
  return 0;
}
