/*
 * Checks what dragging a splitter does to a neighbouring panel, and when forms become the active
 * one, with the user's part played through AsUser. The splitter cases build two panels and a
 * splitter in a container, drag, and compare the panel's size and the count of moves. The
 * activation cases record the sender's name from OnActivate in one list, so a single comparison
 * covers both the order and the number of activations.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/as_user.h"
#include "tests/platform/forms/forms_fixture.h"

namespace forms::test {
namespace {

class SplitterTest : public FormsTest {
protected:
  // In a container of its own: a control aligned like the splitter, a
  // control aligned otherwise, then the splitter.
  Splitter* SplitterAfter(Align align, int size) {
    Panel* container = form->Make<Panel>("Container");
    container->SetParent(form);
    sized = form->Make<Panel>("Sized");
    sized->SetParent(container);
    sized->SetAlign(align);
    sized->SetBounds(0, 0, size, size);
    // This panel comes between the sized one and the splitter, so a splitter that simply took the
    // control before it would size the wrong one.
    Panel* other = form->Make<Panel>("Other");
    other->SetParent(container);
    other->SetAlign(Align::Client);
    Splitter* splitter = form->Make<Splitter>("Splitter");
    splitter->SetParent(container);
    splitter->SetAlign(align);
    splitter->OnMoved = Counter(moved);
    return splitter;
  }

  Panel* sized = nullptr;
  int moved = 0;
};

TEST_F(SplitterTest, ADragSizesTheControlItFollowsAndThenRunsOnMoved) {
  struct Case {
    Align align;
    int delta, height, width, moved;
  };
  // Both sides start at 100. A Bottom panel grows when dragged up, so -20 gives 120, and a Right
  // panel shrinks when dragged right, so 15 gives 85. -500 stops at height 0 and still counts as
  // one move, while 0 counts none.
  const Case cases[] = {
      {Align::Top, 20, 120, 100, 1},  {Align::Top, -30, 70, 100, 1},  {Align::Bottom, -20, 120, 100, 1},
      {Align::Left, 15, 100, 115, 1}, {Align::Right, 15, 100, 85, 1}, {Align::Top, -500, 0, 100, 1},
      {Align::Top, 0, 100, 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.align) * 1000 + c.delta);
    Splitter* splitter = SplitterAfter(c.align, 100);
    // The counter belongs to the fixture and building the splitter comes first, so it starts from
    // 0 just before the drag.
    moved = 0;
    AsUser(*splitter).DragSplitter(c.delta);
    EXPECT_EQ(sized->Height(), c.height);
    EXPECT_EQ(sized->Width(), c.width);
    EXPECT_EQ(moved, c.moved);
  }
}

TEST_F(SplitterTest, ASplitterWithNothingToSizeOrAtItsLimitRaisesNoMove) {
  Splitter* alone = form->Make<Splitter>("Alone");
  alone->SetParent(form);
  alone->SetAlign(Align::Top);
  alone->OnMoved = Counter(moved);
  AsUser(*alone).DragSplitter(10);
  EXPECT_EQ(alone->SizedControl(), nullptr);

  // The panel starts at height 0, so -5 has nothing left to take away. Later 5 would have room to
  // grow, and only the disabled splitter holds it back.
  Splitter* splitter = SplitterAfter(Align::Top, 0);
  EXPECT_EQ(splitter->SizedControl(), sized);
  AsUser(*splitter).DragSplitter(-5);
  EXPECT_EQ(moved, 0);
  splitter->SetEnabled(false);
  AsUser(*splitter).DragSplitter(5);
  EXPECT_EQ(sized->Height(), 0);
  EXPECT_EQ(moved, 0);
}

class ActivationTest : public FormsTest {
protected:
  ActivationTest() {
    for (Form* f : {form, second}) f->OnActivate = [this](Component* sender) { activated.push_back(sender->Name()); };
  }
  // Made before the constructor's body runs, which hooks its handler.
  Form* second = app.Make<Form>("Form2");
  std::vector<std::string> activated;
};

TEST_F(ActivationTest, ShowingAFormOrTheUserFocusingItsWindowMakesItActiveOnce) {
  form->Show();
  second->Show();
  form->Show();
  form->Show();
  EXPECT_EQ(app.ActiveForm(), form);
  AsUser(*second).ActivateWindow();
  AsUser(*second).ActivateWindow();
  EXPECT_EQ(app.ActiveForm(), second);
  // Of the six calls four change the active form; the second Show and the second ActivateWindow in
  // a row add no name.
  EXPECT_EQ(activated, (std::vector<std::string>{"Form1", "Form2", "Form1", "Form2"}));
}

TEST_F(ActivationTest, HidingTheActiveFormLeavesNoneActiveUntilOneIsShownAgain) {
  form->Show();
  second->Show();
  form->Hide();
  EXPECT_EQ(app.ActiveForm(), second);
  second->Hide();
  EXPECT_EQ(app.ActiveForm(), nullptr);
  second->Show();
  EXPECT_EQ(app.ActiveForm(), second);
  // Hiding Form1 while Form2 is active adds nothing. The last name comes from showing Form2 again
  // after no form was active.
  EXPECT_EQ(activated, (std::vector<std::string>{"Form1", "Form2", "Form2"}));
}

TEST_F(ActivationTest, WhatAnActivationHandlerThrowsIsShownAndTheFormStaysActive) {
  second->OnActivate = [](Component*) { throw std::runtime_error("activate failed"); };
  AsUser(*second).ActivateWindow();
  EXPECT_EQ(app.ActiveForm(), second);
  EXPECT_EQ(app.ExceptionCount(), 1);
}

}  // namespace
}  // namespace forms::test
