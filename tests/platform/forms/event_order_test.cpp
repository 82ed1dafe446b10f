// The events of a user's action in the order the windows' handlers rely on:
// a mouse click on a radio button, an up-down arrow, a page chosen.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "tests/platform/forms/forms_fixture.h"

namespace forms::test {
namespace {

using Log = std::vector<std::string>;

// Handlers add lines to the log as they run. The tests built on tables clear it right before the
// action, so events raised while the controls are set up do not count.
class EventOrderTest : public FormsTest {
protected:
  template <class T>
  T* Placed(const std::string& name, Control* parent) {
    // The form makes the control, but it is placed on the parent given, which may be another
    // control: the radio buttons sit on a panel.
    T* control = form->Make<T>(name);
    control->SetParent(parent);
    return control;
  }

  Log log;
};

// Two radio buttons of one group, the first ticked, and the button that a
// release moves the focus to, as the format panels do.
struct RadioPair {
  RadioButton* first;
  RadioButton* second;
  Button* next;
};

TEST_F(EventOrderTest, AMouseClickEntersARadioButtonTicksItAndThenReleasesIt) {
  struct Case {
    const char* name;
    std::function<void(const RadioPair&)> before;
    std::function<void(const RadioPair&)> act;
    Log events;
    bool secondTicked;
  };
  // The button is captured by value, because the function returned is called long after this one
  // has ended.
  const auto mouse = [](MouseButton button) {
    return [button](const RadioPair& radios) { AsUser(*radios.second).ClickWithMouse(button, 0, 3, 4); };
  };
  const auto none = [](const RadioPair&) {};
  // OnEnter comes only when the focus moves, and OnClick only when the tick changes. So a button
  // already ticked gives no click, one already focused gives no enter, and the right button, which
  // does neither, gives just the release. Click stands for the keyboard and has no release to
  // report.
  const std::vector<Case> cases = {
      {"left button", none, mouse(MouseButton::Left), {"enter 2", "click 2 ticked", "up 2"}, true},
      {"left button on the ticked one", [](const RadioPair& r) { r.second->SetChecked(true); },
       mouse(MouseButton::Left), {"enter 2", "up 2"}, true},
      {"left button on the focused one", [](const RadioPair& r) { r.second->SetFocus(); }, mouse(MouseButton::Left),
       {"click 2 ticked", "up 2"}, true},
      {"right button", none, mouse(MouseButton::Right), {"up 2"}, false},
      {"keyboard", none, [](const RadioPair& r) { AsUser(*r.second).Click(); }, {"click 2 ticked"}, true},
      {"disabled", [](const RadioPair& r) { r.second->SetEnabled(false); }, mouse(MouseButton::Left), {}, false},
  };
  int made = 0;
  for (const Case& c : cases) {
    // A panel for each row keeps the groups apart, since a radio button unticks the others on its
    // parent.
    auto* panel = Placed<Panel>("Panel" + std::to_string(++made), form);
    const RadioPair radios{Placed<RadioButton>("First" + std::to_string(made), panel),
                           Placed<RadioButton>("Second" + std::to_string(made), panel),
                           Placed<Button>("Next" + std::to_string(made), panel)};
    radios.first->SetChecked(true);
    for (const auto& named : {std::pair{radios.first, "1"}, std::pair{radios.second, "2"}}) {
      RadioButton* radio = named.first;
      const char* number = named.second;
      radio->OnEnter = [this, number](Component*) { log.push_back(std::string("enter ") + number); };
      radio->OnClick = [this, radio, number](Component*) {
        // Checked is read inside the handler, so "ticked" in the log shows that the tick was set
        // before OnClick ran.
        log.push_back(std::string("click ") + number + (radio->Checked() ? " ticked" : " clear"));
      };
      // The button to focus is copied into the handler, because radios is gone when this pass of
      // the loop ends.
      radio->OnMouseUp = [this, number, next = radios.next](Component*, MouseButton, ShiftState, int, int) {
        log.push_back(std::string("up ") + number);
        next->SetFocus();
      };
    }
    // Prepares the state with the handlers already attached. Whatever that logs is dropped by the
    // clear below.
    c.before(radios);
    log.clear();
    c.act(radios);
    EXPECT_EQ(log, c.events) << c.name;
    EXPECT_EQ(radios.second->Checked(), c.secondTicked) << c.name;
    EXPECT_NE(radios.first->Checked(), c.secondTicked) << c.name << ": one of the group is ticked";
  }
}

TEST_F(EventOrderTest, AnUpDownArrowAsksWritesItsBoxThenClicks) {
  struct Case {
    const char* name;
    // The position is what the control holds before the press. A number in the box takes its place
    // if it lies between min and max: with position 0 and "20" shown, a step of 10 gives 30, not
    // 10.
    int min, max, increment, position;
    const char* shown;
    int direction;
    bool refuse;
    Log events;
    const char* shownAfter;
  };
  // Text that is no number, or one out of range, leaves the position as the start: with "500"
  // shown and position 7 the result is 8. Results are held to the range without overflow, so 5
  // plus INT_MAX gives 100. At the end of the range nothing is written to the box, hence no
  // "change", but the click still comes. A refusal stops both.
  const std::vector<Case> cases = {
      {"from the number shown", 0, 100, 10, 0, "20", +1, false, {"changing 20", "change 30", "click 30"}, "30"},
      {"down", -1000, 10000, 10, 0, "-5", -1, false, {"changing -5", "change -15", "click -15"}, "-15"},
      {"refused", 0, 100, 10, 0, "20", +1, true, {"changing 20"}, "20"},
      {"at the end of the range", 0, 100, 10, 0, "100", +1, false, {"changing 100", "click 100"}, "100"},
      {"a box without a number", 0, 100, 1, 5, "abc", +1, false, {"changing 5", "change 6", "click 6"}, "6"},
      {"a number outside the range", 0, 100, 1, 7, "500", +1, false, {"changing 7", "change 8", "click 8"}, "8"},
      {"a step past the range", 0, 100, INT_MAX, 5, "", +1, false, {"changing 5", "change 100", "click 100"}, "100"},
  };
  int made = 0;
  for (const Case& c : cases) {
    const std::string n = std::to_string(++made);
    auto* box = Placed<Edit>("Edit" + n, form);
    auto* upDown = Placed<UpDown>("UpDown" + n, form);
    upDown->SetAssociate(box);
    upDown->SetMin(c.min);
    upDown->SetMax(c.max);
    upDown->SetIncrement(c.increment);
    upDown->SetPosition(c.position);
    // Set after the up-down's own properties, so the press starts from this text, and before the
    // handlers, so it is not logged.
    box->SetText(c.shown);
    upDown->OnChanging = [this, upDown, refuse = c.refuse](Component*, bool& allow) {
      // Logs the position before the step. Reading 20 here when the control was set to 0 shows
      // that the box has been read before the handler is asked.
      log.push_back("changing " + std::to_string(upDown->Position()));
      allow = !refuse;
    };
    box->OnChange = [this, box](Component*) { log.push_back("change " + box->Text()); };
    upDown->OnClick = [this, upDown](Component*) { log.push_back("click " + std::to_string(upDown->Position())); };
    log.clear();
    AsUser(*upDown).PressArrow(c.direction);
    EXPECT_EQ(log, c.events) << c.name;
    EXPECT_EQ(box->Text(), c.shownAfter) << c.name;
    EXPECT_EQ(app.FocusedControl(), box) << c.name << ": the arrow puts the focus in its box";
  }
}

TEST_F(EventOrderTest, ABareArrowClickOnlyMovesThePosition) {
  auto* box = Placed<Edit>("Edit1", form);
  auto* upDown = Placed<UpDown>("UpDown1", form);
  upDown->SetAssociate(box);
  upDown->SetIncrement(10);
  box->SetText("20");
  box->OnChange = [&](Component*) { log.push_back("change"); };
  upDown->OnChanging = [&](Component*, bool&) { log.push_back("changing"); };
  upDown->OnClick = [&](Component*) { log.push_back("click " + std::to_string(upDown->Position())); };
  // The step starts from the position, 0, and gives 10. The 20 in the box is neither read nor
  // overwritten, OnChanging is not asked and the focus stays where it was, unlike with PressArrow.
  AsUser(*upDown).ClickArrow(+1);
  EXPECT_EQ(log, Log{"click 10"});
  EXPECT_EQ(box->Text(), "20");
  EXPECT_EQ(app.FocusedControl(), nullptr);
}

TEST_F(EventOrderTest, OnlyAUsersChoiceOfAPageRunsOnChange) {
  auto* pages = Placed<PageControl>("PageControl1", form);
  auto* p1 = form->Make<TabSheet>("TabSheet1", pages);
  auto* p2 = form->Make<TabSheet>("TabSheet2", pages);
  auto* p3 = form->Make<TabSheet>("TabSheet3", pages);
  auto* others = Placed<PageControl>("PageControl2", form);
  auto* elsewhere = form->Make<TabSheet>("TabSheet4", others);
  // The name is read inside the handler, so the log shows that the new page is already active when
  // OnChange runs.
  pages->OnChange = [&](Component*) { log.push_back(pages->ActivePage()->Name()); };
  struct Step {
    const char* name;
    std::function<void()> act;
    // The page expected to be active once the step is done, whether or not the step changed it.
    TabSheet* active;
    Log changes;
  };
  // The steps build on one another and must keep their order. Hiding the active p2 moves on to p3,
  // not back to p1, and without OnChange. The next step needs p2 still hidden, and the last two
  // start from p3.
  const std::vector<Step> steps = {
      {"code selects a page", [&] { pages->SetActivePage(p3); }, p3, {}},
      {"the user chooses a page", [&] { AsUser(*pages).ChoosePage(*p2); }, p2, {"TabSheet2"}},
      {"the user chooses the page shown", [&] { AsUser(*pages).ChoosePage(*p2); }, p2, {}},
      {"hiding the active tab", [&] { p2->SetTabVisible(false); }, p3, {}},
      {"a hidden tab", [&] { AsUser(*pages).ChoosePage(*p2); }, p3, {}},
      {"another control's page", [&] { AsUser(*pages).ChoosePage(*elsewhere); }, p3, {}},
      {"the user chooses again", [&] { AsUser(*pages).ChoosePage(*p1); }, p1, {"TabSheet1"}},
  };
  for (const Step& step : steps) {
    log.clear();
    step.act();
    EXPECT_EQ(pages->ActivePage(), step.active) << step.name;
    EXPECT_EQ(log, step.changes) << step.name;
  }
}

}  // namespace
}  // namespace forms::test
