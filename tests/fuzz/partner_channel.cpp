// The partner channel: settings blocks and live input on the monitor port,
// pairing messages on the partner port, from the partner, another member, a
// member whose slot is off and a stranger, plain or enciphered by the
// program's own cipher, with the LAN cipher on or off.
//
// Besides running without a crash, the program keeps these:
// - a datagram from a stranger that names no member changes neither the
//   pairing nor the settings block being collected;
// - the block being collected stays within its line limit, and at most one
//   member is marked as partner;
// - notices of received settings reach the log at their bounded rate;
// - the monitor port answers a probe from the partner after the input.
//
// Input: one byte of options (bit 0 the LAN cipher, bit 1 "ﾊﾟｰﾄﾅｰ固定",
// bit 2 the partner chosen before the input), then records of one byte and a
// piece (two bytes of length, then the bytes). The record byte's bits 0-1
// choose the sender, bit 2 the port (monitor or partner), bit 3 whether the
// text goes enciphered, bits 4-6 the text's form (FormText), bit 7 one
// second of the clock after it.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/settings_text.h"
#include "lan/datagram_fields.h"
#include "main_window/message_log.h"
#include "main_window/notice_rate.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

constexpr std::array<const char*, 4> kSenders = {"192.168.1.21", "192.168.1.22", "192.168.1.23", "192.168.1.99"};
constexpr size_t kStranger = 3;
constexpr std::array<const char*, 4> kCommands = {"Req-Partner", "Can-Partner", "nen_oshi", ""};

[[noreturn]] void Broken(const char* invariant) {
  std::fprintf(stderr, "partner channel: %s\n", invariant);
  std::abort();
}

// Slot 1 the partner-to-be, slot 2 another member, slot 3 a member whose
// slot is off.
void SetUpMembers(uint8_t options) {
  for (size_t k = 0; k < 3; ++k) {
    talk2e->Members[k].Address->SetText(kSenders[k]);
    talk2e->Members[k].Enable->SetChecked(k < 2);
  }
  talk2e->Edit1->SetText("key");
  talk2e->CheckBox42->SetChecked(options & 1);
  if (options & 4) talk2e->ProcessPartnerMessage(std::string(kSenders[0]) + ",x,x,Req-Partner,Ans");
  talk2e->CheckBox7->SetChecked(options & 2);
}

// A pairing message as a member writes it: its address, the addressee, its
// name, the command and its kind.
std::string PartnerMessage(const std::string& sender, const std::string& piece) {
  const uint8_t command = piece.empty() ? 0 : static_cast<uint8_t>(piece[0]);
  const bool request = piece.size() > 1 && (piece[1] & 1);
  return sender + "," + talk2e->Edit35->Text() + ",name," + kCommands[command % kCommands.size()] +
         (request ? ",Req" : ",Ans");
}

std::string FormText(uint8_t form, const std::string& sender, const std::string& piece) {
  switch (form) {
    case 0: return piece;
    case 1: return "$set$" + piece;
    case 2: return "$set$" + SettingsHeader();
    case 3: return "$end$";
    case 4: return PartnerMessage(sender, piece);
    case 5: return "$UPP1$";
    case 6: return "$clear$";
    default: return sender + "," + piece;
  }
}

struct PartnerState {
  int slot;
  std::string address;
  bool linked;
  std::array<bool, 8> marked;
  int collected;
  bool operator==(const PartnerState&) const = default;
};

PartnerState StateNow() {
  PartnerState state{talk2e->PartnerSlot, talk2e->PartnerAddress, talk2e->PartnerLinkFlag, {},
                     talk2e->Memo1->Lines().Count()};
  for (size_t k = 0; k < 8; ++k) state.marked[k] = talk2e->PartnerReleaseButtons[k]->Visible();
  return state;
}

bool NamesAMember(const std::string& text) {
  const DatagramFields fields(text);
  const std::string& claimed = fields[0];
  for (const MemberSlot& slot : talk2e->Members)
    if (!claimed.empty() && slot.Address->Text() == claimed) return true;
  return false;
}

void CheckBounds(const PartnerState& state) {
  if (state.collected > Ttalk2e::kMaxIncomingSettingsLines) Broken("the collected block outgrew its limit");
  int marked = 0;
  for (bool mark : state.marked) marked += mark ? 1 : 0;
  if (marked > 1) Broken("more than one member is marked as partner");
}

// Entries of the log that report received settings, counted as they are
// posted, against what their rate allows.
int settingsNotices = 0;

void CountSettingsNotices() {
  settingsNotices = 0;
  MessageLogEcho() = [](const std::string& text) {
    if (text.starts_with(sj(u8"表示設定受信："))) ++settingsNotices;
  };
}

void CheckNoticeRate(evloop::Millis elapsed) {
  if (settingsNotices > NoticeRate::kBurst + elapsed / NoticeRate::kPeriod + 1)
    Broken("settings notices passed their rate");
}

void CheckProbeAnswered(hanaso_fuzz::FuzzApp& fuzz) {
  const auto port = static_cast<uint16_t>(talk2e->MonitorPort);
  fuzz.lan.ClearSent();
  fuzz.lan.Inject(kSenders[0], port, hanaso_fuzz::FuzzApp::kOwnIP, port, "$UPP1$");
  fuzz.loop.RunPending();
  for (const auto& sent : fuzz.lan.Sent())
    if (sent.ToIP == kSenders[0] && sent.ToPort == port && sent.Data == "$UPP2$") return;
  Broken("the monitor port did not answer the partner's probe");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  hanaso_fuzz::FuzzApp fuzz;
  fuzz.lan.AddHost(kSenders[0]);
  SetUpMembers(input.Byte());
  CountSettingsNotices();
  const evloop::Millis start = fuzz.loop.Now();
  while (!input.Done()) {
    const uint8_t record = input.Byte();
    const size_t who = record & 3;
    const uint16_t port = static_cast<uint16_t>((record & 4) ? talk2e->PartnerPort : talk2e->MonitorPort);
    const std::string text = FormText((record >> 4) & 7, kSenders[who], input.Piece());
    const std::string datagram = (record & 8) ? talk2e->EncipherText(text) : text;
    const PartnerState before = StateNow();
    fuzz.lan.Inject(kSenders[who], port, hanaso_fuzz::FuzzApp::kOwnIP, port, datagram);
    fuzz.loop.RunPending();
    const PartnerState after = StateNow();
    if (who == kStranger && !NamesAMember(text) && !(after == before))
      Broken("a stranger's datagram changed the pairing or the collected block");
    CheckBounds(after);
    if (record & 128) fuzz.loop.Advance(NoticeRate::kPeriod);
    CheckNoticeRate(fuzz.loop.Now() - start);
  }
  CheckProbeAnswered(fuzz);
  return 0;
}
