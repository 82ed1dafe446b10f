/*
 * Checks how a key typed into a control of one window is offered to menu shortcuts before the
 * control gets it. The fixture keeps one log for both sides: menu items write "run" lines and the
 * edit writes "down" and "up" lines. Their order and any gaps tell who took a key.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/text/cp932.h"
#include "tests/platform/forms/forms_fixture.h"

namespace forms::test {
namespace {

using Log = std::vector<std::string>;

// The main form with a menu of hidden items, and a second window with an
// edit the keys are typed into.
class ShortCutsTest : public FormsTest {
protected:
  ShortCutsTest() {
    // CreateForm sets mainForm itself, so the menu can be built only after it.
    app.CreateForm(mainForm, "Main");
    menu = mainForm->Make<MainMenu>("MainMenu1");
    mainForm->SetMenu(menu);
    top = Item("hkey_main", 'D');
    menu->Add(top);
    sub = Item("hkeysub", '1');
    top->Add(sub);
    edit = form->Make<Edit>("Edit1");
    edit->SetParent(form);
    // Keys are logged by code: D is 68 and 1 is 49.
    edit->OnKeyDown = [this](Component*, uint16_t& key, ShiftState) { log.push_back("down " + std::to_string(key)); };
    edit->OnKeyUp = [this](Component*, uint16_t& key, ShiftState) { log.push_back("up " + std::to_string(key)); };
  }

  MenuItem* Item(const char* name, char key) {
    auto* item = mainForm->Make<MenuItem>(name);
    item->SetVisible(false);
    item->SetShortCut(MakeShortCut(key, ssCtrl));
    // The handler keeps the name's pointer, not its text, so callers must pass a string that lives
    // on, such as a literal.
    item->OnClick = [this, name](Component*) { log.push_back(std::string("run ") + name); };
    return item;
  }

  Form* mainForm = nullptr;
  MainMenu* menu = nullptr;
  MenuItem *top = nullptr, *sub = nullptr;
  Edit* edit = nullptr;
  Log log;
};

TEST_F(ShortCutsTest, AMainMenuShortCutRunsFromAnotherWindowBeforeTheControlSeesTheKey) {
  AsUser(*edit).Press('D', ssCtrl);
  AsUser(*edit).Press('1', ssCtrl, "1");
  // A shortcut takes only the key going down; its release still reaches the edit.
  EXPECT_EQ(log, (Log{"run hkey_main", "up 68", "run hkeysub", "up 49"})) << "hidden items and sub-items count";
  EXPECT_EQ(edit->Text(), "");

  AsUser(*edit).Press('1', 0, "1");
  EXPECT_EQ(edit->Text(), "1") << "the same key without Ctrl is the control's";
}

TEST_F(ShortCutsTest, TheActiveWindowsOwnMenuTakesTheKeyFirst) {
  auto* own = form->Make<MainMenu>("OwnMenu");
  auto* ownItem = form->Make<MenuItem>("OwnD");
  ownItem->SetShortCut(MakeShortCut('D', ssCtrl));
  ownItem->OnClick = [this](Component*) { log.push_back("run own"); };
  own->Add(ownItem);
  form->SetMenu(own);

  AsUser(*edit).KeyDown('D', ssCtrl);
  // The window's own menu has no item for this key, so the main form's menu gets it.
  AsUser(*edit).KeyDown('1', ssCtrl);
  EXPECT_EQ(log, (Log{"run own", "run hkeysub"}));
}

TEST_F(ShortCutsTest, AClearedOrDisabledShortCutLeavesTheKeyToTheControl) {
  // Zero stands for no shortcut.
  sub->SetShortCut(0);
  AsUser(*edit).KeyDown('1', ssCtrl);
  top->SetEnabled(false);
  AsUser(*edit).KeyDown('D', ssCtrl);
  EXPECT_EQ(log, (Log{"down 49", "down 68"}));

  log.clear();
  sub->SetShortCut(MakeShortCut('1', ssCtrl));
  AsUser(*edit).KeyDown('1', ssCtrl);
  EXPECT_EQ(log, (Log{"run hkeysub"})) << "a restored shortcut works again";
}

TEST_F(ShortCutsTest, AnItemKnowsTheWindowItsKeyWasTypedInEvenWhenItThrows) {
  std::vector<Form*> seen;
  sub->OnClick = [&](Component*) { seen.push_back(app.ShortCutForm()); };
  top->OnClick = [&](Component*) {
    seen.push_back(app.ShortCutForm());
    throw std::runtime_error("failed");
  };
  AsUser(*edit).KeyDown('1', ssCtrl);
  AsUser(*edit).KeyDown('D', ssCtrl);
  EXPECT_EQ(seen, (std::vector<Form*>{form, form}));
  // The window is forgotten after each run, even the one that threw, and the exception is counted
  // by the application instead of leaving KeyDown.
  EXPECT_EQ(app.ShortCutForm(), nullptr);
  EXPECT_EQ(app.ExceptionCount(), 1);
}

}  // namespace
}  // namespace forms::test
