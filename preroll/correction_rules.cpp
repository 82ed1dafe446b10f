// The automatic correction: ordered replace-all rules from the back side and
// from roll 2, with their counts, log entries and colour marks.
#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>

#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "platform/forms/application.h"
#include "platform/text/cp932.h"
#include "platform/text/datetime.h"
#include "platform/text/fields.h"
#include "preroll/rule_line.h"
#include "preroll/temp_mae_9i.h"

namespace {

// Rules stop growing a text past the most a receiver takes.
constexpr size_t kGrownTextLimit = 1023;

const std::string& StartMark() { return sj(u8"■"); }
const std::string& EndMark() { return sj(u8"◆"); }

std::string WithoutMarks(const std::string& text) {
  return text::ReplaceAll(text::ReplaceAll(text, EndMark(), ""), StartMark(), "");
}

// An empty count is 0; false when the field is not a decimal number.
bool ReadCount(const std::string& field, long long& count) {
  count = 0;
  if (field.empty()) return true;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), count);
  return error == std::errc() && end == field.data() + field.size() && count < LLONG_MAX;
}

// A lead byte at the very end is no character: beside a mark it would take the
// mark's first byte as its trail byte.
size_t WholeCharsLength(const std::string& s) {
  return !s.empty() && text::CharLength(s, text::LastCharStart(s)) == 1 &&
                 text::IsLeadByte(static_cast<unsigned char>(s.back()))
             ? s.size() - 1
             : s.size();
}

// Marks true at each position just after the backquote of a markup code: a
// match that starts or ends there would split the code.
std::vector<bool> InsideMarkupCodes(const std::string& s) {
  std::vector<bool> inside(s.size() + 1, false);
  for (size_t i = 0; i < s.size(); i += text::CharLength(s, i)) {
    if (s[i] != '`' || i + 1 == s.size()) continue;
    inside[++i] = true;
  }
  return inside;
}

// Replace-all that leaves every markup code whole; nothing when the result
// would pass limit bytes, found out before it grows further.
std::optional<std::string> ReplaceOutsideMarkupCodes(const std::string& s, const std::string& before,
                                                     const std::string& after, size_t limit) {
  const std::vector<bool> inside = InsideMarkupCodes(s);
  std::string result;
  size_t copied = 0;
  for (size_t hit = text::FindText(s, before); hit != std::string::npos;) {
    if (inside[hit] || inside[hit + before.size()]) {
      hit = text::FindText(s, before, hit + text::CharLength(s, hit));
      continue;
    }
    result.append(s, copied, hit - copied).append(after);
    if (result.size() > limit) return std::nullopt;
    copied = hit + before.size();
    hit = text::FindText(s, before, copied);
  }
  result.append(s, copied);
  if (result.size() > limit) return std::nullopt;
  return result;
}

std::string RuleText(const TFtemp_mae_9i::CorrectionRule& rule) {
  return rule.Before + "," + rule.After + "," + rule.Count + "," + rule.Extra;
}

std::string BackSideLabel(size_t i) { return sj(u8"【裏面") + std::to_string(i + 1) + sj(u8"行】"); }
std::string RollLabel(int n) { return sj(u8"【ﾛｰﾙ2の") + std::to_string(n + 1) + sj(u8"行】"); }

// One notice per text: the pass ends at the rule that overran.
void PostOverrun(const std::string& label, const std::string& ruleText) {
  talk2e->PostMessageLog(sj(u8"自動訂正で文が") + std::to_string(kGrownTextLimit) +
                         sj(u8"バイトを超えるので、このルールから後の訂正をしませんでした。\n") + label + ruleText);
}

}  // namespace

// Before, after and count end at the first three commas; the extra keeps the rest.
std::vector<std::string> SplitRuleLine(const std::string& line) {
  std::vector<std::string> fields = text::SplitFields(line, ',', 4);
  fields.resize(4);
  return fields;
}

