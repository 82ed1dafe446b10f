/*
 * Checks the usage levels and the quick set-up that Button33 applies. Clicking one of five level
 * buttons shows or hides controls by the visibility table; further buttons choose the use, the
 * log, ruby and the correction method. Button33 then sets the options, places the windows and
 * writes a report into RichEdit7, which the tests compare with the real state. A plain start
 * already chooses the beginner level, so tests that need another beginning go through
 * StartWithoutLevel. Two more tests guard what the lookup by name depends on: distinct component
 * names in a window and distinct group captions on a page.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "correction/shusei_moni.h"
#include "correction/teisei.h"
#include "input/fkey_memo_9i.h"
#include "input/sub_input_9i.h"
#include "main_window/talk2e.h"
#include "main_window/wa_stop_moni.h"
#include "platform/text/cp932.h"
#include "program/usage_presets.h"
#include "side_channels/moni8_9i.h"
#include "side_channels/renraku_9i.h"
#include "tests/support/app_fixture.h"

namespace {

using hanaso_test::AppFixture;
using hanaso_test::Sj;

// Tab pages are shown and hidden through their tab, so for them TabVisible is asked; for other
// controls Visible is.
bool Shown(const forms::Control& control) {
  if (auto* page = dynamic_cast<const forms::TabSheet*>(&control)) return page->TabVisible();
  return control.Visible();
}

class UsagePresetTest : public AppFixture {
protected:
  UsagePresetTest() { ShowAllFunctions = false; }
  // A start-up file keeps the start from choosing the beginner level.
  void StartWithoutLevel() {
    // Must be on disk before Start, which looks for it.
    WriteFile("自動読込表示設定.dp9", Sj(u8"999:＜番号付き表示設定ファイル２＞\r\n00834:Hanaso1.0.0:c\r\n"));
    Start();
  }
  // Levels run from 0, the beginner level, to 4. The index is not checked, so a caller must stay
  // in that range.
  forms::RadioButton* Level(int level) const {
    forms::RadioButton* levels[] = {talk2e->RadioButton14, talk2e->RadioButton15, talk2e->RadioButton16,
                                    talk2e->RadioButton17, talk2e->RadioButton18};
    return levels[level];
  }
  // Clicks in the order given, which matters: a level can clear choices made before it, so tests
  // put the level first.
  void Choose(std::initializer_list<forms::RadioButton*> buttons) {
    for (forms::RadioButton* button : buttons) button->Click();
  }
  std::string Report() const { return text::ToUtf8(talk2e->RichEdit7->Text()); }
  // Searches for a part of the report, so the line passed in needs its ○ or × to tell an option
  // set from one cleared. The char8_t bytes are copied into a plain string because the report is
  // held as one.
  bool ReportHas(std::u8string_view line) const {
    return Report().find(std::string(line.begin(), line.end())) != std::string::npos;
  }
};

// Creating the windows is enough here; nothing has to be started for the names to resolve.
TEST_F(UsagePresetTest, EveryControlOfTheLevelsExists) {
  Create();
  for (const usage_presets::VisibilityEntry& entry : usage_presets::VisibilityTable())
    EXPECT_NE(usage_presets::Resolve(entry), nullptr) << entry.name;
}

// The levels, the settings and the tests reach controls by name: a name
// given twice in one window would leave one of the two unreachable.
TEST_F(UsagePresetTest, NoWindowNamesTwoComponentsAlike) {
  Create();
  for (const auto& window : forms::App()->Components()) {
    // A new set for each window: the same name in two windows is allowed, and components without a
    // name are passed over.
    std::set<std::string> names;
    for (const auto& component : window->Components())
      if (!component->Name().empty()) EXPECT_TRUE(names.insert(component->Name()).second) << window->Name() << "." << component->Name();
  }
}

// A group made twice under two names shows twice on its page, and the
// levels hide only one of the two.
TEST_F(UsagePresetTest, NoPageHoldsTwoGroupsOfOneCaption) {
  Create();
  for (const auto& window : forms::App()->Components()) {
    // Keyed by parent and caption, so equal captions on different pages do not clash; the value is
    // the group's name, kept for the failure text.
    std::map<std::pair<const forms::Control*, std::string>, std::string> groups;
    for (const auto& component : window->Components())
      if (auto* group = dynamic_cast<const forms::GroupBox*>(component.get()); group && !group->Caption().empty()) {
        // When the key is taken, emplace keeps the old entry and returns it, so first names the
        // earlier group and made is false.
        const auto [first, made] = groups.emplace(std::pair(group->Parent(), group->Caption()), group->Name());
        EXPECT_TRUE(made) << window->Name() << ": " << first->second << " and " << group->Name() << " are both "
                          << text::ToUtf8(group->Caption());
      }
  }
}

TEST_F(UsagePresetTest, EachControlShowsExactlyFromItsLevel) {
  StartWithoutLevel();
  // The order jumps up and down, 4 to 0 to 3 to 1 to 2, so controls must be hidden again as well
  // as shown.
  for (int level : {4, 0, 3, 1, 2}) {
    Level(level)->Click();
    for (const usage_presets::VisibilityEntry& entry : usage_presets::VisibilityTable()) {
      // Entries that resolve to nothing are passed over here, since EveryControlOfTheLevelsExists
      // reports them by name.
      if (const forms::Control* control = usage_presets::Resolve(entry)) {
        // An entry with from 2 must be hidden at levels 0 and 1 and shown at 2, 3 and 4.
        EXPECT_EQ(Shown(*control), level >= entry.from) << "level " << level << ": " << entry.name;
      }
    }
  }
}

TEST_F(UsagePresetTest, TheBeginnerStartHidesTheQuickSetUp) {
  // Started without a start-up file, so the program picks the beginner level by itself.
  Start();
  EXPECT_TRUE(talk2e->RadioButton14->Checked());
  EXPECT_FALSE(talk2e->GroupBox19->Visible());
  EXPECT_FALSE(talk2e->TabSheet3->TabVisible());
}

TEST_F(UsagePresetTest, ApplyingWithoutALevelIsRefusedAndChangesNothing) {
  StartWithoutLevel();
  // The use and the log are chosen, so the level is all that is lacking when Button33 is clicked.
  Choose({talk2e->RadioButton20, talk2e->RadioButton28});
  const std::string description = talk2e->RichEdit7->Text();
  const bool blankLineOnly = talk2e->CheckBox8->Checked(), autoSave = talk2e->CheckBox39->Checked();
  // Bounds that differ from the 0, 640 and 480 that a successful set-up gives, so any placing of
  // the window would be noticed.
  talk2e->SetBounds(5, 6, 700, 500);

  talk2e->Button33->Click();

  EXPECT_EQ(talk2e->RichEdit7->Text(), description);
  EXPECT_EQ(talk2e->CheckBox8->Checked(), blankLineOnly);
  EXPECT_EQ(talk2e->CheckBox39->Checked(), autoSave);
  EXPECT_EQ(talk2e->Left(), 5);
  EXPECT_EQ(talk2e->Width(), 700);
  // A set-up that goes through hides the level buttons; after a refusal they must stay, so that
  // the user can still choose.
  EXPECT_TRUE(talk2e->RadioButton14->Visible());
  EXPECT_TRUE(LogContains(u8"「用途による機能の表示選択」で用途を選んでから"));
}

TEST_F(UsagePresetTest, LevelOneForInputWithSavedLogSetsAndPlaces) {
  StartWithoutLevel();
  // Ticked beforehand, so that finding it cleared below shows the work of the set-up and not a
  // default.
  talk2e->CheckBox64->SetChecked(true);
  Choose({Level(1), talk2e->RadioButton20, talk2e->RadioButton28});

  talk2e->Button33->Click();

  EXPECT_EQ(text::ToUtf8(talk2e->RichEdit7->Lines()[0]),
            std::string(reinterpret_cast<const char*>(u8"簡易設定により、以下の設定を行いました。○：あり、×：なし")));
  EXPECT_TRUE(ReportHas(u8"×「『。』で自動的に空行を入れて改行する。」"));
  EXPECT_TRUE(ReportHas(u8"○「Hanaso終了時に自動保存する。」"));
  EXPECT_TRUE(ReportHas(u8"○「二人入力用の画面にする」"));
  // Level one leaves the ruby line out of the report altogether, with neither ○ nor ×, although it
  // clears the box.
  EXPECT_FALSE(ReportHas(u8"ルビを表示する"));
  EXPECT_FALSE(talk2e->CheckBox64->Checked());
  EXPECT_TRUE(talk2e->CheckBox39->Checked());
  EXPECT_FALSE(talk2e->CheckBox34->Checked());
  EXPECT_TRUE(talk2e->CheckBox8->Checked());
  EXPECT_TRUE(talk2e->CheckBox47->Checked());
  EXPECT_TRUE(talk2e->RadioButton4->Checked());
  EXPECT_FALSE(talk2e->RadioButton14->Visible());

  struct Placed {
    forms::Form* window;
    int left, top, height;
    bool visible;
  };
  // The main window ends at 0 with 640 by 480, so left 640 is its right edge and top 480 its lower
  // one. The last four share one place below it and stay hidden, yet their bounds must be set all
  // the same.
  for (const Placed& p : {Placed{Frenraku_9i, 640, 0, 200, true}, Placed{Fmoni8_9i, 0, 480, 250, true},
                          Placed{Fsub_input_9i, 433, 480, 200, false}, Placed{F_teisei, 433, 480, 250, false},
                          Placed{Fshusei_moni, 433, 480, 250, false}, Placed{Fwa_stop_moni, 433, 480, 250, false}}) {
    EXPECT_EQ(p.window->Left(), p.left) << p.window->Name();
    EXPECT_EQ(p.window->Top(), p.top) << p.window->Name();
    EXPECT_EQ(p.window->Height(), p.height) << p.window->Name();
    EXPECT_EQ(p.window->Visible(), p.visible) << p.window->Name();
  }
  // Top 200 puts this window directly under Frenraku_9i, which starts at 0 and is 200 high.
  EXPECT_EQ(Ffkey_memo_9i->Left(), 640);
  EXPECT_EQ(Ffkey_memo_9i->Top(), 200);
  EXPECT_TRUE(Ffkey_memo_9i->Visible());
  EXPECT_EQ(talk2e->Left(), 0);
  EXPECT_EQ(talk2e->Width(), 640);
  EXPECT_EQ(talk2e->Height(), 480);
}

TEST_F(UsagePresetTest, RubyForInputFromLevelTwoTicksTheReadingRuby) {
  StartWithoutLevel();
  Choose({Level(2), talk2e->RadioButton21, talk2e->RadioButton20});

  talk2e->Button33->Click();

  EXPECT_TRUE(ReportHas(u8"○F1キーで漢字変換の入力読みをルビにする（`r`sで囲う）"));
  EXPECT_TRUE(talk2e->CheckBox59->Checked());
  EXPECT_TRUE(talk2e->CheckBox_9s_34->Checked());
  // With ruby chosen, the sub input window opens on its TabSheet3; in the level one test above it
  // stays hidden.
  EXPECT_TRUE(Fsub_input_9i->Visible());
  EXPECT_EQ(Fsub_input_9i->PageControl1->ActivePage(), Fsub_input_9i->TabSheet3);
}

TEST_F(UsagePresetTest, CorrectionMethodTicksItsOptionAndShowsItsWindow) {
  // Pointers to members let a table row name a button and its option; talk2e->*m.button then
  // yields the control itself.
  struct Method {
    forms::RadioButton* Ttalk2e::*button;
    forms::CheckBox* Ttalk2e::*option;
    int window;  // shown for input use; -1: none
  };
  StartWithoutLevel();
  // The order is what Method::window indexes; -1 equals no index, so for that row all three
  // windows must be hidden.
  forms::Form* const windows[] = {F_teisei, Fwa_stop_moni, Fshusei_moni};
  Level(2)->Click();
  talk2e->RadioButton20->Click();
  // The methods follow one another in a single run, so each pass must also undo the option and the
  // window of the one before.
  for (const Method& m : {Method{&Ttalk2e::RadioButton23, &Ttalk2e::CheckBox66, 0},
                          Method{&Ttalk2e::RadioButton24, &Ttalk2e::CheckBox60, 1},
                          Method{&Ttalk2e::RadioButton25, &Ttalk2e::CheckBox21, 2},
                          Method{&Ttalk2e::RadioButton26, &Ttalk2e::CheckBox52, -1}}) {
    (talk2e->*m.button)->Click();
    talk2e->Button33->Click();
    for (forms::CheckBox* option : {talk2e->CheckBox66, talk2e->CheckBox60, talk2e->CheckBox21, talk2e->CheckBox52})
      EXPECT_EQ(option->Checked(), option == talk2e->*m.option) << option->Name();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(windows[k]->Visible(), k == m.window) << windows[k]->Name();
  }
}

TEST_F(UsagePresetTest, DisplayUseKeepsNoLogAndClearsTheInputWindows) {
  StartWithoutLevel();
  // Starts from input use with the third log choice, so that the switch to display use has
  // something to take back.
  Choose({Level(3), talk2e->RadioButton20, talk2e->RadioButton29});
  EXPECT_TRUE(talk2e->RadioButton29->Visible());

  // Display use moves the log choice to RadioButton27 at once, before Button33, and hides the
  // other two.
  talk2e->RadioButton19->Click();
  EXPECT_TRUE(talk2e->RadioButton27->Checked());
  EXPECT_FALSE(talk2e->RadioButton28->Visible());
  EXPECT_FALSE(talk2e->RadioButton29->Visible());
  talk2e->Button33->Click();

  EXPECT_TRUE(ReportHas(u8"×「Hanaso終了時に自動保存する」"));
  EXPECT_TRUE(ReportHas(u8"○「表示ﾌﾗｯｼｭを防止」"));
  EXPECT_TRUE(ReportHas(u8"×「警告、操作説明ﾒｯｾｰｼﾞを表示する。」"));
  EXPECT_TRUE(talk2e->RadioButton13->Checked());
  EXPECT_TRUE(talk2e->CheckBox_9s_47->Checked());
  EXPECT_TRUE(talk2e->CheckBox_9s_30->Checked());
  EXPECT_FALSE(talk2e->CheckBox_9s_23->Checked());
  for (forms::Form* window : std::initializer_list<forms::Form*>{Ffkey_memo_9i, Fmoni8_9i, Frenraku_9i})
    EXPECT_FALSE(window->Visible()) << window->Name();

  // Going back to input use offers the hidden log choices again.
  talk2e->RadioButton20->Click();
  EXPECT_TRUE(talk2e->RadioButton28->Visible());
  EXPECT_TRUE(talk2e->RadioButton29->Visible());
}

// Each input log choice sets automatic saving and scrambling and says so.
TEST_F(UsagePresetTest, TheInputLogChoiceSetsSavingAndScrambling) {
  // One row per log choice: the state expected of CheckBox39 and CheckBox34 and the report line
  // that must go with it.
  struct Case {
    forms::RadioButton* Ttalk2e::*choice;
    bool saved, scrambled;
    const char8_t* savedLine;
  };
  const Case cases[] = {
      {&Ttalk2e::RadioButton27, false, false, u8"×「Hanaso終了時に自動保存する」"},
      {&Ttalk2e::RadioButton28, true, false, u8"○「Hanaso終了時に自動保存する。」"},
      {&Ttalk2e::RadioButton29, true, true, u8"○「Hanaso終了時に自動保存する。」"},
  };
  StartWithoutLevel();
  Choose({Level(3), talk2e->RadioButton20});
  for (const Case& c : cases) {
    SCOPED_TRACE((talk2e->*c.choice)->Name());
    // Both boxes are first set to the opposite of what is expected, so a value left by the row
    // before cannot pass. For RadioButton28 that means saving off and scrambling on.
    talk2e->CheckBox39->SetChecked(!c.saved);
    talk2e->CheckBox34->SetChecked(!c.scrambled);
    (talk2e->*c.choice)->Click();
    talk2e->Button33->Click();
    EXPECT_EQ(talk2e->CheckBox39->Checked(), c.saved);
    EXPECT_EQ(talk2e->CheckBox34->Checked(), c.scrambled);
    // The two saving lines differ in more than their mark, as the ○ one has a 。 before the closing
    // bracket, so the row carries the whole line.
    EXPECT_TRUE(ReportHas(c.savedLine));
    // Exactly one of the two scrambling lines may appear: with scrambled true the ○ line is there
    // and the × line is not.
    EXPECT_EQ(ReportHas(u8"○「ログを暗号化する。」"), c.scrambled);
    EXPECT_EQ(ReportHas(u8"×「ログを暗号化する。」"), !c.scrambled);
    EXPECT_TRUE(talk2e->CheckBox34->Enabled());
  }
}

TEST_F(UsagePresetTest, TheLowLevelsClearTheAdvancedChoices) {
  StartWithoutLevel();
  // Made at level two; the step down to level one must then clear the four choices listed below.
  Choose({Level(2), talk2e->RadioButton21, talk2e->RadioButton31, talk2e->RadioButton25, talk2e->RadioButton20,
          talk2e->RadioButton29});
  Level(1)->Click();
  for (forms::RadioButton* choice : {talk2e->RadioButton21, talk2e->RadioButton31, talk2e->RadioButton25,
                                     talk2e->RadioButton29})
    EXPECT_FALSE(choice->Checked()) << choice->Name();
  EXPECT_FALSE(talk2e->RadioButton29->Visible());
  // The use itself outlasts the change of level.
  EXPECT_TRUE(talk2e->RadioButton20->Checked());
}

}  // namespace
