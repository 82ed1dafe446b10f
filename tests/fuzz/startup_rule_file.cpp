// The start-up rule files of the automatic correction, loaded by their
// settings keys as a start-up pass loads them: roll 2's file or the back side,
// any bytes. What is kept stays within the rule file's line count, and a
// caption then passes the rules without a fault. Inputs reach past that
// count (options/startup_rule_file.options).
#include <cstdlib>
#include <string>

#include "base/settings_text.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/text/cp932.h"
#include "preroll/temp_mae_9i.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

constexpr int kMaxRuleLines = 50000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  const bool backSide = input.Byte() & 1;
  const std::string caption = input.Piece();
  hanaso_fuzz::FuzzApp fuzz({{backSide ? "自動読込訂正前ロール【裏面】.txt" : "自動読込訂正前ロール.txt", input.Rest()}});
  TFtemp_mae_9i& rolls = *Ftemp_mae_9i;
  // The start reads no back side: one held here was left by an earlier input.
  if (!rolls.BackSideRuleTable.empty()) std::abort();
  fuzz.PutBackFields(rolls.BackSideRuleTable, rolls.Roll2Changed, rolls.FiredRuleTrail, rolls.BadCountRulesPosted);
  talk2e->Memo5->Lines().Assign({SettingsHeader(), backSide ? "00947:true:c" : "00944:true:c"});
  talk2e->StartupComplete = false;
  talk2e->ApplySettingsLines();
  fuzz.WaitFor([&rolls] { return !PickedFileInFlight(*rolls.RichEdit2) && !PickedFileInFlight(*rolls.Memo2); },
               "The read of the rule file");
  talk2e->StartupComplete = true;
  if (rolls.RichEdit2->Lines().Count() > kMaxRuleLines || rolls.BackSideRuleTable.size() > size_t{kMaxRuleLines})
    std::abort();
  // The back side keeps its rules in their table, not in the memo it was read into.
  if (backSide && rolls.Memo2->Lines().Count() != 0) std::abort();
  rolls.CheckBox38->SetChecked(backSide);
  rolls.ApplyCorrectionRules(caption);
  return 0;
}
