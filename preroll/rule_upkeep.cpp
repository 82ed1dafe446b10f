// The "自訂" tab: which texts the automatic correction takes, the upkeep of
// roll 2 and the back side, and rules learned from confirmed lines.
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/capped_lines.h"
#include "base/file_names.h"
#include "base/notice_text.h"
#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "preroll/rule_line.h"
#include "preroll/temp_mae_9i.h"

namespace {

// Keeps correction rules in two places, as text lines in roll 2 and as the parsed
// BackSideRuleTable, and loads, saves and copies them. Ticking a target may empty roll 2 to make
// room for a rule file. Files are read in two stages: a job builds private data, then its
// hand-over changes the controls and the table. Learning compares a line before and after an edit,
// cuts out the changed middle, widens it to neighbouring characters and appends it to roll 2.
// Texts are CP932, and lengths and positions are in bytes.
constexpr const char8_t* kStartupRuleRoll = u8"自動読込訂正前ロール.txt";
constexpr const char8_t* kStartupBackSide = u8"自動読込訂正前ロール【裏面】.txt";
// A back side of ten thousand rules is a large one.
constexpr PickedFileLimits kRuleFileLimits{8u << 20, 50000};
constexpr const char8_t* kNoTargetMessage = u8"「Goolge音声入力」チェックなどの自動訂正チェックが入っていません。";

// What the target dialogs say after their first sentence.
constexpr const char8_t* kTargetQuestionRest =
    u8"\nこのチェックを「起動時保存」すると、次の起動時に自動的に「自動読込訂正前ロール.txt」をロール2に読み込みます。"
    u8"\n「前ロールの読込」枠の「２」ホダンで「訂正前ロール」を読み込むか、ロール2を消去してください。\n\nロール2を消去しますか？";

// A rule held as fields, written as a line.
std::string RuleLineInWritingForm(const std::string& before, const std::string& after, const std::string& count,
                                  const std::string& extra) {
  // A rule without a replacement is written as its first field alone, without count and extra.
  // Otherwise all three commas are written, so A and B give "A,B,,".
  if (after.empty()) return before;
  return before + "," + after + "," + count + "," + extra;
}

bool Confirmed(const std::string& question) {
  return forms::MessageDlg(question, forms::MsgDlgType::Confirmation, forms::mbYes | forms::mbNo) == forms::mrYes;
}

// === Learning ===

// The learning tells hiragana, full-width symbols and the rest apart.
enum class LearnedClass { Symbol, Hiragana, Other };

// Sorts a CP932 character by its lead and trail bytes. One-byte characters, kanji and katakana
// come out as Other, while "、" and "。" (0x81 0x41 and 0x81 0x42) count as Symbol. The position
// must be the start of a character, since a trail byte can look like a lead byte.
LearnedClass ClassAt(const std::string& s, size_t at) {
  if (text::CharLength(s, at) != 2) return LearnedClass::Other;
  const auto lead = static_cast<unsigned char>(s[at]);
  const auto trail = static_cast<unsigned char>(s[at + 1]);
  if (lead == 0x81 && trail >= 0x41 && trail <= 0xFC) return LearnedClass::Symbol;
  if (lead == 0x82 && trail >= 0x9F && trail <= 0xF1) return LearnedClass::Hiragana;
  return LearnedClass::Other;
}

bool IsCommaOrStop(std::string_view ch) { return ch == sj(u8"、") || ch == sj(u8"。"); }

// Whether a head or tail may take the character: no hiragana, "。" or "、".
bool Widens(const std::string& s, size_t at) {
  return ClassAt(s, at) != LearnedClass::Hiragana && !IsCommaOrStop(std::string_view(s).substr(at, 2));
}

// CP932 cannot be walked backwards reliably, as a trail byte can have the value of a lead byte.
// The starts are therefore collected from the front, in the ascending order that the binary search
// needs.
std::vector<size_t> CharStarts(const std::string& s) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < s.size(); i += text::CharLength(s, i)) starts.push_back(i);
  return starts;
}

