// The key maps of the rolls: Tab inside a line by steps and by character
// class, the Ctrl shortcuts, confirm-mode keys and the shared keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "main_window/msg_box.h"
#include "platform/system/system.h"
#include "tests/preroll/template_roll_support.h"

namespace hanaso_test {
namespace {

using forms::vk::Tab;

class TemplateRollKeys : public TemplateRollFixture {
protected:
  // Tab inside a line serves the confirm mode, whose key-press keeps the tab out of the text.
  void SetUp() override {
    TemplateRollFixture::SetUp();
    Pre().CheckBox51->SetChecked(true);
    Pre().CheckBox30->SetChecked(true);
  }
  // The caret after each Tab, starting from the given one.
  std::vector<int> Tabs(int caret, int count, forms::ShiftState shift = 0) {
    Roll(1).SetSelStart(caret);
    std::vector<int> carets;
    for (int i = 0; i < count; ++i) {
      Key(Roll(1), Tab, shift);
      carets.push_back(Roll(1).SelStart());
    }
    return carets;
  }
  // The key-down of roll 1 with Ctrl held, which the roll takes.
  void CtrlKey(uint16_t key) {
    Pre().RichEdit1KeyDown(&Roll(1), key, forms::ssCtrl);
    EXPECT_EQ(key, 0);
  }
};

TEST_F(TemplateRollKeys, TabStepsThroughTheLineAndWraps) {
  Fill(Roll(1), {u8"前行", u8"あいうえおかきく", u8"次"});
  const int start = Roll(1).LineIndex(1);
  EXPECT_EQ(Tabs(start, 3), (std::vector<int>{start + 10, start + 16, start}));
  EXPECT_EQ(Tabs(start, 1, forms::ssShift), std::vector<int>{start + 16});
  EXPECT_EQ(Tabs(start + 16, 3, forms::ssShift), (std::vector<int>{start + 6, start, start + 16}));
  // "逆方向(左)に移動" swaps the two directions.
  Pre().CheckBox52->SetChecked(true);
  EXPECT_EQ(Tabs(start, 1, forms::ssShift), std::vector<int>{start + 10});
  EXPECT_EQ(Lines(Roll(1))[1], Sj(u8"あいうえおかきく"));
}

TEST_F(TemplateRollKeys, AStepEndingInsideACharacterStopsAtItsStart) {
  // After the half-width "a" a step of 10 bytes ends inside "お" (bytes 9 and 10).
  Fill(Roll(1), {u8"aあいうえおか"});
  EXPECT_EQ(Tabs(0, 1), std::vector<int>{9});
  EXPECT_EQ(Tabs(13, 1, forms::ssShift), std::vector<int>{3});
}

TEST_F(TemplateRollKeys, OutsideConfirmModeTheTabAlsoGoesInWhereTheCaretMoved) {
  Pre().CheckBox30->SetChecked(false);
  Fill(Roll(1), {u8"あいうえおかきく"});
  Key(Roll(1), Tab);
  EXPECT_EQ(Roll(1).Text(), Sj(u8"あいうえお\tかきく"));
  EXPECT_EQ(Roll(1).SelStart(), 11);
}

TEST_F(TemplateRollKeys, ClassMovesStopAtTheEdgesOfARun) {
  struct Case {
    const char8_t* line;
    bool forward;
    int from;
    int to;
  };
  const Case cases[] = {
      {u8"今日は雨ですね", true, 0, 4},  {u8"今日は雨ですね", true, 4, 6}, {u8"今日は雨ですね", true, 6, 8},
      {u8"今日は雨ですね", true, 8, 14}, {u8"abcあ漢", true, 0, 3},       {u8"カタ、カナは", true, 0, 10},
      {u8"ひらがな漢字", false, 12, 8},  {u8"漢字ABC", false, 7, 4},       {u8"あ、い", false, 6, 0},
      // The second byte of "ぁ" looks like a lead byte: only a walk from the line start reads "a" right.
      {u8"ぁa", false, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(text::ToUtf8(Sj(c.line)) + " from " + std::to_string(c.from));
    Fill(Roll(1), {c.line}, c.from);
    if (c.forward)
      Pre().MoveCaretForwardByCharClass(0, static_cast<int>(Sj(c.line).size()), 0);
    else
      Pre().MoveCaretBackByCharClass(0, 0);
    EXPECT_EQ(Roll(1).SelStart(), c.to);
  }
}

TEST_F(TemplateRollKeys, TabTakesTheClassMovesAwayFromTheLineEnds) {
  Pre().CheckBox53->SetChecked(true);
  Pre().CheckBox54->SetChecked(true);
  Fill(Roll(1), {u8"今日は雨ですね"});
  // Within one step of either end the caret goes to that end.
  EXPECT_EQ(Tabs(0, 4), (std::vector<int>{4, 6, 14, 0}));
  EXPECT_EQ(Tabs(14, 2, forms::ssShift), (std::vector<int>{8, 0}));
}

TEST_F(TemplateRollKeys, DirectionOptionsTickTabInLineAndItsUntickClearsThem) {
  Pre().CheckBox51->SetChecked(false);
  Pre().CheckBox53->SetChecked(true);
  EXPECT_TRUE(Pre().CheckBox51->Checked());
  EXPECT_TRUE(Roll(1).WantTabs());
  EXPECT_FALSE(Roll(2).TabStop());
  Pre().CheckBox52->SetChecked(true);
  Pre().CheckBox51->SetChecked(false);
  EXPECT_FALSE(Pre().CheckBox52->Checked());
  EXPECT_FALSE(Pre().CheckBox53->Checked());
  EXPECT_TRUE(Roll(3).TabStop());
}

TEST_F(TemplateRollKeys, StepFieldTakesOnlyNumbersFromOne) {
  for (const char* typed : {"0", "x", ""}) {
    SCOPED_TRACE(typed);
    Pre().Edit5->SetText("7");
    const size_t shown = dialogs.Records.size();
    Pre().Edit5->SetText(typed);
    EXPECT_EQ(Pre().Edit5->Text(), "2");
    EXPECT_EQ(dialogs.Records.size(), shown + 1);
  }
}

// Ctrl+B, E, F and K are also shortcuts of the main window's menu, which takes
// them before any window sees them; the roll's handler gets them directly here.
TEST_F(TemplateRollKeys, CtrlShortcutsMoveByWholeCharacters) {
  Pre().CheckBox31->SetChecked(true);
  struct Case {
    const char8_t* line1;
    int caret;
    uint16_t key;
    int after;
  };
  // Line 0 is "ab", so line 1 starts at 4.
  const Case cases[] = {
      {u8"メa", 7, 'B', 6}, {u8"ぁa", 7, 'B', 6}, {u8"aメ", 7, 'B', 5}, {u8"xyz", 4, 'B', 2},
      {u8"メa", 4, 'F', 6}, {u8"xyz", 2, 'F', 4}, {u8"xyz", 5, 'A', 4}, {u8"xyz", 5, 'E', 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(text::ToUtf8(Sj(c.line1)) + " " + static_cast<char>(c.key));
    Fill(Roll(1), {u8"ab", c.line1}, c.caret);
    CtrlKey(c.key);
    EXPECT_EQ(Roll(1).SelStart(), c.after);
    EXPECT_EQ(Roll(1).Lines()[1], Sj(c.line1));
  }
}

TEST_F(TemplateRollKeys, CtrlKCutsToTheLineEndOnly) {
  Pre().CheckBox31->SetChecked(true);
  Fill(Roll(1), {u8"あいう", u8"え"}, 2);
  CtrlKey('K');
  EXPECT_EQ(Lines(Roll(1)), SjLines({u8"あ", u8"え"}));
  EXPECT_EQ(sys::TheClipboard().Text(), Sj(u8"いう"));
  CtrlKey('K');
  EXPECT_EQ(Lines(Roll(1)), SjLines({u8"あ", u8"え"}));
  EXPECT_EQ(sys::TheClipboard().Text(), Sj(u8"いう"));
}

TEST_F(TemplateRollKeys, EnterSendsAndShiftEnterBreaksTheLine) {
  // Ticking Enter send ticks confirm mode too.
  Pre().CheckBox50->SetChecked(true);
  Pre().CheckBox30->SetChecked(false);
  Fill(Roll(1), {u8"あ", u8"い"});
  Key(Roll(1), forms::vk::Return);
  EXPECT_EQ(Captions(), SjLines({u8"あ"}));
  // Outside confirm mode the line break of Enter goes in as well.
  EXPECT_EQ(Lines(Roll(1)), SjLines({u8"あ", u8"", u8"い"}));

  Pre().CheckBox30->SetChecked(true);
  Fill(Roll(1), {u8"う", u8"え"});
  Key(Roll(1), forms::vk::Return);
  EXPECT_EQ(Captions(), SjLines({u8"あ", u8"う"}));
  EXPECT_EQ(Lines(Roll(1)), SjLines({u8"う", u8"え"}));
  Key(Roll(1), forms::vk::Return, forms::ssShift);
  EXPECT_EQ(Captions().size(), 2u);
  EXPECT_EQ(Lines(Roll(1)), SjLines({u8"う", u8"", u8"え"}));
}

TEST_F(TemplateRollKeys, MaskedKeysReachTheEditorWithANote) {
  Pre().RollKeyMask = true;
  Fill(Roll(1), {u8"あ"});
  Key(Roll(1), forms::vk::F1);
  EXPECT_TRUE(Captions().empty());
  const auto& log = F_msg_box->RichEdit1->Lines().Lines();
  EXPECT_NE(std::find(log.begin(), log.end(), Sj(u8"①Downでキーマスクした。")), log.end());
}

TEST_F(TemplateRollKeys, ConfirmModeEditsTheCaretLine) {
  Pre().CheckBox28->SetChecked(true);
  Fill(Roll(1), {u8"今日"});
  Key(Roll(1), forms::vk::F1);
  EXPECT_EQ(Lines(Roll(1)), SjLines({u8"■今日"}));
  Roll(1).SetSelStart(2);
  Key(Roll(1), 188, forms::ssCtrl);
  Key(Roll(1), 190, forms::ssCtrl);
  EXPECT_EQ(Lines(Roll(1)), SjLines({u8"■今日、。"}));
  EXPECT_EQ(Roll(1).SelStart(), 2);
  Key(Roll(1), forms::vk::Escape);
  EXPECT_EQ(Lines(Roll(1)), SjLines({u8"今日、。"}));
}

TEST_F(TemplateRollKeys, SharedKeysOfEveryRoll) {
  talk2e->CheckBox47->SetChecked(true);
  for (int n : {1, 2, 3}) {
    SCOPED_TRACE(n);
    lan.ClearSent();
    Key(Roll(n), forms::vk::F12);
    EXPECT_EQ(Captions(), SjLines({u8"$改行$"}));
    Key(Roll(n), forms::vk::F11);
    Key(Roll(n), forms::vk::F11, forms::ssShift);
    EXPECT_EQ(SentTo(kMember1, 6723), (std::vector<std::string>{"del", "cls"}));
  }
}

TEST_F(TemplateRollKeys, F9TakesTheOwnLineBackIntoTheRoll) {
  Pre().CheckBox2->SetChecked(true);
  Fill(Roll(2), {u8"次"});
  talk2e->CommitText(Sj(u8"戻す"));
  Key(Roll(2), forms::vk::F9);
  EXPECT_EQ(Lines(Roll(2)), SjLines({u8"戻す次"}));
  EXPECT_EQ(Roll(2).SelStart(), 0);
  EXPECT_EQ(talk2e->RichEdit1->Text(), "");
}

TEST_F(TemplateRollKeys, MouseDownRemembersTheLineBeforeItIsEdited) {
  Pre().CheckBox56->SetChecked(true);
  Fill(Roll(1), {u8"一", u8"二"}, 4);
  forms::AsUser(Roll(1)).MouseDown(forms::MouseButton::Left, 0, 1, 1);
  EXPECT_EQ(Pre().LineBeforeEdit.Line, 1);
  EXPECT_EQ(Pre().LineBeforeEdit.Text, Sj(u8"二"));
  Roll(1).Lines().Put(1, "x");
  forms::AsUser(Roll(1)).MouseDown(forms::MouseButton::Left, 0, 1, 1);
  EXPECT_EQ(Pre().LineBeforeEdit.Text, Sj(u8"二"));
}

}  // namespace
}  // namespace hanaso_test
