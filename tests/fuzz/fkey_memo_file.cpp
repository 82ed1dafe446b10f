// A function-key memo file chosen with "読込": nine rows of text and nine
// ticks, or a refusal that changes no row.
#include "input/fkey_memo_9i.h"
#include "platform/text/cp932.h"
#include "tests/fuzz/fuzz_app.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  hanaso_fuzz::FuzzApp fuzz({{"Fキーメモ.txt", bytes}});
  fuzz.dialogs.Answers = {"ok:" + fuzz.FolderSj() + sj(u8"Fキーメモ.txt")};
  Ffkey_memo_9i->Button2->Click();
  return 0;
}