// Advances by whole characters: a bytewise count could stop between the two bytes of different
// characters that share a lead byte.
size_t CommonPrefix(const std::string& o, const std::string& e, size_t limit) {
  size_t p = 0;
  while (p < limit) {
    const size_t length = text::CharLength(o, p);
    if (p + length > e.size() || o.compare(p, length, e, p, length) != 0 || text::CharLength(e, p) != length) break;
    p += length;
  }
  return p;
}

// Whole characters of both texts, so that the rest of E never ends inside one.
size_t CommonSuffix(const std::string& o, const std::string& e, size_t limit) {
  const std::vector<size_t> oStarts = CharStarts(o);
  const std::vector<size_t> eStarts = CharStarts(e);
  size_t s = 0;
  for (auto it = oStarts.rbegin(); it != oStarts.rend() && s < limit; ++it) {
    const size_t length = o.size() - s - *it;
    const size_t fromEnd = s + length;
    if (fromEnd > e.size()) break;
    const size_t eAt = e.size() - fromEnd;
    if (!std::binary_search(eStarts.begin(), eStarts.end(), eAt) || o.compare(*it, length, e, eAt, length) != 0) break;
    s = fromEnd;
  }
  return s;
}

// The characters of pre, from its end back, that the head takes.
std::string HeadFrom(const std::string& pre) {
  const std::vector<size_t> starts = CharStarts(pre);
  size_t from = pre.size();
  // Goes back while characters widen the head: "私は東京" gives "東京", stopped by "は". When the last
  // character already stops it, the head is empty.
  for (auto it = starts.rbegin(); it != starts.rend() && Widens(pre, *it); ++it) from = *it;
  return pre.substr(from);
}

std::string TailFrom(const std::string& suf) {
  size_t to = 0;
  while (to < suf.size() && Widens(suf, to)) to += text::CharLength(suf, to);
  return suf.substr(0, to);
}

// Hiragana and full-width symbols at the edge of the changed part stand alone;
// other characters take their neighbours up to hiragana or punctuation.
bool EdgeTakesNeighbours(const std::string& mid, size_t at) {
  if (mid.empty()) return true;
  return ClassAt(mid, at) == LearnedClass::Other;
}

}  // namespace

// === Targets ===

std::array<forms::CheckBox*, 6> TFtemp_mae_9i::Targets() const {
  return {CheckBox35, CheckBox61, CheckBox42, CheckBox43, CheckBox44, CheckBox45};
}

bool TFtemp_mae_9i::AnyTargetTicked() const {
  const auto targets = Targets();
  return std::any_of(targets.begin(), targets.end(), [](const forms::CheckBox* box) { return box->Checked(); });
}

void TFtemp_mae_9i::ClearRuleRoll() {
  RichEdit2->Lines().Clear();
  Roll2Changed = false;
}

// Runs on ticking and unticking. Ticking brings roll 2 into view and may empty it, after a
// question at run time and without one during startup. A ticked box in othersAsked means that roll
// 2 is already in use, so no question is put.
void TFtemp_mae_9i::TargetClicked(forms::CheckBox& box, std::initializer_list<forms::CheckBox*> othersAsked,
                                  const char8_t* firstSentence) {
  if (box.Checked()) {
    // Roll 2 comes into view beside what was shown.
    if (RadioButton1->Checked())
      RadioButton4->SetChecked(true);
    else if (RadioButton3->Checked())
      RadioButton5->SetChecked(true);
    const auto ticked = [](const forms::CheckBox* other) { return other->Checked(); };
    if (talk2e->StartupComplete) {
      if (std::none_of(othersAsked.begin(), othersAsked.end(), ticked) &&
          Confirmed(sj(firstSentence) + sj(kTargetQuestionRest)))
        ClearRuleRoll();
    } else {
      // Settings being applied: the first target ticked starts with an empty
      // roll, which the rule file of its key then fills.
      const auto targets = Targets();
      // The box itself is left out because it is already ticked by now. With another target
      // ticked, roll 2 may hold that target's rules and is kept.
      if (std::none_of(targets.begin(), targets.end(),
                       [&](const forms::CheckBox* other) { return other != &box && other->Checked(); }))
        ClearRuleRoll();
    }
  }
  if (!AnyTargetTicked()) {
    CheckBox40->SetChecked(false);
    CheckBox38->SetChecked(false);
  }
}

