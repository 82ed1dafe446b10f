// The rolls as texts: a loaded roll keeps its final line break, so that the
// caret can pass its last line; limits count characters and hold only for a
// typist; replace-all and the other tools set their result once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "main_window/text_file.h"
#include "preroll/genkou_mae.h"
#include "tests/preroll/template_roll_support.h"

namespace hanaso_test {
namespace {

using forms::vk::F1;
using forms::vk::F9;

// Drives the pre-roll window through its button handlers and keys, with dialog answers queued
// ahead and texts passed through files in the test folder. A test loads or sets a roll, places the
// caret, acts on it, then reads back what was sent or what the roll holds. Loading finishes on the
// message loop, so the loop must run before the roll is read. Positions and lengths are in bytes,
// and 字 takes two.
class RollTextModel : public TemplateRollFixture {
protected:
  // Roll 1 loaded from a file of these bytes through its load button.
  void LoadRoll1(const std::string& bytes) {
    WriteFile("roll.txt", bytes);
    dialogs.Answers.push_back("ok:" + FolderSj() + "roll.txt");
    Pre().Button36Click(nullptr);
    // The click can return while the file is still being read, so the wait lasts until the pick is
    // over.
    ASSERT_TRUE(loop.RunUntil([this] { return !PickedFileInFlight(Pre()); }));
  }
  std::string SavedRoll1() {
    dialogs.Answers.push_back("ok:" + FolderSj() + "saved.txt");
    Pre().Button1Click(nullptr);
    std::ifstream in(FolderPath() / "saved.txt", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // A roll of about 839 KB and fewer than 655,360 characters: 25,000 lines,
  // each with "abc".
  static std::string BigRoll() {
    std::string text;
    for (int n = 0; n < 25000; ++n) {
      // abc7 is 4 bytes and takes 14 two-byte characters to reach 32; abc12 is 5 bytes and ends at
      // 33. The padding lifts the byte count above 655,360 while the character count stays below
      // it.
      std::string line = "abc" + std::to_string(n);
      while (line.size() < 32) line += Sj(u8"字");
      text += line + "\r\n";
    }
    return text;
  }
};

TEST_F(RollTextModel, F1PastTheLastLineOfALoadedRollSendsAnEmptyLineAndTheFileSavesAsItCame) {
  LoadRoll1("a\r\nb\r\n");
  EXPECT_EQ(Roll(1).Lines().Count(), 2);
  Roll(1).SetSelStart(0);
  Key(Roll(1), F1);
  Key(Roll(1), F1);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Roll(1).LineFromChar(Roll(1).SelStart()), 2) << "the caret stands after the last line";
  Key(Roll(1), F1);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"a", "b", Sj(u8"$改行$")})) << "the empty line";
  EXPECT_EQ(SavedRoll1(), "a\r\nb\r\n");
}

TEST_F(RollTextModel, AGroupSentFromTheLastLineEndsWithTheGroupsEnds) {
  Pre().CheckBox17->SetChecked(true);
  LoadRoll1("x\r\n`@\r\n");
  Roll(1).SetSelStart(0);
  Key(Roll(1), F1);
  EXPECT_EQ(BlockLines(), (std::vector<std::string>{"x", "`@"}));
  Key(Roll(1), F1);
  EXPECT_EQ(BlockLines(), (std::vector<std::string>{"x", "`@", "$null$", "`*"}));
}

TEST_F(RollTextModel, ABigRollTakesTypingReplaceAllAndTheLineF9PutsBack) {
  const std::string big = BigRoll();
  ASSERT_GT(big.size(), 839u * 1000);
  LoadRoll1(big);
  forms::RichEdit& roll = Roll(1);
  Pre().RadioButton1->SetChecked(true);

  // The Q lands between "abc" and the number, so this line still holds a hit for the replace-all
  // below.
  roll.SetSelStart(roll.LineIndex(12000) + 3);
  forms::AsUser(roll).Type("Q");
  EXPECT_EQ(roll.Lines()[12000].substr(0, 4), "abcQ") << "a roll above 655,360 bytes still takes typing";

  forms::ReplaceDialog& dialog = *Pre().ReplaceDialog1;
  dialog.FindText = "abc";
  dialog.ReplaceText = "xyz";
  dialog.Options = forms::frDown;
  int changes = 0;
  roll.OnChange = [&](forms::Component*) { ++changes; };
  dialog.ReplaceAll();
  // The handler refers to the local counter; taking it off keeps the F1 and F9 edits below out of
  // the count.
  roll.OnChange = nullptr;
  EXPECT_EQ(roll.Text().find("abc"), std::string::npos);
  EXPECT_EQ(roll.Lines()[24999].substr(0, 3), "xyz");
  // The extra 1 is the typed Q; abc and xyz are equally long, so replacing changes no length.
  EXPECT_EQ(roll.TextLength(), static_cast<int>(big.size()) + 1) << "every hit replaced, nothing lost";
  EXPECT_EQ(changes, 1) << "one change";

  Pre().CheckBox2->SetChecked(true);
  const std::string before = roll.Text();
  const std::string line = roll.Lines()[3];
  roll.SetSelStart(roll.LineIndex(3));
  Key(roll, F1);
  EXPECT_EQ(Captions().back(), line);
  EXPECT_NE(roll.Lines()[3], line) << "the sent line left the roll";
  Key(roll, F9);
  // Only the front is compared: the line returns without its CR LF, so the following line's text
  // now runs on behind it.
  EXPECT_EQ(roll.Lines()[3].substr(0, line.size()), line) << "F9 puts the sent line back";
  EXPECT_EQ(roll.TextLength(), static_cast<int>(before.size()) - 2) << "all but its line break";
}

TEST_F(RollTextModel, TheManuscriptEditorTakes254FullWidthCharacters) {
  forms::RichEdit& editor = *Fgenkou_mae->Rolls[0].Current;
  const std::string wide = Sj(u8"字");
  const auto typed = [&](int count) {
    editor.SetText("");
    std::string text;
    for (int n = 0; n < count; ++n) text += wide;
    forms::AsUser(editor).Type(text);
    return editor.TextLength() / 2;
  };
  EXPECT_EQ(typed(200), 200);
  EXPECT_EQ(typed(300), 254);
  editor.SetText("");
  // The 254 wide characters above were 508 bytes, these are 254 bytes: the limit is the same for
  // both widths.
  forms::AsUser(editor).Paste(std::string(300, 'a'));
  EXPECT_EQ(editor.TextLength(), 254) << "a paste keeps what fits";
  editor.SetSelText(std::string(10, 'b'));
  EXPECT_EQ(editor.TextLength(), 264) << "code is never cut";
}

}  // namespace
}  // namespace hanaso_test
