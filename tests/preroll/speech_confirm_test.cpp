// The "確認" tab of the template pre-roll: the option cascades with their
// questions before and after start-up, the roll-1 intake and the display
// echo into roll 3 on the virtual clock, and the lent Ctrl shortcuts.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "correction/kakunin.h"
#include "correction/teisei.h"
#include "input/sub_input_9i.h"
#include "main_window/talk2e.h"
#include "platform/forms/as_user.h"
#include "platform/text/cp932.h"
#include "preroll/temp_mae_9i.h"
#include "tests/support/app_fixture.h"

namespace hanaso_test {
namespace {

// Ticks option boxes by component name and checks which other boxes, dialogs and windows follow,
// then advances the clock to watch queued text arrive in the rolls. Shared helpers find boxes,
// tick them without questions and compare the dialog records. The flag talk2e->StartupComplete
// decides whether a tick may ask or explain, so the helpers and the table test switch it around a
// tick and set it back to true. The table runs each cascade in both states; the single tests cover
// answers, timing and keys.
class SpeechConfirmFixture : public AppFixture {
protected:
  void SetUp() override {
    Start();
    w().RadioButton5->SetChecked(true);
    for (forms::RichEdit* roll : {w().RichEdit1, w().RichEdit2, w().RichEdit3}) roll->Lines().Clear();
    // The dialog checks compare the whole list, so anything shown during the set-up has to be
    // gone.
    dialogs.Records.clear();
  }

  static TFtemp_mae_9i& w() { return *Ftemp_mae_9i; }

  // "main." names a box of the main window, any other name one of the pre-roll.
  static forms::CheckBox& Box(std::string_view name) {
    constexpr std::string_view kMain = "main.";
    // "main.CheckBox46" loses its five-character prefix and is looked up as CheckBox46 in the main
    // window. The cast below does no check, so a name must belong to a check box.
    forms::Component* found = name.starts_with(kMain) ? talk2e->FindComponent(name.substr(kMain.size()))
                                                      : w().FindComponent(name);
    EXPECT_NE(found, nullptr) << name;
    return *static_cast<forms::CheckBox*>(found);
  }

  // Ticks as the settings reader does: no question, no explanation; "!" before the name unticks.
  void TickQuietly(std::string_view name) {
    // The "!" stands before a window prefix: "!main.CheckBox46" becomes "main.CheckBox46", to be
    // unticked.
    const bool untick = name.starts_with('!');
    talk2e->StartupComplete = false;
    Box(name.substr(untick ? 1 : 0)).SetChecked(!untick);
    // The flag is set to true, not to its earlier value, so a test that needs it false must clear
    // it after the last quiet tick.
    talk2e->StartupComplete = true;
  }

