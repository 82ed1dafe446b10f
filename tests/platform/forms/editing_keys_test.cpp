/*
 * Presses keys in edits, memos and rich edits and checks the text, caret and selection they leave.
 * Tables of cases fill a box from code, send the strokes through AsUser and compare the result.
 * Positions count bytes of the converted text, so 表 takes two and a line break two, while
 * MaxLength counts characters. The fixture puts its own clipboard in place for the length of each
 * test. Later tests cover the single level of undo and handlers that set a key to 0 before it
 * edits.
 */
#include <string>
#include <vector>

#include "platform/system/system.h"
#include "platform/text/cp932.h"
#include "tests/platform/forms/forms_fixture.h"

namespace forms::test {
namespace {

struct Stroke {
  // A virtual key code. Letters use the code of their capital, as in 'C'.
  uint16_t key;
  ShiftState shift = 0;
};

// A clipboard of the test's own, so that nothing leaves the process.
class TestClipboard final : public sys::Clipboard {
public:
  void SetText(const std::string& cp932) override { text = cp932; }
  std::string Text() override { return text; }
  std::string text;
};

class ImeEventEditingKeyTest : public FormsTest {
protected:
  // Members are built before this body runs, so the pointer is to a live clipboard. The
  // destructor's body takes it out again before the member is destroyed.
  ImeEventEditingKeyTest() { sys::SetClipboard(&clipboard); }
  ~ImeEventEditingKeyTest() override { sys::SetClipboard(nullptr); }

  // The strokes go to the same box one after another, so each starts from the caret and selection
  // the one before it left.
  static void PressAll(TextControl& box, const std::vector<Stroke>& strokes) {
    for (const Stroke& s : strokes) AsUser(box).Press(s.key, s.shift);
  }

