// The partner program's port 6725: datagrams from other PCs handed to the
// receive handler in each mode and both encodings, the window on a simulated
// LAN.
//
// Besides running without a crash, the window keeps these:
// - in mode off nothing is sent, forwarded, logged or marked, except the two
//   error lines of an oversized datagram;
// - what it sends on the LAN is only "$UPP2$", one
//   for each "$UPP1$", from port 6725 to port 6725 of the prober;
// - to the main program it forwards one message for each "30", "31" and "33"
//   in receive mode, starting with that code and below 1000 characters;
// - every raw-log line it adds is a time text that reads, one of the four
//   tags of received texts and a text with no comma, no line break and at
//   most one log field of bytes;
// - a "00" text is logged as "[音声]" exactly when it is "/s:<n> /W:<text>"
//   with n from 50 to 300 or "/W:<text>"; any other is refused with its line
//   in the speech list;
// - such a text is spoken unless it comes within 200 ms of the last one
//   spoken, when it leaves one line in the error list instead.
// Every input starts from the lists' first lines, so their bound of 500
// entries is the window tests' matter.
//
// Input: one byte of options (bits 0-1 the mode, bit 2 UTF-8, bit 3 the
// broadcast box), then datagrams: each a byte whose low 2 bits choose the
// sender and whose high 6 bits the milliseconds the clock moves before it,
// two bytes of length (big-endian, modulo 2048) and that many bytes (fewer
// at the input's end).
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <stdlib.h>

#include "partner/partner.h"
#include "tests/fuzz/partner_window.h"
#include "partner/partner_program.h"
#include "platform/forms/application.h"
#include "platform/loop/event_loop.h"
#include "platform/net/sim_lan.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace {

constexpr const char* kOwnAddress = "192.168.0.10";
constexpr const char* kSenders[] = {"192.168.0.20", "192.168.0.21", "10.1.2.3", "192.168.1.200"};
constexpr uint16_t kPort = 6725;
constexpr size_t kMaxDatagrams = 24;
constexpr size_t kMaxDatagramBytes = 1023;
constexpr size_t kFieldBytes = 1023;
constexpr size_t kMaxForwardedChars = 1000;
constexpr evloop::Millis kMinSpeechGapMs = 200;

[[noreturn]] void Broken(const char* invariant) {
  std::fprintf(stderr, "partner udp: %s\n", invariant);
  std::abort();
}

void AddSenders(net::SimLan& lan) {
  lan.SetDefaultIP(kOwnAddress);
  for (const char* sender : kSenders) lan.AddHost(sender);
}

struct Harness : PartnerFuzzWindow {
  std::vector<std::string> forwarded;

  Harness() : PartnerFuzzWindow("/tmp/partner-udp-fuzz-XXXXXX", AddSenders) {
    // A speech program path past its bound: the tool is never started, and
    // what would have been spoken shows in the raw log.
    Fpartner->PartnerFolder = "/" + std::string(300, 'p') + "/";
    Fpartner->Edit302->OnChange = [this](forms::Component*) {
      if (!Fpartner->Edit302->Text().empty()) forwarded.push_back(Fpartner->Edit302->Text());
      Fpartner->Edit302->SetText("");
    };
  }
};

Harness& TheHarness() {
  static Harness harness;
  return harness;
}

forms::RadioButton* ModeButton(TFpartner& w, int mode) {
  forms::RadioButton* modes[] = {w.RadioButton52, w.RadioButton53, w.RadioButton54, w.RadioButton55};
  return modes[mode & 3];
}

// The speech arguments the receiver takes, read apart from its own code.
bool AcceptableSpeech(std::string_view arguments) {
  if (arguments.starts_with("/s:")) {
    const size_t space = arguments.find(' ');
    if (space == std::string_view::npos) return false;
    const std::optional<int> n = text::ParseInt(arguments.substr(3, space - 3));
    if (!n || *n < 50 || *n > 300) return false;
    arguments.remove_prefix(space + 1);
  }
  return arguments.starts_with("/W:");
}

void CheckRawLine(const std::string& line) {
  const size_t first = line.find(',');
  const size_t second = first == std::string::npos ? first : line.find(',', first + 1);
  if (second == std::string::npos) Broken("a raw-log line has fewer than three fields");
  if (TFpartner::LogTimeToMs(std::string_view(line).substr(0, first)) < 0) Broken("a raw-log line's time does not read");
  const std::string tag = line.substr(first + 1, second - first - 1);
  if (tag != sj(u8"[音声]") && tag != sj(u8"[表示r]") && tag != sj(u8"[経過r]") && tag != sj(u8"[手本]"))
    Broken("a raw-log line carries a tag no received text has");
  const std::string_view text = std::string_view(line).substr(second + 1);
  if (text.find_first_of(",\r\n") != std::string_view::npos) Broken("a raw-log text holds a comma or a line break");
  if (text.size() > kFieldBytes) Broken("a raw-log text is longer than a field");
}

