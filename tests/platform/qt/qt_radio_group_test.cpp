// A radio group on the screen: its items as radio buttons in the model's
// columns, the model's choice and caption shown, and a user's click on an
// item chosen through the model.
#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/forms/forms.h"
#include "platform/loop/event_loop.h"
#include "platform/qt/qt_front_end.h"

namespace {

// Drives one group of five items from both ends. Changes made in the model are carried over by
// Settle and read back from the widgets through Box, Texts and CheckedButton; a click goes in at a
// button and is read back from the model. The constructor's OnClick handler writes the index into
// clicks at each call, which lets a test tell a choice made once from one that the view echoes
// back.
class DesktopViewRadioGroup : public ::testing::Test {
protected:
  DesktopViewRadioGroup() {
    app.SetFrontEnd(&view);
    group->SetParent(form);
    group->SetCaption("A");
    group->Items().Assign({"1", "2", "3", "4", "5"});
    group->SetColumns(2);
    group->SetItemIndex(0);
    // Set after the first choice of item 0, so clicks starts out empty.
    group->OnClick = [this](forms::Component*) { clicks.push_back(group->ItemIndex()); };
    form->SetBounds(0, 0, 300, 300);
    form->Show();
    Settle();
  }
  ~DesktopViewRadioGroup() override { app.SetFrontEnd(nullptr); }

  void Settle() {
    loop.RunPending();
    QCoreApplication::processEvents();
    loop.RunPending();
  }
  QGroupBox* Box() const { return qobject_cast<QGroupBox*>(view.WidgetOf(*group)); }
  // Asked for anew at each call, so after new items are assigned the texts and the check come from
  // the buttons present then.
  QList<QRadioButton*> Buttons() const { return Box()->findChildren<QRadioButton*>(); }
  // The texts of the buttons and which one shows checked (-1 for none).
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const QRadioButton* button : Buttons()) texts.push_back(button->text().toStdString());
    return texts;
  }
  // The place in the child list is compared with the model's item index. That holds while the
  // buttons are children in item order, which the comparisons of Texts check.
  int CheckedButton() const {
    const QList<QRadioButton*> buttons = Buttons();
    for (int k = 0; k < buttons.size(); ++k)
      if (buttons[k]->isChecked()) return k;
    return -1;
  }

  evloop::ManualLoop loop;
  forms::Application app{loop};
  qtview::QtFrontEnd view;
  forms::Form* form = app.Make<forms::Form>("Form1");
  forms::RadioGroup* group = form->Make<forms::RadioGroup>("RadioGroup1");
  std::vector<int> clicks;
};

TEST_F(DesktopViewRadioGroup, TheItemsStandInColumnsFilledTopToBottom) {
  ASSERT_EQ(Texts(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(Box()->title(), "A");
  const QList<QRadioButton*> buttons = Buttons();
  // Two columns of three rows: 1 2 3 on the left, 4 5 on the right.
  EXPECT_EQ(buttons[0]->x(), buttons[2]->x());
  EXPECT_LT(buttons[0]->y(), buttons[1]->y());
  EXPECT_LT(buttons[1]->y(), buttons[2]->y());
  EXPECT_EQ(buttons[3]->y(), buttons[0]->y());
  // The left button's last pixel column is x + width - 1. At x 10 and width 100 that is 109, so a
  // right column starting at 110 passes: the columns may touch but not overlap.
  EXPECT_GT(buttons[3]->x(), buttons[0]->x() + buttons[0]->width() - 1);
  for (const QRadioButton* button : buttons) {
    EXPECT_TRUE(Box()->rect().contains(button->geometry())) << button->text().toStdString();
    EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
  }
}

TEST_F(DesktopViewRadioGroup, WhatTheModelChangesTheViewShows) {
  struct Case {
    const char* name;
    std::function<void()> change;
    std::vector<std::string> texts;
    int checked;
    QString title;
  };
  // The cases run in order on one group and build on each other: the caption case still expects no
  // button checked because the case before it chose -1, and the items case still expects the title
  // B.
  const std::vector<Case> cases = {
      {"item index", [&] { group->SetItemIndex(3); }, {"1", "2", "3", "4", "5"}, 3, "A"},
      {"no item", [&] { group->SetItemIndex(-1); }, {"1", "2", "3", "4", "5"}, -1, "A"},
      {"caption", [&] { group->SetCaption("B"); }, {"1", "2", "3", "4", "5"}, -1, "B"},
      {"items", [&] {
         // The index is still -1 here, so new items are expected to add no click; the choice of 1
         // after them adds the last one.
         group->Items().Assign({"x", "y"});
         group->SetItemIndex(1);
       }, {"x", "y"}, 1, "B"},
  };
  for (const Case& c : cases) {
    c.change();
    Settle();
    EXPECT_EQ(Texts(), c.texts) << c.name;
    EXPECT_EQ(CheckedButton(), c.checked) << c.name;
    EXPECT_EQ(Box()->title(), c.title) << c.name;
  }
  EXPECT_EQ(clicks, (std::vector<int>{3, -1, 1})) << "only the model's own changes: the view following is no pick";
}

TEST_F(DesktopViewRadioGroup, AClickOnAnItemChoosesItInTheModelOnce) {
  Buttons()[4]->click();
  Settle();
  EXPECT_EQ(group->ItemIndex(), 4);
  EXPECT_EQ(CheckedButton(), 4);
  EXPECT_EQ(clicks, std::vector<int>{4});
  Buttons()[4]->click();
  Settle();
  EXPECT_EQ(CheckedButton(), 4) << "a click on the chosen item leaves it chosen";
  EXPECT_EQ(clicks, std::vector<int>{4});
}

TEST_F(DesktopViewRadioGroup, AHandlerThatTakesThePickBackIsWhatTheViewShows) {
  // Runs during the pick of item 2, when Qt has already checked the clicked button. The view must
  // then follow the model back to 0 and not keep its own widget's state.
  group->OnClick = [this](forms::Component*) { group->SetItemIndex(0); };
  Buttons()[2]->click();
  Settle();
  EXPECT_EQ(group->ItemIndex(), 0);
  EXPECT_EQ(CheckedButton(), 0);
}

}  // namespace