  std::vector<std::string> Lines(const forms::CustomMemo& memo) const { return memo.Lines().Lines(); }
  static std::vector<std::string> SjLines(std::initializer_list<const char8_t*> lines) {
    std::vector<std::string> out;
    for (const char8_t* line : lines) out.push_back(Sj(line));
    return out;
  }
  // Kind and first words of every dialog shown, as "confirm:..." or "message:...".
  bool DialogsStartWith(const std::vector<std::u8string>& expected) const {
    // Comparing the sizes first makes an extra dialog fail the check and keeps the index below
    // within both lists.
    if (dialogs.Records.size() != expected.size()) return false;
    for (size_t k = 0; k < expected.size(); ++k) {
      const auto& record = dialogs.Records[k];
      if (!(record.Kind + ":" + record.Text).starts_with(Sj(expected[k]))) return false;
    }
    return true;
  }
  std::string DialogList() const {
    std::string out;
    for (const auto& record : dialogs.Records) out += record.Kind + ": " + text::ToUtf8(record.Text) + "\n";
    return out;
  }
};

// === Cascades ===

enum class Shown { None, CorrectionSend, SubInputRubyPage };

// One row of the table: quiet preparation, one tick or untick, and the state expected afterwards.
// Boxes named in neither list are not checked, and the acted-on box is no exception: a row must
// list it to have it checked. Expected dialogs are in the order shown.
struct Cascade {
  const char* name;
  std::vector<const char*> arranged;  // ticked (or with "!" unticked) quietly first, in order
  const char* box;
  bool tick;
  std::vector<const char*> ticked, unticked;
  std::vector<std::u8string> dialogsAfterStartup;  // none before start-up
  Shown shown = Shown::None;
};

// In the first row, ticking CheckBox55 must bring CheckBox50 and CheckBox30 with it, yet ask about
// roll 1 just once. A refused tick lists its own box as unticked, as CheckBox33 does without
// CheckBox30. The rows that act on CheckBox40 or CheckBox41 to tick them arrange CheckBox42 first;
// without a target, as a later test shows, CheckBox35 is ticked too and more dialogs come.
const Cascade kCascades[] = {
    {"EnterLeavingAnEmptyLineBringsEnterSendAndConfirmation", {}, "CheckBox55", true,
     {"CheckBox55", "CheckBox50", "CheckBox30"}, {}, {u8"confirm:前ロール1を消去しますか？"}},
    {"EnterSendUnwrapsRoll1", {"CheckBox32"}, "CheckBox50", true, {"CheckBox50", "CheckBox30"}, {"CheckBox32"},
     {u8"confirm:前ロール1を消去しますか？"}},
    {"WrappingRoll1EndsEnterSend", {"CheckBox50"}, "CheckBox32", true, {"CheckBox32", "CheckBox30"}, {"CheckBox50"},
     {u8"message:「ロール1」の右端で折り返して表示します。"}},
    {"ConfirmationEndsFlowScriptAndWordList", {"CheckBox12", "CheckBox48", "CheckBox40"}, "CheckBox30", true,
     {"CheckBox30"}, {"CheckBox12", "CheckBox48", "CheckBox40", "CheckBox41"}, {u8"confirm:前ロール1を消去しますか？"}},
    {"LeavingConfirmationEndsItsOptions", {"CheckBox30", "CheckBox28", "CheckBox33", "main.CheckBox120"}, "CheckBox30",
     false, {}, {"CheckBox28", "CheckBox33", "main.CheckBox120"}, {}},
    {"CommaBreakNeedsConfirmation", {}, "CheckBox33", true, {}, {"CheckBox33"},
     {u8"message:「ロール1確認修正」チェックが入っていません。"}},
    {"ReadingScriptTakesTheEchoAndRuleAppend", {"CheckBox42", "CheckBox30"}, "CheckBox40", true,
     {"CheckBox40", "CheckBox25", "CheckBox36", "main.CheckBox66"}, {"CheckBox30"},
     {u8"message:「ロール3に表示を残す(F6訂正送信)」チェックを入れると"}, Shown::CorrectionSend},
    {"HistoryTakesTheReadingScript", {"CheckBox42"}, "CheckBox41", true, {"CheckBox41", "CheckBox40", "CheckBox25"}, {},
     {u8"message:「ロール3に表示を残す(F6訂正送信)」チェックを入れると"}, Shown::CorrectionSend},
    {"NoRuleAppendNoReadingScript", {"CheckBox42", "CheckBox41"}, "CheckBox36", false, {"CheckBox25"},
     {"CheckBox40", "CheckBox41"}, {}},
    {"EchoOffEndsWhatNeedsIt", {"main.CheckBox46", "CheckBox25", "CheckBox29", "CheckBox57", "CheckBox42", "CheckBox40"},
     "CheckBox25", false, {}, {"CheckBox29", "CheckBox57", "CheckBox40"}, {}},
    {"EchoDropsFixedColumnsWithoutRuby", {"main.CheckBox_sub_45", "!main.CheckBox46"}, "CheckBox25", true, {"CheckBox25", "main.CheckBox66"},
     {"main.CheckBox_sub_45"},
     {u8"message:「ロール3に表示を残す(F6訂正送信)」チェックを入れると",
      u8"message:「「補助W1」の「ルビを送受信する」チェックが入っていないのに"},
     Shown::CorrectionSend},
    {"OriginalOnlyTicksTheEcho", {}, "CheckBox57", true, {"CheckBox57", "CheckBox25"}, {},
     {u8"message:「ロール3に表示を残す(F6訂正送信)」チェックを入れると"}, Shown::CorrectionSend},
    {"F6KeysShowTheCorrectionWindow", {}, "CheckBox49", true, {"CheckBox49", "CheckBox36", "main.CheckBox66"}, {},
     {u8"message:「F6訂正送信」チェックを入れると"}, Shown::CorrectionSend},
    {"RubyToSubInputNeedsTheEcho", {}, "CheckBox29", true, {}, {"CheckBox29"},
     {u8"message:「ロール3に表示を残す」チェックを入れてください。"}},
    {"RubyToSubInputNeedsARubyBox", {"CheckBox25"}, "CheckBox29", true, {"CheckBox25"}, {"CheckBox29"},
     {u8"message:「表示1」ページの「ルビを送受信する」チェックか"}},
    {"RubyToSubInputEndsParallelDisplay", {"main.CheckBox46", "CheckBox25", "main.CheckBox9"}, "CheckBox29", true,
     {"CheckBox29"}, {"main.CheckBox9"}, {u8"message:「表示部改行で表示」チェックは平行表示では使えません。"},
     Shown::SubInputRubyPage},
    {"WrappingRoll3", {}, "CheckBox47", true, {"CheckBox47"}, {}, {u8"message:「ロール3」の右端で折り返して表示します。"}},
};

// GoogleTest finds this through the namespace of Cascade and prints the row's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const Cascade& c, std::ostream* os) { *os << c.name; }

class SpeechConfirmCascadeTest : public SpeechConfirmFixture,
                                 public ::testing::WithParamInterface<std::tuple<Cascade, bool>> {};

TEST_P(SpeechConfirmCascadeTest, BoxesWindowsAndQuestions) {
  const auto& [c, afterStartup] = GetParam();
  for (const char* name : c.arranged) TickQuietly(name);
  // The preparation can itself open these windows, so they are hidden and the dialogs cleared
  // after it; what is seen later then comes from the one tick under test.
  F_teisei->Hide();
  Fsub_input_9i->Hide();
  dialogs.Records.clear();
  talk2e->StartupComplete = afterStartup;
  Box(c.box).SetChecked(c.tick);
  talk2e->StartupComplete = true;

  for (const char* name : c.ticked) EXPECT_TRUE(Box(name).Checked()) << name;
  for (const char* name : c.unticked) EXPECT_FALSE(Box(name).Checked()) << name;
  // The same tick must stay silent while settings apply, but its effects on boxes and windows are
  // expected in both states.
  EXPECT_TRUE(DialogsStartWith(afterStartup ? c.dialogsAfterStartup : std::vector<std::u8string>{})) << DialogList();
  EXPECT_EQ(F_teisei->Visible(), c.shown == Shown::CorrectionSend);
  EXPECT_EQ(Fsub_input_9i->Visible(), c.shown == Shown::SubInputRubyPage);
  if (c.shown == Shown::SubInputRubyPage)
    EXPECT_EQ(Fsub_input_9i->PageControl1->ActivePage(), Fsub_input_9i->TabSheet3);
}

INSTANTIATE_TEST_SUITE_P(Table, SpeechConfirmCascadeTest, ::testing::Combine(::testing::ValuesIn(kCascades), ::testing::Bool()),
                         [](const auto& info) {
                           // Each row runs twice and test names must be unique, hence the suffix,
                           // as in EnterSendUnwrapsRoll1AfterStartup. Row names may hold only
                           // letters, digits and underscores.
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "AfterStartup" : "WhileSettingsApply");
                         });

class SpeechConfirmTest : public SpeechConfirmFixture {};

TEST_F(SpeechConfirmTest, SettingsTickTheEnterKeysAndEmptyTheRollsWithoutAsking) {
  w().RichEdit1->SetText(Sj(u8"前の原稿"));
  w().RichEdit3->SetText(Sj(u8"前の表示"));
  // Two keys leave four boxes ticked, because CheckBox55 brings CheckBox50 and CheckBox30 along.
  // Both rolls lose their text although no question was put.
  ApplySettings({"986:true", "936:true"});
  EXPECT_TRUE(w().CheckBox55->Checked());
  EXPECT_TRUE(w().CheckBox50->Checked());
  EXPECT_TRUE(w().CheckBox30->Checked());
  EXPECT_TRUE(w().CheckBox25->Checked());
  EXPECT_EQ(w().RichEdit1->Text(), "");
  EXPECT_EQ(w().RichEdit3->Text(), "");
  EXPECT_TRUE(dialogs.Records.empty()) << DialogList();
}

TEST_F(SpeechConfirmTest, AnsweringNoKeepsTheRoll) {
  for (const char* answer : {"no", "yes"}) {
    // On the second pass the box is still ticked from the first; without this the tick below would
    // change nothing and ask nothing.
    w().CheckBox30->SetChecked(false);
    w().RichEdit1->SetText(Sj(u8"読み原稿"));
    dialogs.Answers = {answer};
    w().CheckBox30->SetChecked(true);
    EXPECT_EQ(w().RichEdit1->Text(), std::string(answer) == "no" ? Sj(u8"読み原稿") : "") << answer;
  }
}

TEST_F(SpeechConfirmTest, ReadingScriptAfterStartupTicksSpeechRecognitionOnlyWithoutTarget) {
  w().RichEdit1->SetText(Sj(u8"原稿"));
  dialogs.Answers = {"ok", "no", "yes"};  // the window's note, roll 2 kept, roll 1 emptied
  w().CheckBox40->SetChecked(true);
  EXPECT_TRUE(w().CheckBox35->Checked());
  EXPECT_EQ(w().RichEdit1->Text(), "");
  // The last record shows that the question about roll 1 comes after the other two, which the
  // order of the queued answers relies on.
  EXPECT_EQ(dialogs.Records.back().Text, Sj(u8"前ロール1を消去しますか？"));

  w().CheckBox41->SetChecked(true);
  EXPECT_EQ(Lines(*w().Memo1), SjLines({u8"---ロール1原稿, 表示文, 生の認識文, 訂正ルール履歴---"}));
}

TEST_F(SpeechConfirmTest, OptionNotesGoToTheMessageLog) {
  dialogs.Answers = {"no"};
  w().CheckBox55->SetChecked(true);
  for (const char8_t* line : {u8"「Enterで空行入れる」チェックを入れた。", u8"「Enterで流す(Shiftで改行)」チェックも入れました。",
                              u8"「Enterで流す(Shiftで改行)」チェックをいれました。", u8"「F1キー」も使えます。",
                              u8"チェックを入れたので「ロール1確認修正」チェックも入れました。"})
    EXPECT_TRUE(LogContains(line)) << text::ToUtf8(Sj(line));
}

// === Roll-1 intake ===

TEST_F(SpeechConfirmTest, QueuedTextReachesRoll1HalfASecondLaterBrokenAtCommas) {
  TickQuietly("CheckBox30");
  struct Case {
    bool breakAtCommas;
    std::vector<const char8_t*> queued;
    std::vector<const char8_t*> roll;
  };
  const Case cases[] = {
      {true, {u8"`2今日は、雨です、たぶん"}, {u8"`2今日は、", u8"雨です、", u8"たぶん"}},
      {true, {u8"晴れです", u8"終わり、"}, {u8"晴れです", u8"終わり、"}},
      {false, {u8"今日は、雨です"}, {u8"今日は、雨です"}},
  };
  // The first row breaks after each 、 and leaves the mark on its line, giving three lines. A 、 at
  // the very end, as in the second row, adds no empty line.
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    w().RichEdit1->Lines().Clear();
    w().CheckBox33->SetChecked(c.breakAtCommas);
    for (const char8_t* line : c.queued) w().Memo4->Lines().Add(Sj(line));
    // The queue box is emptied at once, but roll 1 stays empty through 499 ms and takes the text
    // on the 500th.
    EXPECT_EQ(w().Memo4->Text(), "");
    loop.Advance(499);
    EXPECT_EQ(w().RichEdit1->Text(), "");
    loop.Advance(1);
    std::vector<std::string> expected;
    for (const char8_t* line : c.roll) expected.push_back(Sj(line));
    EXPECT_EQ(Lines(*w().RichEdit1), expected);
  }
}

