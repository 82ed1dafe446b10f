/*
 * Drives controls through AsUser, which acts as a person at the keyboard or mouse would, and
 * checks both the resulting state and the order of the events. Most tests place controls on the
 * fixture's form, install handlers that append to the shared log, perform steps and compare the
 * whole log, so a missing, extra or misplaced event fails. Control text is held in CP932 and
 * converted to UTF-8 for the log, while caret positions and selection lengths count bytes.
 * Disabled or hidden controls ignore the steps, and exceptions from handlers end up in the
 * application's message list.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/user_action.h"
#include "platform/text/cp932.h"
#include "tests/platform/forms/forms_fixture.h"

namespace forms::test {
namespace {

using Log = std::vector<std::string>;

// Gives each test an empty log and the helpers that fill it. The handlers capture the fixture
// itself, so they write to the log of the test that is running.
class AsUserTest : public FormsTest {
protected:
  template <class T>
  T* Placed(const char* name) {
    // The form is both owner and parent: Make ties the control's lifetime to the form, and
    // SetParent puts it in the visual tree. The returned pointer must not be deleted by the test.
    T* control = form->Make<T>(name);
    control->SetParent(form);
    return control;
  }

  // Logs the key events of control and the changes of a text control.
  void LogKeys(Control& control) {
    // The key arrives by reference so that a handler can change it. These handlers only read it,
    // so logging does not alter what is typed.
    control.OnKeyDown = [this](Component*, uint16_t& key, ShiftState) { log.push_back("down " + std::to_string(key)); };
    control.OnKeyUp = [this](Component*, uint16_t& key, ShiftState) { log.push_back("up " + std::to_string(key)); };
    control.OnKeyPress = [this](Component*, char& key) { log.push_back("press " + std::to_string(int(key))); };
    control.OnCharInput = [this](Component*, std::string& c) { log.push_back("char " + text::ToUtf8(c)); };
    // OnChange is installed only where the control turns out to be a text control. For other
    // controls the cast gives null and only the key events are logged.
    if (auto* text = dynamic_cast<TextControl*>(&control))
      text->OnChange = [this, text](Component*) { log.push_back("change " + text::ToUtf8(text->Text())); };
  }

  Log log;
};

TEST_F(AsUserTest, AKeyStrokeRunsKeyDownItsCharactersThenKeyUp) {
  auto* memo = Placed<Memo>("Memo1");
  LogKeys(*memo);
  // The character events see the bare carriage return, and the memo then stores it as a CR LF
  // pair, which is why the change line differs from the char line. Key-up comes after the text has
  // changed.
  AsUser(*memo).Press(vk::Return, 0, "\r");
  EXPECT_EQ(log, (Log{"down 13", "press 13", "char \r", "change \r\n", "up 13"}));
}

TEST_F(AsUserTest, AClickChangesTheValueBeforeTheClickEvent) {
  auto* box = Placed<CheckBox>("CheckBox1");
  auto* radio = Placed<RadioButton>("RadioButton1");
  auto* list = Placed<ListBox>("ListBox1");
  auto* combo = Placed<ComboBox>("ComboBox1");
  // Both lists get the same two items, so index 1 means "b" in the list box and in the combo box.
  for (text::Strings* items : {&list->Items(), &combo->Items()}) items->SetText("a\r\nb\r\n");
  box->OnClick = [&](Component*) { log.push_back("box " + std::to_string(box->Checked())); };
  radio->OnClick = [&](Component*) { log.push_back("radio " + std::to_string(radio->Checked())); };
  list->OnClick = [&](Component*) { log.push_back("list " + std::to_string(list->ItemIndex())); };
  combo->OnChange = [&](Component*) { log.push_back("combo change " + combo->Text()); };
  combo->OnClick = [&](Component*) { log.push_back("combo click " + std::to_string(combo->ItemIndex())); };

  AsUser(*box).Click();
  AsUser(*box).Click();
  AsUser(*radio).Click();
  // Choosing the same item again still clicks a list box, so "list 1" is expected twice. The combo
  // box reports its change before its click, and both handlers already see the new choice.
  AsUser(*list).ChooseItem(1);
  AsUser(*list).ChooseItem(1);
  AsUser(*combo).ChooseItem(1);
  EXPECT_EQ(log, (Log{"box 1", "box 0", "radio 1", "list 1", "list 1", "combo change b", "combo click 1"}));
}

TEST_F(AsUserTest, APickInARadioGroupClicksOnceAndOnlyWhenItChangesTheChoice) {
  auto* group = Placed<RadioGroup>("RadioGroup1");
  group->Items().Assign({"a", "b"});
  group->OnClick = [&](Component*) { log.push_back("group " + std::to_string(group->ItemIndex())); };
  AsUser(*group).ChooseItem(1);
  // Picking the item already chosen logs nothing, unlike in a list box. The pick of item 0 after
  // disabling is ignored too, so the index stays 1.
  AsUser(*group).ChooseItem(1);
  group->SetEnabled(false);
  AsUser(*group).ChooseItem(0);
  EXPECT_EQ(log, Log{"group 1"});
  EXPECT_EQ(group->ItemIndex(), 1);
}

TEST_F(AsUserTest, WhatAHandlerThrowsIsShownAndTheNextStepStillRuns) {
  auto* edit = Placed<Edit>("Edit1");
  LogKeys(*edit);
  // Replaces two of the handlers LogKeys has just installed, so the log holds no "down" or "press"
  // lines. Installing them before LogKeys would lose the throwing versions.
  edit->OnKeyDown = [](Component*, uint16_t&, ShiftState) { throw std::runtime_error("key-down failed"); };
  edit->OnKeyPress = [](Component*, char& key) {
    if (key == 'a') throw std::runtime_error("no a");
  };
  // Key-down throws, yet the characters still follow. For 'a' the key-press handler throws, so
  // neither its character event nor its change runs. Then 'b' goes through in full, and key-up
  // reports 65, the code of 'A'.
  AsUser(*edit).Press('A', 0, "ab");
  EXPECT_EQ(edit->Text(), "b") << "the failing character goes nowhere, the next one goes in";
  EXPECT_EQ(log, (Log{"char b", "change b", "up 65"}));
  EXPECT_EQ(app.ExceptionCount(), 2);
  EXPECT_EQ(Shown(), (Log{"message key-down failed", "message no a"}));
}

TEST_F(AsUserTest, ADoubleByteCharacterIsTypedWholeAndNeverReachesKeyPress) {
  auto* edit = Placed<Edit>("Edit1");
  LogKeys(*edit);
  // "表" is 0x95 0x5C: its trail byte reads as a backslash on its own.
  const std::string typed = "a" + sj(u8"あ表ｱ");
  // The added 0x82 is a CP932 lead byte with no trail byte after it, so it never forms a character
  // and produces no event. The half-width ｱ is the single byte 0xB1 and does pass through
  // key-press. The expected number is computed through char because that value is negative where
  // char is signed.
  AsUser(*edit).Type(typed + "\x82");
  EXPECT_EQ(edit->Text(), typed) << "an unfinished character at the end is dropped";
  EXPECT_EQ(log, (Log{"press 97", "char a", "change a", "char あ", "change aあ", "char 表", "change aあ表",
                      "press " + std::to_string(int(char(0xB1))), "char ｱ", "change aあ表ｱ"}));
}

TEST_F(AsUserTest, KeyPressAndCharInputMayDropOrReplaceACharacter) {
  auto* edit = Placed<Edit>("Edit1");
  // Setting the key to 0 drops the character, and any other value replaces it: 'x' vanishes and
  // 'y' goes in as 'Y'.
  edit->OnKeyPress = [](Component*, char& key) {
    if (key == 'x') key = 0;
    if (key == 'y') key = 'Y';
  };
  // Double-byte characters can be changed only here, as they skip key-press. A different string
  // replaces the character and an empty one drops it, so あ becomes ア and ん is lost.
  edit->OnCharInput = [](Component*, std::string& c) {
    if (c == sj(u8"あ")) c = sj(u8"ア");
    if (c == sj(u8"ん")) c.clear();
  };
  AsUser(*edit).Type("xy" + sj(u8"あん"));
  EXPECT_EQ(edit->Text(), "Y" + sj(u8"ア"));
}

TEST_F(AsUserTest, TypingEditsAtTheCaretAsATextControlDoes) {
  // The text is given in UTF-8 and converted to CP932 before use, but selStart, selLength and
  // caret count bytes of the converted text. In "aあ" the end is therefore 3: one byte for 'a' and
  // two for あ.
  struct Case {
    const char* name;
    bool memo;
    const char8_t* before;
    int selStart, selLength;
    std::string typed;
    const char8_t* after;
    int caret;
  };
  // Joining lines shows the byte arithmetic: in "ab\r\ncd" position 4 is just after the line
  // break, and one backspace removes both of its bytes, leaving "abcd" with the caret at 2. The
  // memo case is the reverse: one typed "\r" inserts two bytes at 1, so the caret moves to 3.
  const Case cases[] = {
      {"backspace takes a whole character", false, u8"aあ", 3, 0, "\b", u8"a", 1},
      {"backspace takes the selection", false, u8"abあ", 1, 3, "\b", u8"a", 1},
      {"backspace at the start", false, u8"ab", 0, 0, "\b", u8"ab", 0},
      {"backspace joins lines", true, u8"ab\r\ncd", 4, 0, "\b", u8"abcd", 2},
      {"typing replaces the selection", false, u8"abc", 1, 1, "X", u8"aXc", 2},
      {"an edit takes no line break", false, u8"ab", 2, 0, "\r", u8"ab", 2},
      {"a memo breaks the line", true, u8"ab", 1, 0, "\r", u8"a\r\nb", 3},
      {"no tab without WantTabs", true, u8"ab", 1, 0, "\t", u8"ab", 1},
      {"escape goes nowhere", false, u8"ab", 1, 0, "\x1b", u8"ab", 1},
  };
  for (const Case& c : cases) {
    TextControl* box = PlacedText(c.memo ? Box::Memo : Box::Edit, sj(c.before), c.selStart, c.selLength);
    // Type starts from the selection set up for the case. The caret is checked as well as the
    // text, since the rows that leave the text alone must not move it either.
    AsUser(*box).Type(c.typed);
    EXPECT_EQ(box->Text(), sj(c.after)) << c.name;
    EXPECT_EQ(box->SelStart(), c.caret) << c.name;
  }
}

TEST_F(AsUserTest, ReadOnlyTextAndItsLimitKeepWhatATypistAdds) {
  auto* edit = Placed<Edit>("Edit1");
  LogKeys(*edit);
  edit->SetText("ab");
  edit->SetSelStart(2);
  // Starts the log over, so that only what the typing causes is compared, not what the setup
  // recorded.
  log.clear();
  edit->SetReadOnly(true);
  AsUser(*edit).Type("c\b");
  AsUser(*edit).Paste("pasted");
  EXPECT_EQ(edit->Text(), "ab");
  // 99 is 'c' and 8 is the backspace. Both pass through their events before the read-only text
  // refuses them, and the paste logs no key events at all.
  EXPECT_EQ(log, (Log{"press 99", "char c", "press 8", "char \b"})) << "the events still run";

  edit->SetReadOnly(false);
  // The limit counts characters, not bytes. With "ab" in place あ is the third and 'c' the fourth,
  // so 'd' is cut off although the result is already five bytes long.
  edit->SetMaxLength(4);
  AsUser(*edit).Type(sj(u8"あ"));
  AsUser(*edit).Paste("cd");
  EXPECT_EQ(edit->Text(), "ab" + sj(u8"あ") + "c") << "only the characters that fit";
}

TEST_F(AsUserTest, PagesThumbsArrowsFocusAndTheWindowFrameChangeTheModelAsAUserWould) {
  auto* pages = Placed<PageControl>("PageControl1");
  // A sheet is owned by the form, with the page control passed as its parent. The first sheet
  // starts active, so choosing the second is a real change.
  auto* first = form->Make<TabSheet>("TabSheet1", pages);
  auto* second = form->Make<TabSheet>("TabSheet2", pages);
  auto* bar = Placed<TrackBar>("TrackBar1");
  auto* upDown = Placed<UpDown>("UpDown1");
  auto* edit = Placed<Edit>("Edit1");
  bar->SetMax(10);
  upDown->SetPosition(5);
  upDown->SetIncrement(2);
  pages->OnChange = [&](Component*) { log.push_back("page " + pages->ActivePage()->Name()); };
  bar->OnChange = [&](Component*) { log.push_back("thumb " + std::to_string(bar->Position())); };
  upDown->OnClick = [&](Component*) { log.push_back("arrow " + std::to_string(upDown->Position())); };
  form->OnClose = [&](Component*, CloseAction&) { log.push_back("close"); };

  AsUser(*pages).ChoosePage(*second);
  // Choosing the active page again logs nothing. The arrows then move by the increment of 2, from
  // 5 to 7 and back to 5, which gives "arrow 7" and "arrow 5".
  AsUser(*pages).ChoosePage(*second);
  AsUser(*bar).MoveThumb(7);
  AsUser(*upDown).ClickArrow(+1);
  AsUser(*upDown).ClickArrow(-1);
  // Taking the focus and placing the window add nothing to the log, so their effect is checked
  // through the application's focused control and the form's bounds.
  AsUser(*edit).Focus();
  AsUser(*form).PlaceWindow(10, 20, 300, 200);
  AsUser(*form).CloseWindow();
  EXPECT_EQ(log, (Log{"page TabSheet2", "thumb 7", "arrow 7", "arrow 5", "close"}));
  EXPECT_EQ(app.FocusedControl(), edit);
  EXPECT_EQ((std::vector<int>{form->Left(), form->Top(), form->Width(), form->Height()}), (std::vector<int>{10, 20, 300, 200}));

  log.clear();
  // The trailing state check matters as much as the empty log: the active page must still be the
  // second one after the refused choice.
  for (Control* control : std::initializer_list<Control*>{pages, bar, upDown}) control->SetEnabled(false);
  AsUser(*pages).ChoosePage(*first);
  AsUser(*bar).MoveThumb(1);
  AsUser(*upDown).ClickArrow(+1);
  EXPECT_EQ(log, Log{}) << "disabled controls take no action";
  EXPECT_EQ(pages->ActivePage(), second);
}

TEST_F(AsUserTest, NothingHappensToAControlAUserCannotReach) {
  auto* panel = Placed<Panel>("Panel1");
  auto* button = form->Make<Button>("Button1");
  button->SetParent(panel);
  auto* item = form->Make<MenuItem>("N1");
  int clicks = 0;
  button->OnClick = Counter(clicks);
  item->OnClick = Counter(clicks);

  // Each obstacle is tried alone: the panel is enabled again before it is hidden, so the second
  // refused click can be due only to its visibility. The button itself stays enabled and visible
  // throughout, which shows that its parent's state counts.
  panel->SetEnabled(false);
  AsUser(*button).Click();
  panel->SetEnabled(true);
  panel->Hide();
  AsUser(*button).Click();
  item->SetVisible(false);
  AsUser(*item).Click();
  EXPECT_EQ(clicks, 0);

  panel->Show();
  item->SetVisible(true);
  AsUser(*button).Click();
  AsUser(*item).Click();
  EXPECT_EQ(clicks, 2) << "a hidden form's controls still take actions";
}

TEST_F(AsUserTest, CompositionReachesARichEditAndOnlyItsCommitChangesTheText) {
  auto* rich = Placed<RichEdit>("RichEdit1");
  rich->SetText("ab");
  rich->SetSelStart(1);
  // Installed after SetText and SetSelStart, so the log starts with the composition itself.
  rich->OnChange = [&](Component*) { log.push_back("change " + text::ToUtf8(rich->Text())); };
  rich->OnCompositionStart = [&](Component*) { log.push_back("start"); };
  rich->OnCompositionUpdate = [&](Component*, const std::string& preedit, int caret) {
    log.push_back("update " + text::ToUtf8(preedit) + " " + std::to_string(caret));
  };
  rich->OnCompositionCommit = [&](Component*, const std::string& result, const std::string& reading) {
    log.push_back("commit " + text::ToUtf8(result) + " " + text::ToUtf8(reading) + " in " +
                  text::ToUtf8(rich->Text()) + " at " + std::to_string(rich->SelStart()));
  };
  rich->OnCompositionEnd = [&](Component*) { log.push_back("end"); };

  AsUser user(*rich);
  // かん is four bytes, and caret 3 would fall inside ん, so the handler gets 2, the start of that
  // character. For the two bytes of 漢 the caret 2 is the end and stays as it is.
  user.UpdateComposition(sj(u8"かん"), 3);
  EXPECT_TRUE(rich->Composing());
  user.UpdateComposition(sj(u8"漢"), 2);
  EXPECT_EQ(rich->Text(), "ab") << "what is composed stays out of the text";
  // The commit handler already sees the result in the text. The caret stood at 1 and 漢字 takes four
  // bytes, hence "at 5". OnChange follows only after the commit handler.
  user.CommitComposition(sj(u8"漢字"), sj(u8"ｶﾝｼﾞ"));
  user.EndComposition();
  // The composition is already over, so the second call logs no further "end".
  user.EndComposition();
  EXPECT_FALSE(rich->Composing());
  EXPECT_EQ(log, (Log{"start", "update かん 2", "update 漢 2", "commit 漢字 ｶﾝｼﾞ in a漢字b at 5", "change a漢字b",
                      "end"}));
}

TEST_F(AsUserTest, HidingATextControlEndsItsCompositionAndKeepsItsText) {
  auto* edit = Placed<Edit>("Edit1");
  edit->SetText("ab");
  edit->OnCompositionEnd = [&](Component*) { log.push_back("end"); };
  edit->OnChange = [&](Component*) { log.push_back("change"); };
  AsUser(*edit).UpdateComposition(sj(u8"かん"), 4);
  edit->Hide();
  EXPECT_FALSE(edit->Composing());
  // Showing and hiding again without a composition must not run the end handler a second time, so
  // the log keeps its single "end".
  edit->Show();
  edit->Hide();
  EXPECT_EQ(edit->Text(), "ab");
  EXPECT_EQ(log, Log{"end"}) << "only a running composition ends, and what it held never goes in";
}

TEST_F(AsUserTest, UserActingOnNamesOnlyTheControlAUserActsOnWhileItsStepRuns) {
  auto* userBox = Placed<CheckBox>("CheckBox1");
  auto* programBox = Placed<CheckBox>("CheckBox2");
  // Builds a log line from the name of the place it is called from, followed by each box
  // UserActingOn reports there. A bare name means that no user step is running on either box.
  const auto acting = [&](const char* who) {
    return std::string(who) + (UserActingOn(*userBox) ? " user" : "") + (UserActingOn(*programBox) ? " program" : "");
  };
  programBox->OnClick = [&](Component*) { log.push_back(acting("programBox")); };
  userBox->OnClick = [&](Component*) {
    log.push_back(acting("userBox"));
    // This change runs the other box's handler inside the user's step. There the step still counts
    // for userBox alone, giving "programBox user" and never " program".
    programBox->SetChecked(!programBox->Checked());  // a handler's own change is the program's
    // Throws only when the box ends up checked, which is the case for the user's click. The later
    // SetChecked(false) is called directly by the test, outside any user step, and does not throw.
    if (userBox->Checked()) throw std::runtime_error("shown, and the step still ends");
  };
  dialogs.Answers.push_back("ok");

  AsUser(*userBox).Click();
  log.push_back(acting("after"));
  // A change made by code runs the same handlers, but with no user step in progress both lines
  // come out bare. It also shows that the exception did not leave the earlier step marked as
  // running.
  userBox->SetChecked(false);
  EXPECT_EQ(log, (Log{"userBox user", "programBox user", "after", "userBox", "programBox"}));
}

}  // namespace
}  // namespace forms::test
