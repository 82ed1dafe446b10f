// Both inquiry servers of the internet window: the inquiry port and the
// bridge inquiry server, with settings inquiries, answers, list edits and
// numbered commands, well formed or not, from members and strangers.
//
// Besides running without a crash, the program keeps these:
// - whatever it sends in reply goes to port 6715 of a dotted unicast
//   address, or as a probe answer to the prober; none of it reaches 1024 bytes;
// - what goes to port 6715 goes to a PC that sent it a datagram (itself
//   included) or that a ticked row of the member slots, bridge list or
//   search list held before the datagram came;
// - a datagram of 1024 bytes or more leaves no trace: nothing sent, nothing logged;
// - every ticked member slot holds an address that passes the address check;
// - the message log stays within its line limit;
// - the inquiry port answers a probe after the input while it answers at all.
//
// Input: one byte of options (bit 0 "聞かれたら教える" unticked, bit 1
// remote mode, bit 2 the display-PC box, bit 3 "聞かれた時、相手を確認する",
// bit 4 "ブリッジ固定", bit 5 the user saying no to every question), then records of one byte
// and a piece (two bytes of length, then the bytes). The record byte's bit 0
// chooses the server, bits 1-2 the sender, bits 3-5 the text's form
// (FormText), bits 6-7 how many 50 ms steps of the clock follow it.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "internet/ip_list.h"
#include "main_window/message_log.h"
#include "main_window/talk2e.h"
#include "peer_command/address_rows.h"
#include "peer_command/peer_command_datagram.h"
#include "platform/text/cp932.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

constexpr std::array<const char*, 4> kSenders = {"192.168.1.21", "192.168.1.22", "203.0.113.9", "192.168.1.99"};
constexpr uint16_t kBridgeInquiryPort = 6750;
constexpr evloop::Millis kStep = 50;

[[noreturn]] void Broken(const char* invariant) {
  std::fprintf(stderr, "peer commands: %s\n", invariant);
  std::abort();
}

void SetUp(hanaso_fuzz::FuzzApp& fuzz, uint8_t options) {
  hanaso_fuzz::EnableMembers({kSenders[0], kSenders[1]});
  for (const char* sender : kSenders) fuzz.lan.AddHost(sender);
  Fip_list->Edit1->SetText("203.0.113.5");
  Fip_list->CheckBox5->SetChecked(!(options & 1));
  Fip_list->CheckBox48->SetChecked(options & 2);
  Fip_list->CheckBox75->SetChecked(options & 4);
  Fip_list->CheckBox43->SetChecked(options & 16);
  Fip_list->CheckBox12->SetChecked(options & 8);
  if (options & 32) fuzz.dialogs.Answers.assign(64, "no");
}

// Comma-separated fields cut from the piece, at most six.
std::string Fields(const std::string& piece) {
  std::string out;
  int commas = 0;
  for (char c : piece) {
    if (c == '\x1f') {
      if (++commas > 5) break;
      out += ',';
    } else {
      out += c;
    }
  }
  return out;
}

std::string FormText(uint8_t form, const std::string& piece) {
  const uint8_t first = piece.empty() ? 0 : static_cast<uint8_t>(piece[0]);
  const std::string rest = piece.empty() ? piece : piece.substr(1);
  switch (form) {
    case 0: return piece;
    case 1: return "Req," + Fields(rest);
    case 2: return "Ans," + Fields(rest);
    case 3: return "Add," + Fields(rest);
    case 4: return "Del," + Fields(rest);
    case 5: return std::to_string(first % 80) + "," + Fields(rest);
    case 6: return std::to_string(first % 80) + ",,," + kSenders[first & 3];
    default: return first & 1 ? "$UPP1$" : "$UPP2$";
  }
}

bool ProbeAnswer(const net::SimLan::Datagram& d, const std::string& sender) {
  return d.Data == "$UPP2$" && d.ToIP == sender;
}

