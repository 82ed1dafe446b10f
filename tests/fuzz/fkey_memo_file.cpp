// A function-key memo file chosen with "読込": nine rows of text and nine
// ticks, or a refusal that changes no row.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "input/fkey_memo_9i.h"
#include "platform/text/cp932.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

constexpr int kFileLines = 18;

std::array<std::string, 9> RowTexts() {
  std::array<std::string, 9> texts;
  const auto rows = Ffkey_memo_9i->RowTexts();
  for (size_t row = 0; row < rows.size(); ++row) texts[row] = rows[row]->Text();
  return texts;
}

void Expect(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "function-key memo: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  hanaso_fuzz::FuzzApp fuzz({{"Fキーメモ.txt", bytes}});
  fuzz.dialogs.Answers = {"ok:" + fuzz.FolderSj() + sj(u8"Fキーメモ.txt")};
  const std::array<std::string, 9> before = RowTexts();
  Ffkey_memo_9i->Button2->Click();
  const std::array<std::string, 9> after = RowTexts();
  if (after == before) return 0;
  // Taken: the file had its eighteen lines, and every row shows its line.
  const text::Strings& lines = Ffkey_memo_9i->Memo1->Lines();
  Expect(lines.Count() == kFileLines, "rows changed by a file that is not eighteen lines long");
  for (size_t row = 0; row < after.size(); ++row)
    Expect(after[row] == lines[static_cast<int>(row)], "a row that does not show its line of the file");
  return 0;
}
