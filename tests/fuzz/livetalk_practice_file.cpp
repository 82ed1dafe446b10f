// A problem file of the LiveTalk correction practice, loaded as a person
// loads it, then started and fed for a few lines.
//
// Besides running without a crash, the program keeps these:
// - the two rolls hold the same number of lines, at most the pairs a file may give;
// - every roll line and both speed boxes hold at most a field's bytes;
// - a file without the header leaves the rolls as they were;
// - the program still answers a probe afterwards.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "platform/text/cp932.h"
#include "preroll/genkou_mae.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

[[noreturn]] void Broken(const char* invariant) {
  std::fprintf(stderr, "LiveTalk practice file: %s\n", invariant);
  std::abort();
}

bool FieldsBounded(const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    if (line.size() > TF_DLL_main::kMaxPracticeFieldBytes) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  const bool withHeader = input.Byte() & 1;
  const std::string body = input.Rest();
  const std::string file = (withHeader ? sj(u8"＜LiveTalk訂正練習＞\r\n") : std::string()) + body;
  hanaso_fuzz::FuzzApp fuzz({{"problem.txt", file}});
  TF_DLL_main& w = *F_DLL_main;
  const std::vector<std::string> rollBefore = Fgenkou_mae->RichEdit7->Lines().Lines();
  fuzz.dialogs.Answers = {"ok:" + fuzz.FolderSj() + "problem.txt"};
  w.Button38Click(nullptr);

  const std::vector<std::string>& rollA = Fgenkou_mae->RichEdit7->Lines().Lines();
  const std::vector<std::string>& rollB = Fgenkou_mae->RichEdit10->Lines().Lines();
  const bool accepted = w.Label50->Caption() == "problem.txt";
  if (!accepted && rollA != rollBefore) Broken("a refused file changed roll A");
  if (accepted && rollA.size() != rollB.size()) Broken("the rolls hold different numbers of lines");
  if (rollA.size() > size_t{TF_DLL_main::kMaxPracticePairs}) Broken("more pairs than a file may give");
  if (!FieldsBounded(rollA) || !FieldsBounded(rollB)) Broken("a roll line passed a field's bytes");
  if (w.Edit15->Text().size() > TF_DLL_main::kMaxPracticeFieldBytes ||
      w.Edit16->Text().size() > TF_DLL_main::kMaxPracticeFieldBytes)
    Broken("a speed box passed a field's bytes");

  w.Button39Click(nullptr);
  fuzz.loop.Advance(3000);
  w.Button40Click(nullptr);
  fuzz.ExpectProbeAnswered();
  return 0;
}