// Adds the addresses that ticked rows of the three lists hold now.
void NoteListedAddresses(std::set<std::string>& addresses) {
  for (const MemberSlots& rows : {talk2e->Members, BridgeRows(*Fip_list), SearchRows(*Fip_list)})
    for (const MemberSlot& row : rows)
      if (row.Enable->Checked()) addresses.insert(row.Address->Text());
}

void CheckReplies(hanaso_fuzz::FuzzApp& fuzz, const std::string& sender, const std::set<std::string>& reachable) {
  for (const auto& d : fuzz.lan.Sent()) {
    if (d.FromIP != hanaso_fuzz::FuzzApp::kOwnIP && d.FromIP != Fip_list->Edit1->Text()) continue;
    if (d.Data.size() >= kPeerDatagramLimit) Broken("a reply reached 1024 bytes");
    if (ProbeAnswer(d, sender)) continue;
    if (d.ToPort != kPeerCommandPort) continue;
    if (!IsPeerReplyAddress(d.ToIP)) Broken("a reply went to no unicast address");
    if (!reachable.contains(d.ToIP)) {
      std::fprintf(stderr, "peer commands: to %s from %s: %s\n", d.ToIP.c_str(), d.FromIP.c_str(),
                   text::ToUtf8(d.Data.substr(0, 80)).c_str());
      Broken("a reply went to a PC that neither sent anything nor was listed");
    }
  }
}

void CheckMemberSlots() {
  for (const MemberSlot& slot : talk2e->Members)
    if (slot.Enable->Checked() && talk2e->CheckIpAddress(slot.Address->Text()) != 0)
      Broken("a ticked member slot holds a malformed address");
}

void CheckProbeAnswered(hanaso_fuzz::FuzzApp& fuzz) {
  if (!Fip_list->CheckBox5->Checked()) return;
  const auto port = static_cast<uint16_t>(Fip_list->InquiryPort);
  fuzz.lan.ClearSent();
  fuzz.lan.Inject(kSenders[0], port, hanaso_fuzz::FuzzApp::kOwnIP, port, "$UPP1$");
  fuzz.loop.RunPending();
  for (const auto& sent : fuzz.lan.Sent())
    if (sent.ToIP == kSenders[0] && sent.ToPort == port && sent.Data == "$UPP2$") return;
  Broken("the inquiry port did not answer a probe");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  hanaso_fuzz::FuzzApp fuzz;
  SetUp(fuzz, input.Byte());
  // The PCs that replies may have reached: the senders so far (this PC
  // among them, as its alerts reach itself) and what the lists held.
  std::set<std::string> reachable = {hanaso_fuzz::FuzzApp::kOwnIP};
  while (!input.Done()) {
    const uint8_t record = input.Byte();
    const std::string sender = kSenders[(record >> 1) & 3];
    reachable.insert(sender);
    NoteListedAddresses(reachable);
    const uint16_t port = (record & 1) ? kBridgeInquiryPort : static_cast<uint16_t>(Fip_list->InquiryPort);
    std::string text = FormText((record >> 3) & 7, input.Piece());
    const bool oversized = text.size() >= kPeerDatagramLimit;
    fuzz.lan.ClearSent();
    const int logLines = F_msg_box->RichEdit1->Lines().Count();
    fuzz.lan.Inject(sender, port, hanaso_fuzz::FuzzApp::kOwnIP, port, text);
    fuzz.loop.RunPending();
    if (oversized && (fuzz.lan.Sent().size() > 1 || F_msg_box->RichEdit1->Lines().Count() != logLines))
      Broken("a datagram of 1024 bytes or more left a trace");
    for (int step = record >> 6; step > 0; --step) fuzz.loop.Advance(kStep);
    CheckReplies(fuzz, sender, reachable);
    CheckMemberSlots();
    if (F_msg_box->RichEdit1->Lines().Count() > kMaxMessageLogLines) Broken("the message log outgrew its limit");
  }
  CheckProbeAnswered(fuzz);
  return 0;
}