void TFtemp_mae_9i::CheckBox35Click(forms::Component*) {
  TargetClicked(*CheckBox35, {CheckBox42, CheckBox43, CheckBox44, CheckBox45},
                u8"「Google音声入力」チェックは、「Google Chrome の音声認識」の認識文を自動で訂正して表示します。");
}

void TFtemp_mae_9i::CheckBox61Click(forms::Component*) {
  TargetClicked(*CheckBox61, {CheckBox42, CheckBox43, CheckBox44, CheckBox45},
                u8"「LiveTalk音声入力」チェックは、「LiveTalk の音声認識」の認識文を自動で訂正して表示します。");
}

void TFtemp_mae_9i::CheckBox42Click(forms::Component*) {
  TargetClicked(*CheckBox42, {CheckBox35, CheckBox61, CheckBox43, CheckBox44, CheckBox45},
                u8"「入力部入力文、サブ入力W、確認修正ﾊﾟﾚｯﾄ入力文」チェックは、\n"
                u8"入力部の入力や確認修正パレットから流した文を自動で訂正して表示します。");
}

void TFtemp_mae_9i::CheckBox43Click(forms::Component*) {
  TargetClicked(*CheckBox43, {CheckBox35, CheckBox61, CheckBox42, CheckBox44, CheckBox45},
                u8"「表示受信文」チェックは、表示部の受信文を自動で訂正して表示します。");
}

void TFtemp_mae_9i::CheckBox44Click(forms::Component*) {
  TargetClicked(*CheckBox44, {CheckBox35, CheckBox61, CheckBox42, CheckBox43, CheckBox45},
                u8"「F1キーで流した文」チェックは、F1キーで流した文を表示する前に自動で訂正してから表示します。");
}

void TFtemp_mae_9i::CheckBox45Click(forms::Component*) {
  TargetClicked(*CheckBox45, {CheckBox35, CheckBox61, CheckBox42, CheckBox43, CheckBox44},
                u8"「確認修正ﾊﾟﾚｯﾄ受信文(Julius他)」チェックは、確認修正パレットの受信文を自動で訂正して表示します。");
}

void TFtemp_mae_9i::CheckBox58Click(forms::Component*) {
  if (CheckBox58->Checked()) CheckBox59->SetChecked(true);
}

void TFtemp_mae_9i::CheckBox59Click(forms::Component*) {
  if (!CheckBox59->Checked()) {
    CheckBox58->SetChecked(false);
    CheckBox61->SetChecked(false);
    return;
  }
  // Marked texts would reach the other PCs' palettes with their colour codes.
  const std::string lead = sj(
      u8"「テンプレート前ロール」ウィンドウの「自訂」ページの「「ロール1」の自動訂正行を青、訂正文字を赤字表示」"
      u8"チェックを入れたので\n「Zedra」ウィンドウの");
  const std::pair<forms::CheckBox*, const char8_t*> palettes[] = {
      {F_DLL_main->CheckBox18, u8"「LiveTalk」ページの「他のHanasoの確認修正パレットへも送信」"},
      {F_DLL_main->CheckBox5, u8"「Julius」ページの「他のHanasoの確認修正パレットへも送信(自分のパレットにも入れる)」"},
      {F_DLL_main->CheckBox6, u8"「DLL-2」ページの「他のHanasoの確認修正パレットへも送信」"},
  };
  for (const auto& [box, named] : palettes) {
    if (!box->Checked()) continue;
    box->SetChecked(false);
    talk2e->PostOptionNotice(lead + sj(named) + sj(u8"チェックをはずしました。"));
  }
}

