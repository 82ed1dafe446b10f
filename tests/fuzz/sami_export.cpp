// Bytes as caret lines through the SAMI export, and each line through the
// quiet time-code reader. The export's first 26 lines are the SAMI head and
// its last three an empty line, "</Body>" and "</SAMI>"; every line between
// is a SYNC line or an escaped text that ends with "<br>"; when no page time
// reads, every SYNC start is a thousand past the one before; the reader gives
// -1 or a time within the day; no handler has thrown.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "slide_editor/slide_editer.h"
#include "slide_player/slide_fields.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

void Expect(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "sami export: %s\n", what);
  std::abort();
}

constexpr int kDayMs = 24 * 3600 * 1000;
constexpr int kHeadLines = 26;
const std::string kSyncStart = "<SYNC Start=";
const std::string kSyncEnd = "><P Class=JPCC >";

// The start of a SYNC line, -1 for another line (a text line may begin like
// one, but it ends with "<br>").
long long SyncStart(const std::string& line) {
  if (!line.starts_with(kSyncStart) || !line.ends_with(kSyncEnd)) return -1;
  const std::string_view digits(line.data() + kSyncStart.size(), line.size() - kSyncStart.size() - kSyncEnd.size());
  long long start = -1;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), start);
  return error == std::errc() && end == digits.data() + digits.size() ? start : -1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::FuzzApp fuzz;
  TF_slide_editer& e = *F_slide_editer;
  e.RichEdit3->Lines().SetText(std::string(reinterpret_cast<const char*>(data), size));
  bool anyTime = false;
  for (const std::string& line : e.RichEdit3->Lines().Lines()) {
    for (const std::string& text : {line, SplitSlideFields(line)[1]}) {
      const int ms = TF_slide_editer::ParseTimeCodeQuiet(text);
      Expect(ms == -1 || (ms >= 0 && ms < kDayMs), "a time outside the day");
      anyTime = anyTime || ms >= 0;
    }
  }

  Expect(e.WriteSami() == 0, "the export's result is not 0");
  const std::vector<std::string>& out = e.RichEdit3->Lines().Lines();
  Expect(out.size() >= kHeadLines + 3, "fewer lines than head and end");
  Expect(out[0] == "<SAMI>" && out[kHeadLines - 1] == "<Body>", "not the SAMI head");
  Expect(out[out.size() - 3].empty() && out[out.size() - 2] == "</Body>" && out.back() == "</SAMI>",
         "not the SAMI end");
  long long previous = 0;
  for (size_t i = kHeadLines; i + 3 < out.size(); ++i) {
    const long long start = SyncStart(out[i]);
    if (start < 0) {
      Expect(out[i].ends_with("<br>"), "a body line that is neither SYNC nor ends with <br>");
      const std::string_view text(out[i].data(), out[i].size() - 4);
      Expect(text.find_first_of("<>\"") == std::string_view::npos, "markup in a text line");
      for (size_t amp = text.find('&'); amp != std::string_view::npos; amp = text.find('&', amp + 1))
        Expect(text.substr(amp).starts_with("&amp;") || text.substr(amp).starts_with("&lt;") ||
                   text.substr(amp).starts_with("&gt;") || text.substr(amp).starts_with("&quot;"),
               "an ampersand that begins no entity");
      continue;
    }
    if (!anyTime) Expect(start == previous + 1000, "a missing time not a second past the page before");
    previous = start;
  }
  fuzz.ExpectNoHandlerException();
  return 0;
}
