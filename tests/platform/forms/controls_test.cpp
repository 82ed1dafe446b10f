/*
 * Checks the behaviour of components and controls when code, not a user, sets their properties:
 * ownership, parents, focus, clamping, and which assignments run an event. The recurring rule is
 * that a handler runs only on a real change and sees the new value, so the tests assign the same
 * value twice or go out of range and compare the list of recorded calls. Radio buttons, combo
 * boxes and page controls also keep related state in step, such as the other buttons of a group or
 * the text that belongs to an index. Front-end notification is observed through a recorder
 * attached for one test.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "tests/platform/forms/forms_fixture.h"
#include "tests/platform/forms/recording_front_end.h"

namespace forms::test {
namespace {

using ControlsTest = FormsTest;

// Records its name on destruction, which turns the order of destruction into a list that can be
// compared. The log is borrowed and must outlive the component.
class DestructionProbe : public Component {
public:
  DestructionProbe(Component* owner, std::string name, std::vector<std::string>* log)
      : Component(owner, std::move(name)), log_(log) {}
  ~DestructionProbe() override { log_->push_back(Name()); }

private:
  std::vector<std::string>* log_;
};

TEST(ComponentTest, OwnedComponentsAreFoundByNameAndDieLastCreatedFirst) {
  // Declared outside the block because the components write to it while owner is being destroyed
  // at the block's end.
  std::vector<std::string> destroyed;
  {
    Component owner(nullptr, "Owner");
    auto* first = owner.Make<DestructionProbe>("First", &destroyed);
    auto* second = first->Make<DestructionProbe>("Second", &destroyed);
    owner.Make<DestructionProbe>("Third", &destroyed);
    EXPECT_EQ(owner.FindComponent("First"), first);
    EXPECT_EQ(owner.FindComponent("Second"), nullptr) << "only direct components are searched";
    EXPECT_EQ(first->FindComponent("Second"), second);
  }
  // The owner destroys its components from the last created to the first, so Third goes before
  // First. First logs its name in its own destructor before its base part destroys Second, which
  // puts the owned component after its owner.
  EXPECT_EQ(destroyed, (std::vector<std::string>{"Third", "First", "Second"}));
}

TEST_F(ControlsTest, ResizeRunsOnlyWhenTheSizeChanges) {
  auto* panel = form->Make<Panel>("Panel1");
  int resized = 0;
  panel->OnResize = Counter(resized);
  panel->SetLeft(10);
  // Moves the panel but keeps its size of 0 by 0, so like SetLeft it must not count as a resize.
  panel->SetBounds(20, 20, 0, 0);
  EXPECT_EQ(resized, 0);
  // The width changes, then the height, then the height again from 50 to 60 in one SetBounds call.
  // The last call only moves the panel, which makes three.
  panel->SetWidth(100);
  panel->SetHeight(50);
  panel->SetBounds(0, 0, 100, 60);
  panel->SetBounds(5, 5, 100, 60);
  EXPECT_EQ(resized, 3);
}

TEST_F(ControlsTest, SetParentMovesTheControlBetweenParents) {
  auto* a = form->Make<Panel>("A");
  auto* b = form->Make<Panel>("B");
  auto* label = form->Make<Label>("Label1");
  label->SetParent(a);
  // A second SetParent has to take the label out of the first panel's list as well as add it to
  // the new one, or the label would belong to both.
  label->SetParent(b);
  EXPECT_TRUE(a->Controls().empty());
  EXPECT_EQ(b->Controls(), std::vector<Control*>{label});
  EXPECT_EQ(label->Parent(), b);
}

TEST_F(ControlsTest, ShowingNeedsEveryParentAndTheFormVisible) {
  auto* panel = form->Make<Panel>("Panel1");
  panel->SetParent(form);
  auto* button = form->Make<Button>("Button1");
  button->SetParent(panel);
  EXPECT_FALSE(form->Visible()) << "forms start hidden";
  // The button and its panel are visible by their own settings, but the form is not. Showing the
  // form is enough to change the answer, and hiding the panel in between takes it back.
  EXPECT_FALSE(button->Showing());
  form->Show();
  EXPECT_TRUE(button->Showing());
  panel->Hide();
  EXPECT_FALSE(button->Showing());
}

TEST_F(ControlsTest, FocusMovesWithExitAndEnterAndSkipsDisabledParents) {
  RecordingFrontEnd frontEnd;
  app.SetFrontEnd(&frontEnd);
  auto* panel = form->Make<Panel>("Panel1");
  panel->SetParent(form);
  auto* first = form->Make<Edit>("Edit1");
  auto* second = form->Make<Edit>("Edit2");
  first->SetParent(panel);
  second->SetParent(panel);
  std::vector<std::string> log;
  // The loop variable is captured by value, so each handler keeps its own edit, while the log is
  // shared by reference.
  for (Edit* e : {first, second}) {
    e->OnEnter = [&log, e](Component*) { log.push_back("enter " + e->Name()); };
    e->OnExit = [&log, e](Component*) { log.push_back("exit " + e->Name()); };
  }

  first->SetFocus();
  second->SetFocus();
  // The edit losing the focus runs its exit handler before the new one runs enter. The first call
  // logs no exit, as neither edit had the focus before.
  EXPECT_EQ(log, (std::vector<std::string>{"enter Edit1", "exit Edit1", "enter Edit2"}));
  EXPECT_TRUE(second->Focused());
  EXPECT_FALSE(first->Focused());
  EXPECT_EQ(form->ActiveControl(), second);
  // The front end hears of the focus only when the loop runs. Two moves within one turn give a
  // single report, naming the final control.
  loop.RunPending();
  EXPECT_EQ(frontEnd.focused, std::vector<Control*>{second}) << "where the focus went, once a turn";

  panel->SetEnabled(false);
  // The edit itself is enabled and only its panel is not. The request is dropped without moving
  // the focus away from the second edit.
  first->SetFocus();
  EXPECT_TRUE(second->Focused()) << "a control in a disabled panel cannot take the focus";
  // The recorder is a local that dies before the fixture's application, so it has to be detached
  // first.
  app.SetFrontEnd(nullptr);
}

TEST_F(ControlsTest, CheckBoxClicksOnlyWhenCheckedChanges) {
  auto* box = form->Make<CheckBox>("CheckBox1");
  std::vector<bool> seenInHandler;
  box->OnClick = [&](Component*) { seenInHandler.push_back(box->Checked()); };
  box->SetChecked(true);
  box->SetChecked(true);
  box->SetChecked(false);
  box->SetChecked(false);
  // Click turns the cleared box on, so it adds a third entry. The two repeated assignments add
  // none, and each recorded value is the one already in force when the handler runs.
  box->Click();
  EXPECT_EQ(seenInHandler, (std::vector<bool>{true, false, true}));
}

TEST_F(ControlsTest, RadioButtonsOfOneParentExcludeEachOtherAndOnlyTheCheckedOneClicks) {
  auto* groupA = form->Make<GroupBox>("GroupA");
  auto* groupB = form->Make<GroupBox>("GroupB");
  std::vector<std::string> clicks;
  auto radio = [&](const char* name, Control* parent) {
    auto* r = form->Make<RadioButton>(name);
    r->SetParent(parent);
    // Captures the button by value because r ends with each call of the helper, while clicks lasts
    // for the whole test.
    r->OnClick = [&clicks, r](Component*) { clicks.push_back(r->Name()); };
    return r;
  };
  RadioButton* a1 = radio("A1", groupA);
  RadioButton* a2 = radio("A2", groupA);
  RadioButton* a3 = radio("A3", groupA);
  RadioButton* b1 = radio("B1", groupB);

  b1->SetChecked(true);
  a1->SetChecked(true);
  a2->Click();
  // The button is already checked from the click before, so this adds nothing. Checking A2 also
  // unchecked A1 without a click, leaving exactly "B1", "A1" and "A2" in the list.
  a2->SetChecked(true);
  EXPECT_EQ(clicks, (std::vector<std::string>{"B1", "A1", "A2"}));
  EXPECT_FALSE(a1->Checked());
  EXPECT_TRUE(a2->Checked());
  EXPECT_FALSE(a3->Checked());
  EXPECT_TRUE(b1->Checked()) << "another parent is another group";

  // Code may uncheck a button without another taking its place, so a group can end up with none
  // checked.
  a2->SetChecked(false);
  EXPECT_FALSE(a2->Checked());
  EXPECT_EQ(clicks.size(), 3u) << "unchecking fires nothing";
}

// With no front end as with one: a value read from a control holds while its count stands.
TEST_F(ControlsTest, ChangeCountMovesWithEveryReportedChangeAndOnlyThen) {
  auto* a = form->Make<RadioButton>("A");
  auto* b = form->Make<RadioButton>("B");
  a->SetParent(form);
  b->SetParent(form);
  a->SetChecked(true);
  // Taken after a is checked, so that the count already includes that change and the assignments
  // below are measured on their own.
  const uint64_t aChecked = a->ChangeCount(), bBefore = b->ChangeCount();
  a->SetChecked(true);
  a->SetCaption(a->Caption());
  a->SetBounds(a->Left(), a->Top(), a->Width(), a->Height());
  EXPECT_EQ(a->ChangeCount(), aChecked) << "the same values again";
  // Both buttons sit on the form and thus share a group. This one call changes two controls, and
  // the count of each has to move even though a was not named.
  b->SetChecked(true);
  EXPECT_GT(a->ChangeCount(), aChecked) << "unchecked by its group";
  EXPECT_GT(b->ChangeCount(), bBefore);
}

TEST_F(ControlsTest, UpDownClampsAndFiresNothingNorTouchesItsEdit) {
  struct Case {
    int min, max, set, expected;
  };
  // The rows cover a value within the range, below it, above it, and ranges that do not contain 0.
  // With -9 to -3, setting 0 gives the nearest limit, -3.
  const Case cases[] = {{0, 100, 50, 50}, {0, 100, -5, 0}, {0, 100, 500, 100}, {10, 20, 0, 10}, {-9, -3, 0, -3}};
  auto* edit = form->Make<Edit>("Edit1");
  edit->SetText("5");
  int events = 0;
  edit->OnChange = Counter(events);
  auto* upDown = form->Make<UpDown>("UpDown1");
  upDown->SetAssociate(edit);
  upDown->OnClick = Counter(events);
  for (const Case& c : cases) {
    // Setting the minimum before the maximum keeps the range in order while one row replaces
    // another, for example from 10..20 to -9..-3.
    upDown->SetMin(c.min);
    upDown->SetMax(c.max);
    upDown->SetPosition(c.set);
    EXPECT_EQ(upDown->Position(), c.expected) << c.min << ".." << c.max << " set " << c.set;
  }
  // One counter serves both the edit's change and the arrows' click, so zero rules out either.
  // Code that sets the position does not write it into the associated edit.
  EXPECT_EQ(events, 0);
  EXPECT_EQ(edit->Text(), "5");
}

TEST_F(ControlsTest, TrackBarClampsAndReportsOnlyRealChanges) {
  auto* bar = form->Make<TrackBar>("TrackBar1");
  bar->SetMax(10);
  std::vector<int> seen;
  bar->OnChange = [&](Component*) { seen.push_back(bar->Position()); };
  // Clamping comes before the comparison with the old value: 99 becomes 10 and is reported, then
  // 50 also becomes 10 and is not. The final -1 becomes 0, a real change.
  for (int v : {5, 5, 99, 50, -1}) bar->SetPosition(v);
  EXPECT_EQ(seen, (std::vector<int>{5, 10, 0}));
}

TEST_F(ControlsTest, FormOpacityStaysWithinItsRange) {
  // The limits are 0 and 255, and values beyond them are pulled to the nearer end: -5 gives 0 and
  // 300 gives 255.
  for (auto [set, expected] : {std::pair{-5, 0}, {128, 128}, {300, 255}}) {
    form->SetAlphaBlendValue(set);
    EXPECT_EQ(form->AlphaBlendValue(), expected) << set;
  }
}

TEST_F(ControlsTest, ComboBoxTextAndItemIndexFollowEachOther) {
  auto* combo = form->Make<ComboBox>("ComboBox1");
  for (const char* item : {"a", "b", "c"}) combo->Items().Add(item);
  std::vector<std::pair<std::string, int>> changes;
  combo->OnChange = [&](Component*) { changes.emplace_back(combo->Text(), combo->ItemIndex()); };

  combo->SetItemIndex(1);
  // The text already matches item 1, so nothing is reported. Afterwards "c" selects index 2, "zzz"
  // matches no item and gives -1, and "a" selects 0.
  combo->SetText("b");
  combo->SetText("c");
  combo->SetText("zzz");
  combo->SetText("a");
  // An index past the last item counts as no choice: the text is emptied and the index becomes -1.
  // The following -1 is then no change, so five entries are expected from seven calls.
  combo->SetItemIndex(7);
  combo->SetItemIndex(-1);
  const std::vector<std::pair<std::string, int>> expected = {{"b", 1}, {"c", 2}, {"zzz", -1}, {"a", 0}, {"", -1}};
  EXPECT_EQ(changes, expected);
  EXPECT_EQ(combo->ItemIndex(), -1);
}

TEST_F(ControlsTest, ARadioGroupRunsOnClickOnlyWhenItsChoiceChanges) {
  auto* group = form->Make<RadioGroup>("RadioGroup1");
  group->Items().Assign({"a", "b", "c"});
  std::vector<int> clicks;
  group->OnClick = [&](Component*) { clicks.push_back(group->ItemIndex()); };
  // The clicks of a step are those it causes itself, as the list is emptied before each one. The
  // steps build on each other, so their order matters: the second tests a repeat only because the
  // first chose item 1.
  struct Step {
    int set, index;
    std::vector<int> clicks;
  };
  const std::vector<Step> steps = {
      {1, 1, {1}},     // a change
      {1, 1, {}},      // the same item
      {5, -1, {-1}},   // past the last item: none chosen
      {-1, -1, {}},    // still none
      {2, 2, {2}},
      {-7, -1, {-1}},  // before the first item
      {3, -1, {}},     // one past the last
  };
  for (const Step& step : steps) {
    clicks.clear();
    group->SetItemIndex(step.set);
    EXPECT_EQ(group->ItemIndex(), step.index) << step.set;
    EXPECT_EQ(clicks, step.clicks) << step.set;
  }
  group->SetColumns(0);
  EXPECT_EQ(group->Columns(), 1) << "at least one column";
}

TEST_F(ControlsTest, PageControlActivityFollowsPagesAndVisibleTabs) {
  auto* pages = form->Make<PageControl>("PageControl1");
  // The third argument makes the page control the parent while the form stays the owner. Pages are
  // numbered in the order they are created.
  auto* p1 = form->Make<TabSheet>("TabSheet1", pages);
  auto* p2 = form->Make<TabSheet>("TabSheet2", pages);
  auto* p3 = form->Make<TabSheet>("TabSheet3", pages);
  EXPECT_EQ(pages->Pages(), (std::vector<TabSheet*>{p1, p2, p3}));
  EXPECT_EQ(p3->PageIndex(), 2);
  EXPECT_EQ(p2->Parent(), pages);
  EXPECT_EQ(pages->ActivePage(), p1) << "the first page starts active";
  std::vector<TabSheet*> activated;
  pages->OnChange = [&](Component*) { activated.push_back(pages->ActivePage()); };

  pages->SetActivePage(p3);
  pages->SetActivePage(p3);
  EXPECT_EQ(pages->ActivePageIndex(), 2);
  // This page is not active, so hiding it changes nothing at once, but it makes the search after
  // the next line skip it.
  p2->SetTabVisible(false);
  p3->SetTabVisible(false);
  EXPECT_EQ(pages->ActivePage(), p1) << "past the last page, the search wraps and skips hidden tabs";
  // P3 must be visible again before p1 is hidden, so that there is a tab to move to. From p1 the
  // search passes the hidden p2 and settles on p3.
  p3->SetTabVisible(true);
  p1->SetTabVisible(false);
  EXPECT_EQ(pages->ActivePage(), p3);
  EXPECT_EQ(activated, std::vector<TabSheet*>{}) << "pages selected by code run no OnChange";
}

TEST_F(ControlsTest, MenuItemClicksOnlyWhenEnabled) {
  auto* item = form->Make<MenuItem>("N1");
  int clicks = 0;
  item->OnClick = Counter(clicks);
  item->Click();
  item->SetEnabled(false);
  // The click made while the item is disabled has to be ignored, so the count stays at the one
  // made before.
  item->Click();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace forms::test