// Key 947 loads the back side whatever the targets are, and the target keys load roll 2. A key
// that is off, or a missing file, changes nothing.
void TFtemp_mae_9i::ApplyRuleFileKey(int key, bool on) {
  if (!on) return;
  if (key == 947) {
    const std::string path = talk2e->ProgramFolder + sj(kStartupBackSide);
    if (text::FileExists(path)) ReadBackSideRules(path);
    return;
  }
  // The first of the target keys that finds none of the earlier targets ticked loads the rule roll.
  const std::pair<int, forms::CheckBox*> order[] = {{944, CheckBox35}, {956, CheckBox42}, {957, CheckBox43},
                                                    {958, CheckBox44}, {961, CheckBox45}, {995, CheckBox61}};
  for (const auto& [number, box] : order) {
    // Leaves before the key's own box is tested. Key 957 looks at CheckBox35 and CheckBox42, and
    // if either is ticked the loading is left to that target's key.
    if (number == key) break;
    if (box->Checked()) return;
  }
  const std::string path = talk2e->ProgramFolder + sj(kStartupRuleRoll);
  if (!text::FileExists(path)) return;
  ReadListFileIntoRoll(*RichEdit2, path, kRuleFileLimits, [this] {
    Roll2Changed = false;
    Label25->SetCaption(sj(kStartupRuleRoll));
  });
}

// === Reading list files ===

void TFtemp_mae_9i::ReadListFileOffLoop(forms::Component& filled, const std::string& path, const PickedFileLimits& limits,
                                        std::function<evloop::Worker::HandOver(text::Strings&&)> made) {
  ReadPickedFileOffLoop(filled, path, [path, limits, made = std::move(made)] {
    text::Strings lines;
    const CappedRead read = ReadPickedFile(path, lines, limits);
    // Called whatever the outcome of the read, and its hand-over is dropped unless
    // ReportedPickedFile returns true. It may therefore build data, but must leave controls and
    // members to the hand-over.
    evloop::Worker::HandOver taken = made(std::move(lines));
    return evloop::Worker::HandOver([path, read, taken = std::move(taken)] {
      if (ReportedPickedFile(path, read, sj(u8"読み込めませんでした：") + path)) taken();
    });
  });
}

void TFtemp_mae_9i::ReadListFileIntoRoll(forms::RichEdit& roll, const std::string& path, const PickedFileLimits& limits,
                                         std::function<void()> shown) {
  ReadListFileOffLoop(roll, path, limits, [&roll, shown = std::move(shown)](text::Strings&& lines) {
    // Shared, so that copies of the hand-over hold the same lines. Running it moves them out, so
    // it can fill the roll once. The line starts are indexed here to keep that work out of the
    // hand-over.
    auto kept = std::make_shared<text::Strings>(std::move(lines));
    kept->IndexLineStarts();
    return evloop::Worker::HandOver([&roll, shown, kept] {
      roll.Lines().Assign(std::move(*kept));
      shown();
    });
  });
}

void TFtemp_mae_9i::ReadBackSideRules(const std::string& path) {
  ReadListFileOffLoop(*Memo2, path, kRuleFileLimits, [this, path](text::Strings&& lines) {
    auto rules = std::make_shared<std::vector<CorrectionRule>>(BackSideRulesOf(lines));
    return evloop::Worker::HandOver([this, path, rules] {
      // The table is replaced in one move, so a rejected read leaves the old rules in force.
      BackSideRuleTable = std::move(*rules);
      Label26->SetCaption(BareName(path));
    });
  });
}

// === Upkeep ===

bool TFtemp_mae_9i::TargetGuard() const {
  if (AnyTargetTicked()) return true;
  forms::ShowMessage(sj(kNoTargetMessage));
  return false;
}

bool TFtemp_mae_9i::WriteRuleRoll(const char8_t* fileName) {
  const std::string path = talk2e->ProgramFolder + sj(fileName);
  if (RichEdit2->Lines().SaveToFile(path)) return true;
  talk2e->PostMessageLog(SaveFailedNotice(sj(u8"保存できませんでした：") + path));
  return false;
}

