// The partner program's texts as the main program's conversation receives
// them: every code of the table and codes outside it, with payloads as they
// come, file names inside and outside the program folder, and numbers that
// are numbers or not, under the start box's neighbours' states.
//
// Besides running without a crash, the program keeps these:
// - the receive and message logs keep within their line and byte bounds;
// - no dialog but the two the codes "07" and "0A" show;
// - the name label never names a folder, and no member name comes from a
//   names file outside the program folder or passes 99 bytes;
// - the message log stays within its line limit.
//
// Input: one byte of options (bit 0 "「LANも記録する」の制御用チェック", bit 1
// "残時間表示", bit 2 "LANも記録する", bit 3 the practice-input record
// target, bits 4-7 the partner slot), then records of one byte and a piece
// (two bytes of length, then the bytes). The record byte's bits 0-4 choose
// the code (kCodes, or none: the piece alone), bit 5 puts the folder outside
// the program folder in front of the piece, bit 6 sends it twice.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "external/dll_main.h"
#include "main_window/message_log.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

constexpr std::array<const char*, 31> kCodes = {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "0A",
                                                "0B", "20", "21", "27", "28", "30", "31", "32", "33", "34", "35",
                                                "36", "1x", "2I", "0C", "3",  "",   "04", "05", "06"};
constexpr const char* kOutsideName = "OUTSIDE";

[[noreturn]] void Broken(const char* invariant) {
  std::fprintf(stderr, "partner link: %s\n", invariant);
  std::abort();
}

// A folder of its own for the conversations, and one outside the program
// folder holding a names file that must never be read.
const std::string& OutsideFolder() {
  static const std::string folder = [] {
    char pattern[] = "/tmp/fuzz_partner_link_XXXXXX";
    const std::string root = mkdtemp(pattern) ? pattern : "/tmp";
    setenv("HANASO_DDE_DIR", (root + "/dde").c_str(), 1);
    std::ofstream(root + "/x" + reinterpret_cast<const char*>(u8"「名前」") + ".pt4") << kOutsideName << ",b\r\n";
    return root + "/";
  }();
  return folder;
}

void SetUp(uint8_t options) {
  TF_DLL_main& w = *F_DLL_main;
  w.CheckBox13->SetChecked(true);
  w.CheckBox15->SetChecked(options & 1);
  w.CheckBox14->SetChecked(options & 2);
  w.CheckBox32->SetChecked(options & 4);
  w.RadioButton22->SetChecked(options & 8);
  talk2e->PartnerSlot = options >> 4;
}

bool DialogAllowed(const std::string& text) { return text.starts_with("07") || text.starts_with("0A"); }

void CheckLogs() {
  for (const forms::Memo* memo : {F_DLL_main->Memo102, F_DLL_main->Memo200}) {
    if (memo->Lines().Count() > TF_DLL_main::kMaxLinkLogLines) Broken("a log outgrew its line bound");
    for (const std::string& line : memo->Lines().Lines())
      if (line.size() > TF_DLL_main::kMaxLinkLogLineBytes) Broken("a log line outgrew its byte bound");
  }
  if (F_msg_box->RichEdit1->Lines().Count() > kMaxMessageLogLines) Broken("the message log outgrew its limit");
}

// A "/" or "\" of its own, not the second byte of a double-byte character.
bool HasSeparator(const std::string& name) {
  for (size_t i = 0; i < name.size(); i += text::CharLength(name, i))
    if (name[i] == '/' || name[i] == '\\') return true;
  return false;
}

void CheckNames() {
  if (HasSeparator(F_DLL_main->Label46->Caption())) Broken("the name label names a folder");
  for (const MemberSlot& slot : talk2e->Members) {
    const std::string& name = slot.Name->Text();
    if (name == kOutsideName) Broken("a member name came from outside the program folder");
    if (name.size() > TF_DLL_main::kMemberNameBytes) Broken("a member name passed 99 bytes");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string outside = OutsideFolder();
  hanaso_fuzz::InputReader input(data, size);
  hanaso_fuzz::FuzzApp fuzz({{reinterpret_cast<const char*>(u8"p「名前」.pt4"), "n1,n2,n3,n4,n5,n6,n7,n8,me\r\n"}});
  SetUp(input.Byte());
  while (!input.Done()) {
    const uint8_t record = input.Byte();
    const size_t code = record & 31;
    const std::string piece = (record & 32 ? outside : "") + input.Piece();
    const std::string text = (code < kCodes.size() ? kCodes[code] : "") + piece;
    const size_t dialogs = fuzz.dialogs.Records.size();
    for (int times = record & 64 ? 2 : 1; times > 0; --times) F_DLL_main->DdeServerItem2Change(text);
    fuzz.loop.RunPending();
    if (fuzz.dialogs.Records.size() != dialogs && !DialogAllowed(text)) Broken("a code showed a dialog");
    CheckLogs();
    CheckNames();
  }
  return 0;
}