std::string TFtemp_mae_9i::ApplyCorrectionRules(const std::string& text) {
  if (text::FindText(text, EndMark()) != std::string::npos || text::FindText(text, StartMark()) != std::string::npos)
    return text;
  const size_t whole = WholeCharsLength(text);
  std::string current = StartMark() + text.substr(0, whole) + EndMark();
  std::string previous = current;
  const bool noted = CheckBox37->Checked() || CheckBox39->Checked();
  const auto corrected = [&] { return WithoutMarks(current) + text.substr(whole); };
  if (CheckBox38->Checked()) {
    for (size_t i = 0; i < BackSideRuleTable.size(); ++i) {
      CorrectionRule& rule = BackSideRuleTable[i];
      if (!ReplaceByRule(rule, current)) {
        PostOverrun(BackSideLabel(i), RuleText(rule));
        return corrected();
      }
      if (!noted || current == previous) continue;
      if (CheckBox37->Checked()) CountFiring(rule, RuleText(rule));
      RecordFiring(BackSideLabel(i), RuleText(rule), previous, current);
      previous = current;
    }
  }
  text::Strings& roll = RichEdit2->Lines();
  const int lines = roll.Count();
  for (int n = 0; n < lines; ++n) {
    const std::vector<std::string> fields = SplitRuleLine(roll[n]);
    CorrectionRule rule{fields[0], fields[1], fields[2], fields[3]};
    if (!ReplaceByRule(rule, current)) {
      PostOverrun(RollLabel(n), roll[n]);
      return corrected();
    }
    if (!noted || current == previous) continue;
    if (CheckBox37->Checked()) {
      CountFiring(rule, roll[n]);
      if (rule.Count != fields[2]) roll.Put(n, RuleText(rule));
    }
    RecordFiring(RollLabel(n), roll[n], previous, current);
    previous = current;
  }
  return corrected();
}

bool TFtemp_mae_9i::ReplaceByRule(const CorrectionRule& rule, std::string& current) const {
  if (rule.Before.empty()) return true;
  const std::string wholeAfter = rule.After.substr(0, WholeCharsLength(rule.After));
  const std::string after = CheckBox59->Checked() ? "`1" + wholeAfter + "`0" : wholeAfter;
  // The working text carries its two marks beside the limit; one that came longer may keep its length.
  const size_t limit = std::max(current.size(), kGrownTextLimit + StartMark().size() + EndMark().size());
  std::optional<std::string> replaced = ReplaceOutsideMarkupCodes(current, rule.Before, after, limit);
  if (!replaced) return false;
  current = std::move(*replaced);
  return true;
}

void TFtemp_mae_9i::CountFiring(CorrectionRule& rule, const std::string& ruleLine) {
  long long count = 0;
  if (ReadCount(rule.Count, count)) {
    rule.Count = std::to_string(count + 1);
    return;
  }
  // The text is still corrected; the line keeps its count field as it stands.
  if (!BadCountRulesPosted.insert(ruleLine).second) return;
  talk2e->PostMessageLog(sj(u8"訂正回数が数字ではないので、回数を追記できませんでした。\n") + ruleLine);
}

void TFtemp_mae_9i::RecordFiring(const std::string& label, const std::string& ruleText, const std::string& before,
                                 const std::string& after) {
  if (!CheckBox39->Checked()) return;
  text::Strings& log = F_msg_box->RichEdit1->Lines();
  log.Add("-------------------");
  log.Add(text::FormatLongTime(forms::App()->Loop().LocalTime()));
  log.Add(label + ruleText);
  log.Add(sj(u8"【訂正前】") + WithoutMarks(before));
  log.Add(sj(u8"【訂正後】") + WithoutMarks(after));
  FiredRuleTrail += label;
}

void TFtemp_mae_9i::LoadBackSideRules() { BackSideRuleTable = BackSideRulesOf(Memo2->Lines()); }

std::vector<TFtemp_mae_9i::CorrectionRule> TFtemp_mae_9i::BackSideRulesOf(const text::Strings& lines) {
  std::vector<CorrectionRule> rules;
  rules.reserve(static_cast<size_t>(lines.Count()));
  for (const std::string& line : lines.Lines()) {
    std::vector<std::string> fields = SplitRuleLine(line);
    if (fields[2].empty()) fields[2] = "0";
    rules.push_back({fields[0], fields[1], fields[2], fields[3]});
  }
  return rules;
}

void TFtemp_mae_9i::RichEdit2Change(forms::Component*) { Roll2Changed = true; }