void TFtemp_mae_9i::Button20Click(forms::Component*) {
  if (!TargetGuard()) return;
  std::vector<std::string> lines = RichEdit2->Lines().Lines();
  // Empties the count of each rule: "A,B,12,x" becomes "A,B,,x", while "A,,3,x" shrinks to "A".
  // The indexes rely on SplitRuleLine giving four fields even for a short line.
  for (std::string& line : lines) {
    const std::vector<std::string> fields = SplitRuleLine(line);
    line = RuleLineInWritingForm(fields[0], fields[1], "", fields[3]);
  }
  RichEdit2->Lines().Assign(lines);
}

void TFtemp_mae_9i::Button21Click(forms::Component*) {
  if (!TargetGuard()) return;
  if (RichEdit2->Text().empty()) return forms::ShowMessage(sj(u8"「ロール2」が空です。"));
  if (WriteRuleRoll(kStartupRuleRoll)) Label25->SetCaption(sj(kStartupRuleRoll));
}

void TFtemp_mae_9i::Button22Click(forms::Component*) {
  if (!TargetGuard()) return;
  Memo2->SetText(RichEdit2->Text());
  LoadBackSideRules();
  Label26->SetCaption(sj(u8"「ロール2」をコピーした"));
  forms::ShowMessage(sj(u8"「裏面」へ「ロール2」をコピーしました。"));
}

void TFtemp_mae_9i::Button23Click(forms::Component*) {
  if (!TargetGuard()) return;
  const std::string question =
      sj(u8"「ロール2」に「裏面」をコピーします。\n\n【注意】「ロール2」を消去してからコピーします。\n"
         u8"「ロール2」を残したい場合は、まず保存してください。\n\n"
         u8"【注意】「裏面」を「ロール2」へコピーするのはとても時間がかかります。\n"
         u8"コピー中は、Hanasoの操作ができなくなります。\n\n「裏面」1万行の場合、コピー時間は約3分です。\n"
         u8"コピーしようとしている「裏面」の行数は、") +
      std::to_string(BackSideRuleTable.size()) + sj(u8"行です。\n\n「ロール2」に「裏面」をコピーしますか？");
  if (!Confirmed(question)) return;
  std::vector<std::string> lines;
  lines.reserve(BackSideRuleTable.size());
  // Built from the parsed table and not from the text of Memo2, which ReadBackSideRules does not
  // set itself.
  for (const CorrectionRule& rule : BackSideRuleTable)
    lines.push_back(RuleLineInWritingForm(rule.Before, rule.After, rule.Count, rule.Extra));
  RichEdit2->Lines().Assign(lines);
  Roll2Changed = false;
  Label25->SetCaption(sj(u8"「裏面」をコピーした"));
}

void TFtemp_mae_9i::Button24Click(forms::Component*) {
  if (!TargetGuard()) return;
  if (RichEdit2->Text().empty()) return forms::ShowMessage(sj(u8"「ロール2」が空です。"));
  if (!Confirmed(sj(u8"「ロール2」を「自動読込訂正前ロール【裏面】.txt」として保存します。\n\n"
                    u8"【注意】今のファイルは上書きされます。\n本当に「ロール2」を起動時「裏面」として保存しますか？")))
    return;
  if (WriteRuleRoll(kStartupBackSide)) Label26->SetCaption(sj(kStartupBackSide));
}

void TFtemp_mae_9i::CheckBox38Click(forms::Component*) {
  forms::OpenDialog& dialog = *talk2e->OpenDialog1;
  dialog.DefaultExt = "txt";
  dialog.FileName = sj(kStartupBackSide);
  dialog.Filter = sj(u8"テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*");
  if (!talk2e->StartupComplete || !CheckBox38->Checked()) return;
  if (!AnyTargetTicked()) {
    talk2e->ShowOptionMessage(sj(kNoTargetMessage));
    CheckBox38->SetChecked(false);
    return;
  }
  const std::string question =
      sj(u8"「裏面」に「訂正前ロール」を読み込みますか？\n\n　　読み込む場合は、「はい」を押してください。\n"
         u8"　　読み込まない場合は、「いいえ」を押ししてください。\n\n"
         u8"【注意】「いいえ」を押した場合は、「裏面」は現状のままになります。\n　　　　今の「裏面」の行数は、") +
      std::to_string(BackSideRuleTable.size()) +
      sj(u8"行です。\n\n「裏面」にファイルを指定して「訂正前ロール」を読み込みますか？");
  // The file dialog opens after a Yes alone. A No or a cancelled dialog keeps the present table,
  // and CheckBox38 stays ticked.
  if (Confirmed(question) && dialog.Execute()) ReadBackSideRules(dialog.FileName);
}