TEST_F(SpeechConfirmTest, TextQueuedBeforeConfirmationIsDiscardedWhenItStarts) {
  w().Memo4->Lines().Add(Sj(u8"早すぎた文"));
  loop.Advance(2000);
  EXPECT_EQ(Lines(*w().Memo4), SjLines({u8"早すぎた文"}));
  TickQuietly("CheckBox30");
  EXPECT_EQ(w().Memo4->Text(), "");
  // A second wait proves that the text was dropped, not just moved on to arrive later.
  loop.Advance(2000);
  EXPECT_EQ(w().RichEdit1->Text(), "");
}

// === Display echo into roll 3 ===

class SpeechConfirmEchoTest : public SpeechConfirmFixture {
protected:
  void SetUp() override {
    SpeechConfirmFixture::SetUp();
    w().Show();
    loop.RunPending();
    // The quiet tick keeps the note about CheckBox25 from appearing, and the box has to be on
    // before a test displays its first line.
    TickQuietly("CheckBox25");
  }
  void Display(const char8_t* line) { talk2e->ShowReceivedLine("192.168.1.20", Sj(line), false, false); }
  forms::RichEdit& Roll3() const { return *w().RichEdit3; }
};

TEST_F(SpeechConfirmEchoTest, DisplayedLinesFollowInRoll3) {
  Display(u8"一行目");
  Display(u8"二行目");
  EXPECT_EQ(w().Memo5->Text(), "");
  // Lines wait together in Memo8 until the half second is over, then enter roll 3 in the order
  // they came.
  EXPECT_EQ(Lines(*w().Memo8), SjLines({u8"一行目", u8"二行目"}));
  loop.Advance(500);
  EXPECT_EQ(Lines(Roll3()), SjLines({u8"一行目", u8"二行目"}));
  EXPECT_EQ(w().Memo8->Text(), "");
  EXPECT_FALSE(Roll3().HideSelection());
}