  TestClipboard clipboard;
};

// "表" is 0x95 0x5C: its trail byte reads as a backslash on its own, so a
// caret or a deletion that walks bytes instead of characters splits it.
TEST_F(ImeEventEditingKeyTest, KeysEditAndMoveByWholeCharacters) {
  struct Case {
    const char* name;
    Box kind;
    // UTF-8 here, converted by sj before it reaches the box. The positions beside it count the
    // converted bytes, where 表 is two long and not three.
    const char8_t* before;
    int selStart, selLength;
    // Several strokes are used where the effect shows only after a run. Two Rights from 2 in
    // "ab\r\ncd" go to 4 and then 5, because CR and LF are crossed together.
    std::vector<Stroke> strokes;
    const char8_t* after;
    // The start is the lower end of the selection, whichever side the caret is on. In "selecting
    // back past the anchor" the anchor is 1: Shift+Right selects 1 to 3, the first Shift+Left
    // returns to 1 with nothing selected, and the second goes on to 0, giving start 0 and length
    // 1.
    int expectedStart, expectedLength;
  };
  // For Up and Down the column is the byte offset within the line. Two Downs from 1 end at 9 + 1 =
  // 10, so column 1 comes back even though in the line between it falls inside 表. A Down from
  // column 2 has no such place in the line 表, which spans 5 to 7, and ends at 7.
  const Case cases[] = {
      // a | 表 1-2 | b 3
      {"BackSpace takes 表 whole", Box::Edit, u8"a表b", 3, 0, {{vk::Back}}, u8"ab", 1, 0},
      {"Delete takes 表 whole", Box::Edit, u8"a表b", 1, 0, {{vk::Delete}}, u8"ab", 1, 0},
      {"Delete takes the selection", Box::Edit, u8"a表b", 0, 3, {{vk::Delete}}, u8"b", 0, 0},
      {"Delete at the end", Box::Edit, u8"a表", 3, 0, {{vk::Delete}}, u8"a表", 3, 0},
      {"Delete joins lines", Box::Memo, u8"ab\r\ncd", 2, 0, {{vk::Delete}}, u8"abcd", 2, 0},
      {"Left over 表", Box::Edit, u8"a表b", 3, 0, {{vk::Left}}, u8"a表b", 1, 0},
      {"Right over 表", Box::Edit, u8"a表b", 1, 0, {{vk::Right}}, u8"a表b", 3, 0},
      {"Left stops at the start", Box::Edit, u8"表", 0, 0, {{vk::Left}}, u8"表", 0, 0},
      {"Right stops at the end", Box::Edit, u8"表", 2, 0, {{vk::Right}}, u8"表", 2, 0},
      {"a line break is one step", Box::Memo, u8"ab\r\ncd", 2, 0, {{vk::Right}, {vk::Right}}, u8"ab\r\ncd", 5, 0},
      {"Shift+Left selects 表", Box::Edit, u8"a表b", 3, 0, {{vk::Left, ssShift}}, u8"a表b", 1, 2},
      {"Shift+Right grows, Shift+Left shrinks", Box::Edit, u8"a表b", 0, 0,
       {{vk::Right, ssShift}, {vk::Right, ssShift}, {vk::Right, ssShift}, {vk::Left, ssShift}}, u8"a表b", 0, 3},
      {"selecting back past the anchor", Box::Edit, u8"a表b", 1, 0,
       {{vk::Right, ssShift}, {vk::Left, ssShift}, {vk::Left, ssShift}}, u8"a表b", 0, 1},
      {"Shift+Left grows towards the start", Box::Edit, u8"a表b", 4, 0, {{vk::Left, ssShift}, {vk::Left, ssShift}},
       u8"a表b", 1, 3},
      {"Left leaves a selection at its start", Box::Edit, u8"a表b", 1, 3, {{vk::Left}}, u8"a表b", 1, 0},
      {"Right leaves a selection at its end", Box::Edit, u8"a表b", 1, 2, {{vk::Right}}, u8"a表b", 3, 0},
      // ab 0-1 | 4: 表 4-5, c 6 | 9: d
      {"Home to the line start", Box::Memo, u8"ab\r\n表c\r\nd", 7, 0, {{vk::Home}}, u8"ab\r\n表c\r\nd", 4, 0},
      {"End to the line end", Box::Memo, u8"ab\r\n表c\r\nd", 4, 0, {{vk::End}}, u8"ab\r\n表c\r\nd", 7, 0},
      {"Shift+End selects to the line end", Box::Memo, u8"ab\r\n表c\r\nd", 6, 0, {{vk::End, ssShift}},
       u8"ab\r\n表c\r\nd", 6, 1},
      {"Home and End of an edit", Box::Edit, u8"a表b", 1, 0, {{vk::End}}, u8"a表b", 4, 0},
      // abc 0-2 | 5: 表 5-6 | 9: xyz 9-11
      {"Down keeps the column", Box::Memo, u8"abc\r\n表\r\nxyz", 1, 0, {{vk::Down}, {vk::Down}},
       u8"abc\r\n表\r\nxyz", 10, 0},
      {"Down to a shorter line ends on it", Box::Memo, u8"abc\r\n表\r\nxyz", 2, 0, {{vk::Down}},
       u8"abc\r\n表\r\nxyz", 7, 0},
      {"Up keeps the column", Box::Memo, u8"abc\r\n表\r\nxyz", 10, 0, {{vk::Up}, {vk::Up}}, u8"abc\r\n表\r\nxyz", 1,
       0},
      {"Up on the first line stays", Box::Memo, u8"abc\r\nxyz", 2, 0, {{vk::Up}}, u8"abc\r\nxyz", 2, 0},
      {"Down on the last line stays", Box::Memo, u8"abc\r\nxyz", 6, 0, {{vk::Down}}, u8"abc\r\nxyz", 6, 0},
      {"Shift+Down selects a line", Box::Memo, u8"abc\r\nxyz", 0, 0, {{vk::Down, ssShift}}, u8"abc\r\nxyz", 0, 5},
      {"an edit has no lines", Box::Edit, u8"abc", 1, 0, {{vk::Down}, {vk::Up}}, u8"abc", 1, 0},
  };
  for (const Case& c : cases) {
    // A new box for each row, so no selection anchor or column carries over from the strokes of an
    // earlier one.
    TextControl* box = PlacedText(c.kind, sj(c.before), c.selStart, c.selLength);
    PressAll(*box, c.strokes);
    EXPECT_EQ(box->Text(), sj(c.after)) << c.name;
    EXPECT_EQ(box->SelStart(), c.expectedStart) << c.name;
    EXPECT_EQ(box->SelLength(), c.expectedLength) << c.name;
  }
}

TEST_F(ImeEventEditingKeyTest, CtrlKeysCopyCutPasteAndBreakLines) {
  struct Case {
    const char* name;
    Box kind;
    bool readOnly;
    // 0 sets no limit: with it the pasted X still goes in.
    int maxLength;
    std::vector<Stroke> strokes;
    const char8_t* after;
    // What the clipboard holds afterwards. "X" means the strokes left it alone, as a cut in a
    // read-only box must.
    const char8_t* clipboard;
  };
  // Each starts from "a表b" with 表 selected and "X" on the clipboard.
  const Case cases[] = {
      {"Ctrl+C copies", Box::Edit, false, 0, {{'C', ssCtrl}}, u8"a表b", u8"表"},
      {"Ctrl+X cuts", Box::Edit, false, 0, {{'X', ssCtrl}}, u8"ab", u8"表"},
      {"Ctrl+V pastes over the selection", Box::Edit, false, 0, {{'V', ssCtrl}}, u8"aXb", u8"X"},
      {"Ctrl+Enter breaks a memo's line", Box::Memo, false, 0, {{vk::Return, ssCtrl}}, u8"a\r\nb", u8"X"},
      {"Ctrl+Enter in an edit", Box::Edit, false, 0, {{vk::Return, ssCtrl}}, u8"a表b", u8"X"},
      {"read-only copies", Box::Edit, true, 0, {{'C', ssCtrl}}, u8"a表b", u8"表"},
      {"read-only keeps its text", Box::Memo, true, 0,
       {{'X', ssCtrl}, {'V', ssCtrl}, {vk::Return, ssCtrl}, {vk::Back}, {vk::Delete}}, u8"a表b", u8"X"},
      {"a line break that does not fit stays out", Box::Memo, false, 2, {{vk::Return, ssCtrl}}, u8"ab", u8"X"},
      {"a line break is one character", Box::Memo, false, 3, {{vk::Return, ssCtrl}}, u8"a\r\nb", u8"X"},
  };
  for (const Case& c : cases) {
    TextControl* box = PlacedText(c.kind, sj(u8"a表b"), 1, 2);
    box->SetReadOnly(c.readOnly);
    // Set after the text, which it does not cut: "a表b" is three characters, and under a limit of 2
    // the b is still there at the end. Ctrl+Enter first removes the selected 表, leaving two
    // characters, so the break fits a limit of 3 but not one of 2. In the latter case the
    // selection is gone all the same.
    box->SetMaxLength(c.maxLength);
    // Filled again for each row, because the rows that copy or cut leave 表 in it.
    clipboard.text = "X";
    PressAll(*box, c.strokes);
    EXPECT_EQ(box->Text(), sj(c.after)) << c.name;
    EXPECT_EQ(clipboard.text, sj(c.clipboard)) << c.name;
  }
}

TEST_F(ImeEventEditingKeyTest, PasteKeepsTheCharactersWithinMaxLengthAsOneChange) {
  TextControl* edit = PlacedText(Box::Edit, "ab", 2, 0);
  edit->SetMaxLength(3);
  int changes = 0;
  // Attached after the box is filled, so that only the paste is counted.
  edit->OnChange = Counter(changes);
  // Two characters for one free place: "ab" and one 表 make the 3 allowed. The first goes in whole
  // and the second is dropped, instead of the paste being refused.
  clipboard.text = sj(u8"表表");
  AsUser(*edit).Press('V', ssCtrl);
  EXPECT_EQ(edit->Text(), "ab" + sj(u8"表"));
  EXPECT_EQ(changes, 1);
}

TEST_F(ImeEventEditingKeyTest, CtrlZTakesBackTheLastUserChangeAndASecondRedoesIt) {
  auto* memo = PlacedText(Box::Memo, "ab", 1, 0);
  // Typing moves the caret from 1 to 3, so the Shift+Right that follows selects the "b" and the
  // cut removes it.
  AsUser(*memo).Type(sj(u8"表"));
  AsUser(*memo).Press(vk::Right, ssShift);
  AsUser(*memo).Press('X', ssCtrl);
  ASSERT_EQ(memo->Text(), "a" + sj(u8"表"));

  AsUser(*memo).Press('Z', ssCtrl);
  EXPECT_EQ(memo->Text(), "a" + sj(u8"表") + "b") << "one level: only the cut comes back";
  EXPECT_EQ(memo->SelStart(), 3);
  EXPECT_EQ(memo->SelLength(), 1) << "with the selection it had";
  // The undo is itself the last change, so this one brings the cut back, and a third would restore
  // the "b" again.
  AsUser(*memo).Press('Z', ssCtrl);
  EXPECT_EQ(memo->Text(), "a" + sj(u8"表"));
  EXPECT_EQ(memo->SelStart(), 3);
  AsUser(*memo).Press('Z', ssCtrl);
  EXPECT_EQ(memo->Text(), "a" + sj(u8"表") + "b");

  // At this point there is a change to take back, so the text staying as it is shows that SetText
  // dropped it.
  memo->SetText("set by code");
  AsUser(*memo).Press('Z', ssCtrl);
  EXPECT_EQ(memo->Text(), "set by code") << "a change from code leaves nothing to take back";
}

TEST_F(ImeEventEditingKeyTest, AChangeAHandlerMakesAfterTheUsersLeavesNothingToTakeBack) {
  TextControl* edit = PlacedText(Box::Edit, "", 0, 0);
  // SetText raises OnChange again from within the handler. The text is then "AB", which the
  // comparison does not match, so it ends there.
  edit->OnChange = [edit](Component*) {
    if (edit->Text() == "ab") edit->SetText("AB");
  };
  AsUser(*edit).Type("ab");
  AsUser(*edit).Press('Z', ssCtrl);
  EXPECT_EQ(edit->Text(), "AB");
}

TEST_F(ImeEventEditingKeyTest, AKeyAHandlerZeroedDoesNoEditing) {
  TextControl* edit = PlacedText(Box::Edit, sj(u8"a表b"), 1, 2);
  // Delete and Left type no character and can only be stopped at key-down. BackSpace and Ctrl+V
  // also arrive as the characters '\b' and 0x16, and are stopped in the key-press handler below.
  edit->OnKeyDown = [](Component*, uint16_t& key, ShiftState) {
    if (key == vk::Delete || key == vk::Left) key = 0;
  };
  edit->OnKeyPress = [](Component*, char& key) {
    if (key == '\b' || key == 0x16) key = 0;
  };
  clipboard.text = "X";
  for (Stroke s : {Stroke{vk::Delete}, Stroke{vk::Left}, Stroke{vk::Back}, Stroke{'V', ssCtrl}})
    AsUser(*edit).Press(s.key, s.shift);
  EXPECT_EQ(edit->Text(), sj(u8"a表b"));
  EXPECT_EQ(edit->SelStart(), 1);
  EXPECT_EQ(edit->SelLength(), 2);

  // Neither handler touches Right, so it leaves the selection of 1 to 3 at its end.
  AsUser(*edit).Press(vk::Right);
  EXPECT_EQ(edit->SelStart(), 3) << "keys let through still work";
}

// A list kept in a memo or a rich edit takes its keys at key-down: a handler
// that sets the key to 0 keeps the caret and the text where they are. The
// character a key types comes from the keyboard before the key-down is
// handled, so only a key-press handler keeps Enter's line break out (a roll
// that sends its line on Enter at key-down still breaks it after the send).
TEST_F(ImeEventEditingKeyTest, AKeyTakenAtKeyDownLeavesAListAsItWasButNotTheCharacterItTypes) {
  struct Case {
    const char* name;
    uint16_t key;
    bool takenAtKeyDown, takenAtKeyPress;
    const char* after;
    // Down keeps column 1 and lands at 4 + 1 = 5. An Enter that goes through puts its two-byte
    // break at 1 and leaves the caret at 3.
    int caret;
  };
  // Each starts from "ab", "cd" with the caret after "a".
  const Case cases[] = {
      {"Down let through", vk::Down, false, false, "ab\r\ncd", 5},
      {"Down taken", vk::Down, true, false, "ab\r\ncd", 1},
      {"Up taken", vk::Up, true, false, "ab\r\ncd", 1},
      {"End taken", vk::End, true, false, "ab\r\ncd", 1},
      {"Delete taken", vk::Delete, true, false, "ab\r\ncd", 1},
      {"Enter taken at key-down", vk::Return, true, false, "a\r\nb\r\ncd", 3},
      {"Enter taken at key-press", vk::Return, false, true, "ab\r\ncd", 1},
  };
  for (const bool rich : {false, true}) {
    for (const Case& c : cases) {
      // Built by hand because PlacedText offers only an edit or a memo.
      TextControl* list = rich ? static_cast<TextControl*>(form->Make<RichEdit>("RichEdit"))
                               : static_cast<TextControl*>(form->Make<Memo>("Memo"));
      list->SetParent(form);
      list->SetText("ab\r\ncd");
      list->SetSelStart(1);
      list->OnKeyDown = [&c](Component*, uint16_t& key, ShiftState) {
        if (c.takenAtKeyDown) key = 0;
      };
      list->OnKeyPress = [&c](Component*, char& key) {
        if (c.takenAtKeyPress) key = 0;
      };
      AsUser(*list).Press(c.key);
      const std::string name = std::string(rich ? "rich edit, " : "memo, ") + c.name;
      EXPECT_EQ(list->Text(), c.after) << name;
      EXPECT_EQ(list->SelStart(), c.caret) << name;
    }
  }
}

}  // namespace
}  // namespace forms::test