// === Learning ===

void TFtemp_mae_9i::CheckBox56Click(forms::Component*) {
  // Forgets the remembered line, so that text taken before the option was ticked is not compared
  // with a later edit.
  if (CheckBox56->Checked()) LineBeforeEdit = {};
}

void TFtemp_mae_9i::AppendRuleLine(const std::string& line) { RichEdit2->Lines().Add(line); }

// Cuts the equal start and end off both texts and makes a rule of what lies between. "私は東京へ行く"
// edited to "私は京都へ行く" shares 4 bytes in front and 6 behind. The middles "東京" and "京都" meet
// hiragana on both sides, so they take no neighbours and give "東京,京都". Equal texts, and lines
// under 5 bytes such as two full-width characters, teach nothing.
void TFtemp_mae_9i::RegisterCorrectionRule(const std::string& before, const std::string& edited) {
  if (before == edited || before.size() < 5) return;
  // A comma would split the learned rule into other fields.
  if (before.find(',') != std::string::npos || edited.find(',') != std::string::npos) {
    talk2e->PostMessageLog(sj(u8"確認修正した行に半角カンマがあるので、ロール2へ自動登録しませんでした。"));
    return;
  }
  const size_t shorter = std::min(before.size(), edited.size());
  const size_t p = CommonPrefix(before, edited, shorter);
  const size_t s = CommonSuffix(before, edited, shorter);
  // Start and end are matched independently and can overlap where characters repeat: "あああ" edited
  // to "ああああ" gives 6 for both p and s. The size tests keep the unsigned subtraction from wrapping
  // and leave both middles empty.
  const std::string midO = before.size() > p + s ? before.substr(p, before.size() - s - p) : "";
  std::string midE = edited.size() > p + s ? edited.substr(p, edited.size() - s - p) : "";

  std::string head;
  if (!midE.empty() && IsCommaOrStop(std::string_view(midE).substr(0, 2))) {
    // A comma or stop at the edge of the edited middle is left out of the rule, and no neighbours
    // are taken on that side.
    midE.erase(0, 2);
  } else if (EdgeTakesNeighbours(midE, 0)) {
    head = HeadFrom(before.substr(0, p));
  }
  std::string tail;
  const size_t last = text::LastCharStart(midE);
  if (!midE.empty() && IsCommaOrStop(std::string_view(midE).substr(last))) {
    midE.erase(last);
  } else if (EdgeTakesNeighbours(midE, last)) {
    // The suffix is the same in both texts, so a tail taken from the old one fits both halves of
    // the rule. The same holds for the head and the prefix.
    tail = TailFrom(before.substr(before.size() - s));
  }
  const std::string ruleBefore = head + midO + tail;
  const std::string ruleAfter = head + midE + tail;
  // A half under 4 bytes is less than two full-width characters. "私が行く" edited to "私は行く" leaves
  // "が" and "は", 2 bytes each, so no short rule is made. With CheckBox60 ticked the whole lines
  // become the rule, with a mark in the fourth field; without it nothing is added.
  if (midE.empty() || midO.empty() || ruleBefore.size() < 4 || ruleAfter.size() < 4) {
    if (CheckBox60->Checked()) AppendRuleLine(before + "," + edited + ",," + sj(u8"--全登録--"));
    return;
  }
  AppendRuleLine(ruleBefore + "," + ruleAfter);
}