TEST_F(SpeechConfirmEchoTest, ASelectionInTheFocusedRollHoldsTheEchoUntilItIsGone) {
  Display(u8"元の行");
  loop.Advance(500);
  forms::AsUser(Roll3()).Focus();
  // The three characters take 6 bytes, so this selects the last two of them, from byte 2 to the
  // end.
  Roll3().SetSelStart(2);
  Roll3().SetSelLength(4);
  Display(u8"待つ行");
  loop.Advance(3000);
  EXPECT_EQ(Lines(Roll3()), SjLines({u8"元の行"}));
  EXPECT_EQ(Lines(*w().Memo8), SjLines({u8"待つ行"}));
  EXPECT_TRUE(Roll3().HideSelection());

  Roll3().SetSelLength(0);
  loop.Advance(1000);
  EXPECT_EQ(Lines(Roll3()), SjLines({u8"元の行", u8"待つ行"}));
  // The waiting line is added at the end without moving the typist's caret.
  EXPECT_EQ(Roll3().SelStart(), 2);
  EXPECT_FALSE(w().Roll3KeyMask);
}

TEST_F(SpeechConfirmEchoTest, ACompositionInRoll3HoldsTheEcho) {
  forms::AsUser typist(Roll3());
  typist.Focus();
  typist.StartComposition();
  Display(u8"変換中に来た行");
  loop.Advance(3000);
  EXPECT_EQ(Roll3().Text(), "");
  // The committed character comes first and the held line follows on a line of its own, so the
  // echo does not split what was being typed.
  typist.CommitComposition(Sj(u8"あ"));
  typist.EndComposition();
  loop.Advance(1000);
  EXPECT_EQ(Lines(Roll3()), SjLines({u8"あ", u8"変換中に来た行"}));
}

