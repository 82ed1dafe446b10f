// The bridge eight-person monitor's two servers on port 6714, the LAN side
// and the internet side of a bridge PC, with forwarding to the own LAN and
// copies into the own eight-person monitor switched on or off.
//
// Besides running without a crash, the program keeps these:
// - a datagram of 1024 bytes or more, or one whose first two bytes are no
//   code of a row's text or name, changes no box and sends nothing;
// - a datagram changes at most the one box its code names;
// - whatever goes to port 6714, probe answers aside, is forwarding to a LAN member, never
//   to a member reached through the bridge, under a code "01" to "08";
// - only rows whose copy is ticked reach the own eight-person monitor;
// - the message log stays within its line limit;
// - both servers still answer a probe after the input.
//
// Input: one byte of options (bit 0 forwarding, bits 1-4 the copies of
// rows 1 to 4, bits 5-7 the start line), one byte of copy targets (two bits
// per row), then records of one byte and a piece (two bytes of length, then
// the bytes). The record byte's bit 0 chooses the server, bits 1-2 the
// sender, bits 3-4 the code put in front of the piece (none, a text, a name,
// a probe), bits 5-7 the code's row.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "internet/ip_list.h"
#include "main_window/message_log.h"
#include "main_window/talk2e.h"
#include "side_channels/moni8_9i.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

constexpr std::array<const char*, 4> kSenders = {"192.168.1.21", "198.51.100.7", "203.0.113.9", "192.168.1.255"};
constexpr const char* kInternetAddress = "203.0.113.5";
constexpr uint16_t kPort = 6714;
constexpr size_t kLimit = 1024;
constexpr size_t kRows = 8;

[[noreturn]] void Broken(const char* invariant) {
  std::fprintf(stderr, "bridge monitor: %s\n", invariant);
  std::abort();
}

struct Boxes {
  std::array<std::string, kRows> texts, names, panes;
};

Boxes Snapshot() {
  Boxes now;
  const std::array<forms::RichEdit*, kRows> panes = Fmoni8_9i->Panes();
  for (size_t row = 0; row < kRows; ++row) {
    now.texts[row] = Fip_list->BridgeMonitorBoxes[row].Text->Text();
    now.names[row] = Fip_list->BridgeMonitorBoxes[row].Name->Text();
    now.panes[row] = panes[row]->Text();
  }
  return now;
}

// The team and the bridge every input starts from, made once.
void PrepareBridge(net::SimLan& lan) {
  for (const char* sender : kSenders) lan.AddHost(sender);
  talk2e->Members[0].Address->SetText(kSenders[0]);
  talk2e->Members[0].Enable->SetChecked(true);
  talk2e->Members[1].Address->SetText(kSenders[1]);
  talk2e->Members[1].Enable->SetChecked(true);
  talk2e->Members[1].Bridge->SetChecked(true);
  Fip_list->Edit1->SetText(kInternetAddress);
  Fip_list->CheckBox40->SetChecked(true);
  if (!Fip_list->CheckBox40->Checked()) Broken("the bridge did not come on");
}

void SetOptions(uint8_t options, uint8_t targets) {
  Fip_list->Edit9->SetText(std::to_string(1 + (options >> 5)));
  Fip_list->CheckBox13->SetChecked(options & 1);
  for (size_t row = 0; row < 4; ++row) {
    Fip_list->BridgeMonitorBoxes[row].Target->SetText(std::to_string(1 + ((targets >> (2 * row)) & 3)));
    Fip_list->BridgeMonitorBoxes[row].Copy->SetChecked(options & (2 << row));
  }
}

std::string Framed(uint8_t record, const std::string& piece) {
  const int row = 1 + ((record >> 5) & 7);
  switch ((record >> 3) & 3) {
    case 0: return piece;
    case 1: return "0" + std::to_string(row) + piece;
    case 2: return "1" + std::to_string(row) + piece;
    default: return record & 0x80 ? "$UPP1$" : "$UPP2$";
  }
}

// The row (0 to 7) whose text (or, with name, whose name) the datagram names.
int AddressedRow(const std::string& data, bool name) {
  if (data.size() >= kLimit || data.size() < 2 || data[0] != (name ? '1' : '0')) return -1;
  if (data[1] < '1' || data[1] > '8') return -1;
  return data[1] - '1';
}

void CheckBoxes(const Boxes& before, const Boxes& after, const std::string& data) {
  const int textRow = AddressedRow(data, false), nameRow = AddressedRow(data, true);
  for (size_t row = 0; row < kRows; ++row) {
    if (static_cast<int>(row) != textRow && before.texts[row] != after.texts[row]) Broken("an unnamed text changed");
    if (static_cast<int>(row) != nameRow && before.names[row] != after.names[row]) Broken("an unnamed name changed");
  }
  if (textRow < 0 && before.panes != after.panes) Broken("the eight-person monitor changed with no box text");
  if (textRow >= 0 && !Fip_list->BridgeMonitorBoxes[static_cast<size_t>(textRow)].Copy->Checked() &&
      before.panes != after.panes)
    Broken("a row without its copy reached the eight-person monitor");
}

void CheckSent(hanaso_fuzz::FuzzApp& fuzz, const std::string& data, const std::string& sender) {
  for (const auto& d : fuzz.lan.Sent()) {
    // A copied pane goes on from the eight-person monitor on its own port.
    if (d.FromIP == sender || d.ToPort != kPort) continue;
    if (d.Data == "$UPP2$" && d.ToIP == sender) continue;
    if (AddressedRow(data, false) < 0) Broken("something was sent for no box text");
    if (d.ToIP != kSenders[0] || d.ToPort != kPort) Broken("forwarding went beyond the LAN member");
    if (d.Data.size() < 2 || d.Data[0] != '0' || d.Data[1] < '1' || d.Data[1] > '8') Broken("a forward without a row code");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  hanaso_fuzz::FuzzApp fuzz(PrepareBridge);
  if (!Fip_list->CheckBox40->Checked()) Broken("the bridge was not put back on");
  const uint8_t options = input.Byte();
  SetOptions(options, input.Byte());
  while (!input.Done()) {
    const uint8_t record = input.Byte();
    const std::string sender = kSenders[(record >> 1) & 3];
    const std::string text = Framed(record, input.Piece());
    const Boxes before = Snapshot();
    fuzz.lan.ClearSent();
    fuzz.lan.Inject(sender, kPort, record & 1 ? kInternetAddress : hanaso_fuzz::FuzzApp::kOwnIP, kPort, text);
    fuzz.loop.RunPending();
    CheckBoxes(before, Snapshot(), text);
    CheckSent(fuzz, text, sender);
    if (F_msg_box->RichEdit1->Lines().Count() > kMaxMessageLogLines) Broken("the message log outgrew its limit");
  }
  for (const char* server : {hanaso_fuzz::FuzzApp::kOwnIP, kInternetAddress})
    fuzz.ExpectProbeAnswered(kPort, server, kSenders[2]);
  return 0;
}
