// The start-up word list, loaded into roll 3 by its settings key as a
// start-up pass loads it, any bytes: roll 3 keeps at most the list's line
// count, whole lines of the file's start, no line holding a line break.
// Inputs reach past that count (options/startup_word_list.options).
#include <cstdlib>
#include <string>

#include "base/settings_text.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "preroll/temp_mae_9i.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

constexpr int kMaxWordListLines = 50000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file(reinterpret_cast<const char*>(data), size);
  hanaso_fuzz::FuzzApp fuzz({{"Julius「単語・読み」リスト.txt", file}});
  fuzz.PutBackFields(Ftemp_mae_9i->WordListFileName);
  talk2e->Memo5->Lines().Assign({SettingsHeader(), "00971:true:c"});
  talk2e->StartupComplete = false;
  talk2e->ApplySettingsLines();
  fuzz.WaitFor([] { return !PickedFileInFlight(*Ftemp_mae_9i->RichEdit3); }, "The read of the word list");
  talk2e->StartupComplete = true;
  const text::Strings& roll = Ftemp_mae_9i->RichEdit3->Lines();
  if (roll.Count() > kMaxWordListLines || roll.Bytes() > file.size()) std::abort();
  size_t at = 0;
  for (const std::string& line : roll.Lines()) {
    if (line.find_first_of("\r\n") != std::string::npos || file.compare(at, line.size(), line) != 0) std::abort();
    at += line.size();
    at += file.compare(at, 2, "\r\n") == 0 ? 2 : 1;
  }
  return 0;
}
