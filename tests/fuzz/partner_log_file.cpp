// The partner program's log files: every input is written as a ".pt4" file
// and loaded through the open dialog (LoadLogWithDialog, which reads it with
// ReadLogFile: size bound, byte-order marks).
//
// Besides running without a crash or an escaping exception, the window keeps
// these:
// - a file of the size a fuzzer gives is always read: no message, the file's
//   name in Label9 and "04" with it to the main program;
// - the log view holds no line break inside a line;
// - a file of CP932 without a byte-order mark, a line break or a NUL byte
//   comes in as the one line it is, byte for byte;
// - the speech list, which points into the old log, is emptied.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "partner/partner.h"
#include "platform/text/cp932.h"
#include "tests/fuzz/partner_window.h"

namespace {

[[noreturn]] void Broken(const char* invariant) {
  std::fprintf(stderr, "partner log file: %s\n", invariant);
  std::abort();
}

struct Harness : PartnerFuzzWindow {
  std::string file;
  std::vector<std::string> sent;

  Harness() : PartnerFuzzWindow("/tmp/partner-log-file-fuzz-XXXXXX"), file(folder + "/fuzz.pt4") {
    Fpartner->PartnerFolder = folder + "/";
    // What the window sends, as it puts it into its send box.
    Fpartner->Edit302->OnChange = [this](forms::Component*) {
      if (!Fpartner->Edit302->Text().empty()) sent.push_back(Fpartner->Edit302->Text());
      Fpartner->Edit302->SetText("");
    };
  }
};

Harness& TheHarness() {
  static Harness harness;
  return harness;
}

bool StartsWithAMark(std::string_view bytes) {
  return bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

bool OneLine(std::string_view bytes) { return bytes.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Harness& h = TheHarness();
  TFpartner& w = *Fpartner;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream(h.file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(size));
  w.ListBox1->Items().Assign({"1"});
  w.Label9->SetCaption("");
  h.dialogs.Records.clear();
  h.dialogs.Answers = {"ok:" + h.file};
  h.sent.clear();
  bool loaded = false;
  try {
    loaded = w.LoadLogWithDialog();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    Broken("an exception escaped");
  }
  if (!loaded) Broken("a small file was not read");
  if (h.dialogs.Records.size() != 1 || h.dialogs.Records[0].Kind != "open") Broken("a message came with the load");
  if (w.Label9->Caption() != "fuzz.pt4" || h.sent != std::vector<std::string>{"04fuzz.pt4"})
    Broken("the file's name was not shown and reported");
  if (w.ListBox1->Items().Count() != 0) Broken("the speech list outlived the log it pointed into");
  const std::vector<std::string>& lines = w.RichEdit9->Lines().Lines();
  for (const std::string& line : lines)
    if (line.find_first_of("\r\n") != std::string::npos) Broken("a line holds a line break");
  if (!StartsWithAMark(bytes) && OneLine(bytes) && !bytes.empty() &&
      (lines.size() != 1 || lines[0] != bytes))
    Broken("a one-line CP932 file did not come in as it is");
  return 0;
}