// === Ctrl shortcuts ===

TEST_F(SpeechConfirmTest, Roll1AndThePaletteShareTheMainMenuCtrlKeys) {
  // Items and keys are paired by index, so both lists must keep the same order.
  forms::MenuItem* items[] = {talk2e->hkey_fkeymemo, talk2e->hkeyslidee1, talk2e->hkeyslidee2, talk2e->hkeykaraoke1};
  const char keys[] = {'F', 'E', 'B', 'K'};
  const auto released = [&] {
    for (forms::MenuItem* item : items)
      if (item->ShortCut() != 0) return false;
    return true;
  };
  TickQuietly("CheckBox31");
  EXPECT_TRUE(released());
  // Roll 1 and the palette now both claim the keys. Unticking one box must not give them back to
  // the menu; the shortcuts return when the second is unticked too.
  Fkakunin->CheckBox1->SetChecked(true);
  w().CheckBox31->SetChecked(false);
  EXPECT_TRUE(released()) << "the palette still holds the keys";
  Fkakunin->CheckBox1->SetChecked(false);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(items[i]->ShortCut(), forms::MakeShortCut(keys[i], forms::ssCtrl));

  dialogs.Records.clear();
  w().CheckBox31->SetChecked(true);
  EXPECT_TRUE(DialogsStartWith({u8"message:「ロール1」で次のキーが使えます。"})) << DialogList();
  w().Show();
  loop.RunPending();
  w().RichEdit1->SetText(Sj(u8"あい"));
  // Two characters of two bytes put the caret at 4; Ctrl+B moves it back one whole character, to
  // 2.
  w().RichEdit1->SetSelStart(4);
  forms::AsUser(*w().RichEdit1).Press('B', forms::ssCtrl);
  EXPECT_EQ(w().RichEdit1->SelStart(), 2);
}

}  // namespace
}  // namespace hanaso_test
