// The TCP relay program's texts as the main program's conversation receives
// them, with automatic connect on: the handshake, frames of every channel
// code from members, the own address and strangers, to the own address or
// all members, on the channel's ports or others, whole, cut short or as
// they come.
//
// Besides running without a crash, the program keeps these:
// - the send, receive and message memos keep within their line and byte
//   bounds;
// - no dialog;
// - a display frame from the own address, or one shorter than its header,
//   adds no display line;
// - the message log stays within its line limit.
//
// Input: one byte of options (bit 0 "入力をＬＡＮに流す。", bit 1 "ﾊﾟｰﾄﾅｰ固定",
// bit 2 "ﾒﾝﾊﾞｰ固定", bit 3 the eight-person monitor on, bit 4 this PC the
// server, bit 5 TCP mode before the input), then records of two bytes and a
// piece (two bytes of length, then the bytes). The first record byte's bits
// 0-3 choose the code (kCodes), bits 4-5 the sender, bit 6 the host, bit 7
// the frame's form (whole, or the piece alone); the second byte's bits 0-2
// choose the port, bits 3-7 how many bytes a whole frame keeps (0: all).
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "external/dll_main.h"
#include "main_window/message_log.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

constexpr std::array<const char*, 16> kCodes = {"21", "22", "23", "24", "25", "26", "27", "28",
                                                "29", "2:", "01", "02", "03", "11", "2", "9z"};
constexpr std::array<const char*, 4> kSenders = {"192.168.1.21", "192.168.1.22", "203.0.113.9", ""};
constexpr size_t kHeaderBytes = 47;

[[noreturn]] void Broken(const char* invariant) {
  std::fprintf(stderr, "tcp relay link: %s\n", invariant);
  std::abort();
}

void UsePrivateConversations() {
  static const bool done = [] {
    char pattern[] = "/tmp/fuzz_tcp_relay_link_XXXXXX";
    if (mkdtemp(pattern)) setenv("HANASO_DDE_DIR", (std::string(pattern) + "/dde").c_str(), 1);
    return true;
  }();
  (void)done;
}

void SetUp(uint8_t options) {
  TF_DLL_main& w = *F_DLL_main;
  hanaso_fuzz::EnableMembers({kSenders[0], kSenders[1]});
  w.CheckBox13->SetChecked(false);
  w.CheckBox10->SetChecked(true);
  talk2e->CheckBox22->SetChecked(options & 1);
  talk2e->CheckBox7->SetChecked(options & 2);
  talk2e->CheckBox6->SetChecked(options & 4);
  talk2e->CheckBox12->SetChecked(options & 8);
  w.CheckBox9->SetChecked(options & 16);
  w.CheckBox8->SetChecked(options & 32);
}

std::string Padded(std::string field, size_t width) {
  if (field.size() < width) field.resize(width, ' ');
  return field;
}

std::string Port(uint8_t choice) {
  switch (choice & 7) {
    case 0: return std::to_string(talk2e->MonitorPort);
    case 1: return std::to_string(talk2e->CorrectionPort);
    case 2: return std::to_string(talk2e->PartnerPort);
    case 3: return "";
    case 4: return "6711";
    case 5: return "123456789012345678";
    default: return "$void$";
  }
}

std::string Text(uint8_t first, uint8_t second, const std::string& piece) {
  const std::string code = kCodes[first & 15];
  if (first & 128) return code + piece;
  const std::string sender = (first >> 4 & 3) == 3 ? hanaso_fuzz::FuzzApp::kOwnIP : kSenders[first >> 4 & 3];
  const std::string host = first & 64 ? "$all_member$" : hanaso_fuzz::FuzzApp::kOwnIP;
  const std::string frame = Padded(code, 2) + Padded(sender, 15) + Padded(host, 15) + Padded(Port(second), 15) + piece;
  const size_t keep = second >> 3;
  return keep == 0 ? frame : frame.substr(0, keep * 2);
}

void CheckLogs() {
  for (const forms::Memo* memo : {F_DLL_main->Memo1, F_DLL_main->Memo100, F_DLL_main->Memo101, F_DLL_main->Memo102}) {
    if (memo->Lines().Count() > TF_DLL_main::kMaxLinkLogLines) Broken("a memo outgrew its line bound");
    for (const std::string& line : memo->Lines().Lines())
      if (line.size() > TF_DLL_main::kMaxLinkLogLineBytes) Broken("a memo line outgrew its byte bound");
  }
  if (F_msg_box->RichEdit1->Lines().Count() > kMaxMessageLogLines) Broken("the message log outgrew its limit");
}

bool MayAddDisplayLines(const std::string& text) {
  if (text.size() < kHeaderBytes) return false;
  if (!text.starts_with("21")) return true;
  return text.compare(2, 15, Padded(hanaso_fuzz::FuzzApp::kOwnIP, 15)) != 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  UsePrivateConversations();
  hanaso_fuzz::InputReader input(data, size);
  hanaso_fuzz::FuzzApp fuzz;
  SetUp(input.Byte());
  while (!input.Done()) {
    const uint8_t first = input.Byte();
    const uint8_t second = input.Byte();
    const std::string text = Text(first, second, input.Piece());
    const int lines = talk2e->RichEdit2->Lines().Count();
    F_DLL_main->DdeServerItem2Change(text);
    fuzz.loop.RunPending();
    if (!fuzz.dialogs.Records.empty()) Broken("a received text showed a dialog");
    if (!MayAddDisplayLines(text) && talk2e->RichEdit2->Lines().Count() > lines)
      Broken("an own or short display frame reached the display");
    CheckLogs();
  }
  return 0;
}