struct Datagram {
  std::string sender;
  int advanceMs;
  std::string data;
};

std::vector<Datagram> SplitDatagrams(const uint8_t* data, size_t size) {
  std::vector<Datagram> datagrams;
  size_t at = 0;
  while (at + 3 <= size && datagrams.size() < kMaxDatagrams) {
    const uint8_t head = data[at];
    const size_t length = ((size_t{data[at + 1]} << 8) | data[at + 2]) % 2048;
    at += 3;
    const size_t taken = std::min(length, size - at);
    datagrams.push_back({kSenders[head & 3], head >> 2, std::string(reinterpret_cast<const char*>(data) + at, taken)});
    at += taken;
  }
  return datagrams;
}

// Every input starts from the lists' first lines and an empty raw log and
// LAN record, and leaves them so: what one input adds it frees again.
void Reset(Harness& h, TFpartner& w) {
  h.loop.RunPending();
  for (forms::Memo* list : {w.Memo16, w.Memo17, w.Memo18}) {
    text::Strings& lines = list->Lines();
    while (lines.Count() > 1) lines.Delete(lines.Count() - 1);
  }
  w.RichEdit4->Lines().Clear();
  h.lan.ClearSent();
  h.forwarded.clear();
  h.dialogs.Records.clear();
  // No speech spoken by an earlier input is recent.
  h.loop.Advance(kMinSpeechGapMs);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  Harness& h = TheHarness();
  TFpartner& w = *Fpartner;
  const int mode = data[0] & 3;
  const bool utf8 = data[0] & 4;
  ModeButton(w, mode)->SetChecked(true);
  w.CheckBox27->SetChecked(utf8);
  w.CheckBox26->SetChecked(data[0] & 8);
  Reset(h, w);

  size_t probes = 0, forwards = 0;
  std::optional<evloop::Millis> lastSpoken;
  const std::string probeAnswer = "$UPP2$";
  for (const Datagram& d : SplitDatagrams(data + 1, size - 1)) {
    h.loop.Advance(d.advanceMs);
    const int speechErrors = w.Memo17->Lines().Count();
    const int rawLines = w.RichEdit4->Lines().Count();
    const int errorLines = w.Memo16->Lines().Count();
    w.IdUDPServer1UDPRead(w.IdUDPServer1, d.data, d.sender, 40000);
    if (d.data.size() > kMaxDatagramBytes || mode == 0) continue;
    const std::string text = utf8 ? text::FromUtf8(d.data) : d.data;
    probes += text == "$UPP1$";
    if (mode != 1 || text.size() < 2 || text == "$UPP1$" || text == "$UPP2$") continue;
    const std::string code = text.substr(0, 2);
    forwards += code == "30" || code == "31" || code == "33";
    if (code != "00") continue;
    const bool logged = w.RichEdit4->Lines().Count() > rawLines;
    const bool refused = w.Memo17->Lines().Count() > speechErrors;
    const bool acceptable = AcceptableSpeech(std::string_view(text).substr(2));
    if (acceptable != logged) Broken("a speech text was spoken against its form, or a good one was dropped");
    if (!acceptable && !refused) Broken("a refused speech text left no line");
    if (!acceptable) continue;
    const bool tooSoon = lastSpoken && h.loop.Now() - *lastSpoken < kMinSpeechGapMs;
    const bool dropped = w.Memo16->Lines().Count() == errorLines + 1;
    if (tooSoon != dropped) Broken("a speech text came too soon and was spoken, or in time and was dropped");
    if (!tooSoon) lastSpoken = h.loop.Now();
  }

  std::vector<net::SimLan::Datagram> own;
  for (const net::SimLan::Datagram& d : h.lan.Sent())
    if (d.FromIP == kOwnAddress) own.push_back(d);
  if (own.size() != probes) Broken("the window sent something else than one answer per probe");
  for (const net::SimLan::Datagram& d : own)
    if (d.Data != probeAnswer || d.ToPort != kPort || d.FromPort != kPort) Broken("a probe answer went wrong");
  if (h.forwarded.size() != forwards) Broken("the main program got other messages than the received texts");
  for (const std::string& message : h.forwarded) {
    if (!message.starts_with("30") && !message.starts_with("31") && !message.starts_with("33"))
      Broken("a forwarded message lost its code");
    if (text::CharCount(message) >= kMaxForwardedChars) Broken("a forwarded text is long enough to warn");
  }
  if (mode == 0 && (w.Memo18->Lines().Count() != 1 || w.Memo17->Lines().Count() != 1))
    Broken("mode off marked a probe or took a speech text");
  if (mode != 1 && w.RichEdit4->Lines().Count() != 0) Broken("the raw log grew outside receive mode");
  for (const std::string& line : w.RichEdit4->Lines().Lines()) CheckRawLine(line);
  if (!h.dialogs.Records.empty()) Broken("a datagram showed a dialog");
  Reset(h, w);
  return 0;
}
